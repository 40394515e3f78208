#include <gtest/gtest.h>

#include "../ScriptCheck.h"
#include "../TempAppDir.h"
#include "platform/Application.h"
#include "services/ListPlayer.h"

namespace {

using scriptcheck::Count;
using scriptcheck::InOrder;

// A list-and-player screen whose item movies are named by their rows, as
// the song and story screens name theirs.
class NamedItems : public services::ListPlayer {
 public:
  NamedItems() : ListPlayer("frmNamed", NamedValues()) {
    Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  }
  void FormCreate() override { InstallMessageHook(); }
  void FormShow() override {
    LoadList();
    SelectFirst();
  }

 private:
  static services::ListPlayerValues NamedValues() {
    services::ListPlayerValues values;
    values.caption = "测试";
    values.listFile = "Data\\XML\\names.xml";
    values.itemFolder = "x";
    values.playerDesign = {10, 10, 300, 200};
    values.itemsByName = true;
    values.lastText = "最后一个";
    return values;
  }
};

// A row's text names an item only inside its folder: a row with a separator,
// "..", a drive or an absolute form plays nothing, and stepping goes on.
TEST(ListPlayer, RowsThatAreNoPlainNameNameNoItem) {
  scriptcheck::TempAppDir dir;
  dir.Write("Data/XML/names.xml",
            "<data><list ChineseName=\"小狗\"/><list ChineseName=\"../../Data/self/Set\"/>"
            "<list ChineseName=\"a/b\"/><list ChineseName=\"C:\\x\"/>"
            "<list ChineseName=\"/etc/passwd\"/><list ChineseName=\"..\"/>"
            "<list ChineseName=\"猫\"/></data>");
  headless::SessionOptions options;
  options.appDir = dir.Path();
  std::string steps = "start\n";
  for (int i = 0; i < 7; ++i) steps += "cmd frmNamed btnnext\n";
  auto run = scriptcheck::Run(
      steps,
      [] {
        auto* form = platform::App().CreateForm<NamedItems>();
        form->Show();
      },
      options);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmNamed.FlashPlay_Main|movie|*"), 2) << run.Text();
  EXPECT_TRUE(InOrder(run, {"*|frmNamed.FlashPlay_Main|movie|Data/RES/x/小狗.dat",
                            "*|frmNamed.FlashPlay_Main|movie|Data/RES/x/猫.dat",
                            "*|frmNamed|msgbox|[ 测试 ] 学习说明！|最后一个|warning|ok|ok"}));
  EXPECT_EQ(Count(run, "*|frmNamed.lbList|index|*"), 7);
}

}  // namespace
