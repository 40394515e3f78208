// The counting pictures are drawn from a recipe table; each recipe must agree
// with the form's own sentences, and draw as many things as its count.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MathTestSupport.h"
#include "activities/math/NumberQuestions.h"

namespace {

struct Recipe {
  std::string name;
  int count = -1;
  std::string sentence;
  std::string picture;
};

std::vector<Recipe> ReadRecipes() {
  std::vector<Recipe> recipes;
  for (const auto& cells : mathtest::ReadTableRows("data/pictures/xueshu.tsv", 4))
    recipes.push_back({cells[0], std::stoi(cells[1]), cells[2], cells[3]});
  return recipes;
}

// "count:N THING [SETTING]": the N the picture draws.
int DrawnCount(const std::string& picture) {
  const std::string prefix = "count:";
  if (picture.rfind(prefix, 0) != 0) return -1;
  return std::stoi(picture.substr(prefix.size()));
}

TEST(CountingPictureRecipes, OneForEverySentenceDrawingItsCount) {
  std::set<std::string> names;
  for (const Recipe& recipe : ReadRecipes()) {
    SCOPED_TRACE(recipe.name);
    names.insert(recipe.name);
    ASSERT_GE(recipe.count, 0);
    ASSERT_LT(recipe.count, 19);
    std::string expected = recipe.count >= 10 ? std::to_string(recipe.count)
                                              : std::to_string(recipe.count) + "_" +
                                                    recipe.name.substr(recipe.name.find('_') + 1);
    EXPECT_EQ(recipe.name, expected) << "the name is the count's";
    int variant = recipe.count >= 10 ? 0 : std::stoi(recipe.name.substr(recipe.name.find('_') + 1));
    EXPECT_EQ(recipe.sentence, math::CountingQuestionTexts[static_cast<std::size_t>(recipe.count)]
                                                          [static_cast<std::size_t>(variant)]);
    EXPECT_EQ(DrawnCount(recipe.picture), recipe.count) << recipe.picture;
  }
  // Every picture a question can name: N_v for 0..9, N for 10..18.
  std::set<std::string> wanted;
  for (int n = 0; n < 10; ++n) {
    for (int v = 0; v < 5; ++v) wanted.insert(std::to_string(n) + "_" + std::to_string(v));
  }
  for (int n = 10; n < 19; ++n) wanted.insert(std::to_string(n));
  EXPECT_EQ(names, wanted);
}

}  // namespace
