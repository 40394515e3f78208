#pragma once
// Running the crafts screens from the main menu in a test.
#include <string>
#include <vector>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "services/ContentReader.h"

namespace craftstest {

struct Craft {
  std::string name;
  std::vector<std::string> steps;     // buzhou1 .. buzhouN
  std::vector<std::string> pictures;  // buzhou1_pic .. (missing ones left out)
};

inline std::string CraftsXml(const std::vector<Craft>& crafts) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";
  for (const Craft& craft : crafts) {
    xml += "<list ChineseName=\"" + craft.name + "\"";
    for (std::size_t i = 0; i < craft.steps.size(); ++i) {
      std::string n = std::to_string(i + 1);
      xml += " buzhou" + n + "=\"" + services::EncodeField(craft.steps[i]) + "\"";
      if (i < craft.pictures.size())
        xml += " buzhou" + n + "_pic=\"" + services::EncodeField(craft.pictures[i]) + "\"";
    }
    xml += "/>\n";
  }
  return xml + "</data>\n";
}

// An application folder with the background music and, when given, the crafts.
struct CraftsFixture {
  scriptcheck::TempAppDir dir;
  CraftsFixture() { dir.Write("Data/sound/bguse/bg.mp3", "mp3"); }
  explicit CraftsFixture(const std::vector<Craft>& crafts) : CraftsFixture() {
    dir.Write("Data/XML/一起做手工.xml", CraftsXml(crafts));
  }
  headless::SessionOptions Options() const {
    headless::SessionOptions options;
    options.appDir = dir.Path();
    return options;
  }
  // Starts the program and opens the crafts menu first.
  scriptcheck::Result Run(const std::string& steps) const {
    return scriptcheck::Run("start\ncmd frmMain btnWSQQS\nwait 40\n" + steps, app::StartProgram,
                            Options());
  }
};

}  // namespace craftstest
