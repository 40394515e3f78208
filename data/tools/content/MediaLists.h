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

}  // namespace content
