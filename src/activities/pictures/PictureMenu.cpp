#include "activities/pictures/PictureMenu.h"

#include "activities/pictures/Pictures.h"
#include "platform/Application.h"
#include "platform/Guard.h"
#include "services/Screens.h"
#include "services/WindowPlacement.h"

namespace pictures {

using platform::App;
using platform::guarded;

namespace {

struct Category {
  const char* command;
  const char* category;
  const char* section;
};

constexpr Category Categories[] = {
    {"btnYSXZ", "颜色形状", "颜色·形状篇"}, {"btnRW", "认识人物", "人物篇"},
    {"btnYW", "认识衣物", "衣物篇"},        {"btnSHYP", "生活用品", "生活用品篇"},
    {"btnWHYP", "文化用品", "文化用品篇"},  {"btnJTGJ", "交通工具", "交通工具篇"},
    {"btnMLZR", "美丽自然", "美丽自然篇"},  {"btnCJSC", "常见蔬菜", "常见蔬菜篇"},
    {"btnMWSW", "美味食物", "美味食物篇"},  {"btnJYDQ", "家用电器", "家用电器篇"},
    {"btnDW", "认识动物", "动物篇"},        {"btnMusic", "认识乐器", "乐器篇"},
    {"btnQT", "认识其它", "认识其它篇"},
};

}  // namespace

PictureMenu::PictureMenu() : ActivityForm("frmKtrw") {
  SetCaption("看图认物");
  SetColor(0x000000);
  for (const Category& c : Categories) {
    Table().On(c.command, [this, c](const std::string&) { OpenCategory(c.category, c.section); });
  }
  Table().On("btnExit", [this](const std::string&) { Close(); });
  Table().On("btncyc", [this](const std::string&) { OpenGuessingGame(); });
}

void PictureMenu::FormCreate() {
  InstallRightClickFilter();
}

void PictureMenu::FormShow() {
  LoadMovie();
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  FocusMovie();
}

void PictureMenu::OpenCategory(const std::string& category, const std::string& section) {
  guarded([&] { Pictures().KtrwCategory = category; });
  guarded([&] { Pictures().KtrwSection = section; });
  OpenForm(App().FindForm("frmktrwall"));
}

void PictureMenu::OpenGuessingGame() {
  OpenForm(services::CreateScreen("frm_PubForm"));
}

void PictureMenu::FormClose(platform::CloseAction&) {
  Unpark(App().FindForm("frmMain"));
  LoadIdleMovie();
}

}  // namespace pictures
