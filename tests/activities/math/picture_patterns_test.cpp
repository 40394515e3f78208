// The picture-pattern pictures are drawn from recipe tables; each recipe must
// agree with the form's bank: its key letter, and the answer at that letter
// being the one thing that continues the row.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "activities/math/PatternBanks.h"

namespace {

using mathtest::Split;

struct Recipe {
  int row = 0;
  std::string key;
  std::vector<std::string> things;  // the row, "？" where one is missing
  std::vector<std::string> answers;
};

std::vector<Recipe> ReadRecipes(const std::string& level) {
  std::vector<Recipe> recipes;
  for (const auto& cells :
       mathtest::ReadTableRows("data/pictures/ZhaoGuilu_" + level + ".tsv", 3)) {
    auto parts = Split(cells[2], '|');
    Recipe recipe;
    recipe.row = std::stoi(cells[0]);
    recipe.key = cells[1];
    if (!parts.empty()) recipe.things = Split(parts[0], ' ');
    recipe.answers.assign(parts.begin() + (parts.empty() ? 0 : 1), parts.end());
    recipes.push_back(recipe);
  }
  return recipes;
}

// The thing the row's shortest repeat puts at the blank.
std::optional<std::string> Continuation(const std::vector<std::string>& things) {
  const std::size_t n = things.size();
  for (std::size_t period = 1; period < n; ++period) {
    bool fits = true;
    for (std::size_t i = 0; i + period < n && fits; ++i) {
      if (things[i] != "？" && things[i + period] != "？") fits = things[i] == things[i + period];
    }
    if (!fits) continue;
    for (std::size_t i = 0; i < n; ++i) {
      if (things[i] != "？") continue;
      if (i >= period) return things[i - period];
      if (i + period < n) return things[i + period];
    }
  }
  return std::nullopt;
}

TEST(PicturePatternRecipes, AgreeWithTheBank) {
  for (const std::string level : {"Easy", "Hard"}) {
    std::string_view keys =
        level == "Easy" ? math::PicturePatternBank.Easy : math::PicturePatternBank.Hard;
    auto recipes = ReadRecipes(level);
    ASSERT_EQ(recipes.size(), keys.size()) << level;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
      const Recipe& recipe = recipes[i];
      SCOPED_TRACE(level + " row " + std::to_string(recipe.row));
      EXPECT_EQ(recipe.row, static_cast<int>(i) + 1);
      ASSERT_EQ(recipe.key, std::string(1, keys[i]));
      ASSERT_EQ(recipe.answers.size(), 4u);
      auto answer = Continuation(recipe.things);
      ASSERT_TRUE(answer.has_value());
      int at = recipe.key[0] - 'a';
      for (int option = 0; option < 4; ++option) {
        EXPECT_EQ(recipe.answers[static_cast<std::size_t>(option)] == *answer, option == at)
            << "option " << option;
      }
    }
  }
}

}  // namespace
