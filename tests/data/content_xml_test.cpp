// Tables built into content files and read back with the program's reader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TempAppDir.h"
#include "ContentBuild.h"
#include "platform/TextEncoding.h"
#include "services/ContentReader.h"

namespace {

// 40 characters: 80 bytes in code page 936, so its Base64 text breaks a line.
const std::string kLong =
    "小猫喵喵叫，爱吃鱼，晚上会抓老鼠。小狗汪汪叫，会看家，是人的好朋友。小兔蹦蹦跳。";

// One parameter set of the round-trip tests: name becomes the suffix of the test name,
// keyDirective is the table's key line, and keys must hold at least three keys, because
// FixtureTable reads keys[0] to keys[2] without checking.
struct Fixture {
  const char* name;
  const char* keyDirective;
  std::vector<std::string> keys;
};

// Builds a tab-separated table with a comment line, the key directive and a header whose (Emoji)
// column is in parentheses. The three rows cover a plain detail, an empty detail, and an English
// name with <, & and quotes beside the long detail kLong.
std::string FixtureTable(const Fixture& fixture) {
  std::string table = std::string("# a fixture\n") + fixture.keyDirective + "\n" +
                      "ChineseName\tEnglishName\tJianJie\t(Emoji)\n";
  table += fixture.keys[0] + "\tdog\t会汪汪叫。\t🐶\n";
  table += fixture.keys[1] + "\tcat\t\t🐱\n";
  table += fixture.keys[2] + "\tlong <&> \"text\"\t" + kLong + "\t🐢\n";
  return table;
}

class RoundTripTest : public ::testing::TestWithParam<Fixture> {
 protected:
  // Writes this parameter's table to content/t.tsv, builds it into Data/XML/t.xml and returns that
  // XML path; each test calls it once before reading anything.
  std::string Build() {
    dir.Write("content/t.tsv", FixtureTable(GetParam()));
    const auto xml = dir.Root() / "Data/XML/t.xml";
    content::BuildTable({(dir.Root() / "content/t.tsv").string(), xml.string(), "", "", ""});
    return xml.string();
  }
  // Only the exact text "@key plain" counts as plain; any other directive is treated as encoded
  // keys.
  bool PlainKey() const { return std::string(GetParam().keyDirective) == "@key plain"; }
  scriptcheck::TempAppDir dir;
};

// Plain keys read back unchanged. Otherwise the decoding reader must give the original keys, while
// the plain reader must give EncodeField of each key, which shows that form is what the file
// stores.
TEST_P(RoundTripTest, KeysReadBackThroughTheirReader) {
  const auto xml = Build();
  const auto& keys = GetParam().keys;
  if (PlainKey()) {
    EXPECT_EQ(services::LoadPlainList(xml, "list", "ChineseName"), keys);
  } else {
    EXPECT_EQ(services::LoadDecodedList(xml, "list", "ChineseName"), keys);
    const auto stored = services::LoadPlainList(xml, "list", "ChineseName");
    ASSERT_EQ(stored.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
      EXPECT_EQ(stored[i], services::EncodeField(keys[i]));
  }
}

// ReadNodeAttribute must give the details as text, while LoadPlainList at the end shows what the
// JianJie attribute holds raw.
TEST_P(RoundTripTest, DetailsAreCodePage936Base64FoundByTheStoredKey) {
  const auto xml = Build();
  services::XmlDocument document;
  ASSERT_TRUE(document.LoadFile(xml));
  const auto& keys = GetParam().keys;
  const std::vector<std::vector<std::string>> details = {
      {"dog", "会汪汪叫。"}, {"cat", ""}, {"long <&> \"text\"", kLong}};
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // The query matches the attribute as stored, so encoded keys must be encoded before they go
    // into it. Base64 has no double quote, so the quoted query stays whole.
    const auto stored = PlainKey() ? keys[i] : services::EncodeField(keys[i]);
    const auto query = "list[@ChineseName=\"" + stored + "\"]";
    EXPECT_EQ(services::ReadNodeAttribute(document, query, "EnglishName"), details[i][0]);
    EXPECT_EQ(services::ReadNodeAttribute(document, query, "JianJie"), details[i][1]);
  }
  const auto raw = services::LoadPlainList(xml, "list", "JianJie");
  ASSERT_EQ(raw.size(), 3u);
  EXPECT_EQ(raw[0], "u+HN9M30vdChow==");  // 会汪汪叫。 in code page 936
  EXPECT_EQ(raw[1], "");
  // kLong is 80 bytes in code page 936, which becomes 108 Base64 characters (27 groups of 3 bytes,
  // 4 characters each).
  EXPECT_NE(raw[2].find("\r\n"), std::string::npos) << "a long value keeps its line breaks";
}

// Reading the parenthesized Emoji column gives one empty string for each of the three rows, and
// the file does not contain the word at all, not even as a header.
TEST_P(RoundTripTest, SideColumnsStayOutOfTheFile) {
  const auto xml = Build();
  EXPECT_EQ(services::LoadPlainList(xml, "list", "Emoji"), std::vector<std::string>(3, ""));
  EXPECT_EQ(dir.Read("Data/XML/t.xml").find("Emoji"), std::string::npos);
}

// rfind with position 0 tests that the file starts with the declaration. The first key in code
// page 936 bytes appears in the file only when keys are plain; Base64 keys hide those bytes.
TEST_P(RoundTripTest, FileIsGb2312WithPlainKeysInCodePage936) {
  Build();
  const auto bytes = dir.Read("Data/XML/t.xml");
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"gb2312\"?>", 0), 0u);
  std::string gbk;
  ASSERT_TRUE(platform::Utf8ToGbk(GetParam().keys[0], gbk));
  EXPECT_EQ(bytes.find(gbk) != std::string::npos, PlainKey());
}

// Runs every test twice, once with plain keys and once with Base64 keys. The name lambda makes the
// test names end in Plain or Base64.
INSTANTIATE_TEST_SUITE_P(
    KeyCodings, RoundTripTest,
    ::testing::Values(Fixture{"Plain", "@key plain", {"小狗", "小猫", "长长的名字"}},
                      // The third key is long enough for a line break in its Base64.
                      Fixture{"Base64", "@key base64", {"小狗", "小猫", kLong}}),
    [](const auto& info) { return std::string(info.param.name); });

// A file only movies read may hold what code page 936 cannot: IPA symbols
// stay as they are in a UTF-8 file, while a code page 936 table refuses them.
TEST(Utf8Table, KeepsEveryValueAsItStandsAndOthersRefuseWhatCodePage936Lacks) {
  scriptcheck::TempAppDir dir;
  // θ and ʒ are outside code page 936, and the Word value has XML special characters, so it must
  // come back exactly as written.
  const std::string rows = "Symbol\tWord\t(Emoji)\nθ\tthree\t3️⃣\nʒ\t<treasure & \"gold\">\t💎\n";
  // The same rows go into two tables: u.tsv declares UTF-8, and g.tsv keeps the code page 936
  // default.
  dir.Write("content/u.tsv", "@key plain\n@encoding utf-8\n" + rows);
  dir.Write("content/g.tsv", "@key plain\n" + rows);
  const auto xml = dir.Root() / "Data/XML/u.xml";
  content::BuildTable({(dir.Root() / "content/u.tsv").string(), xml.string(), "", "", ""});
  const auto bytes = dir.Read("Data/XML/u.xml");
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u);
  // The key is plain in a UTF-8 file, so the symbol appears in the file as literal UTF-8.
  EXPECT_NE(bytes.find("Symbol=\"θ\""), std::string::npos);
  EXPECT_EQ(bytes.find("Emoji"), std::string::npos);
  services::XmlDocument document;
  ASSERT_TRUE(document.LoadFile(xml.string()));
  std::vector<std::string> words;
  for (pugi::xml_node node : document.Root().children("list")) {
    words.push_back(node.attribute("Word").value());
  }
  EXPECT_EQ(words, (std::vector<std::string>{"three", "<treasure & \"gold\">"}));
  // The code page 936 build must throw, and it must leave no g.xml behind, as the next check
  // shows.
  EXPECT_THROW(content::BuildTable({(dir.Root() / "content/g.tsv").string(),
                                    (dir.Root() / "Data/XML/g.xml").string(), "", "", ""}),
               std::exception);
  EXPECT_FALSE(dir.Exists("Data/XML/g.xml"));
}

}  // namespace
