/*
 * Opens the catalogue as two forms: a dimming cover laid over the opener or the whole screen, and
 * a borderless stay-on-top catalogue form placed just inside it. Both forms register themselves in
 * the shared CatalogueState. That state also carries the content key and picture folder from
 * OpenCatalogue into the catalogue's FormShow. When the movie reports a choice, Listindex checks
 * it, hands it to the form that ReceiverOf names, and closes. Closing the catalogue closes the
 * cover too, and both forms free themselves on close.
 */
#include "services/Catalogue.h"

#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Shell.h"

namespace services {

using platform::App;
using platform::guarded;

namespace {

struct Route {
  const char* key;
  const char* form;
};

// Keys are compared exactly with the opener's key, and the first match wins. Many keys share one
// receiving form.
constexpr Route Routes[] = {
    {"知识大课堂", "frmzsdkt"}, {"学成语", "frmxcy"},     {"绕口令", "frmrkl"},
    {"中文儿歌", "frmyyzzl"},   {"英文儿歌", "frmyyzzl"}, {"童谣", "frmyyzzl"},
    {"学古诗", "frmxgs"},       {"弟子规", "frmdzg"},     {"语文游戏", "frmdzg"},
    {"童话故事", "frmdzg"},     {"寓言故事", "frmdzg"},   {"英语故事", "frmdzg"},
    {"快乐连线", "frmdzg"},     {"布置与装扮", "frmdzg"}, {"趣味填色", "frmdzg"},
    {"跟我学折纸", "frmdzg"},   {"轻松说口语", "frmdzg"}, {"趣味游戏", "frmdzg"},
    {"数学游戏", "frmdzg"},     {"数学讲堂", "frmdzg"},   {"图形天地", "frmdzg"},
    {"七巧板", "frmdzg"},       {"空间与方位", "frmdzg"},
};

constexpr const char* CatalogueCaption = "青禾书童";

}  // namespace

std::string ReceiverOf(const std::string& catalogueKey) {
  for (const Route& route : Routes) {
    if (catalogueKey == route.key) return route.form;
  }
  return "frmktrwall";  // the picture cards take every other key
}

void OpenCatalogue(platform::Form& opener, const std::string& catalogueKey, const std::string& hint,
                   const std::string& pictureFolder) {
  guarded([&] {
    // The cover is shown before the catalogue is made, so the catalogue, which stays on top, sits
    // over it.
    auto* cover = App().Create<CatalogueCover>();
    cover->SetAlphaBlend(true, 150);
    cover->Show();
    // In full-screen mode the cover spans the whole screen. Otherwise it takes the opener's
    // position and the configured window client size.
    if (Shell().FullScreenFlag) {
      cover->SetBorderStyle(platform::BorderStyle::None);
      cover->SetWindowState(platform::WindowState::Maximized);
      cover->SetBounds(0, 0, App().ScreenWidth(), App().ScreenHeight());
    } else {
      cover->SetBorderStyle(platform::BorderStyle::Single);
      cover->SetTop(opener.Top());
      cover->SetLeft(opener.Left());
      cover->SetClientHeight(Shell().WindowClientHeight);
      cover->SetClientWidth(Shell().WindowClientWidth);
    }
  });
  // This is a separate guard, so a failure while making the cover does not stop the catalogue from
  // opening.
  guarded([&] {
    auto* catalogue = App().Create<Catalogue>();
    // The key and folder are stored before Show because the catalogue's FormShow reads them.
    CatalogueShared().CatalogueKey = catalogueKey;
    CatalogueShared().PictureFolder = pictureFolder;
    if (!hint.empty()) catalogue->SetHint(hint);
    catalogue->Show();
  });
}

CatalogueCover::CatalogueCover() : platform::Form("frmbg") {
  SetColor(0x000000);
  SetDoubleBuffered(true);
  SetEnabled(false);
  SetBorderStyle(platform::BorderStyle::Single);
  // The cover starts at -3000,-3000, off the screen, until OpenCatalogue gives it its real place.
  SetBounds(-3000, -3000, 774, 509);
  CatalogueShared().cover = this;
}

CatalogueCover::~CatalogueCover() {
  // The shared pointer is cleared only while it still names this cover, so a cover registered
  // since then stays known.
  if (CatalogueShared().cover == this) CatalogueShared().cover = nullptr;
}

void CatalogueCover::FormClose(platform::CloseAction& action) {
  action = platform::CloseAction::Free;
}

Catalogue::Catalogue() : ActivityForm("frmmulu") {
  SetBorderStyle(platform::BorderStyle::None);
  SetColor(0x000000);
  SetTransparentColor(true);
  SetStayOnTop(true);
  CatalogueShared().form = this;
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("Listindex", [this](const std::string&) { Listindex(); });
}

Catalogue::~Catalogue() {
  if (CatalogueShared().form == this) CatalogueShared().form = nullptr;
}

void Catalogue::FormCreate() {
  ApplyFlickerFree();
  InstallRightClickFilter();
}

void Catalogue::FormShow() {
  if (platform::Form* main = App().MainForm()) {
    // The catalogue is sized to 99% of the main form, with truncating division: an 800x600 main
    // form gives 792x594.
    SetHeight(main->Height() * 99 / 100);
    SetWidth(main->Width() * 99 / 100);
  }
  if (CatalogueCover* cover = CatalogueShared().cover) {
    // The catalogue is inset by a two-hundredth of the cover's size: a cover 774 wide at Left 100
    // puts the catalogue at Left 103.
    SetLeft(cover->Left() + cover->Width() / 200);
    SetTop(cover->Top() + cover->Height() / 200);
  }
  LoadMovie();
  guarded([&] {
    std::string base = "file:///" + Shell().AppDirUrl;
    Flashbg.SetVariable("strxml", base + "Data/XML/" + CatalogueShared().CatalogueKey + ".xml");
    std::string folder = CatalogueShared().PictureFolder;
    // When the opener gave no folder, the hint chooses one: that single hint value picks ktrw, and
    // every other hint picks LookRec.
    if (folder.empty())
      folder = Hint() == "看图认物" ? "Data/picture/ktrw/" : "Data/picture/LookRec/";
    Flashbg.SetVariable("strpath", base + folder);
    Flashbg.TCallFrame("_root", 0);
  });
}

// The movie's choice must be a whole number naming a row of the receiving
// list; anything else is reported and the catalogue stays open.
void Catalogue::Listindex() {
  // The movie leaves its choice as text in iListIndex. Text that StrToInt rejects is reported, and
  // the catalogue stays open.
  std::string text = Flashbg.GetVariable("iListIndex");
  int index = 0;
  try {
    index = platform::StrToInt(text);
  } catch (const platform::Failure&) {
    App().MessageBox(nullptr, "目录序号“" + text + "”不是有效的整数。", CatalogueCaption,
                     platform::MessageIcon::Error);
    return;
  }
  // If no form has that name, or the form is not a CatalogueReceiver, nothing receives the choice,
  // yet the catalogue still closes.
  auto* receiver =
      dynamic_cast<CatalogueReceiver*>(App().FindForm(ReceiverOf(CatalogueShared().CatalogueKey)));
  if (receiver) {
    int count = receiver->ItemCount();
    // The message counts from one: index 5 in a list of 5 items reads as item 6 of 5.
    if (index < 0 || index >= count) {
      App().MessageBox(nullptr,
                       "目录中没有第 " + std::to_string(index + 1) + " 项（共 " +
                           std::to_string(count) + " 项）。",
                       CatalogueCaption, platform::MessageIcon::Error);
      return;
    }
    receiver->SetItemIndex(index);
    receiver->Getrec("iListIndex");
  }
  Close();
}

void Catalogue::FormClose(platform::CloseAction& action) {
  guarded([] {
    // The cover's own FormClose frees it, and its destructor clears the shared pointer.
    if (CatalogueCover* cover = CatalogueShared().cover) cover->Close();
  });
  action = platform::CloseAction::Free;
}

}  // namespace services
