// The phonetic symbols' content: 48 symbols in thirteen groups, each sound
// said by espeak-ng as the symbol it shows, each example word holding that
// sound, and the built files the screens and movies use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "ContentTable.h"
#include "activities/english/PhoneticSymbols.h"
#include "platform/DataPath.h"
#include "platform/SoundFile.h"
#include "services/ContentReader.h"

namespace {

namespace fs = std::filesystem;

struct Symbol {
  std::string symbol;
  std::string sound;
  std::string speak;
  int group = 0;
  std::string word1;
  std::string word2;
};

std::vector<Symbol> SourceSymbols() {
  const auto table =
      content::LoadTable(std::string(QINGHE_SOURCE_DIR) + "/data/content/ddpYinBiao.tsv");
  auto cell = [&](const content::Row& row, const char* name) {
    return row.cells[static_cast<std::size_t>(table.ColumnIndex(name))];
  };
  std::vector<Symbol> symbols;
  for (const auto& row : table.rows) {
    symbols.push_back({cell(row, "Symbol"), cell(row, "Sound"), cell(row, "Speak"),
                       std::stoi(cell(row, "Group")), cell(row, "Word1"), cell(row, "Word2")});
  }
  return symbols;
}

// What espeak-ng writes for a text in IPA, stress marks and blanks left out.
std::string EspeakIpa(const std::string& text) {
  const std::string command = "espeak-ng -v en-gb -q --ipa '" + text + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return {};
  std::string out;
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
  std::string ipa;
  for (std::size_t i = 0; i < out.size();) {
    if (out.compare(i, 2, "ˈ") == 0 || out.compare(i, 2, "ˌ") == 0) {
      i += 2;
    } else if (out[i] == ' ' || out[i] == '\n') {
      ++i;
    } else {
      ipa += out[i++];
    }
  }
  return ipa;
}

bool HaveEspeak() {
  return std::system("espeak-ng --version >/dev/null 2>&1") == 0;
}

// The symbols a British textbook writes where espeak-ng writes its own.
std::set<std::string> Spellings(const std::string& symbol) {
  static const std::map<std::string, std::string> espeak = {{"e", "ɛ"}, {"æ", "a"},   {"ɪə", "iə"},
                                                            {"r", "ɹ"}, {"tr", "tɹ"}, {"dr", "dɹ"}};
  auto found = espeak.find(symbol);
  return {symbol, found == espeak.end() ? symbol : found->second};
}

TEST(PhoneticSymbols, FortyEightSymbolsInSixGroupsOfVowelsAndSevenOfConsonants) {
  const auto symbols = SourceSymbols();
  ASSERT_EQ(symbols.size(), 48u);
  std::map<int, int> perGroup;
  std::set<std::string> words;
  for (const Symbol& s : symbols) {
    ++perGroup[s.group];
    words.insert(s.word1);
    words.insert(s.word2);
  }
  ASSERT_EQ(perGroup.size(), 13u);
  EXPECT_EQ(perGroup.begin()->first, 1);
  EXPECT_EQ(perGroup.rbegin()->first, 13);
  int vowels = 0;
  for (int group = 1; group <= 6; ++group) vowels += perGroup[group];
  EXPECT_EQ(vowels, 20);
  for (const auto& [group, count] : perGroup) EXPECT_LE(count, 5) << "group " << group;
  EXPECT_EQ(words.size(), 96u) << "every example word once";
  EXPECT_TRUE(std::is_sorted(symbols.begin(), symbols.end(),
                             [](const Symbol& a, const Symbol& b) { return a.group < b.group; }));
}

// espeak-ng reads each sound back as the symbol the cards show (a consonant
// that makes no sound alone may carry a short ə), and every example word has
// the sound of its symbol.
TEST(PhoneticSymbols, EachSoundIsItsSymbolAndEachWordHoldsIt) {
  if (!HaveEspeak()) GTEST_SKIP() << "no espeak-ng";
  for (const Symbol& s : SourceSymbols()) {
    SCOPED_TRACE(s.symbol);
    const auto forms = Spellings(s.symbol);
    std::string said = EspeakIpa(s.speak);
    const bool consonant = s.group >= 7;
    if (consonant && said.size() > 2 && said.compare(said.size() - 2, 2, "ə") == 0) {
      said.erase(said.size() - 2);
    }
    EXPECT_TRUE(forms.count(said)) << s.speak << " is read as " << said;
    for (const std::string& word : {s.word1, s.word2}) {
      const std::string ipa = EspeakIpa(word);
      EXPECT_TRUE(
          std::any_of(forms.begin(), forms.end(),
                      [&](const std::string& f) { return ipa.find(f) != std::string::npos; }))
          << word << " is " << ipa;
    }
  }
}

int Peak(const std::string& path) {
  platform::SoundInfo info;
  std::vector<std::int16_t> samples;
  if (!platform::DecodeSoundFile(path, info, samples)) return -1;
  int peak = 0;
  for (std::int16_t v : samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// The built folder: the play list the screen reads, a group movie per row,
// the symbols' file as UTF-8, and every sound, each one audible.
TEST(PhoneticSymbols, TheBuiltFolderHasEveryGroupAndEverySound) {
  const fs::path data = fs::path(QINGHE_BINARY_DIR) / "Data";
  if (!fs::exists(data / "XML" / "ddpYinBiao.xml")) GTEST_SKIP() << "no built data folder";
  const std::string dir = data.parent_path().string() + "/";
  EXPECT_EQ(services::LoadPlainList(dir + "Data/XML/学音标.xml", "list", "ChineseName"),
            english::PhoneticTopics());
  for (int row = 1; row <= 13; ++row) {
    EXPECT_TRUE(platform::FileExists(dir + "Data/RES/yb/" + std::to_string(row) + ".dat")) << row;
  }
  EXPECT_FALSE(platform::FileExists(dir + "Data/RES/yb/14.dat"));
  services::XmlDocument cards;
  ASSERT_TRUE(cards.LoadFile(dir + "Data/XML/ddpYinBiao.xml"));
  std::vector<std::string> built;
  for (pugi::xml_node node : cards.Root().children("list")) {
    built.push_back(node.attribute("Symbol").value());
  }
  const auto symbols = SourceSymbols();
  ASSERT_EQ(built.size(), symbols.size());
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    const Symbol& s = symbols[i];
    SCOPED_TRACE(s.symbol);
    EXPECT_EQ(built[i], s.symbol);
    EXPECT_GT(Peak(dir + "Data/sound/yb/" + s.sound + ".mp3"), 300) << "the sound is heard";
    EXPECT_GT(Peak(dir + "Data/sound/yb/" + s.word1 + ".mp3"), 300) << s.word1;
    EXPECT_GT(Peak(dir + "Data/sound/yb/" + s.word2 + ".mp3"), 300) << s.word2;
  }
}

}  // namespace
