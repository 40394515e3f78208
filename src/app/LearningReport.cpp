/*
 * Shows the current journal's report and child summary in the movie and handles three commands.
 * One clears the journal after the parent confirms. One writes an HTML page next to the journal
 * file and opens it. One closes the form, returning to the settings form. Present runs on show and
 * again after every clear attempt, so the screen always reflects the journal as it now stands.
 */
#include "app/LearningReport.h"

#include <ctime>

#include "app/ReportPage.h"
#include "platform/Application.h"
#include "platform/AtomicFile.h"
#include "platform/Guard.h"
#include "services/Journal.h"
#include "services/Shell.h"
#include "services/UserFolder.h"
#include "services/WindowPlacement.h"

namespace app {

using platform::App;
using platform::guarded;

namespace {

constexpr const char* ReportFileName = "学习报告.html";
constexpr const char* ClearCaption = "[ 学习记录 ] 清除记录";
constexpr const char* ClearText = "确定要清除全部学习记录吗？\r\r清除以后，这些记录就找不回来了。";
constexpr const char* NoticeCaption = "[ 学习记录 ] 说明！";
constexpr const char* NotClearedText = "学习记录没有清除成功，请关闭本软件后再试一次。";
// Names the folder in use: Data\self of a portable copy, or the child's
// folder at home of an installed program.
std::string NotSavedText() {
  // Includes the folder path so the parent can check which place could not be written.
  return "学习报告没有保存成功。\r\r请检查这个文件夹是否可以写入：\r" + services::UserFolder();
}

// Local time in year-month-day hour:minute form; SaveReport stamps it into the page.
std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

LearningReport::LearningReport() : ActivityForm("frmxxjl") {
  SetCaption("学习记录");
  SetColor(0x000000);
  Table().On("btnexit", [this](const std::string&) { Close(); });
  Table().On("btnclear", [this](const std::string&) { ClearRecord(); });
  Table().On("btnsave", [this](const std::string&) { SaveReport(); });
}

void LearningReport::FormCreate() {
  LoadMovie();
  InstallRightClickFilter();
}

void LearningReport::FormShow() {
  services::ApplyScreenMode(*this);
  ApplyFlickerFree();
  Present();
  FocusMovie();
}

void LearningReport::Present() {
  auto& journal = services::CurrentJournal();
  // Both the report and the summary use one timestamp, so their day ranges agree.
  const std::int64_t now = services::WallClockMs();
  services::JournalReport report = journal.Report(now);
  services::ChildSummary summary = journal.Summary(now);
  guarded([&] {
    Flashbg.SetVariable("str_name", services::Shell().UserName);
    Flashbg.SetVariable("txtdays", std::to_string(summary.learningDays));
    Flashbg.SetVariable("txtstars", std::to_string(summary.starsThisWeek));
    Flashbg.SetVariable("txttotal", std::to_string(report.totalAnswers));
    Flashbg.SetVariable("str_days", DaysJson(report));
    Flashbg.SetVariable("str_accuracy", AccuracyJson(report));
    Flashbg.SetVariable("str_missed", MissedJson(report));
    Flashbg.SetVariable("bempty", report.Empty() ? "1" : "0");
    Flashbg.TCallFrame("_root", 1);
  });
}

void LearningReport::ClearRecord() {
  int answer = App().MessageBox(this, ClearText, ClearCaption, platform::MessageIcon::Question,
                                platform::MessageButtons::OkCancel);
  // Anything other than OK, including closing the box, leaves the record untouched.
  if (answer != platform::mrOk) return;
  if (!services::CurrentJournal().Clear()) {
    App().MessageBox(this, NotClearedText, NoticeCaption, platform::MessageIcon::Warning);
  }
  // Redrawn even after a failed clear, so the screen shows what the journal still holds.
  Present();
}

std::string LearningReport::ReportFile() {
  const std::string& journal = services::CurrentJournal().Path();
  // Keeps the journal's folder up to and including the last '/'. With no '/', find_last_of gives
  // npos, npos + 1 wraps to 0, and only the file name remains.
  return journal.substr(0, journal.find_last_of('/') + 1) + ReportFileName;
}

void LearningReport::SaveReport() {
  auto& journal = services::CurrentJournal();
  const std::int64_t now = services::WallClockMs();
  std::string page =
      ReportHtml(journal.Report(now), journal.Summary(now), services::Shell().UserName, Today());
  std::string file = ReportFile();
  // The page is only opened after a successful write; on failure the message names the user
  // folder.
  if (!platform::WriteFileAtomically(file, page)) {
    App().MessageBox(this, NotSavedText(), NoticeCaption, platform::MessageIcon::Warning);
    return;
  }
  guarded([&] { App().ShellOpen("file://" + file); });
}

void LearningReport::FormClose(platform::CloseAction& action) {
  LoadIdleMovie();
  guarded([&] {
    if (auto* settings = App().FindForm("frmset")) settings->Show();
  });
  action = platform::CloseAction::Free;
}

}  // namespace app
