/*
 * Parses a tab-separated content table into a Table, or refuses it with a TableError that names
 * the file and, where it can, the line and column. Parser splits the text into lines and drops a
 * leading byte order mark and a final empty line. Each line then goes to Directive, Header or
 * Record: directives must come before the header, the first line that is not a comment or
 * directive is the header, and every later one is a record. Only after all lines are read does Run
 * check the rules, the keys, the pictures and the groups, because a rule names columns that the
 * header defines further down. LoadTable reads a file whole and hands it to ParseTable.
 */
#include "ContentTable.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/TextEncoding.h"

namespace content {
namespace {

// Always returns at least one part, and empty parts are kept. "" gives {""}, "a\t\tb" gives {"a",
// "", "b"}, and a trailing separator gives a final empty part, which Record counts as a cell.
std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto end = line.find(separator, start);
    parts.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// Directive words are separated by any run of blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// ASCII only. The first character must be a letter or underscore; the rest may also be digits, '-'
// or '.'. "Pin-Yin2" passes; "2x" and "a b" fail.
bool IsAttributeName(const std::string& name) {
  if (name.empty()) return false;
  const auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  };
  if (!letter(name[0])) return false;
  for (const char c : name) {
    if (!letter(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  }
  return true;
}

// A folder below the data folder, written with "/".
bool IsDataFolder(const std::string& folder) {
  // Refuses absolute paths. Every part must be non-empty and neither "." nor "..", so "a//b", "a/"
  // and "../x" fail. A backslash anywhere is refused.
  if (folder.empty() || folder.front() == '/') return false;
  for (const auto& part : Split(folder, '/')) {
    if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos)
      return false;
  }
  return true;
}

// A value that becomes one file name inside a folder.
bool IsFileName(const std::string& name) {
  // Refusing both slashes and control characters keeps the value a single name inside its folder.
  // "." and ".." would name the folder itself or its parent.
  if (name.empty() || name == "." || name == "..") return false;
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

bool IsGroupSize(const std::string& word) {
  // A single digit from 4 to 9. RequireChoices needs three differing rows besides each row, so a
  // group of fewer than 4 rows could never pass.
  return word.size() == 1 && word[0] >= '4' && word[0] <= '9';
}

// The program finds a file whatever the letter case it asks for.
std::string FoldCase(std::string name) {
  // Only ASCII letters are lowered. Multi-byte UTF-8 text such as Chinese passes through
  // unchanged.
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// Emoji written with and without a presentation selector draw the same picture.
std::string PictureIdentity(const std::string& emoji) {
  std::string drawn;
  // Both three-byte selector sequences are skipped, so an emoji with either selector or with none
  // gives the same identity string.
  for (std::size_t i = 0; i < emoji.size(); ++i) {
    if (emoji.compare(i, 3, "\xEF\xB8\x8F") == 0 || emoji.compare(i, 3, "\xEF\xB8\x8E") == 0) {
      i += 2;
      continue;
    }
    drawn += emoji[i];
  }
  return drawn;
}

// A cell "draw:NAME" asks the picture tool for a picture drawn with Qt
// instead of an emoji; only the drawings it has recipes for.
constexpr std::string_view kDrawing = "draw:";

// DRAWING is defined to emit only its first argument, so including the file yields the list of
// names. The set is built once, on the first call.
bool IsKnownDrawing(const std::string& name) {
  static const std::set<std::string> names = {
#define DRAWING(name, recipe) name,
#include "Drawings.inc"
#undef DRAWING
  };
  return names.count(name) > 0;
}

// Holds the text by reference, so the text must outlive Run. table_ is filled line by line and
// moved out at the end, so Run is called once per Parser.
class Parser {
 public:
  Parser(const std::string& text, const std::string& file) : text_(text) { table_.file = file; }

  Table Run() {
    auto lines = Split(text_, '\n');
    // Only the first line can carry the byte order mark. Dropping the last line when it is empty
    // stops a final newline from counting as a line.
    if (!lines.empty() && lines[0].rfind("\xEF\xBB\xBF", 0) == 0) lines[0].erase(0, 3);
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Line numbers start at 1, and skipped comment and blank lines still count, so every message
    // points at the file's own line.
    for (std::size_t i = 0; i < lines.size(); ++i) Line(static_cast<int>(i) + 1, lines[i]);
    // A file with only comments and directives is refused.
    if (table_.columns.empty()) throw TableError(table_.Where(0) + "no header row");
    // CheckRules runs first because it proves the picture rules' columns exist. RequireOwnPictures
    // indexes cells by them and would read past the row with index -1. RequireChoices checks its
    // own column.
    CheckRules();
    CheckKeys();
    for (const auto& rule : table_.pictures) RequireOwnPictures(rule);
    for (const auto& rule : table_.groups) RequireChoices(rule);
    return std::move(table_);
  }

 private:
  void Line(int number, std::string line) {
    // Strips one '\r', so CRLF files parse like LF files.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Every line, comments included, must be UTF-8 before anything else looks at it.
    if (!platform::IsValidUtf8(line.data(), line.size()))
      throw TableError(table_.Where(number) + "the line is not UTF-8");
    // Blank and '#' lines are skipped wherever they appear, even between records.
    if (line.empty() || line[0] == '#') return;
    if (line[0] == '@') return Directive(number, line);
    if (table_.columns.empty()) return Header(number, line);
    Record(number, line);
  }

  void Directive(int number, const std::string& line) {
    if (!table_.columns.empty())
      throw TableError(table_.Where(number) + "directives belong above the header row");
    const auto words = Words(line);
    // The line starts with '@', so Words yields at least one word and words[0] always exists.
    const auto& name = words[0];
    const auto arguments = words.size() - 1;
    // A directive must match both its name and its exact argument count. Anything else, including
    // a known name with the wrong count, falls through to the unknown-directive error. A repeated
    // @encoding is accepted silently; a repeated @key is refused.
    if (name == "@key" && arguments == 1 && (words[1] == "plain" || words[1] == "base64")) {
      if (table_.key != KeyCoding::None)
        throw TableError(table_.Where(number) + "the key is declared twice");
      table_.key = words[1] == "plain" ? KeyCoding::Plain : KeyCoding::Base64;
    } else if (name == "@encoding" && arguments == 1 && words[1] == "utf-8") {
      table_.utf8 = true;
    } else if (name == "@speak" && (arguments == 3 || arguments == 4)) {
      // With three arguments, words[3] fills both the name and the text, so the spoken text comes
      // from the name column. "@speak snd voice HanZi" speaks HanZi.
      table_.speech.push_back(
          {number, words[1], words[2], words[3], words[arguments == 4 ? 4 : 3]});
    } else if (name == "@picture" && arguments == 3) {
      table_.pictures.push_back({number, words[1], words[2], words[3]});
    } else if (name == "@scene" && arguments == 3) {
      // The trailing true values fill the rule's next fields in order; CheckRules and
      // RequireOwnPictures read them as scene and photo.
      table_.pictures.push_back({number, words[1], words[2], words[3], true});
    } else if (name == "@photo" && arguments == 3) {
      table_.pictures.push_back({number, words[1], words[2], words[3], false, true});
    } else if (name == "@groups" && arguments == 2 && IsGroupSize(words[1])) {
      // std::stoi cannot fail here, because IsGroupSize has already accepted exactly one digit.
      table_.groups.push_back({number, std::stoi(words[1]), words[2]});
    } else if (name == "@movie" && (arguments == 2 || arguments == 3)) {
      if (!table_.movies.empty())
        throw TableError(table_.Where(number) + "a table makes one kind of item movie");
      table_.movies.push_back({number, words[1], words[2], arguments == 3 ? words[3] : ""});
    } else {
      throw TableError(
          table_.Where(number) + "unknown directive \"" + line +
          "\" (known: @key plain|base64, @encoding utf-8, @speak FOLDER VOICE NAME [TEXT], "
          "@picture FOLDER NAME EMOJI, @scene FOLDER NAME EMOJIS, "
          "@photo FOLDER NAME EMOJI, @movie FOLDER TEMPLATE [NAME], @groups SIZE COLUMN)");
    }
  }

  // A cell in parentheses is a column that is not written to the XML file. "(Note)" gives column
  // Note. "()" leaves an empty name, which is refused, and "(" fails as a name.
  void Header(int number, const std::string& line) {
    table_.headerLine = number;
    std::set<std::string> seen;
    for (const auto& cell : Split(line, '\t')) {
      Column column{cell, true};
      if (cell.size() >= 2 && cell.front() == '(' && cell.back() == ')') {
        column = {cell.substr(1, cell.size() - 2), false};
      }
      if (!IsAttributeName(column.name))
        throw TableError(table_.Where(number) + "\"" + cell + "\" is not a column name");
      // Names are compared after the parentheses are removed, so "Text" and "(Text)" clash.
      if (!seen.insert(column.name).second)
        throw TableError(table_.Where(number, column.name) + "the column repeats");
      table_.columns.push_back(column);
    }
  }

  // A row must have exactly as many cells as the header has columns. With 3 columns and 2 cells,
  // the error names columns[2], the first one missing. Split never returns zero cells, so the
  // index stays in range.
  void Record(int number, const std::string& line) {
    auto cells = Split(line, '\t');
    if (cells.size() < table_.columns.size())
      throw TableError(table_.Where(number, table_.columns[cells.size()].name) +
                       "the column is missing");
    if (cells.size() > table_.columns.size())
      throw TableError(table_.Where(number) + "more cells than the " +
                       std::to_string(table_.columns.size()) + " columns of the header");
    table_.rows.push_back({number, std::move(cells)});
  }

  void RequireColumn(int line, const std::string& name) const {
    if (table_.ColumnIndex(name) < 0)
      throw TableError(table_.Where(line, name) + "no such column in the header");
  }

  // Every value a rule turns into a file name must be one.
  void RequireFileNames(const std::string& column) const {
    // Assumes the column exists; every caller runs RequireColumn on it first.
    const int index = table_.ColumnIndex(column);
    for (const auto& row : table_.rows) {
      if (!IsFileName(row.cells[index]))
        throw TableError(table_.Where(row.line, column) + "\"" + row.cells[index] +
                         "\" cannot name a file");
    }
  }

  void RequireValues(const std::string& column, const std::string& complaint) const {
    const int index = table_.ColumnIndex(column);
    for (const auto& row : table_.rows) {
      if (row.cells[index].empty()) throw TableError(table_.Where(row.line, column) + complaint);
    }
  }

  void RequireFolder(int line, const std::string& folder) const {
    if (!IsDataFolder(folder))
      throw TableError(table_.Where(line) + "\"" + folder +
                       "\" is not a folder of the data folder");
  }

  // Speech rules are checked first, then movie rules, then picture rules, and the first failure
  // throws.
  void CheckRules() const {
    for (const auto& rule : table_.speech) {
      RequireFolder(rule.line, rule.folder);
      RequireColumn(rule.line, rule.nameColumn);
      RequireColumn(rule.line, rule.textColumn);
      RequireFileNames(rule.nameColumn);
      RequireValues(rule.textColumn, "nothing to speak");
    }
    for (const auto& rule : table_.movies) {
      RequireFolder(rule.line, rule.folder);
      // The list rows come from the XML file: no key, no list to match.
      if (table_.key == KeyCoding::None)
        throw TableError(table_.Where(rule.line) + "item movies need a list: declare @key");
      const std::string& path = rule.templatePath;
      // Must be a relative data path ending in ".qml" with at least one character before it.
      // "a.qml" passes; ".qml" alone is too short.
      if (!IsDataFolder(path) || path.size() < 5 || path.compare(path.size() - 4, 4, ".qml") != 0)
        throw TableError(table_.Where(rule.line) + "\"" + path +
                         "\" is not a QML template under src/");
      // Without a name column there are no per-row files to check.
      if (!rule.nameColumn.empty()) {
        RequireColumn(rule.line, rule.nameColumn);
        RequireFileNames(rule.nameColumn);
        RequireOwnFiles(rule.nameColumn);
      }
    }
    for (const auto& rule : table_.pictures) {
      RequireFolder(rule.line, rule.folder);
      RequireColumn(rule.line, rule.nameColumn);
      RequireColumn(rule.line, rule.emojiColumn);
      RequireFileNames(rule.nameColumn);
      RequireValues(rule.emojiColumn, "nothing to draw");
      RequireKnownDrawings(rule);
    }
  }

  void RequireKnownDrawings(const PictureRule& rule) const {
    const int index = table_.ColumnIndex(rule.emojiColumn);
    for (const auto& row : table_.rows) {
      const auto& cell = row.cells[index];
      // Only cells starting with "draw:" are checked. A scene rule refuses them, and any other
      // rule needs the name after the prefix to be in the drawing set; "draw:sun" looks up "sun".
      if (cell.rfind(kDrawing, 0) != 0) continue;
      if (rule.scene)
        throw TableError(table_.Where(row.line, rule.emojiColumn) +
                         "a scene is made of emoji, not of a drawing");
      if (!IsKnownDrawing(cell.substr(kDrawing.size())))
        throw TableError(table_.Where(row.line, rule.emojiColumn) + "no drawing is called \"" +
                         cell.substr(kDrawing.size()) +
                         "\" (the drawings are listed in data/tools/pictures/Drawings.inc)");
    }
  }

  // Named item movies: one file per row, letter case aside.
  void RequireOwnFiles(const std::string& column) const {
    const int index = table_.ColumnIndex(column);
    std::map<std::string, const Row*> files;
    for (const auto& row : table_.rows) {
      const auto& file = row.cells[index];
      // Names are compared case-folded, so "Cat" on one row and "cat" on a later row clash, and
      // the message names the earlier line.
      if (auto [at, fresh] = files.emplace(FoldCase(file), &row); !fresh)
        throw TableError(table_.Where(row.line, column) + "the item movie \"" + file +
                         "\" is already made for line " + std::to_string(at->second->line));
    }
  }

  // A card stands for its thing by its picture: two cards of one table
  // never share a picture, nor a picture file.
  void RequireOwnPictures(const PictureRule& rule) const {
    const int name = table_.ColumnIndex(rule.nameColumn);
    const int emoji = table_.ColumnIndex(rule.emojiColumn);
    std::map<std::string, const Row*> files;
    std::map<std::string, const Row*> drawings;
    for (const auto& row : table_.rows) {
      const auto& file = row.cells[name];
      const auto& picture = row.cells[emoji];
      // Each row is checked twice: its file name case-folded, then its picture with selectors
      // removed. The message adds ".jpg" for photo rules and ".png" otherwise.
      if (auto [at, fresh] = files.emplace(FoldCase(file), &row); !fresh)
        throw TableError(table_.Where(row.line, rule.nameColumn) + "the picture file \"" + file +
                         (rule.photo ? ".jpg" : ".png") + "\" is already drawn for line " +
                         std::to_string(at->second->line));
      if (auto [at, fresh] = drawings.emplace(PictureIdentity(picture), &row); !fresh)
        throw TableError(table_.Where(row.line, rule.emojiColumn) + "\"" + picture +
                         "\" is already the picture of \"" + at->second->cells[name] + "\" (line " +
                         std::to_string(at->second->line) + ")");
    }
  }

  // A question on a row offers three rows of its group as wrong choices,
  // none with the row's own value (a homophone would be right as well).
  void RequireChoices(const GroupRule& rule) const {
    RequireColumn(rule.line, rule.column);
    const int column = table_.ColumnIndex(rule.column);
    const auto& rows = table_.rows;
    // Rows are cut, in file order, into blocks of rule.size, and the last block may be shorter.
    // Each row counts the rows of its block whose value differs from its own. With size 4 and
    // values A, B, C, C, each C has only 2 and is refused. A short final block of 3 or fewer rows
    // always fails.
    for (std::size_t first = 0; first < rows.size(); first += rule.size) {
      const std::size_t end = std::min(rows.size(), first + rule.size);
      for (std::size_t row = first; row < end; ++row) {
        int partners = 0;
        for (std::size_t other = first; other < end; ++other) {
          if (rows[other].cells[column] != rows[row].cells[column]) ++partners;
        }
        if (partners < 3)
          throw TableError(table_.Where(rows[row].line, rule.column) + "group " +
                           std::to_string(first / rule.size + 1) + " has only " +
                           std::to_string(partners) + " rows whose " + rule.column +
                           " differs from \"" + rows[row].cells[column] + "\"");
      }
    }
  }

  void CheckKeys() const {
    // Without @key there is no key column to check. Otherwise the key is the first column, it must
    // be written, and each value must be non-empty, free of double quotes and unique, compared
    // exactly.
    if (table_.key == KeyCoding::None) return;
    const auto& key = table_.columns.front();
    if (!key.written)
      throw TableError(table_.Where(table_.headerLine, key.name) +
                       "the key column must be written to the XML file");
    std::set<std::string> seen;
    for (const auto& row : table_.rows) {
      const auto& value = row.cells.front();
      if (value.empty()) throw TableError(table_.Where(row.line, key.name) + "the key is empty");
      // The program looks records up with list[@Key="value"].
      if (value.find('"') != std::string::npos)
        throw TableError(table_.Where(row.line, key.name) + "a key cannot hold a double quote");
      if (!seen.insert(value).second)
        throw TableError(table_.Where(row.line, key.name) + "the key \"" + value + "\" repeats");
    }
  }

  const std::string& text_;
  Table table_;
};

}  // namespace

// Linear search that returns the first match, or -1 when the name is absent. Header keeps names
// unique.
int Table::ColumnIndex(const std::string& name) const {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Builds the message prefix. A line of 0 or less is left out. For example, Where(0) gives "t.tsv:
// " and Where(12, "HanZi") gives "t.tsv:12: column \"HanZi\": ".
std::string Table::Where(int line, const std::string& column) const {
  std::string where = file;
  if (line > 0) where += ":" + std::to_string(line);
  where += ": ";
  if (!column.empty()) where += "column \"" + column + "\": ";
  return where;
}

// file is used only in messages; nothing is read from it here.
Table ParseTable(const std::string& text, const std::string& file) {
  return Parser(text, file).Run();
}

Table LoadTable(const std::string& path) {
  // Binary mode hands '\r' to Line unchanged, and Line strips it. An unreadable file is refused
  // with its path.
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw TableError(path + ": cannot read the file");
  std::ostringstream text;
  text << stream.rdbuf();
  return ParseTable(text.str(), path);
}

}  // namespace content
