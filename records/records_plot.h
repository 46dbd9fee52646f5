#pragma once
// The records plot's points: every attempt at a course, hit rate and stage
// reached, scaled into a box. A long history is drawn one column a pixel,
// each column the mean of its attempts.
#include <cstddef>
#include <vector>

#include "records/records_table.h"

struct Plot_Point {
  double x;      // from the box's left edge
  double rate;   // from its bottom edge
  double stage;
};

struct Records_Plot {
  std::vector<Plot_Point> points;
  int top_rate = 100;  // the rate at the box's top
  int top_stage = 1;   // the stage at the box's top
};

Records_Plot records_plot(const records::Course_Records& course, double width, double height);
