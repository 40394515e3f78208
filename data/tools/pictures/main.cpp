// qinghe_pictures: draws the card pictures the picture lists name.
//
//   qinghe_pictures --out DATA_DIR --record RECORD LIST...
//
// A picture list has one line per picture: PATH <tab> EMOJI, PATH relative to
// DATA_DIR; a .bmp PATH is a scene of several EMOJI separated by spaces, a .jpg PATH a card as
// JPEG, an EMOJI of the form ROW|A|B|C|D draws a puzzle picture and A|B|C|D four panels instead of
// a card (see CardPicture.h), and an EMOJI "draw:NAME" a card with a picture drawn by Qt
// (DrawnPicture.h). A picture is written only when its bytes change, so unchanged cards
// keep their times. RECORD lists the pictures made last time; those no list names any more are
// removed.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "CardPicture.h"
#include "DrawnPicture.h"
#include "ScenePicture.h"

namespace {

struct Options {
  QString out;
  QString record;
  QStringList lists;
};

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "qinghe_pictures: %s\n", message.toUtf8().constData());
  std::exit(1);
}

Options ParseOptions(const QStringList& arguments) {
  Options options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if ((argument == "--out" || argument == "--record") && i + 1 < arguments.size()) {
      (argument == "--out" ? options.out : options.record) = arguments[++i];
    } else if (argument.startsWith("--")) {
      Fail("unknown option " + argument);
    } else {
      options.lists << argument;
    }
  }
  if (options.out.isEmpty() || options.record.isEmpty())
    Fail("usage: qinghe_pictures --out DATA_DIR --record RECORD LIST...");
  return options;
}

bool SafeRelativePath(const QString& path) {
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return false;
  for (const QString& part : path.split('/')) {
    if (part.isEmpty() || part == "." || part == "..") return false;
  }
  return true;
}

// A .bmp path is a scene of several emoji; any other a card of one.
bool IsScene(const QString& path) {
  return path.endsWith(".bmp", Qt::CaseInsensitive);
}

// Readers that append ".jpg" get a JPEG card.
bool IsPhoto(const QString& path) {
  return path.endsWith(".jpg", Qt::CaseInsensitive);
}

// JPEG has no transparency: the card's round corners go white, not black.
QImage OnWhite(const QImage& card) {
  QImage flat(card.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, card);
  return flat;
}

// Path -> emoji, in a stable order; a path drawn two ways is refused.
std::map<QString, QString> ReadLists(const QStringList& lists) {
  std::map<QString, QString> pictures;
  QSet<QString> folded;
  for (const QString& list : lists) {
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Fail("cannot read " + list);
    int row = 0;
    while (!file.atEnd()) {
      ++row;
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.isEmpty()) continue;
      const QStringList fields = line.split('\t');
      const QString where = QStringLiteral("%1:%2: ").arg(list).arg(row);
      if (fields.size() != 2) Fail(where + "a picture line is PATH<tab>EMOJI");
      if (!SafeRelativePath(fields[0])) Fail(where + "path outside the data folder: " + fields[0]);
      const auto known = pictures.find(fields[0]);
      if (known != pictures.end()) {
        if (known->second != fields[1]) Fail(where + fields[0] + " is drawn two ways");
        continue;
      }
      if (folded.contains(fields[0].toLower()))
        Fail(where + fields[0] + " differs from another picture only in letter case");
      if (pictures::IsLook(fields[1])) {
        if (pictures::LookThings(fields[1]).isEmpty())
          Fail(where +
               "an observation picture is look:LINES|A|B|C|D, one to four lines of at "
               "most ten things, answers of one to four: " +
               fields[1]);
      } else if (pictures::IsCount(fields[1])) {
        const QStringList things = pictures::CountThings(fields[1]);
        if (things.isEmpty())
          Fail(where +
               "a counting picture is count:N THING [SETTING], N from 0 to 20, a setting "
               "when N is 0: " +
               fields[1]);
        for (const QString& thing : things) {
          if (!thing.isEmpty() && !pictures::EmojiFontCovers(thing))
            Fail(where + "the emoji font has no glyph for \"" + thing + "\"");
        }
      } else if (pictures::IsPanels(fields[1])) {
        const QStringList things = pictures::PanelThings(fields[1]);
        if (things.isEmpty())
          Fail(where + "a quantity picture is A|B|C|D, each one to ten things: " + fields[1]);
        for (const QString& thing : things) {
          if (!pictures::EmojiFontCovers(thing))
            Fail(where + "the emoji font has no glyph for \"" + thing + "\"");
        }
      } else if (pictures::IsPuzzle(fields[1])) {
        const QStringList things = pictures::PuzzleThings(fields[1]);
        if (things.isEmpty())
          Fail(where + "a puzzle is ROW|A|B|C|D, the row 3 to 8 things with one ？: " + fields[1]);
        for (const QString& thing : things) {
          if (!pictures::EmojiFontCovers(thing))
            Fail(where + "the emoji font has no glyph for \"" + thing + "\"");
        }
      } else if (pictures::IsDrawing(fields[1])) {
        if (IsScene(fields[0])) Fail(where + "a scene is made of emoji, not of a drawing");
        if (!pictures::KnowsDrawing(fields[1]))
          Fail(where + "no drawing is called \"" + fields[1].mid(5) + "\" (see Drawings.inc)");
      } else {
        const QStringList parts =
            IsScene(fields[0]) ? pictures::SceneEmoji(fields[1]) : pictures::CardThings(fields[1]);
        if (!IsScene(fields[0]) && (parts.isEmpty() || parts.size() > 3))
          Fail(where + "a card shows one to three things separated by blanks: " + fields[1]);
        for (const QString& part : parts) {
          if (!pictures::EmojiFontCovers(part))
            Fail(where + "the emoji font has no glyph for \"" + part + "\"");
        }
      }
      folded.insert(fields[0].toLower());
      pictures[fields[0]] = fields[1];
    }
  }
  return pictures;
}

QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) Fail(QStringLiteral("cannot encode a %1 picture").arg(format));
  return bytes;
}

bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return false;
  existing.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    Fail("cannot write " + path);
  return true;
}

void RemoveStale(const Options& options, const std::map<QString, QString>& pictures) {
  QFile previous(options.record);
  if (!previous.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  while (!previous.atEnd()) {
    const QString path = QString::fromUtf8(previous.readLine()).trimmed();
    if (SafeRelativePath(path) && !pictures.count(path)) QFile::remove(options.out + '/' + path);
  }
}

void WriteRecord(const Options& options, const std::map<QString, QString>& pictures) {
  QByteArray record;
  for (const auto& [path, emoji] : pictures) record += path.toUtf8() + '\n';
  QDir().mkpath(QFileInfo(options.record).absolutePath());
  QSaveFile file(options.record);
  if (!file.open(QIODevice::WriteOnly) || file.write(record) != record.size() || !file.commit())
    Fail("cannot write " + options.record);
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed to draw into an image.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const Options options = ParseOptions(application.arguments());
  const auto pictures = ReadLists(options.lists);
  int written = 0;
  for (const auto& [path, emoji] : pictures) {
    const QByteArray bytes =
        IsScene(path) ? Encode(pictures::DrawScene(pictures::SceneEmoji(emoji), path), "BMP")
        : IsPhoto(path) && pictures::IsPanels(emoji)
            ? Encode(OnWhite(pictures::DrawPanels(emoji, path)), "JPG")
        : pictures::IsLook(emoji)   ? Encode(pictures::DrawLook(emoji, path), "PNG")
        : pictures::IsCount(emoji)  ? Encode(pictures::DrawCount(emoji, path), "PNG")
        : pictures::IsPanels(emoji) ? Encode(pictures::DrawPanels(emoji, path), "PNG")
        : IsPhoto(path)             ? Encode(OnWhite(pictures::DrawCard(emoji, path)), "JPG")
        : pictures::IsPuzzle(emoji) ? Encode(pictures::DrawPuzzle(emoji, path), "PNG")
                                    : Encode(pictures::DrawCard(emoji, path), "PNG");
    if (WriteIfChanged(options.out + '/' + path, bytes)) ++written;
  }
  RemoveStale(options, pictures);
  WriteRecord(options, pictures);
  std::printf("qinghe_pictures: %zu pictures, %d written\n", pictures.size(), written);
  return 0;
}
