#include "frontend/qt/MoviePlayer.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QResizeEvent>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/FormPeer.h"
#include "frontend/qt/Log.h"
#include "frontend/qt/MovieEngine.h"
#include "frontend/qt/MovieHost.h"
#include "platform/Application.h"
#include "platform/Form.h"

namespace qt {

constexpr qreal kStageWidth = 768;
constexpr qreal kStageHeight = 480;

// One loaded movie: its context (where `host` and `vars` live), its variables,
// its host object and its root item.
class MovieSession : public QObject {
 public:
  explicit MovieSession(platform::Movie& movie)
      : QObject(nullptr),
        context_(new QQmlContext(MovieEngine().rootContext(), this)),
        variables_(new QQmlPropertyMap(this)),
        host_(new MovieHost(movie, *variables_, this)) {
    context_->setContextProperty("host", host_);
    context_->setContextProperty("vars", variables_);
  }
  ~MovieSession() override {
    host_->Detach();
    delete root_.data();
  }
  // False (and nothing shown) when the file is missing or is no movie.
  bool Create(const QString& file, QQuickItem* stage) {
    QQmlComponent component(&MovieEngine(), QUrl::fromLocalFile(file),
                            QQmlComponent::PreferSynchronous);
    if (component.isLoading() || component.isError()) {
      LogLine("movie " + file + ": " + component.errorString());
      return false;
    }
    QObject* object = component.create(context_);
    root_ = qobject_cast<QQuickItem*>(object);
    if (!root_) {
      LogLine("movie " + file + ": " + component.errorString() + " (no visual root)");
      delete object;
      return false;
    }
    root_->setParent(this);
    if (root_->width() <= 0 || root_->height() <= 0) root_->setSize({kStageWidth, kStageHeight});
    root_->setTransformOrigin(QQuickItem::TopLeft);
    root_->setParentItem(stage);
    root_->setFocus(true);
    return true;
  }
  // The movie was replaced or its control freed: it goes quiet, then goes.
  void Retire() {
    host_->Detach();
    if (root_) {
      root_->setVisible(false);
      root_->setParentItem(nullptr);
    }
    deleteLater();
  }
  QQuickItem* Root() const { return root_; }
  QQmlPropertyMap* Variables() const { return variables_; }

 private:
  QQmlContext* context_;
  QQmlPropertyMap* variables_;
  MovieHost* host_;
  QPointer<QQuickItem> root_;
};

namespace {

// Pointer events of a movie widget, seen before the movie gets them.
class MovieInput : public QObject {
 public:
  MovieInput(platform::Control& control, QObject* parent) : QObject(parent), control_(&control) {}
  // The control is gone; events pass untouched until the widget goes too.
  void Detach() { control_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!control_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) return Filtered();
    platform::MouseEvent mouse;
    if (!Translate(event, mouse)) return QObject::eventFilter(watched, event);
    bool right = mouse.action == platform::MouseAction::RightDown ||
                 mouse.action == platform::MouseAction::RightUp;
    bool handled = false;
    bool filtered = right && Filtered();
    platform::Control& control = *control_;
    Dispatch([&] {
      // The application's hook sees the message first; if it handles it,
      // the window never does.
      platform::Message message{&control, mouse};
      handled = platform::App().HookMessage(message);
      if (!handled) control.Mouse(mouse);
    });
    return handled || filtered;
  }

 private:
  bool Filtered() const { return static_cast<platform::Movie*>(control_)->RightClickFilter(); }
  static bool Translate(QEvent* event, platform::MouseEvent& mouse) {
    using platform::MouseAction;
    QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick) {
      return false;
    }
    auto* pointer = static_cast<QMouseEvent*>(event);
    QPoint at = pointer->position().toPoint();
    mouse.x = at.x();
    mouse.y = at.y();
    bool right = pointer->button() == Qt::RightButton;
    bool left = pointer->button() == Qt::LeftButton;
    switch (type) {
      case QEvent::MouseMove:
        mouse.action = MouseAction::Move;
        return true;
      case QEvent::MouseButtonPress:
        mouse.action = right ? MouseAction::RightDown : MouseAction::Down;
        return left || right;
      case QEvent::MouseButtonRelease:
        mouse.action = right ? MouseAction::RightUp : MouseAction::Up;
        return left || right;
      default:
        mouse.action = right ? MouseAction::RightDown : MouseAction::DoubleClick;
        return left || right;
    }
  }

  platform::Control* control_;
};

bool TransparentForm(platform::Control& control) {
  platform::Form* form = control.OwnerForm();
  return form && form->TransparentColor();
}

bool Inherits(const QObject* object, const char* className) {
  for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
    if (qstrcmp(meta->className(), className) == 0) return true;
  }
  return false;
}

// Every object of a movie: its QML children and the items shown inside it
// (a repeater's delegates are not QML children of the repeater's parent).
void Collect(QObject* object, QSet<QObject*>& seen, std::vector<QObject*>& all) {
  if (!object || seen.contains(object)) return;
  seen.insert(object);
  all.push_back(object);
  for (QObject* child : object->children()) Collect(child, seen, all);
  if (auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) Collect(child, seen, all);
  }
}

}  // namespace

MoviePlayer::MoviePlayer(platform::Control& movie, bool overlay)
    : control_(movie), overlay_(overlay) {
  if (FormOnShow(movie.OwnerForm())) SetOnShow(true);
}

MoviePlayer::~MoviePlayer() {
  if (session_) session_->Retire();
  DropView();
}

namespace {

// Idle movie widgets with their stage, kept for the next movie to come on
// show, apart for overlays (which always stack on top).
struct IdleView {
  QPointer<QQuickWidget> view;
  QPointer<QQuickItem> stage;
};

constexpr std::size_t kMostIdleViews = 3;

std::vector<IdleView>& IdleViews(bool overlay) {
  static std::vector<IdleView> plain, overlays;
  return overlay ? overlays : plain;
}

IdleView TakeIdleView(bool overlay) {
  std::vector<IdleView>& idle = IdleViews(overlay);
  while (!idle.empty()) {
    IdleView taken = idle.back();
    idle.pop_back();
    if (taken.view && taken.stage) return taken;
  }
  return {};
}

// Back to the pool once the current event is over (the widget may be the
// sender of it), with nothing of its last movie's settings left on it and
// its backing image shrunk to a pixel.
void GiveBack(QQuickWidget* view, QQuickItem* stage, bool overlay) {
  view->hide();
  QPointer<QQuickWidget> guarded(view);
  QPointer<QQuickItem> guardedStage(stage);
  QTimer::singleShot(0, view, [guarded, guardedStage, overlay] {
    if (!guarded) return;
    std::vector<IdleView>& idle = IdleViews(overlay);
    if (idle.size() >= kMostIdleViews || !guardedStage) {
      guarded->deleteLater();
      return;
    }
    guarded->setParent(nullptr);
    guarded->setObjectName(QString());
    guarded->setToolTip(QString());
    guarded->setEnabled(true);
    guarded->setFont(QFont());
    guarded->setPalette(QPalette());
    guarded->setAutoFillBackground(false);
    // A hidden widget hears of its new size only when shown again; told now,
    // it drops its full-size image at once.
    QSize before = guarded->size();
    guarded->resize(1, 1);
    QResizeEvent resized(guarded->size(), before);
    QCoreApplication::sendEvent(guarded, &resized);
    idle.push_back({guarded, guardedStage});
  });
}

}  // namespace

void ReleaseIdleMovieViews() {
  for (bool overlay : {false, true}) {
    for (IdleView& idle : IdleViews(overlay)) delete idle.view.data();
    IdleViews(overlay).clear();
  }
}

void MoviePlayer::MakeView() {
  QWidget* parent = WidgetOf(control_.Parent());
  if (view_ || !parent) return;
  IdleView idle = TakeIdleView(overlay_);
  if (idle.view) {
    view_ = idle.view;
    view_->setParent(parent);
    stage_ = idle.stage;
  } else {
    view_ = new QQuickWidget(&MovieEngine(), parent);
    view_->setResizeMode(QQuickWidget::SizeRootObjectToView);
    view_->setMouseTracking(true);
    view_->setFocusPolicy(Qt::StrongFocus);
    if (overlay_) view_->setAttribute(Qt::WA_AlwaysStackOnTop);
    stage_ = new QQuickItem;
    view_->setContent(QUrl(), nullptr, stage_);
  }
  binding_ = std::make_unique<WidgetBinding>(control_, view_);
  StackUnderLaterControls();
  ApplyClearColor();
  QObject::connect(stage_, &QQuickItem::widthChanged, &guard_, [this] { Layout(); });
  QObject::connect(stage_, &QQuickItem::heightChanged, &guard_, [this] { Layout(); });
  auto* input = new MovieInput(control_, view_);
  view_->installEventFilter(input);
  input_ = input;
  for (platform::Property property : seen_) binding_->Apply(property);
  if (QQuickItem* root = Root()) {
    root->setParentItem(stage_);
    root->setFocus(true);
    Layout();
  }
}

// The view is made each time the form comes on show, after the widgets of
// the controls beside it: it goes under those the program made after the
// movie (a jigsaw's pieces, a play list), as the order of the controls says.
void MoviePlayer::StackUnderLaterControls() {
  const auto& siblings = control_.Parent()->Children();
  auto self = std::find(siblings.begin(), siblings.end(), &control_);
  if (self == siblings.end()) return;
  QSet<QWidget*> later;
  for (auto next = self + 1; next != siblings.end(); ++next) {
    if (QWidget* widget = WidgetOf(*next)) later.insert(widget);
  }
  // A parent lists its child widgets from the bottom of the stack up.
  for (QObject* child : view_->parentWidget()->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && later.contains(widget)) {
      view_->stackUnder(widget);
      return;
    }
  }
}

void MoviePlayer::DropView() {
  if (!view_) return;
  if (QQuickItem* root = Root()) root->setParentItem(nullptr);
  TakeInput();
  if (stage_) QObject::disconnect(stage_, nullptr, &guard_, nullptr);
  binding_->Release();
  binding_.reset();
  GiveBack(view_, stage_, overlay_);
  view_ = nullptr;
  stage_ = nullptr;
}

// The widget's pointer filter goes with the widget's time with this movie.
void MoviePlayer::TakeInput() {
  if (!input_) return;
  static_cast<MovieInput*>(input_.data())->Detach();
  if (view_) view_->removeEventFilter(input_);
  input_->deleteLater();
  input_ = nullptr;
}

void MoviePlayer::SetOnShow(bool onShow) {
  if (onShow == onShow_) return;
  onShow_ = onShow;
  if (!onShow) {
    Rest();
    DropView();
    return;
  }
  if (platform::Form* form = control_.OwnerForm()) WatchSwitch(form->Name());
  PresentLater();
}

// The widget and the movie are made after the current event, and only if
// the form is still on show then: a form that loads its movie as it is shown
// loads it once, and a form shown and hidden again within one event (the
// splash, when start-up is quick) makes neither.
void MoviePlayer::PresentLater() {
  QTimer::singleShot(0, &guard_, [this] { Present(); });
}

void MoviePlayer::Present() {
  if (!onShow_) return;
  MakeView();
  Wake();
  Realize();
}

void MoviePlayer::Rest() {
  QQuickItem* root = Root();
  if (!root) return;
  QSet<QObject*> seen;
  std::vector<QObject*> all;
  Collect(root, seen, all);
  for (QObject* object : all) {
    bool animation = Inherits(object, "QQuickAbstractAnimation") && object->parent() &&
                     !Inherits(object->parent(), "QQuickAnimationGroup");
    if (animation && object->property("running").toBool() && !object->property("paused").toBool()) {
      object->setProperty("paused", true);
      paused_.emplace_back(object);
    } else if (Inherits(object, "QQuickAnimatedImage") && object->property("playing").toBool() &&
               !object->property("paused").toBool()) {
      object->setProperty("paused", true);
      paused_.emplace_back(object);
    } else if (Inherits(object, "QQmlTimer") && object->property("running").toBool()) {
      object->setProperty("running", false);
      stoppedTimers_.emplace_back(object);
    }
  }
}

void MoviePlayer::Wake() {
  for (const QPointer<QObject>& object : paused_) {
    if (object) object->setProperty("paused", false);
  }
  for (const QPointer<QObject>& timer : stoppedTimers_) {
    if (timer) timer->setProperty("running", true);
  }
  paused_.clear();
  stoppedTimers_.clear();
}

void MoviePlayer::ApplyClearColor() {
  if (!view_) return;
  bool transparent = overlay_ || TransparentForm(control_);
  view_->setClearColor(transparent ? QColor(Qt::transparent) : QColor(Qt::black));
}

platform::Movie& MoviePlayer::Movie() const {
  return static_cast<platform::Movie&>(control_);
}

void MoviePlayer::Changed(platform::Property property) {
  if (property == platform::Property::TransparentColor || property == platform::Property::Color) {
    return;
  }
  seen_.erase(std::remove(seen_.begin(), seen_.end(), property), seen_.end());
  seen_.push_back(property);
  if (binding_) binding_->Apply(property);
}

void MoviePlayer::Blank() {
  if (session_) session_->Retire();
  session_ = nullptr;
  paused_.clear();
  stoppedTimers_.clear();
}

void MoviePlayer::Load(const std::string& resolvedPath) {
  Blank();
  pending_.clear();
  file_ = QString::fromStdString(resolvedPath);
  stale_ = true;
  if (onShow_) PresentLater();
}

void MoviePlayer::Realize() {
  if (!stale_) return;
  stale_ = false;
  std::vector<std::function<void()>> pending;
  pending.swap(pending_);
  if (file_.isEmpty() || !QFileInfo(file_).isFile()) {
    LogLine("movie missing: " + QString::fromStdString(Movie().MoviePath()));
    return;
  }
  auto* session = new MovieSession(Movie());
  if (!session->Create(file_, stage_)) {
    session->Retire();
    return;
  }
  session_ = session;
  ApplyClearColor();
  Layout();
  for (const auto& call : pending) call();
  if (!onShow_) Rest();
}

void MoviePlayer::WhenMade(std::function<void()> call) {
  if (!stale_) {
    call();
  } else if (pending_.size() < kMostPending) {
    pending_.push_back(std::move(call));
  } else {
    // A movie that never comes on show yet is told a great deal: make it now.
    Realize();
    call();
  }
}

void MoviePlayer::VariableSet(const std::string& name, const std::string& value) {
  QString key = VariableKey(QString::fromStdString(name));
  if (key.isEmpty()) return;
  QString text = QString::fromStdString(value);
  WhenMade([this, key, text] {
    if (session_) session_->Variables()->insert(key, text);
  });
}

void MoviePlayer::CallFrame(const std::string& target, int frame) {
  QString name = QString::fromStdString(target);
  WhenMade([this, name, frame] {
    QQuickItem* root = Root();
    if (!root || root->metaObject()->indexOfMethod("callFrame(QVariant,QVariant)") < 0) return;
    QMetaObject::invokeMethod(root, "callFrame", Q_ARG(QVariant, name), Q_ARG(QVariant, frame));
  });
}

void MoviePlayer::GotoFrame(int frame) {
  WhenMade([this, frame] {
    QQuickItem* root = Root();
    if (root && root->metaObject()->indexOfProperty("frame") >= 0)
      root->setProperty("frame", frame);
  });
}

void MoviePlayer::SetPlaying(bool playing) {
  WhenMade([this, playing] {
    QQuickItem* root = Root();
    if (root && root->metaObject()->indexOfProperty("playing") >= 0) {
      root->setProperty("playing", playing);
    }
  });
}

QQuickItem* MoviePlayer::Root() const {
  return session_ ? session_->Root() : nullptr;
}

QQmlPropertyMap* MoviePlayer::Variables() const {
  return session_ ? session_->Variables() : nullptr;
}

void MoviePlayer::Layout() {
  QQuickItem* root = Root();
  if (!root || !stage_) return;
  qreal width = stage_->width(), height = stage_->height();
  qreal movieWidth = std::max<qreal>(1, root->width()),
        movieHeight = std::max<qreal>(1, root->height());
  qreal scale = std::min(width / movieWidth, height / movieHeight);
  if (scale <= 0) scale = 1;
  root->setScale(scale);
  root->setPosition({(width - movieWidth * scale) / 2, (height - movieHeight * scale) / 2});
}

}  // namespace qt
