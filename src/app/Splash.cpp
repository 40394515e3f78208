/*
 * Splash window that plays its movie on a black background, sized by the full-screen setting. The
 * constructor lays out a 768×480 client area with the progress bar along its bottom 23 pixels.
 * FormShow reads bFullScreen from the user's Set.ini, which counts as on when it cannot be read.
 * It then either fills the screen without a border or sets the window to four fifths of the screen
 * height with the same client aspect ratio, and stretches the movie over the whole form before
 * loading and playing it.
 */
#include "app/Splash.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "services/UserFolder.h"

namespace app {

Splash::Splash() : ActivityForm("frmsplash"), ProgressBar1(this, "ProgressBar1") {
  SetCaption("欢迎使用【青禾书童】");
  SetBorderStyle(platform::BorderStyle::Single);
  SetStayOnTop(true);
  SetColor(0x000000);
  SetClientWidth(768);
  SetClientHeight(480);
  ProgressBar1.SetBounds(0, 480 - 23, 768, 23);
}

void Splash::FormShow() {
  auto& app = platform::App();
  bool fullScreen = true;
  platform::guarded([&] {
    platform::IniFile settings(services::UserFile("Set.ini"));
    fullScreen = settings.ReadBool("UserSet", "bFullScreen", true);
  });
  int screenWidth = app.ScreenWidth();
  int screenHeight = app.ScreenHeight();
  if (fullScreen) {
    SetBorderStyle(platform::BorderStyle::None);
    SetBounds(0, 0, screenWidth, screenHeight);
  } else {
    int clientHeightBefore = ClientHeight();
    SetHeight(screenHeight * 4 / 5);
    // Width scales by the same factor as height: a 768×480 client area that becomes 720 high gets
    // 768 * 720 / 480 = 1152 wide.
    SetClientWidth(ClientWidth() * ClientHeight() / clientHeightBefore);
    SetLeft((screenWidth - Width()) / 2);
    SetTop((screenHeight - Height()) / 2 - 8);
  }
  Flashbg.SetAlign(platform::Align::None);
  Flashbg.SetBounds(0, 0, Width(), Height());
  LoadMovie();
  platform::guarded([&] { Flashbg.Play(); });
}

}  // namespace app
