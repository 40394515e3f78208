#include "services/Letters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Only a to z change: a key letter in a sentence, and every byte of UTF-8 text
// (the lead bytes of Chinese characters are lower-case letters in Latin-1)
// stays as it was.
TEST(LettersTest, UpperCaseChangesOnlyTheLettersAToZ) {
  std::string highBytes;
  for (int byte = 0x80; byte <= 0xFF; ++byte) highBytes += static_cast<char>(byte);
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"", ""},
      {"d", "D"},
      {"azAZ09{}`@", "AZAZ09{}`@"},
      {"答案是b", "答案是B"},
      {"é ä ı", "é ä ı"},
      {highBytes, highBytes},
  };
  for (const Case& c : cases) EXPECT_EQ(services::UpperCase(c.text), c.expected) << c.text;
}

}  // namespace
