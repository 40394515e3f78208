/*
 * Carries out what a movie asks of its host. Commands are queued to the event loop and then
 * dispatched to the movie model. Variables are copied between the QML property map and the model.
 * Paths go through MovieFile and MovieUrl, and sounds go through the audio library. After Detach,
 * movie_ is null, so calls stop reaching the model and the sound is freed.
 */
#include "frontend/qt/MovieHost.h"

#include <QMetaObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QRegularExpression>

#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/Fonts.h"
#include "frontend/qt/MoviePath.h"
#include "platform/AudioLibrary.h"
#include "platform/Guard.h"
#include "platform/Movie.h"
#include "services/ContentReader.h"

namespace qt {

// One leading prefix is removed, then the rest must be a plain identifier. Example: "_root.score"
// gives "score", and "/:a.b" gives empty because of the dot.
QString VariableKey(const QString& name) {
  static const QRegularExpression prefix("^(_root\\.|_level0\\.|/:)");
  static const QRegularExpression identifier("^[A-Za-z_$][A-Za-z0-9_$]*$");
  QString key = name;
  key.remove(prefix);
  return identifier.match(key).hasMatch() ? key : QString();
}

MovieHost::MovieHost(platform::Movie& movie, QQmlPropertyMap& variables, QObject* parent)
    : QObject(parent), movie_(&movie), variables_(variables) {
  // QQmlPropertyMap reports only changes made from QML, not insert() calls, so setVariable reports
  // its own changes through MovieSets.
  connect(&variables_, &QQmlPropertyMap::valueChanged, this,
          [this](const QString& key, const QVariant& value) { MovieSets(key, value); });
}

MovieHost::~MovieHost() {
  stopSound();
}

void MovieHost::Detach() {
  movie_ = nullptr;
  stopSound();
}

void MovieHost::fscommand(const QString& command, const QVariant& args) {
  std::string word = command.toStdString();
  std::string text = args.isValid() ? args.toString().toStdString() : std::string();
  // The QPointer lets the queued call see that the host was deleted in the meantime. The command
  // words are copied into the lambda, so they outlive this call.
  QPointer<MovieHost> self(this);
  QMetaObject::invokeMethod(
      this,
      [self, word, text] {
        if (!self || !self->movie_) return;
        platform::Movie* movie = self->movie_;
        MarkCommand(movie->Subject(), word);
        Dispatch([&] { movie->FireCommand(word, text); });
      },
      Qt::QueuedConnection);
}

void MovieHost::setVariable(const QString& name, const QVariant& value) {
  QString key = VariableKey(name);
  // The model gets the name as the movie wrote it, even when it has no property key.
  if (!key.isEmpty()) variables_.insert(key, value.toString());
  MovieSets(name, value);
}

void MovieHost::MovieSets(const QString& name, const QVariant& value) {
  if (movie_) movie_->MovieSetsVariable(name.toStdString(), value.toString().toStdString());
}

QString MovieHost::variable(const QString& name) const {
  if (!movie_) return {};
  const auto& variables = movie_->Variables();
  auto found = variables.find(name.toStdString());
  return found == variables.end() ? QString() : QString::fromStdString(found->second);
}

QString MovieHost::resolve(const QVariant& path) const {
  return QString::fromStdString(MovieUrl(path.toString().toStdString()));
}

QString MovieHost::font(const QString& name) const {
  return FontFamily(name.toStdString());
}

void MovieHost::playSound(const QVariant& path) {
  // Only one sound plays at a time: a new one stops the last. A path outside the data folder, or a
  // detached host, plays nothing.
  stopSound();
  std::string file = MovieFile(path.toString().toStdString());
  if (file.empty() || !movie_) return;
  platform::guarded([&] {
    auto& audio = platform::Audio();
    sound_ = audio.StreamCreateFile(file, platform::kAudioUnicode);
    if (sound_) audio.ChannelPlay(sound_, true);
  });
}

void MovieHost::stopSound() {
  if (!sound_) return;
  platform::guarded([&] { platform::Audio().StreamFree(sound_); });
  // Zeroing the handle makes a second stopSound do nothing.
  sound_ = 0;
}

}  // namespace qt

namespace qt {

QVariantList MovieHost::records(const QVariant& path) const {
  QVariantList result;
  std::string file = MovieFile(path.toString().toStdString());
  services::XmlDocument document;
  // A missing or unreadable file gives an empty list. Only the root's direct "list" children
  // count.
  if (file.empty() || !document.LoadFile(file)) return result;
  for (pugi::xml_node node : document.Root().children("list")) {
    QVariantMap record;
    for (pugi::xml_attribute attribute : node.attributes()) {
      record.insert(QString::fromUtf8(attribute.name()), QString::fromUtf8(attribute.value()));
    }
    result.append(record);
  }
  return result;
}

QString MovieHost::decode(const QString& field) const {
  return QString::fromStdString(services::DecodeField(field.toStdString()));
}

}  // namespace qt
