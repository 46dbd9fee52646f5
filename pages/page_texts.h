#pragma once
// Every text of the library's pages, in one table: written in Japanese in
// UTF-8, translated where the language is English, and held in Shift-JIS,
// as the window font reads them.
#include <string>

struct Page_Texts {
  std::string back;       // how to go back to the menu
  std::string records_title;
  std::string records_none;
  std::string records_best;
  std::string records_latest;
  std::string records_attempts;  // after the count of attempts
  std::string records_courses;  // how to change the course shown
  std::string plot_rate;
  std::string plot_stage;
  std::string replays_title;
  std::string replays_none;
  std::string replays_keys;
  std::string replays_ranked;
  std::string review_title;
  std::string review_back;
  std::string review_hit;
  std::string review_miss;
  std::string review_mean;
  std::string review_median;
  std::string review_bias;
  std::string review_left;
  std::string review_right;
  std::string review_high;
  std::string review_low;
  std::string review_behind;
  std::string review_ahead;
  std::string review_first_shot;
  std::string review_unplayable;
  std::string courses_title;
  std::string courses_none;
  std::string courses_keys;
  std::string courses_stages;
  std::string courses_good;
  std::string courses_warnings;
  std::string courses_refused;
};

// The texts in the language in force.
const Page_Texts& page_texts();
