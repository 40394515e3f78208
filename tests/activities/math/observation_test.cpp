#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "../../ScriptCheck.h"
#include "MathScreens.h"
#include "MathTestSupport.h"
#include "activities/math/PatternBanks.h"

namespace {

using mathtest::MathFixture;
using mathtest::Split;
using mathtest::Streams;
using scriptcheck::Count;
using scriptcheck::InOrder;
using scriptcheck::LastSet;

const std::string kOpen = "cmd frmsxly btngcyxx\nwait 20\n";
const std::string kMovie = "frmGuanCha.Flashbg";

// Row draw(31) = 14 is bank row 15: picture 15, key d.
const std::string kCubeNet = "draw 14\n";
const std::string kCubeNetText = "如果折成正方体(左边的图形)，2的对面是几？";

TEST(Observation, TheFirstQuestionIsReadAloudAtShow) {
  MathFixture fixture;
  auto run = fixture.Run(kCubeNet + kOpen);
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmGuanCha.Flashbg|movie|Data/DLL/GuanCha.dll", "*|frmGuanCha.Flashbg|set|strkey|d",
       "*|frmGuanCha.Flashbg|set|str_timu|" + kCubeNetText, "*|frmGuanCha.Flashbg|set|txta|A",
       "*|frmGuanCha.Flashbg|set|txtd|D", "*|frmGuanCha.Flashbg|set|txt_total|0",
       "*|frmGuanCha.Flashbg|set|txt_wrong|0",
       "*|frmGuanCha.Flashbg|set|str_pic_guancha|" + fixture.dir.Path() +
           "DATA/picture/GuanCha/15.png",
       "*|frmGuanCha.Flashbg|set|bautoread|1",
       "*|audio|stream|*|DATA/Sound/biaoti/" + kCubeNetText + ".mp3", "*|frmGuanCha.Flashbg|goto|1",
       "*|frmGuanCha.Flashbg|callframe|_root|1", "*|audio|stop|100"}));
}

// A wrong answer on a question whose key is d: 2 s later the box shows "D";
// after it the next question comes with one more wrong answer.
TEST(Observation, AWrongAnswerShowsTheKeyLetterInCapitals) {
  MathFixture fixture;
  auto run = fixture.Run(kCubeNet + kOpen + "draw 3\ncmd frmGuanCha btn_wrong\nwait 1999\n" +
                         "draw 1\nwait 1\nclose frminfo\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(
      run,
      {"*|frmGuanCha.Flashbg|fscommand|btn_wrong|", "*|audio|stream|*|DATA/Sound/bguse/wrong_3.mp3",
       "*|frminfo.lblkey|caption|D", "*|frminfo|show", "*|frminfo|modal|1",
       "*|frmGuanCha.Flashbg|set|txt_total|1", "*|frmGuanCha.Flashbg|set|txt_wrong|1",
       "*|frmGuanCha.Flashbg|set|strkey|a", "*|frmGuanCha.Flashbg|goto|1"}));
  EXPECT_EQ(Count(run, "*|frmGuanCha.Flashbg|callframe|_root|1"), 2);
}

TEST(Observation, WithReadingSwitchedOffOnlyTheSpeakerReads) {
  MathFixture fixture;
  auto run =
      fixture.Run(kCubeNet + kOpen + "cmd frmGuanCha btnautoread 0\n" +
                  "cmd frmGuanCha btnright\nwait 2000\ncmd frmGuanCha btnright\nwait 2000\n" +
                  "cmd frmGuanCha btntopic\nwait 10\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Streams(run, "DATA/Sound/biaoti/"), 2) << "at show and on request";
  EXPECT_EQ(Count(run, "*|frmGuanCha.Flashbg|callframe|*"), 3);
  EXPECT_EQ(LastSet(run, kMovie, "txt_right"), "2");
}

// The switch is on again at every show, whatever it was before.
TEST(Observation, ReadingIsOnAgainAtTheNextShow) {
  MathFixture fixture;
  auto run = fixture.Run(kOpen + "cmd frmGuanCha btnautoread 0\ncmd frmGuanCha btnexit\nwait 20\n" +
                         kOpen + "cmd frmGuanCha btnright\nwait 2000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frmGuanCha.Flashbg|set|bautoread|1"), 2);
  EXPECT_EQ(Streams(run, "DATA/Sound/biaoti/"), 3);
}

// A second answer to one question counts nothing and brings no second question.
TEST(Observation, OneAnswerPerQuestion) {
  MathFixture fixture;
  auto run =
      fixture.Run(kCubeNet + kOpen +
                  "cmd frmGuanCha btnright\ncmd frmGuanCha btn_wrong\nwait 2000\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_EQ(Count(run, "*|frminfo|show"), 0);
  EXPECT_EQ(LastSet(run, kMovie, "txt_total"), "1");
  EXPECT_EQ(Count(run, "*|frmGuanCha.Flashbg|callframe|*"), 2);
}

TEST(Observation, ClosingBringsTheMenuBackWithItsMusic) {
  MathFixture fixture;
  auto run = fixture.Run(kOpen + "cmd frmGuanCha btnright\nclose frmGuanCha\nwait 3000\n");
  ASSERT_TRUE(run.ok) << run.error.message;
  EXPECT_TRUE(InOrder(run, {"*|frmGuanCha|close", "*|frmsxly|bounds|0|*", "*|audio|play|100|0",
                            "*|frmGuanCha|free"}));
  EXPECT_EQ(Count(run, "*|frmGuanCha.Flashbg|callframe|*"), 1);
}

// Over many questions, every key handed to the movie is the bank's key of the
// sentence and picture handed with it, and the box shows it in capitals.
TEST(Observation, EveryKeyIsTheBanksKeyOfItsQuestion) {
  MathFixture fixture;
  std::string steps = kOpen;
  for (int i = 0; i < 200; ++i) steps += "cmd frmGuanCha btn_wrong\nwait 2000\nclose frminfo\n";
  auto run = fixture.Run(steps, 77u);
  ASSERT_TRUE(run.ok) << run.error.message;
  std::map<std::string, std::string> vars;
  std::string shown;
  int checked = 0;
  int boxes = 0;
  for (const std::string& line : run.lines) {
    auto f = scriptcheck::SplitTabs(line);
    if (f.size() >= 5 && f[1] == kMovie && f[2] == "set") vars[f[3]] = f[4];
    if (f.size() >= 5 && f[1] == kMovie && f[2] == "callframe") {
      const std::string& picture = vars["str_pic_guancha"];
      int number = std::stoi(picture.substr(picture.rfind('/') + 1));
      bool found = false;
      for (const math::ObservationRow& row : math::ObservationBank) {
        found = found || (row.Picture == number && std::string(row.Sentence) == vars["str_timu"] &&
                          std::string(1, row.Key) == vars["strkey"]);
      }
      EXPECT_TRUE(found) << picture << " " << vars["str_timu"] << " " << vars["strkey"];
      ++checked;
    }
    if (f.size() >= 4 && f[1] == "frminfo.lblkey" && f[2] == "caption") shown = f[3];
    if (f.size() >= 3 && f[1] == "frminfo" && f[2] == "show") {
      EXPECT_EQ(shown, std::string(1, static_cast<char>(std::toupper(vars["strkey"][0]))));
      ++boxes;
    }
  }
  EXPECT_EQ(checked, 201);
  EXPECT_EQ(boxes, 200);
}

// The pictures are drawn from a recipe table: each picture's keys are the
// bank's keys of the rows that show it, in the bank's order, and its four
// answers differ, so the one at the key is the only right one.
TEST(ObservationPictureRecipes, AgreeWithTheBank) {
  std::map<int, std::vector<std::string>> keys;
  for (const auto& cells : mathtest::ReadTableRows("data/pictures/GuanCha.tsv", 3)) {
    int picture = std::stoi(cells[0]);
    keys[picture] = Split(cells[1], ' ');
    auto parts = Split(cells[2], '|');
    ASSERT_EQ(parts.size(), 5u) << cells[2];
    for (int i = 1; i < 5; ++i) {
      for (int j = i + 1; j < 5; ++j) EXPECT_NE(parts[i], parts[j]) << "picture " << picture;
    }
  }
  std::map<int, std::vector<std::string>> bank;
  for (const math::ObservationRow& row : math::ObservationBank)
    bank[row.Picture].push_back(std::string(1, row.Key));
  EXPECT_EQ(keys, bank);
}

}  // namespace
