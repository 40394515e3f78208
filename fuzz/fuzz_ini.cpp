// The settings file on arbitrary bytes: reading never fails, and writing one
// key leaves every other key as it was and reads back as the value written
// (kept on one line, in code page 936, without surrounding blanks or quotes).
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/IniFile.h"
#include "platform/TextEncoding.h"

namespace {

using fuzzsupport::Check;
using Entry = std::pair<std::string, std::string>;  // section, key

// Keys the program itself reads. Their values are taken before the write, so a change to any key
// other than the one written is caught.
const std::array<Entry, 9> kProgramKeys = {{{"UserSet", "User_Name"},
                                            {"UserSet", "User_Age"},
                                            {"UserSet", "User_Love"},
                                            {"UserSet", "bFullScreen"},
                                            {"UserSet", "bNormal"},
                                            {"XHZSet", "RemChinese"},
                                            {"XHZSet", "ibooksel"},
                                            {"JZW", "icur"},
                                            {"CMY", "icur"}}};

// Folds only A to Z, leaving every other byte as it is. SameEntry uses it, so a written key that
// differs from a program key only in ASCII case counts as that key and is not held to its old
// value.
std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return text;
}

bool SameEntry(const Entry& a, const Entry& b) {
  return Lower(a.first) == Lower(b.first) && Lower(a.second) == Lower(b.second);
}

// A name as the program writes them: letters, digits and underscores.
std::string Name(FuzzedDataProvider& input, const char* fallback) {
  // Up to 12 bytes are kept to letters, digits and '_'. Nothing left gives the fallback, so
  // neither section nor key is ever empty.
  std::string name = input.ConsumeRandomLengthString(12);
  std::string kept;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') kept += c;
  }
  return kept.empty() ? fallback : kept;
}

// Strips spaces and tabs at both ends, and all-blank text gives "". For example, " a b\t" becomes
// "a b".
std::string Trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// What a value becomes on its way through the file.
std::string Stored(const std::string& value) {
  std::string line;
  for (char c : value) {
    // CR and LF are dropped because a stored value must stay on one line.
    if (c != '\r' && c != '\n') line += c;
  }
  // The value goes through code page 936 and back lossily. A character without a GBK form comes
  // back as the lossy conversion leaves it, and outer blanks are then trimmed.
  std::string text = Trimmed(platform::GbkToUtf8Lossy(platform::Utf8ToGbkLossy(line)));
  // One pair of matching outer quotes is removed after trimming. "'ab'" becomes ab, while a single
  // quote at one end and a double quote at the other is kept.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::string value = input.ConsumeRandomLengthString(200);
  // Either one of the nine program keys, by index 0 to 8, or a section and key made from the
  // input.
  Entry written = input.ConsumeBool()
                      ? kProgramKeys[input.ConsumeIntegralInRange<std::size_t>(0, 8)]
                      : Entry{Name(input, "Sec"), Name(input, "Key")};
  std::vector<std::uint8_t> file = input.ConsumeRemainingBytes<std::uint8_t>();

  auto& scratch = fuzzsupport::Scratch();
  scratch.Write("Data/self/Set.ini", file.data(), file.size());
  platform::IniFile ini(scratch.Path() + "\\Data\\self\\Set.ini");

  std::vector<std::string> before;
  for (const Entry& entry : kProgramKeys) {
    // The "\x01missing" default tells an absent key from an empty value. ReadInteger's result is
    // ignored: it only exercises parsing, and it must not alter any value.
    before.push_back(ini.ReadString(entry.first, entry.second, "\x01missing"));
    ini.ReadInteger(entry.first, entry.second, 0);
  }
  ini.WriteString(written.first, written.second, value);
  Check(ini.ReadString(written.first, written.second, "\x01missing") == Stored(value),
        "the key reads back as written");
  for (std::size_t i = 0; i < kProgramKeys.size(); ++i) {
    // The written entry is skipped when it matches ignoring ASCII case, since its new value was
    // already checked.
    if (SameEntry(kProgramKeys[i], written)) continue;
    Check(ini.ReadString(kProgramKeys[i].first, kProgramKeys[i].second, "\x01missing") == before[i],
          "every other key keeps its value");
  }
  return 0;
}
