// Tables the builder refuses, each with a message naming file, line and
// column, and with every output left as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../TempAppDir.h"
#include "ContentBuild.h"
#include "ContentTable.h"
#include "MediaLists.h"

namespace {

// A header of four columns, the last written in parentheses. kDog is the single row that fits it.
const std::string kHeader = "ChineseName\tEnglishName\tJianJie\t(Emoji)\n";
const std::string kDog = "小狗\tdog\t会叫。\t🐶\n";

struct Refusal {
  const char* name;
  std::string table;
  std::string message;  // after the table's path
};

// Each case gets its own temporary folder through this fixture member.
class RefusalTest : public ::testing::TestWithParam<Refusal> {
 protected:
  scriptcheck::TempAppDir dir;
};

// Old outputs are written first, so any change the refused build makes to them shows up.
TEST_P(RefusalTest, NamesThePlaceAndWritesNothing) {
  dir.Write("t.tsv", GetParam().table);
  dir.Write("out/t.xml", "old xml");
  dir.Write("out/t.speech", "old speech");
  const auto table = (dir.Root() / "t.tsv").string();
  const auto out = dir.Root() / "out";
  try {
    // The picture list's path is given but never written beforehand; the file count below shows
    // the refusal does not create it either.
    content::BuildTable({table, (out / "t.xml").string(), (out / "t.speech").string(),
                         (out / "t.pictures").string(), ""});
    FAIL() << "the table was accepted";
  } catch (const content::TableError& error) {
    // The message is the table's path followed directly by the case's text, which starts with ":".
    EXPECT_EQ(std::string(error.what()), table + GetParam().message);
  }
  EXPECT_EQ(dir.Read("out/t.xml"), "old xml");
  EXPECT_EQ(dir.Read("out/t.speech"), "old speech");
  // Exactly the two old files remain, so the refused build left no new outputs or partial files
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 2) << "no stray files";
}

INSTANTIATE_TEST_SUITE_P(
    Tables, RefusalTest,
    ::testing::Values(
        Refusal{"RepeatedKey", "@key plain\n" + kHeader + kDog + "小猫\tcat\t喵。\t🐱\n" + kDog,
                ":5: column \"ChineseName\": the key \"小狗\" repeats"},
        Refusal{"NotCodePage936", "@key plain\n" + kHeader + "小狗\tdog\t会叫🐶\t🐶\n",
                ":3: column \"JianJie\": \"会叫🐶\" cannot be written in code page 936"},
        Refusal{"MissingColumn", "@key plain\n" + kHeader + kDog + "小猫\tcat\n",
                ":4: column \"JianJie\": the column is missing"},
        Refusal{"ExtraCell", "@key base64\n" + kHeader + "小狗\tdog\t会叫。\t🐶\tmore\n",
                ":3: more cells than the 4 columns of the header"},
        Refusal{"NoKeyDeclared", kHeader + kDog,
                ": a content table declares its key: @key plain or @key base64"},
        Refusal{"EmptyKey", "@key plain\n" + kHeader + "\tdog\t会叫。\t🐶\n",
                ":3: column \"ChineseName\": the key is empty"},
        Refusal{"QuoteInKey", "@key plain\n" + kHeader + "小\"狗\"\tdog\t会叫。\t🐶\n",
                ":3: column \"ChineseName\": a key cannot hold a double quote"},
        Refusal{"NotUtf8", "@key plain\n" + kHeader + "\xD0\xA1\xB9\xB7\tdog\tx\ty\n",
                ":3: the line is not UTF-8"},
        Refusal{"UnknownDirective", "@key plain\n@sound x\n" + kHeader + kDog,
                ":2: unknown directive \"@sound x\" (known: @key plain|base64, @encoding utf-8, "
                "@speak FOLDER VOICE NAME [TEXT], @picture FOLDER NAME EMOJI, @scene FOLDER NAME "
                "EMOJIS, "
                "@photo FOLDER NAME EMOJI, @movie FOLDER TEMPLATE [NAME], @groups SIZE COLUMN)"},
        // Four-way questions on groups of five: in the second group "m" has
        // only two rows of another sound beside it.
        Refusal{"GroupWithoutThreeOtherSounds",
                "@key plain\n@groups 5 JianJie\n" + kHeader + kDog +
                    "a\ta\t1\tx\nb\tb\t2\tx\nc\tc\t3\tx\nd\td\t4\tx\n"
                    "e\te\tm\tx\nf\tf\tm\tx\ng\tg\tm\tx\nh\th\t5\tx\ni\ti\t6\tx\n",
                ":9: column \"JianJie\": group 2 has only 2 rows whose JianJie differs from "
                "\"m\""},
        Refusal{"GroupColumnUnknown", "@key plain\n@groups 5 Sound\n" + kHeader + kDog,
                ":2: column \"Sound\": no such column in the header"},
        Refusal{"PhotoFileTwice",
                "@key plain\n@photo picture/zhlx EnglishName Emoji\n" + kHeader + kDog +
                    "大狗\tdog\t汪。\t🐕\n",
                ":5: column \"EnglishName\": the picture file \"dog.jpg\" is already drawn for "
                "line 4"},
        Refusal{"MovieWithoutList", "@movie RES/x activities/x/Item.qml\n" + kHeader + kDog,
                ":1: item movies need a list: declare @key"},
        Refusal{"TwoKindsOfMovie",
                "@key plain\n@movie RES/x a/Item.qml\n@movie RES/y a/Item.qml\n" + kHeader + kDog,
                ":3: a table makes one kind of item movie"},
        Refusal{"MovieFolderLeaves", "@key plain\n@movie ../RES a/Item.qml\n" + kHeader + kDog,
                ":2: \"../RES\" is not a folder of the data folder"},
        Refusal{"TemplateNotQml", "@key plain\n@movie RES/x ../../etc/passwd\n" + kHeader + kDog,
                ":2: \"../../etc/passwd\" is not a QML template under src/"},
        Refusal{"SpeechColumnUnknown",
                "@key plain\n@speak sound/word en-us English\n" + kHeader + kDog,
                ":2: column \"English\": no such column in the header"},
        Refusal{"FileNameLeavesFolder",
                "@key plain\n@speak sound/word en-us EnglishName\n" + kHeader +
                    "小狗\t../../x\t会叫。\t🐶\n",
                ":4: column \"EnglishName\": \"../../x\" cannot name a file"},
        Refusal{"FolderLeavesDataFolder",
                "@key plain\n@picture ../picture ChineseName Emoji\n" + kHeader + kDog,
                ":2: \"../picture\" is not a folder of the data folder"},
        Refusal{"NothingToDraw",
                "@key plain\n@picture picture/ktrw ChineseName Emoji\n" + kHeader +
                    "小狗\tdog\t会叫。\t\n",
                ":4: column \"Emoji\": nothing to draw"},
        Refusal{"NameNotCodePage936", "@key plain\n" + kHeader + "小狗🐶\tdog\t会叫。\t🐶\n",
                ":3: column \"ChineseName\": \"小狗🐶\" cannot be written in code page 936"},
        Refusal{"PictureReused",
                "@key plain\n@picture picture/ktrw ChineseName Emoji\n" + kHeader + kDog +
                    "小猫\tcat\t喵。\t🐱\n大狗\tbig dog\t汪。\t🐶\n",
                ":6: column \"Emoji\": \"🐶\" is already the picture of \"小狗\" (line 4)"},
        Refusal{
            "PictureReusedWithSelector",
            "@key plain\n@picture picture/ktrw/ysxz ChineseName Emoji\n" + kHeader +
                "红色\tred\t红。\t\u2764\n红心\theart\t心。\t\u2764\uFE0F\n",
            ":5: column \"Emoji\": \"\u2764\uFE0F\" is already the picture of \"红色\" (line 4)"},
        Refusal{"PictureFileTwice",
                "@key plain\n@picture picture/word EnglishName Emoji\n" + kHeader + kDog +
                    "大狗\tDog\t汪。\t🐕\n",
                ":5: column \"EnglishName\": the picture file \"Dog.png\" is already drawn for "
                "line 4"},
        // A drawing counts like an emoji: once per table, and only one the
        // picture tool has a recipe for.
        Refusal{"DrawingReused",
                "@key plain\n@picture picture/ktrw/cjsc ChineseName Emoji\n" + kHeader +
                    "白菜\tcabbage\t好吃。\tdraw:白菜\n" + kDog +
                    "大白菜\tcabbage\t大。\tdraw:白菜\n",
                ":6: column \"Emoji\": \"draw:白菜\" is already the picture of \"白菜\" (line 4)"},
        Refusal{"UnknownDrawing",
                "@key plain\n@picture picture/ktrw/cjsc ChineseName Emoji\n" + kHeader + kDog +
                    "白菜\tcabbage\t好吃。\tdraw:大白菜\n",
                ":5: column \"Emoji\": no drawing is called \"大白菜\" (the drawings are listed in "
                "data/tools/pictures/Drawings.inc)"},
        Refusal{"DrawingNameWithBlank",
                "@key plain\n@photo picture/zhlx ChineseName Emoji\n" + kHeader +
                    "白菜\tcabbage\t好吃。\tdraw: 白菜\n",
                ":4: column \"Emoji\": no drawing is called \" 白菜\" (the drawings are listed in "
                "data/tools/pictures/Drawings.inc)"},
        Refusal{"DrawingInAScene",
                "@key plain\n@scene picture/pt ChineseName Emoji\n" + kHeader +
                    "白菜\tcabbage\t好吃。\tdraw:白菜\n",
                ":4: column \"Emoji\": a scene is made of emoji, not of a drawing"},
        Refusal{"RepeatedColumn", "@key plain\nChineseName\tJianJie\t(JianJie)\n",
                ":2: column \"JianJie\": the column repeats"}),
    [](const auto& info) { return std::string(info.param.name); });

// A drawing beside emoji: the picture list hands its name to the picture tool.
TEST(MediaListTest, ListsADrawingAsItsCell) {
  // No @key is needed to parse and list pictures. Each row gives folder/ChineseName.png and the
  // Emoji cell as written, so a "draw:" cell goes into the list unchanged.
  const auto table = content::ParseTable(
      "@picture picture/ktrw/cjsc ChineseName Emoji\n"
      "ChineseName\t(Emoji)\n"
      "胡萝卜\t🥕\n"
      "白菜\tdraw:白菜\n"
      "芹菜\tdraw:芹菜\n",
      "t.tsv");
  EXPECT_EQ(content::PictureList(table),
            "picture/ktrw/cjsc/胡萝卜.png\t🥕\n"
            "picture/ktrw/cjsc/白菜.png\tdraw:白菜\n"
            "picture/ktrw/cjsc/芹菜.png\tdraw:芹菜\n");
}

TEST(MediaListTest, ListsTheFilesTheRulesAskFor) {
  // The first @speak uses ChineseName both for the file name and for the words spoken. The second
  // names the file from Name and speaks ChineseName.
  const auto table = content::ParseTable(
      "@speak sound/zici cmn-latn-pinyin ChineseName\n"
      "@speak sound/bguse cmn-latn-pinyin Name ChineseName\n"
      "@picture picture/ktrw ChineseName Emoji\n"
      "Name\tChineseName\t(Emoji)\n"
      "right_0\t真棒！\t👍\n",
      "t.tsv");
  // Each line of the speech list is the voice, the .mp3 path and the text, with one line per rule
  // for each row.
  EXPECT_EQ(content::SpeechList(table),
            "cmn-latn-pinyin\tsound/zici/真棒！.mp3\t真棒！\n"
            "cmn-latn-pinyin\tsound/bguse/right_0.mp3\t真棒！\n");
  EXPECT_EQ(content::PictureList(table), "picture/ktrw/真棒！.png\t👍\n");
  // @photo lists a .jpg where @picture lists a .png.
  const auto photos =
      content::ParseTable("@photo picture/zhlx Name Emoji\nName\tEmoji\n苹果\t🍎\n", "p.tsv");
  EXPECT_EQ(content::PictureList(photos), "picture/zhlx/苹果.jpg\t🍎\n");
}

}  // namespace
