#pragma once
// The text reader: one list-and-player screen for sixteen categories of
// texts (classics, stories, games, spoken English, crafts guides). The menu
// that opens it names the category and leaves its own form name in the Hint,
// so that closing the reader brings that menu back.
#include <string>

#include "services/ListPlayer.h"

namespace chinese {

// The folder of a category's item movies, Data\RES\<folder>\<n>.dat; empty
// for a category the reader does not know.
std::string ReaderFolderOf(const std::string& category);

class TextReader : public services::ListPlayer, public services::CategoryScreen {
 public:
  TextReader();

  void SetCategory(const std::string& category) override { category_ = category; }
  const std::string& Category() const { return category_; }
  const std::string& Folder() const { return folder_; }

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  std::string EndTitle() const override;
  std::string ItemMovie(int row) const override;
  void Selected(int row) override;
  void Stepped() override;
  void ShowTitle(int row);

  std::string category_;
  std::string folder_;
};

}  // namespace chinese
