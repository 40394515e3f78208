#pragma once
// Every desktop event the program answers goes through here: a failure that
// escapes the program is shown as its standard error report, forms released
// meanwhile are freed, and the real-time clock is re-armed for the timers the
// answer may have started.
#include <functional>

namespace qt {

void Dispatch(const std::function<void()>& call);
void AfterEvent();

}  // namespace qt
