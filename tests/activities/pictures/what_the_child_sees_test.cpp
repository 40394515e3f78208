// What the child finally sees: the last value each variable got, with
// answers in an order where the counters differ, and the close box.
#include <gtest/gtest.h>

#include "../../ScriptCheck.h"
#include "../../TempAppDir.h"
#include "app/Program.h"
#include "services/ContentReader.h"

namespace {

using scriptcheck::Count;
using scriptcheck::LastSet;
using scriptcheck::TempAppDir;

scriptcheck::Result RunWithFiveCards(const std::string& steps) {
  TempAppDir dir;
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
  for (const char* name : {"小狗", "小猫", "老虎", "大象", "熊猫"}) {
    xml += std::string("<list ChineseName=\"") + name + "\" EnglishName=\"" +
           services::EncodeField("animal") + "\" PingYin=\"" + services::EncodeField("pin yin") +
           "\" JianJie=\"" + services::EncodeField("一句话。") + "\"/>\n";
  }
  dir.Write("Data/XML/认识动物.xml", xml + "</root>\n");
  dir.Write("Data/self/Set.ini", "[UserSet]\r\nbFullScreen=0\r\n");
  headless::SessionOptions options;
  options.appDir = dir.Path();
  return scriptcheck::Run(
      "start\ncmd frmMain btnKTRW\nwait 20\ncmd frmKtrw btnDW\nwait 20\n" + steps,
      app::StartProgram, options);
}

TEST(PicturePracticeCounters, EachCounterShowsItsOwnCount) {
  auto run = RunWithFiveCards(R"(cmd frmktrwall btnpractice
wait 20
cmd frmktrw_lianxi btnwrong
cmd frmktrw_lianxi btnright
cmd frmktrw_lianxi btnright
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  const std::string movie = "frmktrw_lianxi.Flashbg";
  EXPECT_EQ(LastSet(run, movie, "txttotal"), "3");
  EXPECT_EQ(LastSet(run, movie, "txtright"), "2");
  EXPECT_EQ(LastSet(run, movie, "txtwrong"), "1");
}

// The close box ends browsing: nothing changes or pops up afterwards over
// whatever the child went on to.
TEST(PictureCardsCloseBox, EndsTheAutomaticBrowse) {
  auto run = RunWithFiveCards(R"(cmd frmktrwall True_autobrow
wait 6000
close frmktrwall
wait 60000
)");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmktrwall.Flashbg|set|txthanyu|老虎"), 0) << run.Text();
  EXPECT_EQ(Count(run, "*|frmktrwall|msgbox|*"), 0) << run.Text();
  std::string menuLeft;
  for (const std::string& line : run.lines) {
    auto fields = scriptcheck::SplitTabs(line);
    if (fields[1] == "frmKtrw" && fields[2] == "bounds") menuLeft = fields[3];
  }
  EXPECT_EQ(menuLeft.rfind('-', 0), std::string::npos) << "the picture menu is back on the screen";
}

}  // namespace
