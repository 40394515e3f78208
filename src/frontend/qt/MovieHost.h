#pragma once
// The `host` object a movie sees: it sends command words to its form, keeps
// its own variables, finds files in the data folder, names fonts and plays
// short sounds. One per loaded movie; it goes quiet once its movie is replaced
// or its control is freed.
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

class QQmlPropertyMap;

namespace platform {
class Movie;
}

namespace qt {

class MovieHost : public QObject {
  Q_OBJECT

 public:
  MovieHost(platform::Movie& movie, QQmlPropertyMap& variables, QObject* parent);
  ~MovieHost() override;
  void Detach();

  // The command reaches the form after the movie's script has returned, as a
  // player's command event arrives through the message loop.
  Q_INVOKABLE void fscommand(const QString& command, const QVariant& args = QVariant());
  Q_INVOKABLE void setVariable(const QString& name, const QVariant& value);
  Q_INVOKABLE QString variable(const QString& name) const;
  Q_INVOKABLE QString resolve(const QVariant& path) const;
  Q_INVOKABLE QString font(const QString& name) const;
  Q_INVOKABLE void playSound(const QVariant& path);
  Q_INVOKABLE void stopSound();
  // The "list" records of a content file, each an object of its raw attributes.
  Q_INVOKABLE QVariantList records(const QVariant& path) const;
  // A field as content files store it (Base64 of GBK) in plain text.
  Q_INVOKABLE QString decode(const QString& field) const;

 private:
  void MovieSets(const QString& name, const QVariant& value);

  platform::Movie* movie_;
  QQmlPropertyMap& variables_;
  std::uint32_t sound_ = 0;
};

// The key a variable name has in the movie's property map ("_root.x" and "/:x"
// are "x"); empty when the name cannot be a property.
QString VariableKey(const QString& name);

}  // namespace qt
