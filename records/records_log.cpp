#include "records/records_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>

namespace records {
namespace {

constexpr std::size_t kFields = 10;
constexpr char kSeparator = '\t';

std::string one_field(std::string_view text) {
  std::string field(text);
  for (char& c : field) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return field;
}

constexpr std::size_t kCheckDigits = 8;

// FNV-1a over the bytes: any cut or changed byte changes it.
std::uint32_t check_of(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

std::string hex8(std::uint32_t value) {
  static const char digits[] = "0123456789abcdef";
  std::string text(kCheckDigits, '0');
  for (std::size_t i = kCheckDigits; i-- > 0; value >>= 4) text[i] = digits[value & 0xf];
  return text;
}

bool whole_number(std::string_view text, std::int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

// Writes all of text at the end of the file with one call, retried only when
// a signal came before anything was written.
bool write_once(int fd, const std::string& text) {
  ssize_t written;
  do {
    written = ::write(fd, text.data(), text.size());
  } while (written < 0 && errno == EINTR);
  return written == static_cast<ssize_t>(text.size());
}

// Whether the file's last byte is a line end (true for an empty file). The
// file is open for reading too, or the byte could not be read.
bool ends_whole(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || info.st_size == 0) return true;
  char last = '\n';
  return ::pread(fd, &last, 1, info.st_size - 1) != 1 || last == '\n';
}

}  // namespace

bool operator==(const Entry& a, const Entry& b) {
  return a.date == b.date && a.course == b.course && a.stage == b.stage && a.shots == b.shots &&
         a.hits == b.hits && a.hit_rate == b.hit_rate && a.lives == b.lives && a.cleared == b.cleared &&
         a.title == b.title && a.replay == b.replay;
}

std::string format_line(const Entry& entry) {
  std::string line;
  const auto add = [&line](std::string_view field) {
    if (!line.empty()) line += kSeparator;
    line += one_field(field);
  };
  add(entry.date);
  add(entry.course);
  add(std::to_string(entry.stage));
  add(std::to_string(entry.shots));
  add(std::to_string(entry.hits));
  add(std::to_string(entry.hit_rate));
  add(std::to_string(entry.lives));
  add(entry.cleared ? "clear" : "over");
  add(entry.title);
  line += kSeparator;
  line += one_field(entry.replay);
  return checked_line(line);
}

std::string checked_line(std::string_view fields) {
  std::string line(fields);
  line += kSeparator;
  line += hex8(check_of(fields));
  line += '\n';
  return line;
}

bool parse_line(std::string_view line, Entry& entry) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::size_t check_at = line.rfind(kSeparator);
  if (check_at == std::string_view::npos || line.size() - check_at - 1 != kCheckDigits ||
      line.substr(check_at + 1) != hex8(check_of(line.substr(0, check_at)))) {
    return false;
  }
  line = line.substr(0, check_at);
  std::array<std::string_view, kFields> fields;
  std::size_t count = 0;
  std::size_t from = 0;
  for (bool more = true; more;) {
    // A tab after the last field means a field too many.
    if (count == kFields) return false;
    const std::size_t tab = line.find(kSeparator, from);
    more = tab != std::string_view::npos;
    fields[count++] = line.substr(from, more ? tab - from : tab);
    from = tab + 1;
  }
  if (count != kFields) return false;
  Entry read;
  const std::string_view end = fields[7];
  if (fields[0].empty() || fields[1].empty() || (end != "clear" && end != "over")) return false;
  if (!whole_number(fields[2], read.stage) || !whole_number(fields[3], read.shots) ||
      !whole_number(fields[4], read.hits) || !whole_number(fields[5], read.hit_rate) ||
      !whole_number(fields[6], read.lives) || read.stage < 1) {
    return false;
  }
  read.date = fields[0];
  read.course = fields[1];
  read.cleared = end == "clear";
  read.title = fields[8];
  read.replay = fields[9];
  entry = std::move(read);
  return true;
}

Log parse_log(std::string_view text) {
  Log log;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) {
      // Cut off by a crash while it was written.
      ++log.bad_lines;
      break;
    }
    const std::string_view line = text.substr(from, end - from);
    from = end + 1;
    if (line.empty() || line.front() == '#') continue;
    Entry entry;
    if (parse_line(line, entry)) {
      log.entries.push_back(std::move(entry));
    } else {
      ++log.bad_lines;
    }
  }
  return log;
}

Log read_log(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  text.resize(static_cast<std::size_t>(in.gcount()));
  return parse_log(text);
}

bool append(const std::string& path, const Entry& entry) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // A line cut off by a crash is closed first, in the same write, so that
  // this entry does not join it.
  const std::string line = ends_whole(fd) ? format_line(entry) : "\n" + format_line(entry);
  const bool written = write_once(fd, line);
  return ::close(fd) == 0 && written;
}

}  // namespace records
