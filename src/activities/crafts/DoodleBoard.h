#pragma once
// The doodle board "小手涂鸦": the movie is the whole drawing board (colours,
// brushes, eraser, stamps, undo); the form keeps what the child saves. A
// saved drawing is a PNG in the folder "drawings" of the child's folder, and
// the newest ones come back as a strip on the board.
#include <string>
#include <vector>

#include "services/ActivityForm.h"

namespace crafts {

// The PNG inside a "data:image/png;base64,..." address, or empty when the
// text is not one (or the picture is larger than the board could make).
std::string PngOfDataUrl(const std::string& url);
// The saved drawings of `folder`, newest first, at most `most`.
std::vector<std::string> SavedDrawings(const std::string& folder, std::size_t most);

class DoodleBoard : public services::ActivityForm {
 public:
  static constexpr std::size_t kStripSize = 6;

  DoodleBoard();

  void FormCreate() override;
  void FormShow() override;
  void FormClose(platform::CloseAction& action) override;

 private:
  void SaveDrawing();
  void HandDrawings();
  void Tell(const char* text);
};

}  // namespace crafts
