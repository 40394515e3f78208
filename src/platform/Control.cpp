/*
 * Implements the control tree and the property model behind it. Each control adds itself to its
 * parent's child list when built and removes itself when destroyed, and asks the application's
 * backend, when there is one, for a peer. Most setters skip an unchanged value, store it, record a
 * trace event under the control's Subject, then Notify the peer with the Property that changed. A
 * resize realigns Client-aligned children. The check, radio, list and combo Click paths update
 * checked state or selection before the generic Control::Click runs OnClick.
 */
#include "platform/Control.h"

#include <algorithm>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "platform/Trace.h"

namespace platform {

// Forms start hidden and everything else starts visible. The control joins its parent's children
// before the peer is created.
Control::Control(Control* parent, std::string name, ControlKind kind)
    : parent_(parent), name_(std::move(name)), kind_(kind), visible_(kind != ControlKind::Form) {
  if (parent_) parent_->children_.push_back(this);
  CreatePeer();
}

Control::~Control() {
  peer_.reset();
  // Children are not deleted here, only detached; once orphaned, a child's Subject is its own name
  // alone.
  for (Control* child : children_) child->parent_ = nullptr;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void Control::CreatePeer() {
  if (Backend* backend = App().GetBackend()) peer_ = backend->CreatePeer(*this);
}

Form* Control::OwnerForm() {
  Control* control = this;
  while (control->parent_) control = control->parent_;
  // A control whose root is not a form, such as a detached one, gives null.
  return control->kind_ == ControlKind::Form ? static_cast<Form*>(control) : nullptr;
}

// Depth-first search in child order. The first exact name match wins, and the control itself is
// never compared.
Control* Control::FindChild(const std::string& name) {
  for (Control* child : children_) {
    if (child->name_ == name) return child;
    if (Control* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

std::string Control::Subject() const {
  if (kind_ == ControlKind::Form || !parent_) return name_;
  // The prefix is the root's name, not the direct parent's: control "OK" in panel "Bar" on form
  // "Main" gives "Main.OK".
  const Control* top = parent_;
  while (top->parent_) top = top->parent_;
  return top->name_ + "." + name_;
}

void Control::Notify(Property property) {
  if (peer_) peer_->Changed(property);
}

void Control::TraceChange(const char* event, const std::string& value) {
  Trace(Subject(), event, {value});
}

void Control::SetBounds(int left, int top, int width, int height) {
  // An unchanged rectangle returns before any trace, notify or realign.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Only a change of size realigns children. A move alone does not.
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (TracesBounds()) {
    Trace(Subject(), "bounds",
          {std::to_string(left_), std::to_string(top_), std::to_string(width_),
           std::to_string(height_)});
  }
  Notify(Property::Bounds);
  // This recurses: a resized form refits its Client children, which refit their own.
  if (resized) Realign();
}

void Control::SetAlign(Align align) {
  align_ = align;
  // The parent refits its children at once. A control with no parent keeps its bounds.
  if (parent_) parent_->Realign();
}

void Control::Realign() {
  for (Control* child : children_) {
    // Form overrides ClientWidth and ClientHeight, so on an 800x600 Sizeable form a Client child
    // becomes 784x561.
    if (child->align_ == Align::Client) child->SetBounds(0, 0, ClientWidth(), ClientHeight());
  }
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // Forms record "show" and "hide" instead.
  if (kind_ != ControlKind::Form) TraceChange("visible", visible ? "true" : "false");
  Notify(Property::Visible);
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  TraceChange("enabled", enabled ? "true" : "false");
  Notify(Property::Enabled);
}

void Control::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  TraceChange("caption", caption);
  Notify(Property::Caption);
}

// Hint, color and font have no equality check and no trace; every call notifies the peer.
void Control::SetHint(const std::string& hint) {
  hint_ = hint;
  Notify(Property::Hint);
}

void Control::SetColor(std::uint32_t color) {
  color_ = color;
  Notify(Property::Color);
}

void Control::SetFont(const platform::Font& font) {
  font_ = font;
  Notify(Property::Font);
}

// Focus and z-order keep no state here; only the peer hears of them.
void Control::SetFocus() {
  Notify(Property::Focus);
}
void Control::BringToFront() {
  Notify(Property::ZOrder);
}

void Control::Click() {
  if (enabled_ && OnClick) OnClick();
}

void Control::Mouse(const MouseEvent& event) {
  if (OnMouse) OnMouse(event);
}

void Control::Drag(int x, int y) {
  if (OnDrag) {
    OnDrag(x, y);
  } else {
    // With no OnDrag handler, a drag moves the control to (x, y) and keeps its size.
    SetBounds(x, y, width_, height_);
  }
}

void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  TraceChange("text", text);
  Notify(Property::Text);
  // OnChange runs only for a real change, after the trace and the peer notification.
  if (OnChange) OnChange();
}

void Image::SetPicture(const std::string& path) {
  picture_ = path;
  // A whole-picture assignment drops any earlier part.
  part_.reset();
  Notify(Property::Picture);
}

void Image::SetPicturePart(const std::string& path, const PicturePart& part) {
  picture_ = path;
  part_ = part;
  Notify(Property::Picture);
}

void ProgressBar::SetPosition(int position) {
  // The clamp needs Min <= Max. With 0..100, a value of 150 becomes 100 and is then compared with
  // the current position.
  position = std::clamp(position, Min, Max);
  if (position == position_) return;
  position_ = position;
  TraceChange("position", std::to_string(position));
  Notify(Property::Position);
}

void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  TraceChange("checked", checked ? "true" : "false");
  Notify(Property::Checked);
}

void CheckBox::Click() {
  if (!Enabled()) return;
  // The toggle comes first, so OnClick sees the new state.
  SetChecked(!checked_);
  Control::Click();
}

void RadioButton::Click() {
  if (!Enabled()) return;
  if (Parent()) {
    // The group is the direct parent's children of kind RadioButton. Only these are unchecked.
    for (Control* sibling : Parent()->Children()) {
      if (sibling != this && sibling->Kind() == ControlKind::RadioButton) {
        static_cast<RadioButton*>(sibling)->SetChecked(false);
      }
    }
  }
  SetChecked(true);
  Control::Click();
}

const std::string& ItemsControl::Item(int index) const {
  if (index < 0 || index >= Count()) {
    throw Failure("List index out of bounds (" + std::to_string(index) + ")");
  }
  return items_[static_cast<std::size_t>(index)];
}

void ItemsControl::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // A new list drops the selection without a trace, but AddItem keeps it.
  index_ = -1;
  Notify(Property::Items);
}

void ItemsControl::AddItem(const std::string& item) {
  items_.push_back(item);
  Notify(Property::Items);
}

void ItemsControl::Clear() {
  items_.clear();
  index_ = -1;
  Notify(Property::Items);
}

void ItemsControl::SetItemIndex(int index) {
  // Any index outside -1..Count-1 means no selection: with 3 items, both 5 and -2 become -1.
  if (index < -1 || index >= Count()) index = -1;
  if (index == index_) return;
  index_ = index;
  TraceChange("index", std::to_string(index));
  Notify(Property::Index);
}

void ItemsControl::ClickRow(int row) {
  if (!Enabled()) return;
  // An out-of-range row clears the selection, but the click still fires.
  SetItemIndex(row);
  Control::Click();
}

void ComboBox::ClickRow(int row) {
  if (!Enabled()) return;
  SetItemIndex(row);
  // OnChange fires even when the row was already selected, and it runs before the click.
  if (OnChange) OnChange();
  Control::Click();
}

// Each row is one event: its number from 0, then the column texts in column order.
void ListView::AddRow(ListViewItem row) {
  // The number is the row count before the push, so the first row is 0. The image index is not
  // traced.
  std::vector<std::string> fields = {std::to_string(rows_.size()), row.caption};
  fields.insert(fields.end(), row.subItems.begin(), row.subItems.end());
  Trace(Subject(), "row", fields);
  rows_.push_back(std::move(row));
  Notify(Property::Items);
}

void ListView::ClearRows() {
  rows_.clear();
  index_ = -1;
  // A "rows 0" event is traced even when the view was already empty.
  TraceChange("rows", "0");
  Notify(Property::Items);
}

void ListView::SetItemIndex(int index) {
  // Same rule as ItemsControl::SetItemIndex, checked against the row count.
  if (index < -1 || index >= static_cast<int>(rows_.size())) index = -1;
  if (index == index_) return;
  index_ = index;
  TraceChange("index", std::to_string(index));
  Notify(Property::Index);
}

}  // namespace platform
