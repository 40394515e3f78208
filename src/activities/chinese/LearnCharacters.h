#pragma once
// Learn characters: the character book five characters a group, each with its
// stroke order played by an item movie, its pinyin spoken, a word with a
// picture and a sentence; the place can be remembered between sessions, and
// the character practice opens on the current group.
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Movie.h"
#include "services/ActivityForm.h"
#include "services/ContentReader.h"

namespace chinese {

inline constexpr int CharactersPerGroup = 5;

class LearnCharacters : public services::ActivityForm {
 public:
  LearnCharacters();
  ~LearnCharacters() override;

  platform::ListBox lbList;
  services::XmlDocument XMLRead;

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  platform::Movie* ItemPlayer() const { return player_.get(); }
  int CurrentIndex() const { return index_; }
  int CurrentGroup() const { return group_; }

 private:
  void LoadBook();
  void Step(const std::string& key);
  void GroupButton(int k);
  void PriorGroup();
  void NextGroup();
  void Remember(bool on);
  void OpenPractice();
  bool GroupCanBeAsked() const;
  void lbListClick();
  void ShowCharacter();
  std::string PictureUrl() const;
  void DestroyPlayer();
  bool ApplicationEvents1ActionExecute(platform::Message& message);
  void Warn(const std::string& text);

  std::unique_ptr<platform::Movie> player_;
  int index_ = 0;
  int group_ = 1;
  int remembered_ = 0;
  std::string hanzi_;
  std::string pinyin_;
  std::string word_;
  std::string sentence_;
};

}  // namespace chinese
