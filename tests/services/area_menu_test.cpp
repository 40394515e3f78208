// How a menu word opens its screen, whatever the area: the screens a word
// names that the program lacks, or that fail to be made, leave the menu
// where it is; hint and category reach the screen before it shows.
#include <gtest/gtest.h>

#include "../ScriptCheck.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/AreaMenu.h"
#include "services/Screens.h"
#include "services/Shell.h"

namespace {

using platform::App;

// Shows in its caption what it was given before it was shown.
class PlainScreen : public services::ActivityForm {
 public:
  PlainScreen() : ActivityForm("frmplain") {}
  void FormShow() override { SetCaption(Hint() + "/" + category_); }

 protected:
  std::string category_;
};

class SeveralCategories : public PlainScreen, public services::CategoryScreen {
 public:
  void SetCategory(const std::string& category) override { category_ = category; }
};

class Broken : public services::ActivityForm {
 public:
  Broken() : ActivityForm("frmbroken") { throw platform::Failure("no movie"); }
};

constexpr services::MenuScreen Screens[] = {
    {"btncats", "frmplain", "frmtest", "故事"},
    {"btnplain", "frmplain", "frmtest", "故事"},
    {"btncoming", "frmcoming", "frmtest"},
    {"btnbroken", "frmbroken"},
};

// No text reader lives in this program.
constexpr services::MenuReaderCategory Readers[] = {{"btnreader", "故事"}};

class TestMenu : public services::AreaMenu {
 public:
  TestMenu() : AreaMenu("frmtest", "测试", "btnexit") {
    AddScreens(Screens);
    AddReaderCategories(Readers);
  }
};

// The menu went off the screen, as it does behind a screen it opened.
bool Parked(const scriptcheck::Result& run) {
  for (const std::string& line : run.lines) {
    std::vector<std::string> f = scriptcheck::SplitTabs(line);
    if (f.size() > 3 && f[1] == "frmtest" && f[2] == "bounds" && std::stoi(f[3]) < 0) return true;
  }
  return false;
}

template <typename Screen>
void StartMenu() {
  services::Shell().ScreenMode = "NotFullScreen";
  services::Shell().WindowClientWidth = 960;
  services::Shell().WindowClientHeight = 600;
  services::RegisterScreen("frmplain",
                           [] { return static_cast<platform::Form*>(App().Create<Screen>()); });
  services::RegisterScreen("frmbroken",
                           [] { return static_cast<platform::Form*>(App().Create<Broken>()); });
  App().CreateForm<TestMenu>()->Show();
}

TEST(AreaMenu, AWordOpensItsScreenOnlyWhenTheProgramCanMakeIt) {
  struct Case {
    const char* command;
    void (*start)();
    const char* caption;  // of the opened screen; null: nothing opens
  };
  const Case cases[] = {
      {"btncats", StartMenu<SeveralCategories>, "frmtest/故事"},
      {"btnplain", StartMenu<PlainScreen>, "frmtest/"},
      {"btncoming", StartMenu<SeveralCategories>, nullptr},
      {"btnbroken", StartMenu<SeveralCategories>, nullptr},
      {"btnreader", StartMenu<SeveralCategories>, nullptr},
  };
  for (const Case& c : cases) {
    auto run =
        scriptcheck::Run(std::string("start\ncmd frmtest ") + c.command + "\nwait 40\n", c.start);
    ASSERT_TRUE(run.ok) << c.command << ": " << run.error.message;
    if (c.caption) {
      EXPECT_TRUE(scriptcheck::InOrder(
          run, {"0|frmplain|show", std::string("0|frmplain|caption|") + c.caption}))
          << c.command;
      EXPECT_TRUE(Parked(run)) << c.command << "\n" << run.Text();
    } else {
      EXPECT_EQ(scriptcheck::Count(run, "*|frmplain|show"), 0) << c.command;
      EXPECT_FALSE(Parked(run)) << c.command << ": the menu must stay on the screen\n"
                                << run.Text();
    }
  }
}

}  // namespace
