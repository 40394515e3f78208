/*
 * Sizes forms and controls for the shell's screen mode. A windowed form gets the saved client size
 * and is centred; a full-screen form covers the screen. Controls are designed on a 768 x 480 stage
 * and scaled to fit the screen while keeping that shape. Park moves a form off the screen.
 */
#include "services/WindowPlacement.h"

#include "platform/Application.h"
#include "platform/Form.h"
#include "services/Shell.h"

namespace services {

// All arithmetic on integers, each product before its division.
void ApplyScreenMode(platform::Form& form) {
  const auto& shell = Shell();
  int screenWidth = platform::App().ScreenWidth();
  int screenHeight = platform::App().ScreenHeight();
  // Any mode other than these two leaves the form as it is.
  if (shell.ScreenMode == "NotFullScreen") {
    form.SetBorderStyle(platform::BorderStyle::Single);
    form.SetWindowState(platform::WindowState::Normal);
    form.SetClientHeight(shell.WindowClientHeight);
    form.SetClientWidth(shell.WindowClientWidth);
    // Centred, then raised by 8 pixels.
    form.SetTop((screenHeight - form.Height()) / 2 - 8);
    form.SetLeft((screenWidth - form.Width()) / 2);
  } else if (shell.ScreenMode == "FullScreen") {
    form.SetBorderStyle(platform::BorderStyle::None);
    form.SetWindowState(platform::WindowState::Normal);
    form.SetWidth(screenWidth);
    form.SetHeight(screenHeight);
    form.SetLeft(0);
    form.SetTop(0);
  }
}

void PlaceScaled(platform::Control& control, int x, int y, int width, int height) {
  int stage = Shell().StageHeight;
  int screenWidth = platform::App().ScreenWidth();
  int screenHeight = platform::App().ScreenHeight();
  int left, top, w, h;
  if (Shell().ScreenMode == "NotFullScreen") {
    left = x * stage / 480;
    top = y * stage / 480;
    w = width * stage / 480;
    h = height * stage / 480;
  } else if (screenWidth * 10 < screenHeight * 16) {
    left = x * screenWidth / 768;
    top = (screenHeight - screenWidth * 480 / 768) / 2 + y * screenWidth / 768;
    w = width * screenWidth / 768;
    h = height * screenWidth / 768;
  } else {
    // Wider screens fit the height and get equal margins at the left and right.
    left = (screenWidth - screenHeight * 768 / 480) / 2 + x * screenHeight / 480;
    top = y * screenHeight / 480;
    w = width * screenHeight / 480;
    h = height * screenHeight / 480;
  }
  control.SetLeft(left);
  control.SetTop(top);
  control.SetWidth(w);
  control.SetHeight(h);
}

void Park(platform::Form& form) {
  // A form at left 0 and width 800 moves to -800, which puts its right edge at the screen's left
  // edge.
  form.SetLeft(-form.Left() - form.Width());
}

}  // namespace services
