#pragma once
// Window placement for the two screen modes, and placing controls given in
// the 768 x 480 design coordinates every movie is drawn for.
namespace platform {
class Control;
class Form;
}  // namespace platform

namespace services {

// Sizes and places a form for the current ScreenMode; any other mode leaves it.
void ApplyScreenMode(platform::Form& form);
// Left, Top, Width, Height of a control from a rectangle on the 768 x 480 stage.
void PlaceScaled(platform::Control& control, int x, int y, int width, int height);
// Parks a form off-screen, or brings a parked one back: Left := -Left - Width.
void Park(platform::Form& form);

}  // namespace services
