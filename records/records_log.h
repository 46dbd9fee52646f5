#pragma once
// The results log: one line for every finished course, appended to a text
// file beside the progress file. Each line is added with a single write to a
// file opened for appending, so a crash while writing can cut off only the
// line being written. A line ends with a check of its fields, so a line cut
// anywhere is never taken for an entry, not even once the next append has
// closed it: the reader skips it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace records {

inline constexpr const char* log_file_name = "records.log";

struct Entry {
  std::string date;     // local date and time, "2026-12-12 23:11:05"
  std::string course;   // the stage file's name as played
  std::int32_t stage = 1;  // the stage reached, from 1
  std::int32_t shots = 0;
  std::int32_t hits = 0;
  std::int32_t hit_rate = 0;  // hits per hundred shots
  std::int32_t lives = 0;
  bool cleared = false;
  std::string title;   // the rank title, UTF-8
  std::string replay;  // the replay's file name; empty when none was kept
};

bool operator==(const Entry& a, const Entry& b);

// The entry as one line of the log, line end included. Tabs and line ends
// inside the texts become blanks: they would split the line.
std::string format_line(const Entry& entry);

// The tab-separated fields as a line of the log: a tab, the check of the
// fields in eight hex digits, and the line end added.
std::string checked_line(std::string_view fields);

// Reads one line without its line end; false when it is not a whole entry
// whose check holds.
bool parse_line(std::string_view line, Entry& entry);

struct Log {
  std::vector<Entry> entries;  // in the order they were written
  std::size_t bad_lines = 0;   // lines that hold no entry (a cut-off last line among them)
};

// Every entry of a log held in memory.
Log parse_log(std::string_view text);

// Reads the log file; a missing file is an empty log.
Log read_log(const std::string& path);

// Appends the entry with one write. False when the file cannot be opened or
// the write was refused or cut short.
bool append(const std::string& path, const Entry& entry);

}  // namespace records
