#pragma once
// The records page (R in the menu): for one course at a time, the best
// result, the latest ten and a plot of hit rate and stage reached over
// every attempt. Left and Right change the course.
#include <cstddef>
#include <vector>

#include "pages/page.h"
#include "records/records_table.h"

class Records_Page final : public Page {
 public:
  // Reads the results log afresh.
  void state_init(Gamesystem* sys) override;
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  void special_key(int key, Gamesystem* sys) override;
  void display(Gamesystem* sys) override;

 private:
  records::Log log_;
  std::vector<records::Course_Records> courses_;
  std::size_t shown_ = 0;
};
