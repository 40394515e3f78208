#pragma once
// The learning report, a parent's place reached from the settings form: the
// last 30 days as bars, accuracy per area and activity, the items most often
// answered wrong; the record can be saved as a page or cleared.
#include "services/ActivityForm.h"

namespace app {

class LearningReport : public services::ActivityForm {
 public:
  LearningReport();
  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  // The page beside the journal that "保存报告" writes.
  static std::string ReportFile();

 private:
  void Present();
  void ClearRecord();
  void SaveReport();
};

}  // namespace app
