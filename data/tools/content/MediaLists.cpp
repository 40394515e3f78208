#include "MediaLists.h"

namespace content {

std::string SpeechList(const Table& table) {
  std::string list;
  for (const auto& rule : table.speech) {
    const int name = table.ColumnIndex(rule.nameColumn);
    const int text = table.ColumnIndex(rule.textColumn);
    for (const auto& row : table.rows) {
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
      list += rule.folder + "/" + row.cells[name] + (rule.scene ? ".bmp\t" : ".png\t") +
              row.cells[emoji] + "\n";
    }
  }
  return list;
}

}  // namespace content
