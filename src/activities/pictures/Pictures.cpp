/*
 * Holds the table of picture-card categories and the lookups shared by the menu, the card browser
 * and the practice. A lookup is by category name, and the animals stand in for any name not in the
 * table. CardsFile and CardPicturePath build a category's XML file path and a card's picture URL.
 */
#include "activities/pictures/Pictures.h"

#include <string_view>

#include "platform/Application.h"
#include "platform/DataPath.h"
#include "platform/Guard.h"
#include "services/Shell.h"

namespace pictures {

namespace {

// Each category's pictures have a folder named after its menu button; the
// animals, the first cards there were, keep the folder itself. The Chinese
// menu opens the cards of its own two categories by name.
constexpr CardCategory Categories[] = {
    {"btnYSXZ", "颜色形状", "颜色·形状篇", "picture/ktrw/ysxz/"},
    {"btnRW", "认识人物", "人物篇", "picture/ktrw/rw/"},
    {"btnYW", "认识衣物", "衣物篇", "picture/ktrw/yw/"},
    {"btnSHYP", "生活用品", "生活用品篇", "picture/ktrw/shyp/"},
    {"btnWHYP", "文化用品", "文化用品篇", "picture/ktrw/whyp/"},
    {"btnJTGJ", "交通工具", "交通工具篇", "picture/ktrw/jtgj/"},
    {"btnMLZR", "美丽自然", "美丽自然篇", "picture/ktrw/mlzr/"},
    {"btnCJSC", "常见蔬菜", "常见蔬菜篇", "picture/ktrw/cjsc/"},
    {"btnMWSW", "美味食物", "美味食物篇", "picture/ktrw/mwsw/"},
    {"btnJYDQ", "家用电器", "家用电器篇", "picture/ktrw/jydq/"},
    {"btnDW", "认识动物", "动物篇", "picture/ktrw/"},
    {"btnMusic", "认识乐器", "乐器篇", "picture/ktrw/music/"},
    {"btnQT", "认识其它", "认识其它篇", "picture/ktrw/qt/"},
    {"", "动动脑", "动动脑篇", "picture/ktrw/ddn/"},
    {"", "百科知识", "百科知识篇", "picture/ktrw/bkzs/"},
};

constexpr const CardCategory& Animals = Categories[10];
// Fails the build if the table is reordered so that row 10 is no longer the animals.
static_assert(std::string_view(Animals.category) == "认识动物");

}  // namespace

std::span<const CardCategory> CardCategories() {
  return Categories;
}

// Exact match on the category name; an unknown name gives null.
const CardCategory* FindCategory(const std::string& category) {
  for (const CardCategory& row : Categories) {
    if (category == row.category) return &row;
  }
  return nullptr;
}

const CardCategory& AnimalCards() {
  return Animals;
}

const CardCategory& CurrentCategory() {
  const CardCategory* chosen = FindCategory(Pictures().KtrwCategory);
  return chosen ? *chosen : Animals;
}

std::string CardsFile(const CardCategory& category) {
  return std::string("Data\\XML\\") + category.category + ".xml";
}

std::string CardPicturePath(const CardCategory& category, const std::string& name) {
  bool png = false;
  platform::guarded([&] {
    // The .png is used only if it exists under the application folder; otherwise the URL ends in
    // .jpg without a check. Example: card X of 交通工具 gives AppDirUrl +
    // "DATA/picture/ktrw/jtgj/X.jpg" when no X.png is there.
    png = platform::FileExists(platform::App().AppDir() + "Data/" + category.pictureFolder + name +
                               ".png");
  });
  return services::Shell().AppDirUrl + "DATA/" + category.pictureFolder + name +
         (png ? ".png" : ".jpg");
}

}  // namespace pictures
