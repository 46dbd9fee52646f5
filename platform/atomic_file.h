#pragma once
// Replacing a file so that readers, and a crash at any moment, see either the
// old contents or the new ones, never a mixture or an empty file.
#include <string>
#include <string_view>

namespace platform {

// Writes contents to a temporary file beside path, flushes it to the disk and
// renames it over path. Returns false, leaving path untouched, on any failure.
// A file replaced keeps its permissions; a new one gets those the user's umask
// leaves of read and write for all, as files other programs create do.
// A path that is a symbolic link (to a synced folder, say) stays one: the
// file it leads to, through any chain of links, is replaced in its own
// folder, or made there when the link leads nowhere yet.
bool write_file_atomically(const std::string& path, std::string_view contents);

// The file a write of path replaces: path, or where its links lead. Empty
// when the links go round in a loop or cannot be read.
std::string file_behind_links(const std::string& path);

// Whether `name` (no folder) is one of the temporary files that
// write_file_atomically makes, "<file>.<process id>-<n>.new"; if so, sets
// `file` to the name of the file it was to replace and `pid` to the writer.
bool temporary_name(const std::string& name, std::string& file, long& pid);

// Whether the process that wrote a temporary file has ended, so that the
// file can only be what a kill during a save left behind.
bool writer_gone(long pid);

// Removes the temporary files that saves of `path` left when they were
// killed: those of its name beside it, and beside the file its links lead
// to, whose writer has ended. Anything else is left alone.
void remove_stale_temporaries(const std::string& path);

}  // namespace platform
