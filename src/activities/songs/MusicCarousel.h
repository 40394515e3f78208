#pragma once
// The music carousel: children's songs in three categories, one song an item
// movie with its lyrics, played one after another round and round, in a
// list-and-player screen.
#include <cstdint>
#include <string>

#include "platform/ProgramState.h"
#include "services/ListPlayer.h"

namespace songs {

struct CarouselState {
  std::string SongCategory = "中文儿歌";
  std::string MusicFolder = "CHsong";
  bool AutoPlay = true;
};
inline CarouselState& Carousel() {
  return platform::ModuleState<CarouselState>();
}

// The folder code of a song category; "" for a category that has none.
std::string FolderOf(const std::string& category);

class MusicCarousel : public services::ListPlayer, public services::CategoryScreen {
 public:
  MusicCarousel();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

  // The opener's choice, before the carousel is shown.
  void SetCategory(const std::string& category) override;

 private:
  void LoadCategory(const std::string& category);
  void UpdateMusicFolder();
  std::string EndTitle() const override;
  void Selected(int row) override;
  void PlayerFSCommand(const std::string& command, const std::string& args) override;
  void SongEnded();

  std::int64_t selectedAt_ = 0;
};

}  // namespace songs
