#include "activities/pictures/Pictures.h"

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "services/Shell.h"

namespace pictures {

std::string CardPicturePath(const std::string& name) {
  bool png = false;
  platform::guarded([&] {
    png = platform::FileExists(platform::App().AppDir() + "Data\\picture\\ktrw\\" + name + ".png");
  });
  return services::Shell().AppDirUrl + "DATA/picture/ktrw/" + name + (png ? ".png" : ".jpg");
}

}  // namespace pictures
