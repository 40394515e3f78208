// Runs the QML tests of the movies (tests/movies/tst_*.qml) with Qt Quick
// Test. Every movie gets what the player gives it: a `host` that here
// records the commands and sounds instead of passing them on, and `vars`.
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QStringList>
#include <QVariant>
#include <QtQuickTest>

// Plays the part of the player's host for QML movies. fscommand and playSound calls are appended
// to two string lists, which tests read through the commands and sounds properties. Variable reads
// and writes go to the shared vars map, and the remaining invokables return their input or
// nothing.
class RecordingHost : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList commands MEMBER commands_ NOTIFY changed)
  Q_PROPERTY(QStringList sounds MEMBER sounds_ NOTIFY changed)

 public:
  using QObject::QObject;
  Q_INVOKABLE void fscommand(const QString& command, const QVariant& args = QVariant()) {
    // Empty args records the command bare; otherwise command and args are joined by a space, so
    // fscommand("go", 3) records "go 3".
    commands_ << (args.toString().isEmpty() ? command : command + " " + args.toString());
    emit changed();
  }
  Q_INVOKABLE void setVariable(const QString& name, const QVariant& value) {
    // Until SetVariables supplies the map, writes are dropped and reads give an empty string.
    if (vars_) vars_->insert(name, value);
  }
  Q_INVOKABLE QString variable(const QString& name) const {
    return vars_ ? vars_->value(name).toString() : QString();
  }
  Q_INVOKABLE QString resolve(const QVariant& path) const { return path.toString(); }
  Q_INVOKABLE QString font(const QString&) const { return QString(); }
  Q_INVOKABLE void playSound(const QVariant& path) {
    sounds_ << path.toString();
    emit changed();
  }
  Q_INVOKABLE void stopSound() {}
  Q_INVOKABLE QVariantList records(const QVariant&) const { return {}; }
  Q_INVOKABLE QString decode(const QString& field) const { return field; }
  // Forgets what was recorded, between tests.
  Q_INVOKABLE void clear() {
    commands_.clear();
    sounds_.clear();
    emit changed();
  }
  void SetVariables(QQmlPropertyMap* vars) { vars_ = vars; }

 signals:
  void changed();

 private:
  QStringList commands_;
  QStringList sounds_;
  QQmlPropertyMap* vars_ = nullptr;
};

class Setup : public QObject {
  Q_OBJECT

 public slots:
  // Host and vars are parented to the engine so they live as long as it does. moviesDir ends in a
  // slash so movies can append file names to it.
  void qmlEngineAvailable(QQmlEngine* engine) {
    auto* vars = new QQmlPropertyMap(engine);
    auto* host = new RecordingHost(engine);
    host->SetVariables(vars);
    engine->addImportPath(QStringLiteral(QINGHE_QML_DIR));
    engine->rootContext()->setContextProperty("host", host);
    engine->rootContext()->setContextProperty("vars", vars);
    engine->rootContext()->setContextProperty(
        "moviesDir", QUrl::fromLocalFile(QStringLiteral(QINGHE_MOVIES_DIR "/")));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(movies, Setup)

#include "MovieTestMain.moc"
