#pragma once
// Peers of the ordinary controls: labels, panels, images, buttons, progress
// bars, list and combo boxes, radio buttons, check boxes, list views, edits.
// What the child does on them goes back into the model as clicks, row clicks,
// toggles and text.
#include <QWidget>
#include <memory>

#include "platform/Control.h"

namespace qt {

// Null for kinds that have their own peer (forms, movies).
std::unique_ptr<platform::ControlPeer> CreateControlPeer(platform::Control& control,
                                                         QWidget* parent);

}  // namespace qt
