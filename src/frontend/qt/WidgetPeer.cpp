/*
 * Links a platform control to its Qt widget: WidgetBinding copies name, bounds and visibility on
 * construction, then Apply maps each shared property change onto the widget, reporting false for
 * the rest. Colours come from the model's 0x00BBGGRR words through ColorOf. The binding holds the
 * widget through a QPointer, so once it is deleted or released, Apply and ApplyBackground do
 * nothing.
 */
#include "frontend/qt/WidgetPeer.h"

#include <QPalette>

#include "frontend/qt/Fonts.h"

namespace qt {

QWidget* WidgetOf(const platform::Control* control) {
  if (!control) return nullptr;
  auto* holder = dynamic_cast<WidgetHolder*>(control->Peer());
  return holder ? holder->Widget() : nullptr;
}

QColor ColorOf(std::uint32_t color) {
  // Example: 0x0000FF gives red 255, green 0, blue 0; the top byte is ignored.
  return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                static_cast<int>((color >> 16) & 0xFF));
}

void ApplyFont(QWidget& widget, const platform::Font& font) {
  widget.setFont(FontOf(font));
  QPalette palette = widget.palette();
  QColor text = ColorOf(font.color);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::ButtonText, text);
  widget.setPalette(palette);
}

WidgetBinding::WidgetBinding(platform::Control& control, QWidget* widget)
    : control_(control), widget_(widget) {
  widget->setObjectName(QString::fromStdString(control.Name()));
  widget->setGeometry(control.Left(), control.Top(), control.Width(), control.Height());
  widget->setVisible(control.Visible());
}

WidgetBinding::~WidgetBinding() {
  // A released or already deleted widget is left alone here.
  if (!widget_) return;
  widget_->hide();
  widget_->deleteLater();
}

QWidget* WidgetBinding::Release() {
  QWidget* widget = widget_;
  widget_ = nullptr;
  return widget;
}

bool WidgetBinding::Apply(platform::Property property) {
  using platform::Property;
  // With no widget every property reports true, as handled, though nothing is applied.
  if (!widget_) return true;
  switch (property) {
    case Property::Bounds:
      widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
      return true;
    case Property::Visible:
      widget_->setVisible(control_.Visible());
      return true;
    case Property::Enabled:
      widget_->setEnabled(control_.Enabled());
      return true;
    case Property::Hint:
      // The tooltip is cleared rather than left stale when ShowHint is off.
      widget_->setToolTip(control_.ShowHint ? QString::fromStdString(control_.Hint()) : QString());
      return true;
    case Property::Focus:
      widget_->setFocus(Qt::OtherFocusReason);
      return true;
    case Property::ZOrder:
      widget_->raise();
      return true;
    case Property::Font:
      ApplyFont(*widget_, control_.GetFont());
      return true;
    case Property::Color:
      // A colour change also turns background filling on.
      ApplyBackground(true);
      return true;
    default:
      return false;
  }
}

void WidgetBinding::ApplyBackground(bool paints) {
  if (!widget_) return;
  widget_->setAutoFillBackground(paints);
  if (!paints) return;
  QPalette palette = widget_->palette();
  QColor color = ColorOf(control_.Color());
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Button, color);
  widget_->setPalette(palette);
}

}  // namespace qt
