#include "platform/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {
namespace {

bool write_all(int fd, std::string_view contents) {
  const char* p = contents.data();
  size_t left = contents.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Creates a file of a new name beside path, as any program creates a file:
// readable and writable by all, less what the user's umask takes away.
int create_beside(const std::string& path, std::string& name) {
  static std::atomic<unsigned> serial{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = path + "." + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".new";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A file that is replaced keeps the permissions its owner gave it.
bool keep_mode_of(const std::string& path, int fd) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) return errno == ENOENT;
  return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// As many links as the system itself follows in one path.
constexpr int kMostLinks = 40;

}  // namespace

std::string file_behind_links(const std::string& path) {
  std::string current = path;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(current.c_str(), target.data(), target.size());
    if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return {};
    target.resize(static_cast<std::size_t>(size));
    // A relative target is taken from the link's own folder.
    const std::size_t slash = current.rfind('/');
    if (target[0] != '/' && slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    current = target;
  }
  return {};
}

bool temporary_name(const std::string& name, std::string& file, long& pid) {
  // <file> '.' digits '-' digits ".new", as create_beside names them.
  constexpr std::string_view suffix = ".new";
  if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return false;
  }
  const std::size_t serial_end = name.size() - suffix.size();
  const std::size_t dash = name.rfind('-', serial_end);
  const std::size_t dot = dash == std::string::npos || dash == 0 ? std::string::npos : name.rfind('.', dash - 1);
  if (dot == std::string::npos || dot == 0) return false;
  const auto all_digits = [&name](std::size_t from, std::size_t to) {
    if (from >= to || to - from > 18) return false;
    for (std::size_t i = from; i < to; ++i) {
      if (name[i] < '0' || name[i] > '9') return false;
    }
    return true;
  };
  if (!all_digits(dot + 1, dash) || !all_digits(dash + 1, serial_end)) return false;
  file = name.substr(0, dot);
  pid = std::stol(name.substr(dot + 1, dash - dot - 1));
  return true;
}

bool writer_gone(long pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

namespace {

void remove_stale_temporaries_of(const std::string& target) {
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    std::string file;
    long pid = 0;
    const std::string name = entry->d_name;
    if (!temporary_name(name, file, pid) || file != base || !writer_gone(pid)) continue;
    const std::string stale = (slash == std::string::npos ? std::string() : folder) + name;
    struct stat st {};
    if (::lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(stale.c_str());
  }
  ::closedir(dir);
}

}  // namespace

void remove_stale_temporaries(const std::string& path) {
  // Beside the file its links lead to, where saves write now, and beside
  // the path itself, where they wrote before it was made a link.
  remove_stale_temporaries_of(path);
  const std::string target = file_behind_links(path);
  if (!target.empty() && target != path) remove_stale_temporaries_of(target);
}

bool write_file_atomically(const std::string& link_or_file, std::string_view contents) {
  // The link stays; the file it leads to is replaced, in its own folder, so
  // that the rename is atomic there.
  const std::string path = file_behind_links(link_or_file);
  if (path.empty()) return false;
  std::string name;
  const int fd = create_beside(path, name);
  if (fd < 0) return false;
  const bool written = keep_mode_of(path, fd) && write_all(fd, contents) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(name.c_str(), path.c_str()) != 0) {
    ::unlink(name.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
