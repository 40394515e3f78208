/*
 * A player form that lists content items and shows one at a time in an embedded movie player.
 * LoadList fills the list box from an XML content file. A click on a row, Getrec stepping or
 * Listindex throws away the current player and builds a new one for that row's .dat file. Commands
 * from the movie table and from the item player drive Getrec, Reselect and Close. While installed,
 * the application message hook swallows right clicks, reveals the list when the pointer nears the
 * left edge, and enlarges the player on a double click. btnnotfull restores the bounds saved in
 * module-shared state. FormCreate installs the hook, and CloseBackTo and the destructor remove it.
 */
#include "services/ListPlayer.h"

#include "platform/Guard.h"
#include "platform/ProgramState.h"
#include "services/Catalogue.h"
#include "services/Shell.h"
#include "services/WindowPlacement.h"

namespace services {

using platform::App;
using platform::guarded;

namespace {
constexpr int RestoreButtonWidth = 146;
constexpr int RestoreButtonHeight = 49;
constexpr int RestoreButtonMargin = 5;

// SavedPlayerBounds live in module state, not in the form, so Enlarge and btnnotfullClick share
// them through this call.
ListPlayerShared& Shared() {
  return platform::ModuleState<ListPlayerShared>();
}
}  // namespace

ListPlayer::ListPlayer(std::string name, ListPlayerValues values)
    : ActivityForm(std::move(name)),
      lbList(this, "lbList"),
      btnnotfull(this, "btnnotfull"),
      values_(std::move(values)) {
  SetCaption(values_.caption);
  SetColor(0x000000);
  lbList.SetCaption("播放列表");
  lbList.SetVisible(false);
  lbList.SetWidth(137);
  lbList.SetColor(values_.listColor);
  lbList.SetFont({"微软雅黑", 16, 0xFFFFFF, false});
  lbList.OnClick = [this] { lbListClick(); };
  btnnotfull.SetCaption("退出最大化");
  btnnotfull.SetVisible(false);
  btnnotfull.SetFont({"宋体", 16, 0x0000FF, false});
  btnnotfull.SetBounds(0, 0, RestoreButtonWidth, RestoreButtonHeight);
  btnnotfull.OnClick = [this] { btnnotfullClick(); };
  // -1 until a row has been shown; lbListClick sets it to 0.
  Tag = -1;
}

ListPlayer::~ListPlayer() {
  RemoveMessageHook();
}

// The list is fitted to the main form's height before the hook is installed, so pointer moves can
// reveal it.
void ListPlayer::FormCreate() {
  LoadMovie();
  FitListToMainForm();
  ApplyFlickerFree();
  InstallMessageHook();
  InstallRightClickFilter();
}

void ListPlayer::AddSteppingCommands(std::string catalogueKey) {
  AddSteppingCommands([this, key = std::move(catalogueKey)] { OpenCatalogue(*this, key); });
}

// btnplay reselects the current index, replaying its item through a new player.
void ListPlayer::AddSteppingCommands(std::function<void()> openCatalogue) {
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnprev", [this](const std::string&) { Getrec("prior"); });
  Table().On("btnnext", [this](const std::string&) { Getrec("next"); });
  Table().On("btnplay", [this](const std::string&) { Reselect(); });
  Table().On("btnmulu", [open = std::move(openCatalogue)](const std::string&) { open(); });
}

void ListPlayer::FitListToMainForm() {
  if (platform::Form* main = App().MainForm()) {
    lbList.SetBounds(0, 0, lbList.Width(), main->ClientHeight());
  }
}

void ListPlayer::CloseBackTo(platform::Form* opener, platform::CloseAction& action) {
  // The player and the hook go before the opener is unparked, so no message reaches this form
  // after it hands control back; the form is then freed.
  DestroyPlayer();
  RemoveMessageHook();
  Unpark(opener);
  ResumeBackgroundMusic();
  action = platform::CloseAction::Free;
}

void ListPlayer::InstallMessageHook() {
  // The form is the owner key that RemoveMessageHook removes by.
  App().SetMessageHook(
      [this](platform::Message& message) { return ApplicationEvents1ActionExecute(message); },
      this);
}

void ListPlayer::RemoveMessageHook() {
  App().RemoveMessageHook(this);
}

void ListPlayer::LoadList() {
  guarded([&] {
    lbList.Clear();
    // The index restarts at the top; XMLRead is loaded for later queries, and the rows are the
    // plain ChineseName attributes.
    index_ = 0;
    std::string file = App().AppDir() + values_.listFile;
    XMLRead.LoadFile(file);
    lbList.SetItems(LoadPlainList(file, "list", "ChineseName"));
  });
}

void ListPlayer::SelectFirst() {
  if (lbList.Count() == 0) return;
  guarded([&] {
    lbList.SetItemIndex(0);
    lbListClick();
  });
}

void ListPlayer::ShowFirstTitle() {
  guarded([&] {
    // Item(0) on an empty list fails inside guarded and leaves the title as it was.
    Flashbg.SetVariable("str_biaoti", "【 " + lbList.Item(0) + " 】");
    Flashbg.TCallFrame("_root", 0);
  });
}

void ListPlayer::lbListClick() {
  int row = lbList.ItemIndex();
  // ItemIndex outside the rows, for example -1 after a click below the last row, puts the
  // selection back on the item on show.
  if (row < 0 || row >= lbList.Count()) {
    // A click beside the rows selects nothing: the current item stays.
    if (shown_ >= 0 && shown_ < lbList.Count()) lbList.SetItemIndex(shown_);
    return;
  }
  guarded([&] {
    DestroyPlayer();
    // Each selection gets a fresh player; DestroyPlayer first parks the old one if it is still
    // running a command.
    player_ = std::make_unique<platform::Movie>(this, values_.playerName);
    Tag = 0;
    platform::Movie& player = *player_;
    player.OnFSCommand = [this, movie = &player](const std::string& command,
                                                 const std::string& args) {
      // The lambda keeps the movie it was made for, so commands from a replaced player are
      // ignored.
      if (movie != player_.get()) return;  // a replaced player says nothing
      // While the depth is above zero, DestroyPlayer knows this player is still on the call stack.
      ++itemCommandDepth_;
      guarded([&] {
        if (values_.itemCommands) {
          FlashbgFSCommand(command, args);
        } else {
          PlayerFSCommand(command, args);
        }
      });
      --itemCommandDepth_;
    };
    player.InstallRightClickFilter();
    lbList.BringToFront();
    // An enlarged view stays enlarged for the new item.
    if (btnnotfull.Visible()) {
      player.SetBounds(0, 0, ClientWidth(), Height());
      btnnotfull.BringToFront();
    } else {
      const platform::Rect& r = values_.playerDesign;
      PlaceScaled(player, r.left, r.top, r.width, r.height);
    }
    player.SetFocus();
    std::string movie = ItemMovie(row);
    if (!movie.empty()) player.SetMovie(App().AppDir() + movie);
    player.SetFocus();
  });
  // Runs guarded on its own, so a failing Selected still updates index_ and shown_.
  guarded([&] { Selected(row); });
  index_ = row;
  shown_ = row;
}

// A row's text never becomes a path outside its folder: such a row names no
// item and its player stays blank.
std::string ListPlayer::ItemMovie(int row) const {
  // By name, the row "苹果" maps to Data\RES\<folder>\苹果.dat; by number, row 0 maps to 1.dat.
  if (values_.itemsByName) {
    const std::string& name = lbList.Item(row);
    if (!IsSafeContentName(name)) return {};
    return "Data\\RES\\" + values_.itemFolder + "\\" + name + ".dat";
  }
  return "Data\\RES\\" + values_.itemFolder + "\\" + std::to_string(row + 1) + ".dat";
}

void ListPlayer::DestroyPlayer() {
  if (!player_) return;
  if (itemCommandDepth_ > 0) {
    // The player is still running the command that got here: it goes, hidden
    // and mute, once that command is done.
    player_->SetVisible(false);
    // Ownership passes to the application, which removes the control once the running command has
    // returned.
    App().ReleaseControl(std::move(player_));
    return;
  }
  player_.reset();
}

void ListPlayer::Reselect() {
  guarded([&] {
    lbList.SetItemIndex(index_);
    lbListClick();
  });
}

// The end tests use >= so that an empty list, or an index the movie or the
// catalogue set outside the list, never walks past the end.
void ListPlayer::Getrec(const std::string& key) {
  // With 3 rows and index_ 2, "next" gives 3 >= 3 and warns without moving. A command other than
  // "prior" or "next" with a valid index just reselects that row.
  int count = lbList.Count();
  bool stepping = key == "prior" || key == "next";
  if (index_ < 0 || index_ >= count) {
    // Set from outside the list: the row on show stays.
    index_ = shown_ >= 0 && shown_ < count ? shown_ : 0;
    if (!stepping) return;
  }
  if (key == "prior") {
    if (index_ <= 0) {
      Warn(values_.firstText);
      return;
    }
    --index_;
  } else if (key == "next") {
    if (index_ + 1 >= count) {
      Warn(values_.lastText);
      return;
    }
    ++index_;
  }
  guarded([&] {
    lbList.SetItemIndex(index_);
    lbListClick();
  });
  guarded([&] { Stepped(); });
}

void ListPlayer::Listindex() {
  std::string text = Flashbg.GetVariable("iListIndex");
  int index = 0;
  try {
    index = platform::StrToInt(text);
  } catch (const platform::Failure&) {
    App().MessageBox(this, "“" + text + "”不是有效的整数。", Caption(),
                     platform::MessageIcon::Error);
    return;
  }
  if (index < 0 || index >= lbList.Count()) {
    App().MessageBox(this,
                     "没有第 " + std::to_string(index + 1) + " 项（共 " +
                         std::to_string(lbList.Count()) + " 项）。",
                     Caption(), platform::MessageIcon::Error);
    return;
  }
  // "iListIndex" does not step, so Getrec only selects this row.
  index_ = index;
  Getrec("iListIndex");
}

// Takes effect at the next LoadList.
void ListPlayer::SetListSource(std::string listFile, std::string itemFolder) {
  values_.listFile = std::move(listFile);
  values_.itemFolder = std::move(itemFolder);
}

std::string ListPlayer::EndTitle() const {
  return "[ " + values_.caption + " ] 学习说明！";
}

void ListPlayer::Warn(const std::string& text) {
  App().MessageBox(this, text, EndTitle(), values_.endIcon);
}

bool ListPlayer::RevealList(int left, int x, int reveal) {
  // The pointer's form position is the window's left edge plus x; the list shows when that is
  // below the reveal width and hides otherwise.
  if (left + x < reveal) {
    lbList.SetVisible(true);
    lbList.SetFocus();
  } else if (lbList.Visible()) {
    lbList.SetVisible(false);
  }
  // Returns false every time.
  return false;
}

void ListPlayer::Enlarge() {
  // Requires a player; the hook calls this only when the double click was on player_.
  platform::Movie& player = *player_;
  Shared().SavedPlayerBounds = {player.Left(), player.Top(), player.Width(), player.Height()};
  player.SetBounds(0, 0, ClientWidth(), Height());
  btnnotfull.SetVisible(true);
  btnnotfull.BringToFront();
  // The button sits at the top right inside the margin: with a client width of 1024 its left edge
  // is 1024 - 146 - 5 = 873.
  btnnotfull.SetBounds(ClientWidth() - btnnotfull.Width() - RestoreButtonMargin,
                       RestoreButtonMargin, btnnotfull.Width(), btnnotfull.Height());
  btnnotfull.SetFocus();
  player.SetFocus();
}

// Runs for every pointer message of the program while this form's hook is
// installed; right clicks never reach any window.
bool ListPlayer::ApplicationEvents1ActionExecute(platform::Message& message) {
  using platform::MouseAction;
  bool handled = false;
  guarded([&] {
    MouseAction action = message.mouse.action;
    if (action == MouseAction::RightDown || action == MouseAction::RightUp) {
      // Only right-button messages are marked handled; every other message goes on to its window.
      handled = true;
      return;
    }
    bool onPlayer = player_ && message.window == player_.get();
    if (action == MouseAction::Move) {
      if (message.window == &Flashbg) {
        RevealList(Flashbg.Left(), message.mouse.x, values_.movieReveal);
      } else if (onPlayer) {
        RevealList(player_->Left(), message.mouse.x, values_.playerReveal);
      }
    } else if (action == MouseAction::DoubleClick && onPlayer && !btnnotfull.Visible() &&
               values_.enlarge) {
      Enlarge();
    } else if (action == MouseAction::Down && onPlayer) {
      PlayerPressed();
    }
  });
  return handled;
}

void ListPlayer::btnnotfullClick() {
  guarded([&] {
    // The button hides even when no player exists; then there are no bounds to restore.
    btnnotfull.SetVisible(false);
    if (!player_) return;
    const platform::Rect& saved = Shared().SavedPlayerBounds;
    player_->SetBounds(saved.left, saved.top, saved.width, saved.height);
    player_->SetFocus();
  });
}

}  // namespace services
