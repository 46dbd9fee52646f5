/*
 * Runs the windowless library commands, --records and --review: each report is written into a
 * string first, then converted to the terminal's encoding in one piece.
 */
#include "app/library_commands.h"

#include <sstream>

#include "app/replay_commands.h"
#include "platform/encoding.h"
#include "records/records_table.h"
#include "review/report.h"

int print_records(const std::string& path, std::ostream& out) {
  const records::Log log = records::read_log(path);
  std::ostringstream table;
  // Only a log with neither entries nor bad lines gets the note; one of nothing but bad lines
  // still prints its table.
  if (log.entries.empty() && log.bad_lines == 0) {
    table << "No results yet: " << path << " is written when a course ends.\n";
  } else {
    records::print_table(log, table);
  }
  out << platform::to_console(table.str());
  return 0;
}

int review_command(const std::string& file, bool csv, std::ostream& out, std::ostream& err) {
  std::ostringstream text;
  std::ostringstream problem;
  // The typed name is taken relative to the caller's folder; the problem text goes to err
  // unconverted.
  const int status = review::review_replay_file(caller_path(file), csv, text, problem);
  out << platform::to_console(text.str());
  err << problem.str();
  return status;
}
