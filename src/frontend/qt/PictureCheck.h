#pragma once
// What the open-picture dialog accepts: a file that decodes as a picture and
// is at most 20 MB.
#include <string>

namespace qt {

inline constexpr long long LargestPictureBytes = 20LL * 1024 * 1024;

// Why the file cannot be taken, in words for the child's parent; empty when
// it can.
std::string PictureProblem(const std::string& file);

}  // namespace qt
