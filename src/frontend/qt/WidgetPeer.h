#pragma once
// What every control's widget follows whatever its kind: bounds (in its
// parent's client area), visibility, enabled state, hint, focus, z-order,
// colour and font. Kind-specific peers add their own properties.
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "platform/Control.h"

namespace qt {

// A peer that renders as a widget; children are created inside it.
class WidgetHolder {
 public:
  virtual ~WidgetHolder() = default;
  virtual QWidget* Widget() const = 0;
};

// The widget of a control, or null.
QWidget* WidgetOf(const platform::Control* control);
// A colour of the model: 0x00BBGGRR, as the program writes colours.
QColor ColorOf(std::uint32_t color);
// Gives a widget the model's font and text colour; children that have none of
// their own take the same, as controls take their form's font.
void ApplyFont(QWidget& widget, const platform::Font& font);

class WidgetBinding {
 public:
  WidgetBinding(platform::Control& control, QWidget* widget);
  // The widget goes once the current event is over: it may be the sender of it.
  ~WidgetBinding();
  WidgetBinding(const WidgetBinding&) = delete;
  WidgetBinding& operator=(const WidgetBinding&) = delete;

  QWidget* Widget() const { return widget_; }
  platform::Control& Control() const { return control_; }
  // Lets the widget go without deleting it; the caller owns it from now on.
  QWidget* Release();
  // Applies one of the shared properties; false for the others.
  bool Apply(platform::Property property);
  // The background colour of the control, when it paints one.
  void ApplyBackground(bool paints);

 private:
  platform::Control& control_;
  QPointer<QWidget> widget_;
};

}  // namespace qt
