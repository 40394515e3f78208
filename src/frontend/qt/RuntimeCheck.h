#pragma once
// The pieces the desktop loads at run time rather than links: Qt image
// plugins, QML modules and fonts. A machine set up by hand may lack one that
// the build never notices; each missing piece names the Debian package that
// brings it.
#include <string>
#include <vector>

namespace qt {

struct MissingPiece {
  std::string what;     // e.g. "SVG pictures (Qt image plugin)"
  std::string package;  // e.g. "libqt6svg6"
};

// Needs a QApplication. Loads every piece once; empty when all are there.
std::vector<MissingPiece> CheckRuntimePieces();

// One line per missing piece, with the apt-get command that brings them all.
std::string DescribeMissing(const std::vector<MissingPiece>& missing);

}  // namespace qt
