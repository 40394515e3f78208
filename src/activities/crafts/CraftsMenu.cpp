/*
 * Sets up the crafts menu on the shared area-menu base: two activity screens by form name, and
 * four text-reader categories, each pairing a key with a category name from the reader's table.
 */
#include "activities/crafts/CraftsMenu.h"

#include "services/WindowPlacement.h"

namespace crafts {

namespace {

// Made anew at every opening.
constexpr services::MenuScreen Activities[] = {{"xsty", "frmxsty"}, {"yqzsg", "frmyqzsg"}};

// Each key equals that category's folder in the text reader's table.
constexpr services::MenuReaderCategory ReaderCategories[] = {
    {"qwts", "趣味填色"},
    {"bzyzb", "布置与装扮"},
    {"gwxzz", "跟我学折纸"},
    {"kllx", "快乐连线"},
};

}  // namespace

CraftsMenu::CraftsMenu() : AreaMenu("frmwsqqs", "我是巧巧手", "btnexit") {
  AddScreens(Activities);
  AddReaderCategories(ReaderCategories);
}

void CraftsMenu::FormShow() {
  ApplyFlickerFree();
  services::ApplyScreenMode(*this);
  FocusMovie();
}

}  // namespace crafts
