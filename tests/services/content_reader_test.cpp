/*
 * Tests the content helpers. The Base64 pair works on code page 936 bytes and breaks lines every
 * 76 characters, the field pair falls back to the text as it stands, list loaders read one row per
 * XML record, ReadNodeAttribute looks up a value by XPath, and the list-box helpers fill and step
 * a list. ContentTest points the application directory at a temporary folder and writes files
 * under Data/XML, but names them with backslashes and a different letter case. A passing case
 * therefore shows the loaders find a file whatever its separators or case.
 */
#include <gtest/gtest.h>

#include <random>

#include "../TempAppDir.h"
#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Guard.h"
#include "platform/TextEncoding.h"
#include "platform/Trace.h"
#include "services/ContentReader.h"

namespace {

using services::DecodeField;
using services::EncodeBase64;
using services::EncodeField;

// Joins text to itself times times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The input is turned into code page 936 bytes, not UTF-8: two Chinese characters become four
// bytes, which encode to eight characters ending in two padding signs.
TEST(Base64Test, EncodesCodePage936Bytes) {
  EXPECT_EQ(EncodeBase64("小狗"), "0KG5tw==");
  EXPECT_EQ(EncodeBase64("a"), "YQ==");
  EXPECT_EQ(EncodeBase64(""), "");
}

TEST(Base64Test, BreaksTheLineAfter76Characters) {
  // Each 青 is two code page 936 bytes, so 28 of them plus "a" make 57 bytes. That is 19 groups of
  // three, exactly 76 characters, one full line with no break. Twenty-nine of them make 58 bytes,
  // which puts one more 4-character group on a second line after CRLF.
  std::string key57 = Repeat("青", 28) + "a";  // 57 bytes: exactly one line
  std::string key58 = Repeat("青", 29);        // 58 bytes: a second line
  EXPECT_EQ(EncodeBase64(key57).size(), 76u);
  EXPECT_EQ(EncodeBase64(key57).find('\r'), std::string::npos);
  std::string encoded = EncodeBase64(key58);
  ASSERT_EQ(encoded.size(), 76u + 2 + 4);
  EXPECT_EQ(encoded.substr(76, 2), "\r\n");
  EXPECT_EQ(DecodeField(encoded), key58);
  // 200 bytes make 67 groups, 268 characters: breaks come after 76 and after the next 76, found at
  // 78+76 = 154, leaving 268-152 = 116 characters for the last line.
  std::string three = EncodeBase64(Repeat("ab", 100));  // 200 bytes: lines of 76, 76, 116
  EXPECT_EQ(three.find("\r\n"), 76u);
  EXPECT_EQ(three.find("\r\n", 78), 154u);
}

// Each text must survive EncodeField then DecodeField unchanged, including CRLF inside the text,
// XML-special characters, and a 240-character text whose 480 bytes encode to 640 characters spread
// over several lines.
TEST(Base64Test, EncodingThenDecodingGivesTheTextBack) {
  const std::string texts[] = {
      "",
      "a",
      "ab",
      "abc",
      "小",
      "青禾乐乐",
      "bā bá bǎ bà",
      "１２３",
      "你好，世界！「引号」",
      "line1\r\nline2",
      Repeat("天地玄黄宇宙", 40),
      "\"quoted\" & <tag>",
  };
  for (const std::string& text : texts) {
    EXPECT_EQ(DecodeField(EncodeField(text)), text) << text;
  }
}

// EncodeField returns text that has no code page 936 form as it is. DecodeField skips CRLF and any
// character outside the Base64 alphabet, and returns its input unchanged when the decoded bytes
// are no code page 936 text. For those same inputs, EncodeBase64 and DecodeBase64 throw
// platform::Failure instead of falling back.
TEST(Base64Test, FieldsThatDoNotConvertStayAsTheyAre) {
  const std::pair<std::string, std::string> encodings[] = {
      {"", ""},
      {"小狗🐶", "小狗🐶"},  // the emoji has no code page 936 form
      {"🐶", "🐶"},
  };
  for (const auto& [text, expected] : encodings) EXPECT_EQ(EncodeField(text), expected) << text;
  const std::pair<std::string, std::string> decodings[] = {
      {"", ""},
      {"0KG5\r\ntw==", "小狗"},    // line breaks skipped
      {" 0K G5-tw == !", "小狗"},  // anything outside the alphabet skipped
      {"////", "////"},            // bytes that are no code page 936 text
  };
  for (const auto& [text, expected] : decodings) EXPECT_EQ(DecodeField(text), expected) << text;
  EXPECT_THROW(EncodeBase64("🐶"), platform::Failure);
  EXPECT_THROW(services::DecodeBase64("////"), platform::Failure);
}

// Gives each test its own temporary application directory.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::App().SetAppDir(dir.Path()); }
  // Clears the trace sink that StepListIndexWarnsAtEitherEnd installs and restores "./", so later
  // tests neither call a dead lambda nor read from a removed folder.
  void TearDown() override {
    platform::SetTraceSink(nullptr);
    platform::App().SetAppDir("./");
  }
  // The program builds content paths with backslashes and any letter case.
  std::string Xml(const std::string& name) const { return dir.Path() + "DATA\\xml\\" + name; }
  // Writes with forward slashes and a different case from Xml, so every lookup crosses both
  // differences.
  void Write(const std::string& name, const std::string& bytes) const {
    dir.Write("Data/XML/" + name, bytes);
  }
  scriptcheck::TempAppDir dir;
};

// Rows follow document order, one per element whose name matches. Comments, text between elements
// and other element names add nothing. A record with the attribute missing or empty still yields
// an empty row, and a child element does not stop its parent from being read.
TEST_F(ContentTest, ListsTakeOneRowPerListRecord) {
  Write("animals.xml",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<root>\n"
        "  <!-- a comment -->\n"
        "  <list ChineseName=\"" +
            EncodeField("小狗") +
            "\" Key=\"plain\"/>\n"
            "  text between\n"
            "  <List ChineseName=\"" +
            EncodeField("大写") +
            "\"/>\n"
            "  <item ChineseName=\"" +
            EncodeField("别的") +
            "\"/>\n"
            "  <list Key=\"no name\"/>\n"
            "  <list ChineseName=\"\"/>\n"
            "  <list ChineseName=\"" +
            EncodeField("小猫") +
            "\"><child/></list>\n"
            "</root>\n");
  // The same records through three loaders: decoded values, raw Base64 values, and decoded values
  // with four leading spaces. An empty row in the last case becomes four spaces.
  EXPECT_EQ(services::LoadDecodedList(Xml("Animals.XML"), "list", "ChineseName"),
            (std::vector<std::string>{"小狗", "", "", "小猫"}));
  EXPECT_EQ(services::LoadPlainList(Xml("animals.xml"), "list", "ChineseName"),
            (std::vector<std::string>{EncodeField("小狗"), "", "", EncodeField("小猫")}));
  EXPECT_EQ(services::LoadIndentedList(Xml("animals.xml"), "list", "ChineseName"),
            (std::vector<std::string>{"    小狗", "    ", "    ", "    小猫"}));
  EXPECT_EQ(services::LoadDecodedList(Xml("animals.xml"), "List", "ChineseName"),
            (std::vector<std::string>{"大写"}));
  // Records named "List" are not records of "list".
  Write("capital.xml", "<root><List HanZi=\"5aW9\"/><List HanZi=\"5aW9\"/></root>");
  // Element names are compared case-sensitively even though file names are not, so two List
  // records give no rows for "list".
  EXPECT_TRUE(services::LoadDecodedList(Xml("capital.xml"), "list", "HanZi").empty());
}

// The answer is one space when the document is not loaded, the XPath matches nothing or fails to
// parse, or the attribute is missing. An attribute that is present but empty comes back empty. A
// value that does not decode comes back unescaped, as it stands.
TEST_F(ContentTest, ReadNodeAttributeDecodesOrGivesOneSpace) {
  Write("words.xml", "<root><list EnglishName=\"dog\" Chinese=\"" + EncodeField("狗") +
                         "\" Empty=\"\" Plain=\"say &quot;hi&quot;\"/>"
                         "<list EnglishName=\"a&quot;b\" Chinese=\"" +
                         EncodeField("引号") + "\"/></root>");
  services::XmlDocument document;
  struct Case {
    const char* xpath;
    const char* attribute;
    const char* expected;
  };
  const Case cases[] = {
      {"list[@EnglishName=\"dog\"]", "Chinese", "狗"},
      {"list[@EnglishName=\"cat\"]", "Chinese", " "},         // no such record
      {"list[@EnglishName=\"dog\"]", "Picture", " "},         // no such attribute
      {"list[@EnglishName=\"dog\"]", "Empty", ""},            // empty stays empty
      {"list[@EnglishName=\"dog\"]", "Plain", "say \"hi\""},  // not Base64 GBK: as it stands
      {"list[@EnglishName=\"a\"b\"]", "Chinese", " "},        // a quote breaks the expression
      {"list[@EnglishName='a\"b']", "Chinese", "引号"},
      {"][", "Chinese", " "},  // not an expression
  };
  for (const Case& c : cases) {
    // Before LoadFile, every case gives one space, including those that later find a value.
    EXPECT_EQ(services::ReadNodeAttribute(document, c.xpath, c.attribute), " ") << "not loaded";
  }
  // The file was written as words.xml, so this load also checks case-insensitive lookup.
  ASSERT_TRUE(document.LoadFile(Xml("WORDS.xml")));
  for (const Case& c : cases) {
    EXPECT_EQ(services::ReadNodeAttribute(document, c.xpath, c.attribute), c.expected) << c.xpath;
  }
}

// The body is built in UTF-8 with plain Chinese names, then converted to each encoding. The rows
// come back as UTF-8 whatever the file's encoding, and the UTF-8 XPath literal still matches, so
// attribute values are compared after conversion. The Text value is Base64 and decodes to the same
// words in every case.
TEST_F(ContentTest, EveryEncodingLoadsAndIsQueriedInChinese) {
  std::string detail = EncodeField("汪汪叫的朋友");
  auto body = [&](const std::string& declaration) {
    return declaration + "<root><list ChineseName=\"小狗\" Text=\"" + detail +
           "\"/><list ChineseName=\"鸭子\" Text=\"\"/></root>";
  };
  // A failed conversion is reported here, but the case still runs with whatever out holds.
  auto convert = [](const std::string& text, const char* to) {
    std::string out;
    EXPECT_TRUE(platform::ConvertText(text, "UTF-8", to, out)) << to;
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The UTF-16 conversions carry no byte-order mark of their own, so FF FE and FE FF are prepended
  // by hand; utf8.xml has neither a mark nor an encoding name.
  const Case cases[] = {
      {"utf8.xml", body("<?xml version=\"1.0\"?>")},
      {"bom.xml", "\xEF\xBB\xBF" + body("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")},
      {"utf16le.xml",
       "\xFF\xFE" + convert(body("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"), "UTF-16LE")},
      {"utf16be.xml",
       "\xFE\xFF" + convert(body("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"), "UTF-16BE")},
      {"gbk.xml", convert(body("<?xml version=\"1.0\" encoding=\"GBK\"?>"), "CP936")},
      {"gb2312.xml", convert(body("<?xml version='1.0' encoding='gb2312'?>"), "CP936")},
      {"gb18030.xml", convert(body("<?xml version=\"1.0\" encoding=\"GB18030\"?>"), "GB18030")},
  };
  for (const Case& c : cases) {
    Write(c.name, c.bytes);
    EXPECT_EQ(services::LoadPlainList(Xml(c.name), "list", "ChineseName"),
              (std::vector<std::string>{"小狗", "鸭子"}))
        << c.name;
    services::XmlDocument document;
    ASSERT_TRUE(document.LoadFile(Xml(c.name))) << c.name;
    EXPECT_EQ(services::ReadNodeAttribute(document, "list[@ChineseName=\"小狗\"]", "Text"),
              "汪汪叫的朋友")
        << c.name;
  }
}

// Each broken file makes LoadDecodedList throw. FillListFromXml returns 0 exactly as it does on
// success, so the only signs of failure are the unchanged items and a document that is not Loaded.
TEST_F(ContentTest, BrokenFilesGiveNoListAndLeaveTheListBoxAlone) {
  std::string binary;
  // The fixed seed makes the 4096 random bytes the same on every run.
  std::mt19937 bytes(7);
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>(bytes() & 0xFF);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty.xml", ""},
      {"truncated.xml", "<root><list HanZi=\"5aW9\"/><list HanZi=\"5a"},
      {"malformed.xml", "<root><list HanZi=\"5aW9\"></root>"},
      {"binary.xml", binary},
      {"declaration.xml", "<?xml version=\"1.0\"?>"},
      {"badbytes.xml",
       "<?xml version=\"1.0\" encoding=\"GBK\"?><root><list HanZi=\"\xFF\xFF\"/></root>"},
      {"notutf8.xml", "<root><list HanZi=\"\xB9\xB7\"/></root>"},
      {"unknown.xml", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><root/>"},
      {"missing.xml", ""},
  };
  platform::ListBox list(nullptr, "lbList");
  for (const Case& c : cases) {
    // missing.xml is never written, so that case checks a file that does not exist.
    if (std::string(c.name) != "missing.xml") Write(c.name, c.bytes);
    EXPECT_THROW(services::LoadDecodedList(Xml(c.name), "list", "HanZi"), platform::Failure)
        << c.name;
    // The list is refilled before each case so a change by the previous case cannot mask one by
    // this case.
    list.SetItems({"earlier row"});
    list.SetItemIndex(0);
    services::XmlDocument document;
    EXPECT_EQ(services::FillListFromXml(Xml(c.name), document, list, "list", "HanZi"), 0);
    EXPECT_EQ(list.Items(), std::vector<std::string>{"earlier row"}) << c.name;
    EXPECT_FALSE(document.Loaded()) << c.name;
    // An unloaded document gives the single space for any query, as before LoadFile.
    EXPECT_EQ(services::ReadNodeAttribute(document, "list", "HanZi"), " ");
  }
}

TEST_F(ContentTest, AFiftyMegabyteFileLoads) {
  // Ordinary records around a 5 MB Base64 field and 45 MB of comment.
  std::string record = "<list HanZi=\"" + EncodeField("好") + "\"/>\n";
  // "天地玄黄宇宙" is 12 code page 936 bytes, which encode to 16 characters with no padding. The 307,200
  // pieces plus CRLF therefore form one valid Base64 field of about 5.4 MB that decodes to 307,200
  // copies.
  std::string field = Repeat(EncodeField("天地玄黄宇宙") + "\r\n", 300 * 1024);
  Write("big.xml", "<root>\n" + Repeat(record, 1000) + "<list HanZi=\"" + field + "\"/>" + "<!--" +
                       std::string(45 * 1024 * 1024, '-') + "-->" + Repeat(record, 1000) +
                       "</root>\n");
  // Confirms the written file really reaches 50 MiB, so a pass is not due to a smaller file.
  ASSERT_GE(std::filesystem::file_size(dir.Root() / "Data/XML/big.xml"), 50u * 1024 * 1024);
  std::vector<std::string> rows = services::LoadDecodedList(Xml("big.xml"), "list", "HanZi");
  // 1000 records before the big field, 1000 after, and the big one itself: 2001 rows; the comment
  // adds none.
  ASSERT_EQ(rows.size(), 2001u);
  // The decoded row is 307,200 times the byte size of the literal in this source's encoding.
  EXPECT_EQ(rows[1000].size(), 300u * 1024 * std::string("天地玄黄宇宙").size());
  EXPECT_EQ(rows.back(), "好");
}

// FillListFromXml replaces the items with the decoded rows, selects the first, and leaves the
// document loaded for later queries. The XPath literal uses the Base64 form because the document
// stores values encoded.
TEST_F(ContentTest, FillListFromXmlFillsTheListAndKeepsTheDocument) {
  Write("hanzi.xml", "<root><list HanZi=\"" + EncodeField("天") + "\" PinYin=\"" +
                         EncodeField("tiān") + "\"/><list HanZi=\"" + EncodeField("地") +
                         "\" PinYin=\"" + EncodeField("dì") + "\"/></root>");
  platform::ListBox list(nullptr, "lbList");
  list.SetItems({"old"});
  services::XmlDocument document;
  EXPECT_EQ(services::FillListFromXml(Xml("HanZi.xml"), document, list, "list", "HanZi"), 0);
  EXPECT_EQ(list.Items(), (std::vector<std::string>{"天", "地"}));
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(
      services::ReadNodeAttribute(document, "list[@HanZi=\"" + EncodeField("地") + "\"]", "PinYin"),
      "dì");
}

// "next" and "prior" step the index by one and select the result. At the last or first of the five
// rows they return the index unchanged, leave the selection at -1 and show one warning box. Any
// other word, including "Next", returns the index and selects it as given.
TEST_F(ContentTest, StepListIndexWarnsAtEitherEnd) {
  std::vector<std::string> messages;
  // Collects only message-box events, as title|text|kind.
  platform::SetTraceSink(
      [&](std::string_view, std::string_view event, const std::vector<std::string>& fields) {
        if (event == "msgbox") messages.push_back(fields[0] + "|" + fields[1] + "|" + fields[2]);
      });
  platform::ListBox list(nullptr, "lbList");
  list.SetItems({"a", "b", "c", "d", "e"});
  struct Case {
    const char* command;
    int index;
    int expected;
    int selected;  // the list's index afterwards
    const char* warning;
  };
  const Case cases[] = {
      {"next", 4, 4, -1, "当前已经是最后一个！"},
      {"prior", 0, 0, -1, "当前已经是第１个！"},
      {"iListIndex", 3, 3, 3, nullptr},
      {"next", 1, 2, 2, nullptr},
      {"prior", 3, 2, 2, nullptr},
      {"Next", 1, 1, 1, nullptr},  // command words are compared exactly
  };
  for (const Case& c : cases) {
    // Clearing the selection first shows whether the call itself selected a row.
    list.SetItemIndex(-1);
    messages.clear();
    EXPECT_EQ(services::StepListIndex(c.command, c.index, list), c.expected) << c.command;
    EXPECT_EQ(list.ItemIndex(), c.selected) << c.command << " " << c.index;
    if (c.warning) {
      EXPECT_EQ(messages, std::vector<std::string>{"青禾乐乐___提示！|" + std::string(c.warning) +
                                                   "|warning"});
    } else {
      EXPECT_TRUE(messages.empty()) << c.command;
    }
  }
}

}  // namespace
