/*
 * Builds the Qt widget for each ordinary model control and keeps the two in step. Peer<W> creates
 * the widget and a WidgetBinding. When the model reports a changed property, the kind's Own
 * handles what it draws itself and the binding applies the rest. Input flows back the other way:
 * widget signals, connected through a guard object that lives exactly as long as the peer, are
 * marked as commands and passed through Dispatch into the model as clicks, row clicks, drags or
 * text. CreateControlPeer picks the peer class from the control's kind.
 */
#include "frontend/qt/ControlPeers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "frontend/qt/EventDispatch.h"
#include "frontend/qt/FirstFrame.h"
#include "frontend/qt/Fonts.h"
#include "frontend/qt/WidgetPeer.h"
#include "platform/DataPath.h"

namespace qt {
namespace {

using platform::Property;

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// A control's peer: the shared properties through the binding, the rest by kind.
template <class W>
class Peer : public platform::ControlPeer, public WidgetHolder {
 public:
  // Members are initialized in declaration order (guard_, widget_, binding_), so widget_ already
  // exists when binding_ receives it.
  Peer(platform::Control& control, QWidget* parent)
      : widget_(new W(parent)), binding_(control, widget_) {}
  QWidget* Widget() const override { return binding_.Widget(); }
  // Nothing happens once the binding has no widget. Otherwise the kind's Own gets the first say,
  // and WidgetBinding::Apply only handles the properties it declines.
  void Changed(Property property) override {
    if (!Widget()) return;
    if (!Own(property)) binding_.Apply(property);
  }

 protected:
  // True when the kind handles the property itself.
  virtual bool Own(Property property) = 0;
  W* View() const { return static_cast<W*>(binding_.Widget()); }
  platform::Control& Model() const { return binding_.Control(); }
  WidgetBinding& Binding() { return binding_; }
  // Connects a signal of the widget for as long as this peer lives.
  template <class Signal, class Slot>
  void On(Signal signal, Slot slot) {
    // The receiver is guard_, so Qt drops the connection when the peer and its guard are
    // destroyed, even if the widget outlives them.
    QObject::connect(View(), signal, &guard_, slot);
  }
  // Used as the parent of helper objects and, through a QPointer, as a token that the peer still
  // exists.
  QObject* Guard() { return &guard_; }

 private:
  QObject guard_;
  W* widget_;
  WidgetBinding binding_;
};

class LabelPeer : public Peer<QLabel> {
 public:
  LabelPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    View()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

 protected:
  // A caption change also re-reads Centered and Middle, since they travel with the caption. Color
  // paints the background only for a label that is not transparent. After any of the four handled
  // properties, the wrapping and the size are recomputed below.
  bool Own(Property property) override {
    if (property == Property::Caption) {
      const auto& label = static_cast<platform::Label&>(Model());
      View()->setAlignment((label.Centered ? Qt::AlignHCenter : Qt::AlignLeft) |
                           (label.Middle ? Qt::AlignVCenter : Qt::AlignTop));
      View()->setText(Text(Model().Caption()));
    } else if (property == Property::Color) {
      Binding().ApplyBackground(!static_cast<platform::Label&>(Model()).Transparent);
    } else if (property == Property::Bounds || property == Property::Font) {
      Binding().Apply(property);
    } else {
      return false;
    }
    // A label made for more than one line wraps its caption, and may grow
    // downwards where our fonts' lines are taller than the program expects.
    bool wrap = Model().Height() * 2 >= 3 * View()->fontMetrics().height();
    View()->setWordWrap(wrap);
    int height = Model().Height();
    // Only a wrapping label may grow, and it never ends up lower than the model's height. The
    // width is always the model's.
    if (wrap) height = std::max(height, View()->heightForWidth(Model().Width()));
    View()->resize(Model().Width(), height);
    return true;
  }
};

class PanelPeer : public Peer<QLabel> {
 public:
  // Centered text in a raised frame with its background always painted; only the caption is
  // handled here.
  PanelPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    View()->setAlignment(Qt::AlignCenter);
    View()->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Binding().ApplyBackground(true);
  }

 protected:
  bool Own(Property property) override {
    if (property != Property::Caption) return false;
    View()->setText(Text(Model().Caption()));
    return true;
  }
};

// An image; one whose control may be dragged moves its parent panel with the
// pointer and hands the model the panel's place when the button goes up. The
// widget alone moves meanwhile, so a drag costs no work in the program.
class DragLabel : public QLabel {
 public:
  DragLabel(QWidget* parent) : QLabel(parent) {}
  std::function<bool()> canDrag;
  std::function<void(QPoint)> dropped;

 protected:
  // Only a left press on a label that has a parent, with a canDrag that agrees, starts a drag.
  // grab_ is the pointer's offset from the panel's corner: with a press at global (500,300) and
  // the panel at (100,50), grab_ is (400,250), and a move to (510,305) puts the panel at (110,55),
  // so the panel follows the pointer's motion exactly. raise() keeps the panel above its siblings
  // while it moves.
  void mousePressEvent(QMouseEvent* event) override {
    QWidget* panel = parentWidget();
    if (event->button() != Qt::LeftButton || !panel || !canDrag || !canDrag()) {
      QLabel::mousePressEvent(event);
      return;
    }
    dragging_ = true;
    grab_ = event->globalPosition().toPoint() - panel->pos();
    panel->raise();
    event->accept();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!dragging_) return QLabel::mouseMoveEvent(event);
    parentWidget()->move(event->globalPosition().toPoint() - grab_);
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!dragging_) return QLabel::mouseReleaseEvent(event);
    dragging_ = false;
    // The model hears of the drag only here, once, with the panel's final position in its parent.
    if (dropped) dropped(parentWidget()->pos());
    event->accept();
  }

 private:
  bool dragging_ = false;
  QPoint grab_;
};

class ImagePeer : public Peer<DragLabel> {
 public:
  ImagePeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    // Both callbacks go through Dispatch. Dragging is allowed only when the control has an OnDrag
    // handler and either no CanDrag test or one that returns true.
    View()->canDrag = [&control] {
      bool may = false;
      Dispatch([&] { may = control.OnDrag && (!control.CanDrag || control.CanDrag()); });
      return may;
    };
    View()->dropped = [&control](QPoint at) { Dispatch([&] { control.Drag(at.x(), at.y()); }); };
  }

 protected:
  bool Own(Property property) override {
    if (property == Property::Picture) {
      std::string path = static_cast<platform::Image&>(Model()).Picture();
      // An empty path clears the picture. A file that fails to load also leaves a null pixmap,
      // which Show displays as nothing.
      picture_ = path.empty() ? QPixmap() : QPixmap(Text(platform::ResolvePath(path)));
      Show();
      return true;
    }
    // Show runs again after a bounds change, because a stretched or cut-out picture depends on the
    // widget's size.
    if (property == Property::Bounds) {
      Binding().Apply(property);
      Show();
      return true;
    }
    return false;
  }

 private:
  // Chooses one of four renderings: nothing for a null picture; for a picture part, the whole
  // picture scaled to the part's source size and cut at the part's offset to the control's size (a
  // 200x100 source with x 50, y 0 for a 40x30 control copies the rectangle 50,0,40,30); the
  // picture as it is when not stretched; otherwise the picture scaled to the widget's current
  // size, ignoring the aspect ratio.
  void Show() {
    const auto& image = static_cast<platform::Image&>(Model());
    View()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (picture_.isNull()) {
      View()->setPixmap(picture_);
    } else if (image.Part()) {
      const platform::PicturePart& part = *image.Part();
      View()->setPixmap(picture_
                            .scaled(part.sourceWidth, part.sourceHeight, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation)
                            .copy(part.x, part.y, image.Width(), image.Height()));
    } else if (!image.Stretch) {
      View()->setPixmap(picture_);
    } else {
      View()->setPixmap(
          picture_.scaled(View()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
  }
  QPixmap picture_;
};

// The pointer entering a button is a move over it; leaving it, a move over
// its parent: forms that show a hover text follow both.
class HoverWatch : public QObject {
 public:
  HoverWatch(platform::Control& control, QObject* parent) : QObject(parent), control_(control) {}

 protected:
  // Enter sends a Move at (0,0) to the button. Leave sends it to the parent, or nothing when there
  // is none. Returning false lets the widget handle the event as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave) return false;
    platform::Control* target = event->type() == QEvent::Enter ? &control_ : control_.Parent();
    if (target) {
      Dispatch([&] { target->Mouse({platform::MouseAction::Move, 0, 0}); });
    }
    return false;
  }

 private:
  platform::Control& control_;
};

class ButtonPeer : public Peer<QPushButton> {
 public:
  ButtonPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    On(&QPushButton::clicked, [&control] {
      // The command is marked before the click is dispatched, so the mark comes ahead of anything
      // the click sets off.
      MarkCommand(control.Subject(), "click");
      Dispatch([&] { control.Click(); });
    });
    // The filter is a child of the guard, so it is deleted together with the peer.
    View()->installEventFilter(new HoverWatch(control, Guard()));
  }

 protected:
  bool Own(Property property) override {
    if (property != Property::Caption) return false;
    View()->setText(Text(Model().Caption()));
    // Default is re-read only together with the caption.
    View()->setDefault(static_cast<platform::Button&>(Model()).Default);
    return true;
  }
};

class ProgressPeer : public Peer<QProgressBar> {
 public:
  ProgressPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    View()->setTextVisible(false);
  }

 protected:
  bool Own(Property property) override {
    if (property != Property::Position) return false;
    auto& bar = static_cast<platform::ProgressBar&>(Model());
    // The range is set before the value, because QProgressBar ignores a value outside its current
    // range.
    View()->setRange(bar.Min, bar.Max);
    View()->setValue(bar.Position());
    // Start-up sets the splash's progress between long steps: show it at once.
    View()->repaint();
    return true;
  }
};

// A check box or radio button: the model decides the state after a click.
template <class W>
class TogglePeer : public Peer<W> {
 public:
  TogglePeer(platform::Control& control, QWidget* parent) : Peer<W>(control, parent) {
    // With auto-exclusivity off, Qt never unchecks radio siblings by itself; the state always
    // comes from the model.
    this->View()->setAutoExclusive(false);
    this->On(&W::clicked, [this, &control] {
      // The click may destroy this peer. The QPointer on the guard turns null then, and Sync is
      // skipped.
      QPointer<QObject> alive(this->Guard());
      MarkCommand(control.Subject(), "click");
      Dispatch([&] { control.Click(); });
      if (alive) Sync();
    });
  }

 protected:
  bool Own(Property property) override {
    if (property == Property::Caption) {
      this->View()->setText(Text(this->Model().Caption()));
      return true;
    }
    if (property == Property::Checked) {
      Sync();
      return true;
    }
    return false;
  }

 private:
  void Sync() {
    if (!this->Widget()) return;
    // Blocking keeps setChecked's toggled signal from reaching any connection while the model's
    // state is copied in.
    QSignalBlocker block(this->View());
    this->View()->setChecked(static_cast<platform::CheckBox&>(this->Model()).Checked());
  }
};

class ListBoxPeer : public Peer<QListWidget> {
 public:
  ListBoxPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    On(&QListWidget::itemClicked, [this, &control](QListWidgetItem* item) {
      int row = View()->row(item);
      MarkCommand(control.Subject(), "click");
      Dispatch([&] { static_cast<platform::ItemsControl&>(control).ClickRow(row); });
    });
  }

 protected:
  bool Own(Property property) override {
    auto& list = static_cast<platform::ItemsControl&>(Model());
    // Signals stay blocked while the model's rows and index are copied in, so a rebuild does not
    // look like user input.
    QSignalBlocker block(View());
    if (property == Property::Items) {
      View()->clear();
      for (const std::string& item : list.Items()) View()->addItem(Text(item));
      View()->setCurrentRow(list.ItemIndex());
      return true;
    }
    if (property == Property::Index) {
      View()->setCurrentRow(list.ItemIndex());
      return true;
    }
    return false;
  }
};

class ComboBoxPeer : public Peer<QComboBox> {
 public:
  ComboBoxPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    // Fires only for a user's choice. The model receives the new index, then OnChange if one is
    // set, then a click, in that order.
    On(&QComboBox::activated, [&control](int row) {
      Dispatch([&] {
        auto& combo = static_cast<platform::ComboBox&>(control);
        combo.SetItemIndex(row);
        if (combo.OnChange) combo.OnChange();
        combo.Click();
      });
    });
  }

 protected:
  bool Own(Property property) override {
    auto& combo = static_cast<platform::ItemsControl&>(Model());
    QSignalBlocker block(View());
    if (property == Property::Items) {
      View()->clear();
      for (const std::string& item : combo.Items()) View()->addItem(Text(item));
      View()->setCurrentIndex(combo.ItemIndex());
      FitText();
      return true;
    }
    if (property == Property::Index) {
      View()->setCurrentIndex(combo.ItemIndex());
      return true;
    }
    if (property == Property::Bounds || property == Property::Font) {
      Binding().Apply(property);
      FitText();
      return true;
    }
    return false;
  }

 private:
  // The boxes' widths were measured for other fonts than ours ("全部类别"
  // lost its last character): the font shrinks until the longest row fits
  // beside the arrow, and the open list is as wide as its rows.
  void FitText() {
    QComboBox* box = View();
    QFont font = FontOf(Model().GetFont());
    QStyleOptionComboBox option;
    option.initFrom(box);
    int room = box->style()
                   ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                   .width();
    int widest = 0;
    for (int row = 0; row < box->count(); ++row) {
      widest = std::max(widest, QFontMetrics(font).horizontalAdvance(box->itemText(row)));
    }
    // A font sized in points (pixelSize -1) and a box with no room are left alone.
    if (room > 0 && widest > room && font.pixelSize() > 0) {
      // The size shrinks once, in proportion: a 12-pixel font, 80 pixels of room and a widest row
      // of 100 give max(9, 960/100) = 9. With 90 pixels of room the result is 10. Because the
      // division rounds down, the longest row may still come out slightly wide.
      font.setPixelSize(std::max(MinimumPixels, font.pixelSize() * room / widest));
    }
    box->setFont(font);
    // The open list uses the unshrunk measurement plus a margin, so its rows are never cut.
    box->view()->setMinimumWidth(widest + ListMargin);
  }

  static constexpr int MinimumPixels = 9;
  static constexpr int ListMargin = 24;
};

class ListViewPeer : public Peer<QTreeWidget> {
 public:
  ListViewPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    View()->setRootIsDecorated(false);
    View()->setHeaderHidden(true);
    // The clicked column is ignored. The model gets the top-level row as its index before the
    // click.
    On(&QTreeWidget::itemClicked, [this, &control](QTreeWidgetItem* item, int) {
      int row = View()->indexOfTopLevelItem(item);
      Dispatch([&] {
        auto& view = static_cast<platform::ListView&>(control);
        view.SetItemIndex(row);
        view.Click();
      });
    });
  }

 protected:
  bool Own(Property property) override {
    auto& view = static_cast<platform::ListView&>(Model());
    QSignalBlocker block(View());
    // A change of rows or of columns rebuilds the whole view.
    if (property == Property::Items || property == Property::Columns) {
      Fill(view);
      return true;
    }
    if (property == Property::Index) {
      SelectRow(view.ItemIndex());
      return true;
    }
    return false;
  }

 private:
  // Without columns the header is hidden and a single column shows the captions. With columns,
  // each row's caption fills column 0 and its sub-items fill the following columns. The selection
  // is restored after the rebuild.
  void Fill(platform::ListView& view) {
    View()->clear();
    QStringList headers;
    for (const std::string& column : view.Columns) headers << Text(column);
    View()->setHeaderHidden(headers.isEmpty());
    View()->setColumnCount(std::max<int>(1, static_cast<int>(headers.size())));
    if (!headers.isEmpty()) View()->setHeaderLabels(headers);
    for (const platform::ListViewItem& row : view.Rows()) {
      QStringList cells{Text(row.caption)};
      for (const std::string& sub : row.subItems) cells << Text(sub);
      View()->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    SelectRow(view.ItemIndex());
  }
  void SelectRow(int row) {
    // A negative or past-the-end index leaves no current item and clears any selection.
    QTreeWidgetItem* item = row >= 0 ? View()->topLevelItem(row) : nullptr;
    View()->setCurrentItem(item);
    if (!item) View()->clearSelection();
  }
};

class EditPeer : public Peer<QLineEdit> {
 public:
  EditPeer(platform::Control& control, QWidget* parent) : Peer(control, parent) {
    // textEdited fires only for the user's typing, not for setText, so the model's own text
    // updates don't come back here.
    On(&QLineEdit::textEdited, [&control](const QString& text) {
      Dispatch([&] { static_cast<platform::Edit&>(control).SetText(text.toStdString()); });
    });
  }

 protected:
  bool Own(Property property) override {
    if (property != Property::Text) return false;
    QString text = Text(static_cast<platform::Edit&>(Model()).Text());
    // Text is set only when it differs, so an echo of what the user just typed does not reset the
    // cursor.
    if (View()->text() != text) View()->setText(text);
    return true;
  }
};

}  // namespace

std::unique_ptr<platform::ControlPeer> CreateControlPeer(platform::Control& control,
                                                         QWidget* parent) {
  using platform::ControlKind;
  // Forms and movies return null here; DesktopBackend::CreatePeer gives them their own peers.
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelPeer>(control, parent);
    case ControlKind::Panel:
      return std::make_unique<PanelPeer>(control, parent);
    case ControlKind::Image:
      return std::make_unique<ImagePeer>(control, parent);
    case ControlKind::Button:
      return std::make_unique<ButtonPeer>(control, parent);
    case ControlKind::ProgressBar:
      return std::make_unique<ProgressPeer>(control, parent);
    case ControlKind::ListBox:
      return std::make_unique<ListBoxPeer>(control, parent);
    case ControlKind::ComboBox:
      return std::make_unique<ComboBoxPeer>(control, parent);
    case ControlKind::RadioButton:
      return std::make_unique<TogglePeer<QRadioButton>>(control, parent);
    case ControlKind::CheckBox:
      return std::make_unique<TogglePeer<QCheckBox>>(control, parent);
    case ControlKind::ListView:
      return std::make_unique<ListViewPeer>(control, parent);
    case ControlKind::Edit:
      return std::make_unique<EditPeer>(control, parent);
    case ControlKind::Form:
    case ControlKind::Movie:
      break;
  }
  return nullptr;
}

}  // namespace qt
