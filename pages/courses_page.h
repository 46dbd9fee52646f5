#pragma once
// The courses page (C in the menu): the courses of one's own with their
// stage counts and the checker's verdicts. Up and Down move the selection;
// Enter starts a course that has no errors.
#include <cstddef>
#include <vector>

#include "custom/custom_courses.h"
#include "pages/page.h"

class Courses_Page final : public Page {
 public:
  // Lists and judges the folder afresh.
  void state_init(Gamesystem* sys) override;
  void keyboard(unsigned char key, int x, int y, Gamesystem* sys) override;
  void special_key(int key, Gamesystem* sys) override;
  void display(Gamesystem* sys) override;

 private:
  std::vector<Custom_Course> courses_;
  std::size_t selected_ = 0;
  bool refused_ = false;  // Enter was pressed on a course with errors
};
