#pragma once
// The whole build of one table: its XML file (content tables) and the lists
// of speech and pictures it asks for. Everything is made and checked before
// anything is written, and the XML file is read back with the program's own
// reader before it replaces the old one, so a refused table leaves every
// output as it was.
#include <string>

namespace content {

struct BuildRequest {
  std::string table;
  std::string xml;       // empty: no XML file
  std::string speech;    // empty: no speech list
  std::string pictures;  // empty: no picture list
  std::string items;     // empty: no item-movie list
};

// Throws TableError with the refusal.
void BuildTable(const BuildRequest& request);

}  // namespace content
