/*
 * Tests the conversions between UTF-8 and code page 936 (GBK). The strict ones report failure, the
 * lossy ones write "?" for each character they cannot convert, and a separate check tells whether
 * bytes are valid UTF-8.
 */
#include <gtest/gtest.h>

#include "platform/TextEncoding.h"

namespace {

struct Case {
  const char* utf8;
  const char* gbk;
};

TEST(TextEncodingTest, ConvertsBothWaysInCodePage936) {
  // Each case is converted both ways and must come back unchanged; ASCII passes through as single
  // bytes.
  const Case cases[] = {
      {"", ""},
      {"abc 123", "abc 123"},
      {"小狗", "\xD0\xA1\xB9\xB7"},
      {"ā", "\xA8\xA1"},   // a pinyin tone mark
      {"１", "\xA3\xB1"},  // full-width digit
      {"A小b",
       "A\xD0\xA1"
       "b"},  // mixed
  };
  for (const Case& c : cases) {
    std::string gbk, utf8;
    ASSERT_TRUE(platform::Utf8ToGbk(c.utf8, gbk)) << c.utf8;
    EXPECT_EQ(gbk, c.gbk) << c.utf8;
    ASSERT_TRUE(platform::GbkToUtf8(gbk, utf8)) << c.utf8;
    EXPECT_EQ(utf8, c.utf8);
  }
}

TEST(TextEncodingTest, FailsOnWhatCodePage936CannotHold) {
  // Only the false results are checked, not what happens to out.
  std::string out = "unchanged";
  EXPECT_FALSE(platform::Utf8ToGbk("小狗🐶", out));     // emoji: outside GBK
  EXPECT_FALSE(platform::Utf8ToGbk("\xFF\xFE", out));  // not UTF-8
  // 0xD0 needs a second byte.
  EXPECT_FALSE(platform::GbkToUtf8("\xD0", out));      // a lead byte without its trail
  EXPECT_FALSE(
      platform::GbkToUtf8("a\xFF"
                          "b",
                          out));  // no such byte in GBK
}

TEST(TextEncodingTest, LossyConversionWritesAQuestionMarkForEachBadCharacter) {
  // The four-byte emoji becomes a single "?": one per character, not one per byte.
  EXPECT_EQ(platform::Utf8ToGbkLossy("小🐶狗"), "\xD0\xA1?\xB9\xB7");
  EXPECT_EQ(platform::GbkToUtf8Lossy("a\xFF"
                                     "b"),
            "a?b");
}

TEST(TextEncodingTest, RecognisesValidUtf8) {
  // Overlong forms, surrogates and cut-off sequences are invalid, and so are the GBK bytes for 小狗.
  const std::pair<std::string, bool> cases[] = {
      {"plain", true},
      {"小狗🐶", true},
      {"\xC0\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},      // a UTF-16 surrogate
      {"\xE5\xB0", false},          // cut short
      {"\xD0\xA1\xB9\xB7", false},  // GBK bytes
  };
  for (const auto& [text, valid] : cases) {
    EXPECT_EQ(platform::IsValidUtf8(text.data(), text.size()), valid) << text;
  }
}

}  // namespace
