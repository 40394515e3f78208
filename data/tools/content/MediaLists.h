#pragma once
// The files a table asks for besides its XML file, as lists for the speech
// and picture tools.
#include <string>

#include "ContentTable.h"

namespace content {

// One line per spoken file: VOICE <tab> FOLDER/NAME.mp3 <tab> TEXT.
std::string SpeechList(const Table& table);
// One line per picture: FOLDER/NAME.png <tab> EMOJI.
std::string PictureList(const Table& table);
// One line per row of a table with @movie: FOLDER/<n>.dat <tab> TEMPLATE <tab>
// the row as a JSON object (every column, "row" counted from 1, and "speech":
// the sound file each spoken column became, by column).
std::string ItemList(const Table& table);
// A text as a JSON (and so JavaScript) string literal.
std::string JsonString(const std::string& text);

}  // namespace content
