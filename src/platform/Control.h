#pragma once
// Controls of the platform model: plain objects holding the properties the
// program reads and writes, each rendered by a backend peer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Peer.h"

namespace platform {

class Form;

enum class ControlKind {
  Form,
  Label,
  Panel,
  Image,
  Button,
  ProgressBar,
  ListBox,
  ComboBox,
  RadioButton,
  CheckBox,
  ListView,
  Edit,
  Movie,
};

enum class Align { None, Client };

enum class MouseAction { Move, Down, Up, DoubleClick, RightDown, RightUp };

struct MouseEvent {
  MouseAction action = MouseAction::Move;
  int x = 0;
  int y = 0;
};

struct Font {
  std::string name = "宋体";
  int size = 9;
  std::uint32_t color = 0x000000;
  bool bold = false;
};

class Control {
 public:
  Control(Control* parent, std::string name, ControlKind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Control* Parent() const { return parent_; }
  Form* OwnerForm();
  const std::vector<Control*>& Children() const { return children_; }
  Control* FindChild(const std::string& name);
  // "FORM.CONTROL" for controls, the name alone for forms.
  std::string Subject() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);

  Align GetAlign() const { return align_; }
  void SetAlign(Align align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint = false;
  std::uint32_t Color() const { return color_; }
  void SetColor(std::uint32_t color);
  const platform::Font& GetFont() const { return font_; }
  void SetFont(const platform::Font& font);
  int Tag = 0;

  void SetFocus();
  void BringToFront();

  // Input from a backend or a script.
  std::function<void()> OnClick;
  std::function<void(const MouseEvent&)> OnMouse;
  std::function<void(int x, int y)> OnDrag;
  // Asked when a pointer drag begins on the desktop: the control follows the
  // pointer (moving its parent panel) only when this gives true, and Drag
  // gets the parent's Left and Top where the button went up.
  std::function<bool()> CanDrag;
  virtual void Click();
  virtual void Mouse(const MouseEvent& event);
  virtual void Drag(int x, int y);

  ControlPeer* Peer() const { return peer_.get(); }
  // Lays out children aligned to the client area after a size change.
  void Realign();
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }

 protected:
  void Notify(Property property);
  void TraceChange(const char* event, const std::string& value);
  virtual bool TracesBounds() const { return align_ == Align::None; }

 private:
  void CreatePeer();

  Control* parent_;
  std::string name_;
  ControlKind kind_;
  std::vector<Control*> children_;
  std::unique_ptr<ControlPeer> peer_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  Align align_ = Align::None;
  bool visible_;
  bool enabled_ = true;
  std::string caption_;
  std::string hint_;
  std::uint32_t color_ = 0xF0F0F0;
  platform::Font font_;
};

class Label : public Control {
 public:
  Label(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Label) {}
  bool Transparent = false;
  // Set before the caption: a heading centred across the label's width.
  bool Centered = false;
  // Set before the caption: the text centred between the label's top and bottom.
  bool Middle = false;
};

class Panel : public Control {
 public:
  Panel(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Panel) {}
};

class Button : public Control {
 public:
  Button(Control* parent, std::string name)
      : Control(parent, std::move(name), ControlKind::Button) {}
  bool Default = false;
};

class Edit : public Control {
 public:
  Edit(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Edit) {}
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  std::function<void()> OnChange;

 private:
  std::string text_;
};

// A part of a picture: the picture scaled to the source size, and the
// rectangle of the image's size that starts at (x, y).
struct PicturePart {
  int sourceWidth = 0;
  int sourceHeight = 0;
  int x = 0;
  int y = 0;
};

class Image : public Control {
 public:
  Image(Control* parent, std::string name) : Control(parent, std::move(name), ControlKind::Image) {}
  // The picture file, a full path; empty for none.
  const std::string& Picture() const { return picture_; }
  void SetPicture(const std::string& path);
  // Shows only a part of the picture, as a jigsaw piece does.
  void SetPicturePart(const std::string& path, const PicturePart& part);
  const std::optional<PicturePart>& Part() const { return part_; }
  bool Stretch = false;

 private:
  std::string picture_;
  std::optional<PicturePart> part_;
};

class ProgressBar : public Control {
 public:
  ProgressBar(Control* parent, std::string name)
      : Control(parent, std::move(name), ControlKind::ProgressBar) {}
  int Position() const { return position_; }
  void SetPosition(int position);
  int Min = 0;
  int Max = 100;

 private:
  int position_ = 0;
};

class CheckBox : public Control {
 public:
  CheckBox(Control* parent, std::string name, ControlKind kind = ControlKind::CheckBox)
      : Control(parent, std::move(name), kind) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void Click() override;

 private:
  bool checked_ = false;
};

class RadioButton : public CheckBox {
 public:
  RadioButton(Control* parent, std::string name)
      : CheckBox(parent, std::move(name), ControlKind::RadioButton) {}
  void Click() override;
};

// Items with one selected index (-1 for none), as list and combo boxes keep them.
class ItemsControl : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // Throws Failure outside 0..Count-1, as a list does.
  const std::string& Item(int index) const;
  void SetItems(std::vector<std::string> items);
  void AddItem(const std::string& item);
  void Clear();
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);
  // A click on a row: selects it, then the click event.
  virtual void ClickRow(int row);

 private:
  std::vector<std::string> items_;
  int index_ = -1;
};

class ListBox : public ItemsControl {
 public:
  ListBox(Control* parent, std::string name)
      : ItemsControl(parent, std::move(name), ControlKind::ListBox) {}
};

class ComboBox : public ItemsControl {
 public:
  ComboBox(Control* parent, std::string name)
      : ItemsControl(parent, std::move(name), ControlKind::ComboBox) {}
  std::function<void()> OnChange;
  // Choosing a row, as the drop-down does: selects it, then the change and
  // the click events.
  void ClickRow(int row) override;
};

struct ListViewItem {
  std::string caption;
  std::vector<std::string> subItems;
  int imageIndex = -1;
};

class ListView : public Control {
 public:
  ListView(Control* parent, std::string name)
      : Control(parent, std::move(name), ControlKind::ListView) {}
  std::vector<std::string> Columns;
  const std::vector<ListViewItem>& Rows() const { return rows_; }
  void AddRow(ListViewItem row);
  void ClearRows();
  int ItemIndex() const { return index_; }
  void SetItemIndex(int index);

 private:
  std::vector<ListViewItem> rows_;
  int index_ = -1;
};

}  // namespace platform
