/*
 * Tests that the Qt widgets made for platform controls and the model stay in step both ways.
 * Clicks, checks and typing on the widgets update the model and fire its handlers, and model
 * setters show up on the widgets. ControlsForm holds one control of each input kind and logs its
 * OnClick calls. WidgetAs fetches a control's peer as a given Qt class. A last test releases a
 * form from inside its own button's click.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "DesktopFixture.h"

namespace desktoptest {
namespace {

class ControlPeersTest : public DesktopTest {};

// A settings-like form with one control of each kind that takes input.
class ControlsForm : public platform::Form {
 public:
  ControlsForm()
      : Form("frmControls"),
        btnSave(this, "btnSave"),
        lbList(this, "lbList"),
        chkMusic(this, "chkMusic"),
        rbOne(this, "rbOne"),
        rbTwo(this, "rbTwo"),
        edtName(this, "edtName"),
        lblTitle(this, "lblTitle") {
    SetBounds(0, 0, 600, 400);
    btnSave.SetBounds(10, 10, 120, 40);
    btnSave.SetCaption("保存并退出");
    // OnClick handlers append to log, so a test can check which clicks reached the model and in
    // what order.
    btnSave.OnClick = [this] { log.push_back("save"); };
    lbList.SetBounds(10, 60, 200, 150);
    lbList.SetItems({"小狗", "小猫", "小鸟"});
    // ItemIndex is read inside the handler, so the logged row is the one the click has already
    // selected; clicking the second item logs "row 1".
    lbList.OnClick = [this] { log.push_back("row " + std::to_string(lbList.ItemIndex())); };
    chkMusic.SetBounds(220, 60, 150, 30);
    rbOne.SetBounds(220, 100, 150, 30);
    rbTwo.SetBounds(220, 140, 150, 30);
    // rbOne starts checked, so the test can see that checking rbTwo clears it in both the model
    // and the widget.
    rbOne.SetChecked(true);
    chkMusic.SetCaption("背景音乐");
    rbOne.SetCaption("全屏");
    rbTwo.SetCaption("窗口");
    edtName.SetBounds(220, 180, 150, 30);
    lblTitle.SetBounds(10, 220, 300, 30);
    lblTitle.SetCaption("设置");
  }
  platform::Button btnSave;
  platform::ListBox lbList;
  platform::CheckBox chkMusic;
  platform::RadioButton rbOne, rbTwo;
  platform::Edit edtName;
  platform::Label lblTitle;
  std::vector<std::string> log;
};

template <class W>
W* WidgetAs(platform::Control& control) {
  // WidgetOf gives the Qt peer of a control; qobject_cast returns null if that peer is not a W.
  return qobject_cast<W*>(qt::WidgetOf(&control));
}

TEST_F(ControlPeersTest, WhatTheChildDoesOnWidgetsGoesBackIntoTheModel) {
  auto* form = platform::App().CreateForm<ControlsForm>();
  form->Show();
  QTest::mouseClick(WidgetAs<QPushButton>(form->btnSave), Qt::LeftButton);
  auto* list = WidgetAs<QListWidget>(form->lbList);
  // The click lands at the centre of the second row's rectangle inside the viewport, which is the
  // widget that takes the list's mouse input.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  // On the box itself, at the left end.
  QTest::mouseClick(WidgetAs<QCheckBox>(form->chkMusic), Qt::LeftButton, {}, QPoint(8, 15));
  QTest::mouseClick(WidgetAs<QRadioButton>(form->rbTwo), Qt::LeftButton, {}, QPoint(8, 15));
  QTest::keyClicks(WidgetAs<QLineEdit>(form->edtName), "abc");
  // Only the button and the list have OnClick handlers, so the check box, the radio button and the
  // typed text add nothing to log.
  EXPECT_EQ(form->log, (std::vector<std::string>{"save", "row 1"}));
  EXPECT_EQ(form->lbList.ItemIndex(), 1);
  EXPECT_TRUE(form->chkMusic.Checked());
  EXPECT_TRUE(form->rbTwo.Checked());
  EXPECT_FALSE(form->rbOne.Checked());
  // The model check above does not show that rbOne's own Qt widget was unchecked, so the widget is
  // checked as well.
  EXPECT_FALSE(WidgetAs<QRadioButton>(form->rbOne)->isChecked());
  EXPECT_EQ(form->edtName.Text(), "abc");
}

TEST_F(ControlPeersTest, WidgetsShowWhatTheModelHolds) {
  auto* form = platform::App().CreateForm<ControlsForm>();
  form->Show();
  form->lbList.AddItem("小鱼");
  form->lbList.SetItemIndex(3);
  form->chkMusic.SetChecked(true);
  form->edtName.SetText("青禾");
  form->lblTitle.SetCaption("大头贴");
  form->btnSave.SetVisible(false);
  EXPECT_EQ(WidgetAs<QListWidget>(form->lbList)->count(), 4);
  EXPECT_EQ(WidgetAs<QListWidget>(form->lbList)->currentRow(), 3);
  EXPECT_TRUE(WidgetAs<QCheckBox>(form->chkMusic)->isChecked());
  EXPECT_EQ(WidgetAs<QLineEdit>(form->edtName)->text(), "青禾");
  EXPECT_EQ(WidgetAs<QLabel>(form->lblTitle)->text(), "大头贴");
  EXPECT_FALSE(WidgetAs<QPushButton>(form->btnSave)->isVisible());
  // The geometry is still the SetBounds from the constructor, unchanged by the other updates.
  EXPECT_EQ(WidgetAs<QListWidget>(form->lbList)->geometry(), QRect(10, 60, 200, 150));
}

TEST_F(ControlPeersTest, AClickThatFreesItsFormLeavesNothingDangling) {
  // A MovieForm is created before the controls form, so frmControls is not the first form made;
  // the cast to void below only marks it as used.
  auto* main = platform::App().CreateForm<MovieForm>();
  auto* form = platform::App().CreateForm<ControlsForm>();
  // The handler releases the form that owns the clicked button while Qt is still delivering the
  // click to that button.
  form->btnSave.OnClick = [form] { form->Release(); };
  form->Show();
  QPointer<QWidget> button = qt::WidgetOf(&form->btnSave);
  QTest::mouseClick(button, Qt::LeftButton);
  // The form leaves the application's list at once, but its widgets are only scheduled for
  // deletion.
  EXPECT_EQ(platform::App().FindForm("frmControls"), nullptr);
  // Running the deferred deletes frees the button; the QPointer then reads null instead of
  // dangling.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(button.isNull());
  (void)main;
}

}  // namespace
}  // namespace desktoptest
