/*
 * A multiple-choice drill on one group of characters. FormCreate loads the book's characters into
 * a hidden list box. Each Ask draws four rows of the current group, the answer first and three
 * others whose pinyin differs from it. Present sends the topic and the four choices, in a random
 * placing, to the Flash movie. In direction 0 the topic is the pinyin and the choices are
 * characters; in direction 1 it is the reverse. An answer is counted once, the movie is disabled
 * and Timer1 starts; its tick shows the wrong-answer box if needed and asks again.
 */
#include "activities/chinese/CharacterPractice.h"

#include "activities/chinese/LearnCharacters.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "platform/Random.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"
#include "services/WrongAnswerBox.h"

namespace chinese {

using platform::App;
using platform::guarded;

namespace {
constexpr const char* BookFile = "Data\\XML\\学汉字1.xml";
// Random draws tried before falling back to the fixed search in FirstQuestion.
constexpr int DrawAttempts = 100;

// Which place the right choice takes, by a draw of eight: the choices in the
// order of txta .. txtd, counted from 0 (0 is the right one).
struct Placing {
  const char* key;
  std::array<int, 4> order;
};
// Indexed by Random(8) % 4, so each placing comes from two of the eight draws. The key names the
// slot that holds choice 0: in "c", order {1, 2, 0, 3} puts choice 0 in txtc.
constexpr Placing Placings[4] = {
    {"a", {0, 1, 2, 3}},
    {"b", {1, 0, 2, 3}},
    {"c", {1, 2, 0, 3}},
    {"d", {2, 3, 1, 0}},
};

// Takes each candidate answer in turn and collects the first three other rows whose pinyin differs
// from it. The three need not differ from each other. For pinyin {ma, ma, ma, ba, la, ka}, answer
// 0 gets 3, 4 and 5, giving {first, first+3, first+4, first+5}. If no answer finds three, the
// result is nullopt.
std::optional<QuestionRows> FirstQuestion(int first, const std::vector<std::string>& pinyin) {
  const int size = static_cast<int>(pinyin.size());
  for (int answer = 0; answer < size; ++answer) {
    QuestionRows rows{first + answer, 0, 0, 0};
    int found = 1;
    for (int other = 0; other < size && found < 4; ++other) {
      if (pinyin[static_cast<std::size_t>(other)] != pinyin[static_cast<std::size_t>(answer)])
        rows[static_cast<std::size_t>(found++)] = first + other;
    }
    if (found == 4) return rows;
  }
  return std::nullopt;
}
}  // namespace

std::optional<QuestionRows> DrawQuestion(int first, const std::vector<std::string>& pinyin) {
  const int size = static_cast<int>(pinyin.size());
  // Fewer than four characters cannot fill four distinct choices.
  if (size < 4) return std::nullopt;
  auto sound = [&](int row) { return pinyin[static_cast<std::size_t>(row - first)]; };
  // Each attempt draws four distinct rows, with row 0 as the answer. It is kept only if none of
  // the other three shares the answer's pinyin.
  for (int attempt = 0; attempt < DrawAttempts; ++attempt) {
    QuestionRows rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      bool repeated = true;
      while (repeated) {
        rows[i] = first + platform::Random(size);
        repeated = false;
        for (std::size_t j = 0; j < i; ++j) repeated = repeated || rows[j] == rows[i];
      }
    }
    bool homophone = false;
    for (std::size_t i = 1; i < rows.size(); ++i)
      homophone = homophone || sound(rows[i]) == sound(rows[0]);
    if (!homophone) return rows;
  }
  return FirstQuestion(first, pinyin);
}

// A group can be asked when some character has three others of different pinyin. first is 0
// because only whether rows exist matters here.
bool CanAskGroup(const std::vector<std::string>& pinyin) {
  return FirstQuestion(0, pinyin).has_value();
}

CharacterPractice::CharacterPractice()
    : ActivityForm("frmhanzilianxi"),
      lbList(this, "lbList"),
      Timer1("Timer1", 1500),
      score_(Flashbg, {"语文天地", "汉字练习", "frmhanzilianxi"}, {"txttotal", "txtright", ""}) {
  SetCaption("汉字练习");
  SetColor(0x000000);
  lbList.SetVisible(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("chkzi", [this](const std::string&) { SetDirection(1); });
  Table().On("chkyin", [this](const std::string&) { SetDirection(0); });
  Table().On("btn_click", [this](const std::string& args) { Answer(args); });
}

void CharacterPractice::SetCategory(const std::string& group) {
  // Clamped to at least 1, so the first row of the group, (group_ - 1) * CharactersPerGroup, is
  // never negative.
  guarded([&] { group_ = std::max(1, platform::StrToInt(group)); });
}

void CharacterPractice::FormCreate() {
  LoadMovie();
  ApplyFlickerFree();
  guarded([&] {
    services::FillListFromXml(App().AppDir() + BookFile, XMLRead, lbList, "list", "HanZi");
  });
  guarded([&] {
    Flashbg.SetVariable("strsndpath",
                        "file:///" + services::Shell().AppDirUrl + "Data/sound/pinyin/");
  });
  group_ = 1;
  direction_ = 0;
  InstallRightClickFilter();
}

void CharacterPractice::FormShow() {
  services::ApplyScreenMode(*this);
  score_.Opened();
  // The first question is asked before the score and the movie's counters are zeroed, so the drill
  // opens with a question and zero counts.
  Ask();
  score_.Zero();
  guarded([&] {
    Flashbg.SetVariable("txttotal", "0");
    Flashbg.SetVariable("txtright", "0");
    Flashbg.SetVariable("zhlx", "");
    Flashbg.TCallFrame("_root", 0);
  });
  FocusMovie();
}

// A new direction asks a new question at once; a pause still pending goes.
void CharacterPractice::SetDirection(int direction) {
  direction_ = direction;
  Timer1.SetEnabled(false);
  wrong_ = false;
  guarded([&] { Flashbg.SetEnabled(true); });
  Ask();
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
}

// One answer per question: clicks during the pause are not counted.
void CharacterPractice::Answer(const std::string& args) {
  // While Timer1 runs, the question has already been answered. An empty answer_ means no question
  // could be drawn, so the click is ignored.
  if (Timer1.Enabled() || answer_.empty()) return;
  // The movie passes "1" for the right choice.
  bool right = args == "1";
  score_.Count(right);
  wrong_ = !right;
  score_.HandTotal();
  score_.HandRight();
  // The movie stays disabled until Timer1 fires, 1500 ms later, which blocks a second answer.
  guarded([&] { Flashbg.SetEnabled(false); });
  Timer1.SetEnabled(true);
}

void CharacterPractice::Timer1Timer() {
  Timer1.SetEnabled(false);
  if (wrong_) {
    // In direction 1 the choices were pinyin, so the box shows the right pinyin rather than the
    // character.
    services::ShowWrongAnswer(direction_ == 1 ? answerPinyin_ : answer_);
    wrong_ = false;
  }
  // Closed while the dialog was up (a script can do that): nothing more to ask.
  if (!App().Alive(this) || !Visible()) return;
  Ask();
  guarded([&] { Flashbg.SetEnabled(true); });
  guarded([&] { Flashbg.TCallFrame("_root", 0); });
}

void CharacterPractice::Ask() {
  // Groups are 1-based blocks of CharactersPerGroup list rows. The loop also stops at Count(), so
  // the last group may be shorter or empty.
  int first = (group_ - 1) * CharactersPerGroup;
  std::vector<std::string> pinyin;
  for (int row = first; row < first + CharactersPerGroup && row < lbList.Count(); ++row) {
    pinyin.push_back(PinyinOf(lbList.Item(row)));
  }
  std::optional<QuestionRows> rows = DrawQuestion(first, pinyin);
  if (!rows) {
    // Clearing answer_ makes Answer ignore clicks until a later Ask succeeds.
    answer_.clear();
    return;
  }
  auto text = [&](int row) { return lbList.Item(row); };
  answer_ = text((*rows)[0]);
  // rows holds absolute list rows, and subtracting first indexes into this group's pinyin.
  answerPinyin_ = pinyin[static_cast<std::size_t>((*rows)[0] - first)];
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& sound = pinyin[static_cast<std::size_t>((*rows)[i] - first)];
    choices_[i] = direction_ == 1 ? sound : text((*rows)[i]);
  }
  topic_ = direction_ == 1 ? answer_ : answerPinyin_;
  Present();
  score_.Asked(answer_);
}

void CharacterPractice::Present() {
  guarded([&] {
    Flashbg.SetVariable("strsndpath",
                        "file:///" + services::Shell().AppDirUrl + "Data/sound/pinyin/");
    // A pinyin that is no plain file name has no sound.
    Flashbg.SetVariable("strread", services::IsSafeContentName(answerPinyin_) ? answerPinyin_ : "");
    Flashbg.SetVariable("txttopic", topic_);
  });
  // strkey tells the movie which of txta to txtd holds the right answer.
  const Placing& placing = Placings[platform::Random(8) % 4];
  guarded([&] {
    Flashbg.SetVariable("strkey", placing.key);
    const char* names[4] = {"txta", "txtb", "txtc", "txtd"};
    for (std::size_t i = 0; i < 4; ++i) {
      Flashbg.SetVariable(names[i], choices_[static_cast<std::size_t>(placing.order[i])]);
    }
  });
}

std::string CharacterPractice::PinyinOf(const std::string& hanzi) const {
  // The character is passed through EncodeField so it matches the stored HanZi value, and the
  // PinYin of the first matching record is read.
  return services::ReadNodeAttribute(
      XMLRead, "list[@HanZi=\"" + services::EncodeField(hanzi) + "\"]", "PinYin");
}

void CharacterPractice::FormClose(platform::CloseAction& action) {
  Timer1.SetEnabled(false);
  score_.Closed();
  Unpark(App().FindForm("frmxhz"));
  // Free lets the form be destroyed on close, after the timer is stopped so no later tick asks on
  // it.
  action = platform::CloseAction::Free;
}

}  // namespace chinese
