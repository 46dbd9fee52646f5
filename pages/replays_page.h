#pragma once
// The replays page (W in the menu): the kept replays, newest first, with
// the date, the course, the result and whether it is in the ranking. Up and
// Down move the selection, Enter watches it; a damaged file shows why it
// cannot be watched.
#include <cstddef>
#include <vector>

#include "pages/page.h"
#include "replay/replay_list.h"

class Watch_Page;

class Replays_Page final : public Page {
 public:
  explicit Replays_Page(Watch_Page& watch) : watch_(watch) {}

  // Lists the folder afresh, keeping the selection where it can.
  void state_init(Gamesystem* sys) override;
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  void special_key(int key, Gamesystem* sys) override;
  void display(Gamesystem* sys) override;

  const std::vector<replay::Listed>& listed() const { return listed_; }

 private:
  Watch_Page& watch_;
  std::vector<replay::Listed> listed_;
  std::size_t selected_ = 0;
  std::string problem_;  // why the chosen replay could not be watched
};

// The folder replays are kept in, beside the progress file.
inline constexpr const char* replays_folder = "replays";
