/*
 * Probes the pieces loaded at run time: the SVG image plugin, then each QML module in QmlModules
 * by compiling and creating a tiny component that imports it, then each family in Fonts against
 * the font database. Each failure becomes a MissingPiece naming its package, and DescribeMissing
 * turns the list into one line each plus a single combined install command.
 */
#include "frontend/qt/RuntimeCheck.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>

namespace qt {
namespace {

struct QmlModule {
  const char* import;
  const char* package;
};

// Every module the movies import, directly or through QtQuick.
constexpr QmlModule QmlModules[] = {
    {"QtQml", "qml6-module-qtqml"},
    {"QtQml.Models", "qml6-module-qtqml-models"},
    {"QtQml.WorkerScript", "qml6-module-qtqml-workerscript"},
    {"QtQuick", "qml6-module-qtquick"},
    {"QtQuick.Window", "qml6-module-qtquick-window"},
};

struct FontFamily {
  const char* family;
  const char* package;
};

constexpr FontFamily Fonts[] = {
    {"Noto Sans CJK SC", "fonts-noto-cjk"},
    {"Noto Color Emoji", "fonts-noto-color-emoji"},
};

bool ImportLoads(QQmlEngine& engine, const char* module) {
  QQmlComponent component(&engine);
  // The component imports QtQml for QtObject and then the module under test; a failed import shows
  // up as a component error, and a null from create() catches a component that still cannot be
  // made.
  component.setData(QByteArray("import QtQml\nimport ") + module + "\nQtObject {}\n", QUrl());
  if (component.isError()) return false;
  std::unique_ptr<QObject> object(component.create());
  return object != nullptr;
}

}  // namespace

std::vector<MissingPiece> CheckRuntimePieces() {
  std::vector<MissingPiece> missing;
  if (!QImageReader::supportedImageFormats().contains("svg")) {
    missing.push_back({"SVG pictures (Qt image plugin; the program's icon)", "libqt6svg6"});
  }
  QQmlEngine engine;
  for (const QmlModule& module : QmlModules) {
    if (!ImportLoads(engine, module.import)) {
      missing.push_back({std::string("QML module ") + module.import, module.package});
    }
  }
  QStringList families = QFontDatabase::families();
  for (const FontFamily& font : Fonts) {
    if (!families.contains(font.family)) {
      missing.push_back({std::string("font ") + font.family, font.package});
    }
  }
  return missing;
}

std::string DescribeMissing(const std::vector<MissingPiece>& missing) {
  std::string text, packages;
  for (const MissingPiece& piece : missing) {
    text += "missing " + piece.what + ": install package " + piece.package + "\n";
    packages += " " + piece.package;
  }
  // The install command is added only when something is missing, so an empty list gives empty
  // text.
  if (!missing.empty()) text += "sudo apt-get install" + packages + "\n";
  return text;
}

}  // namespace qt
