#pragma once
// A content source table: UTF-8, tab-separated, written by hand.
//
//   # a comment line
//   @key plain                          the first column is the key, stored as it stands
//   @key base64                         ... or Base64-encoded like the detail columns
//   @encoding utf-8                     a file only movies read: UTF-8, every value plain
//   @speak FOLDER VOICE NAME [TEXT]     speak column TEXT (default NAME) of every row
//                                       into FOLDER/<NAME>.mp3 with an espeak-ng voice
//   @picture FOLDER NAME EMOJI          draw the emoji of every row into FOLDER/<NAME>.png;
//                                       a cell "draw:NAME" names a picture drawn with Qt
//   @movie FOLDER TEMPLATE [NAME]       row n becomes the item movie FOLDER/<n>.dat, made
//                                       from the QML TEMPLATE (a path under src/); with
//                                       NAME, FOLDER/<column NAME> instead
//   ChineseName<tab>EnglishName<tab>(Emoji)     the header row
//   小狗<tab>dog<tab>🐶                         one row per record
//
// A column in parentheses is kept for the tools and left out of the XML file.
// Cells hold their text exactly; there is no quoting and no escape.
#include <stdexcept>
#include <string>
#include <vector>

namespace content {

// A refusal, naming the file, its line and the column where it can.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class KeyCoding { None, Plain, Base64 };

struct Column {
  std::string name;
  bool written = true;  // false: a side column in parentheses
};

struct SpeechRule {
  int line = 0;
  std::string folder;
  std::string voice;
  std::string nameColumn;
  std::string textColumn;
};

struct PictureRule {
  int line = 0;
  std::string folder;
  std::string nameColumn;
  std::string emojiColumn;
  // A scene: several emoji spread over a coloured ground, written as a BMP.
  bool scene = false;
  // A card written as a JPEG (.jpg), for readers that append ".jpg".
  bool photo = false;
};

// Rows taken SIZE at a time are the choices of four-way questions: each row
// of a group needs three partners whose COLUMN differs from its own.
struct GroupRule {
  int line = 0;
  int size = 0;
  std::string column;
};

struct MovieRule {
  int line = 0;
  std::string folder;
  std::string templatePath;
  std::string nameColumn;  // empty: the movies are numbered
};

struct Row {
  int line = 0;
  std::vector<std::string> cells;
};

struct Table {
  std::string file;
  KeyCoding key = KeyCoding::None;
  // A file only movies read may hold what code page 936 cannot (IPA symbols):
  // UTF-8 with every value as it stands.
  bool utf8 = false;
  std::vector<Column> columns;
  std::vector<Row> rows;
  std::vector<SpeechRule> speech;
  std::vector<PictureRule> pictures;
  std::vector<MovieRule> movies;  // at most one
  std::vector<GroupRule> groups;
  int headerLine = 0;

  // -1 when there is no such column.
  int ColumnIndex(const std::string& name) const;
  // "FILE:LINE: column "NAME": " for messages.
  std::string Where(int line, const std::string& column = "") const;
};

// Parses and checks a table; `file` names it in messages. Throws TableError.
Table ParseTable(const std::string& text, const std::string& file);
Table LoadTable(const std::string& path);

}  // namespace content
