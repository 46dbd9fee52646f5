/*
 * Prints the results log as a table in the terminal's encoding, or a one-line note when the log
 * has neither entries nor bad lines; the status is 0 either way.
 */
#include "app/records_command.h"

#include <sstream>

#include "platform/encoding.h"
#include "records/records_table.h"

int print_records(const std::string& path, std::ostream& out) {
  const records::Log log = records::read_log(path);
  std::ostringstream table;
  if (log.entries.empty() && log.bad_lines == 0) {
    table << "No results yet: " << path << " is written when a course ends.\n";
  } else {
    records::print_table(log, table);
  }
  out << platform::to_console(table.str());
  return 0;
}
