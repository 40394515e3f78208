/*
 * Shows the picture cards of one category one at a time; the card names are read from the
 * category's XML file into the hidden list box, and each card's English name, pinyin and text come
 * from the same file. FormShow picks the category from the shared Pictures state, falls back to
 * the animals, and writes the shown category and section back. Timer1 steps to the next card every
 * five seconds while automatic browsing is on. Practice hands over to the practice form, which
 * restores this form's movie and browsing when it closes.
 */
#include "activities/pictures/CardBrowser.h"

#include "activities/pictures/Pictures.h"
#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "services/Catalogue.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace pictures {

using platform::App;
using platform::guarded;

namespace {
constexpr const char* FirstCardText = "已经是本类第一项！";
constexpr const char* LastCardText =
    "已经是本类最后一项！\r\r您可以通过左下方的［目录］按钮进行浏览！\r\r"
    "也可以点击［练习］按钮进入有趣的练习模式！";
}  // namespace

CardBrowser::CardBrowser()
    : ActivityForm("frmktrwall"),
      lbList(this, "lbList"),
      Timer1("Timer1", 5000),
      Timer2("Timer2", 500) {
  SetCaption("看图认物学习");
  SetColor(0x000000);
  lbList.SetVisible(false);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  // Timer2 only switches itself off at its first tick, half a second after FormShow enables it.
  Timer2.OnTimer = [this] { Timer2.SetEnabled(false); };
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnPrior", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnpractice", [this](const std::string&) { Practice(); });
  Table().On("btnmulu", [this](const std::string&) {
    services::OpenCatalogue(*this, Pictures().KtrwCategory, "看图认物",
                            std::string("Data/") + cards_->pictureFolder);
  });
  Table().On("True_autobrow", [this](const std::string&) {
    Pictures().AutoBrowse = true;
    Timer1.SetEnabled(true);
  });
  Table().On("False_autobrow", [this](const std::string&) {
    Pictures().AutoBrowse = false;
    Timer1.SetEnabled(false);
  });
}

void CardBrowser::FormCreate() {
  InstallRightClickFilter();
}

void CardBrowser::SetCategory(const std::string& category) {
  Pictures().KtrwCategory = category;
}

void CardBrowser::FormShow() {
  LoadMovie();
  cards_ = &CategoryToShow();
  // Written back, so a category that fell back to the animals is titled and practised as the
  // animals.
  Pictures().KtrwSection = cards_->section;
  Pictures().KtrwCategory = cards_->category;
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  StopBackgroundMusic();
  guarded([&] {
    std::string file = App().AppDir() + CardsFile(*cards_);
    // A file that cannot be loaded throws, so guarded skips the list, the first card and the movie
    // start.
    if (!XMLRead.LoadFile(file)) throw platform::Failure("cannot load " + file);
    lbList.Clear();
    lbList.SetItems(services::LoadPlainList(file, "list", "ChineseName"));
    index_ = 0;
    ShowCard(0);
    Flashbg.SetVariable("strbiaoti", Pictures().KtrwCategory);
    Flashbg.SetVariable("strpath", services::Shell().AppDirUrl);
    Flashbg.TCallFrame("_root", 0);
    Flashbg.Play();
  });
  Timer2.SetEnabled(true);
  FocusMovie();
}

// A child who presses 交通工具 should see vehicles: a category whose cards
// are in the data folder shows them under its own title and section. One
// whose file is missing shows the animal cards under theirs, as every
// category did when the animals were the only cards there were.
const CardCategory& CardBrowser::CategoryToShow() {
  const CardCategory* chosen = FindCategory(Pictures().KtrwCategory);
  bool present = false;
  if (chosen) guarded([&] { present = platform::FileExists(App().AppDir() + CardsFile(*chosen)); });
  return present ? *chosen : AnimalCards();
}

void CardBrowser::ShowCard(int index) {
  guarded([&] {
    const std::string name = lbList.Item(index);
    // Cards are looked up by their Chinese name, which also names their character sound file; the
    // English name names the word sound file.
    const std::string query = "list[@ChineseName=\"" + name + "\"]";
    std::string english = services::ReadNodeAttribute(XMLRead, query, "EnglishName");
    std::string pinyin = services::ReadNodeAttribute(XMLRead, query, "PingYin");
    std::string description = services::ReadNodeAttribute(XMLRead, query, "JianJie");
    const std::string& url = services::Shell().AppDirUrl;
    Flashbg.SetVariable("str", CardPicturePath(*cards_, name));
    Flashbg.SetVariable("str_hanzi", url + "Data/sound/zici/" + name + ".mp3");
    Flashbg.SetVariable("str_yingyu", url + "Data/sound/word/" + english + ".mp3");
    Flashbg.SetVariable("txtpingyin", pinyin);
    Flashbg.SetVariable("txthanyu", name);
    Flashbg.SetVariable("txtyingyu", english);
    Flashbg.SetVariable("str_jianjie", description);
  });
}

// Every command restarts the five-second wait of the automatic browse.
void CardBrowser::FlashbgFSCommand(const std::string& command, const std::string& args) {
  Timer1.SetEnabled(false);
  ActivityForm::FlashbgFSCommand(command, args);
  if (Pictures().AutoBrowse) Timer1.SetEnabled(true);
}

void CardBrowser::Getrec(const std::string& key) {
  // At either end a message replaces the step and nothing is redrawn. Example: with 10 cards and
  // index_ 9, next finds 9 + 1 == 10 and stops. Any other key keeps index_ and redraws that card,
  // so a card set through SetItemIndex can be shown.
  if (key == "prior") {
    if (index_ == 0) {
      App().MessageBox(this, FirstCardText, LearningCaption, platform::MessageIcon::Information);
      return;
    }
    --index_;
  } else if (key == "next") {
    if (index_ + 1 == lbList.Count()) {
      App().MessageBox(this, LastCardText, LearningCaption, platform::MessageIcon::Information);
      return;
    }
    ++index_;
  }
  guarded([&] {
    ShowCard(index_);
    Flashbg.TCallFrame("_root", 1);
  });
}

void CardBrowser::Practice() {
  auto& pictures = Pictures();
  // Automatic browsing is stopped while practising and marked in HelpKeyword, which the practice
  // form's FormClose reads to restart it.
  if (pictures.AutoBrowse) {
    pictures.AutoBrowse = false;
    Timer1.SetEnabled(false);
    HelpKeyword = "自动浏览";
  }
  guarded([&] {
    pictures.PracticeSection = pictures.KtrwSection;
    platform::Form* practice = App().FindForm("frmktrw_lianxi");
    if (!practice) throw platform::Failure("no practice form");
    practice->Show();
    // This movie stays disabled until the practice form's FormClose enables it again.
    Flashbg.SetEnabled(false);
    tim_form.SetEnabled(true);
  });
}

void CardBrowser::Timer1Timer() {
  // At the last card the timer stops first, so the last-card message from Getrec comes once and
  // not every five seconds.
  if (index_ + 1 == lbList.Count()) Timer1.SetEnabled(false);
  Getrec("next");
}

void CardBrowser::FormClose(platform::CloseAction&) {
  LoadIdleMovie();
  Pictures().AutoBrowse = false;
  Timer1.SetEnabled(false);
  ResumeBackgroundMusic();
  platform::Form* opener = hidingOpener_;
  hidingOpener_ = nullptr;  // the next opening may come from the picture menu
  if (opener && App().Alive(opener)) {
    guarded([&] { opener->Show(); });
  } else {
    Unpark(App().FindForm("frmKtrw"));
  }
}

}  // namespace pictures
