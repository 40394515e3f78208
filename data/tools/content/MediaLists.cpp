/*
 * Turns a parsed table into the tab-separated lists the media tools read, with one line per row
 * for each speech, picture and movie rule. ItemList builds each row's JSON with JsonString and
 * adds a "speech" object whose paths match those SpeechList asks for. The item movie builder later
 * reads that object back.
 */
#include "MediaLists.h"

namespace content {

std::string SpeechList(const Table& table) {
  std::string list;
  for (const auto& rule : table.speech) {
    const int name = table.ColumnIndex(rule.nameColumn);
    const int text = table.ColumnIndex(rule.textColumn);
    for (const auto& row : table.rows) {
      // Each line has the form VOICE<tab>FOLDER/NAME.mp3<tab>TEXT, with NAME and TEXT taken from
      // this row's cells in the rule's columns.
      list += rule.voice + "\t" + rule.folder + "/" + row.cells[name] + ".mp3\t" + row.cells[text] +
              "\n";
    }
  }
  return list;
}

std::string PictureList(const Table& table) {
  std::string list;
  for (const auto& rule : table.pictures) {
    const int name = table.ColumnIndex(rule.nameColumn);
    const int emoji = table.ColumnIndex(rule.emojiColumn);
    for (const auto& row : table.rows) {
      list += rule.folder + "/" + row.cells[name] +
              (rule.scene   ? ".bmp\t"
               : rule.photo ? ".jpg\t"
                            : ".png\t") +
              row.cells[emoji] + "\n";
    }
  }
  return list;
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      static const char hex[] = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else if (c == 0xE2 && i + 2 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) == 0x80 &&
               (static_cast<unsigned char>(text[i + 2]) == 0xA8 ||
                static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
      // Line and paragraph separators end a line in older JavaScript.
      out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
      // Skips the two continuation bytes that the escape already stands for.
      i += 2;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string ItemList(const Table& table) {
  std::string list;
  for (const auto& rule : table.movies) {
    const int name = rule.nameColumn.empty() ? -1 : table.ColumnIndex(rule.nameColumn);
    int number = 0;
    for (const auto& row : table.rows) {
      ++number;
      // row counts from 1 in table order and also names numbered files, so row 3 becomes
      // FOLDER/3.dat.
      std::string json = "{\"row\":" + std::to_string(number);
      // Every column goes in, including the side columns in parentheses.
      for (std::size_t i = 0; i < table.columns.size(); ++i) {
        json += "," + JsonString(table.columns[i].name) + ":" + JsonString(row.cells[i]);
      }
      // The speech object comes last and "}}" closes it together with the item; the movie
      // builder's rfind search and its length insertion depend on this.
      json += ",\"speech\":{";
      bool first = true;
      for (const auto& speech : table.speech) {
        const int name = table.ColumnIndex(speech.nameColumn);
        json += (first ? "" : ",") + JsonString(speech.textColumn) + ":" +
                JsonString(speech.folder + "/" + row.cells[name] + ".mp3");
        first = false;
      }
      json += "}}";
      const std::string file = name < 0 ? std::to_string(number) + ".dat" : row.cells[name];
      list += rule.folder + "/" + file + "\t" + rule.templatePath + "\t" + json + "\n";
    }
  }
  return list;
}

}  // namespace content
