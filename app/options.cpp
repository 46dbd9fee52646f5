/*
 * Reads the command line into Options in one pass: each argument is a flag, a file option or
 * --set, and the first bad one stops the pass with a one-line error. Only after the pass are
 * combinations that cannot run together refused. print_usage writes the text --help asks for.
 */
#include "app/options.h"

#include <ostream>
#include <string_view>

#include "states/settings.h"

namespace {

// Takes "--name FILE" or "--name=FILE" into `value`. False when `arg` is not
// this option; sets `error` when it is but has no file.
bool file_option(std::string_view name, int argc, const char* const* argv, int& i, std::string& value,
                 std::string& error) {
  const std::string_view arg = argv[i];
  // A prefix test: "--replayx" passes it and is turned away just below by its missing '='.
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() > name.size()) {
    if (arg[name.size()] != '=') return false;
    // "--replay=" with nothing after leaves value empty, which is the error below.
    value = std::string(arg.substr(name.size() + 1));
  } else if (i + 1 < argc) {
    // The next argument is taken whatever it is, even another option, and i steps past it so the
    // loop does not read it again; with none left, value keeps what it had.
    value = argv[++i];
  }
  // An empty value, from "--replay=" or a bare option at the end, is the error; true still tells
  // the caller the argument was this option.
  if (value.empty()) error = "option '" + std::string(name) + "' needs a FILE (see --help)";
  return true;
}

}  // namespace

ParsedOptions parse_options(int argc, const char* const* argv) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (file_option("--replay", argc, argv, i, o.replay_file, parsed.error) ||
               file_option("--verify", argc, argv, i, o.verify_file, parsed.error) ||
               file_option("--review", argc, argv, i, o.review_file, parsed.error)) {
      // Only the first name that matches runs: "--verify=a.rep" fails the --replay test, then
      // fills verify_file. A matched option with an error ends the pass at once.
      if (!parsed.error.empty()) return parsed;
    } else if (arg == "--records") {
      o.records = true;
    } else if (arg == "--csv") {
      o.csv = true;
    } else if (arg == "--set" || arg.substr(0, 6) == "--set=") {
      std::string setting;
      // Longer than "--set" only in the "--set=" form, since the bare form matched exactly:
      // "--set=volume=3" gives "volume=3". A bare --set at the end leaves setting empty, which
      // fails below.
      if (arg.size() > 5) {
        setting = std::string(arg.substr(6));
      } else if (i + 1 < argc) {
        setting = argv[++i];
      }
      // The first '=' splits, so "a=b=c" is key "a" and value "b=c".
      const auto equals = setting.find('=');
      if (equals == std::string::npos) {
        parsed.error = "option '--set' needs KEY=VALUE (see --help)";
        return parsed;
      }
      const std::string key = setting.substr(0, equals);
      const std::string value = setting.substr(equals + 1);
      // Applied to a throwaway Settings only to check it: its message, empty when allowed, is the
      // error. The run's settings take the pair later, in order.
      Settings scratch;
      const std::string allowed = apply_setting(scratch, key, value);
      if (!allowed.empty()) {
        parsed.error = "option '--set " + setting + "': " + allowed;
        return parsed;
      }
      // Repeats are kept in order, so a later pair for the same key is applied after an earlier
      // one.
      o.settings.emplace_back(key, value);
    } else if (arg == "--smooth") {
      o.smooth = true;
    } else if (arg == "--no-raw-motion") {
      o.raw_motion = false;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--verbose") {
      o.verbose = true;
    } else {
      parsed.error = "unknown option '" + std::string(arg) + "' (see --help)";
      return parsed;
    }
  }
  // Checked after every argument, so the order on the line does not matter; the first rule that
  // applies is reported.
  if (!o.replay_file.empty() && !o.verify_file.empty()) {
    parsed.error = "options '--replay' and '--verify' cannot be used together";
  } else if (!o.review_file.empty() && (!o.replay_file.empty() || !o.verify_file.empty() || o.records)) {
    parsed.error = "option '--review' stands alone (with --csv at most)";
  } else if (o.csv && o.review_file.empty()) {
    parsed.error = "option '--csv' needs '--review FILE'";
  }
  return parsed;
}

void print_usage(std::ostream& out) {
  out << "Usage: quorrelstead [OPTION]...\n"
         "A target-shooting game seen through a sniper scope. With no option the\n"
         "game asks on the console whether to start, then opens its window.\n"
         "\n"
         "Options:\n"
         "  -h, --help          show this text and exit\n"
         "      --fullscreen    start with the window filling the screen\n"
         "      --smooth        draw about 60 frames a second: the aim follows the\n"
         "                      mouse at once and figures move between ticks; the\n"
         "                      game itself, its texts and its timing are unchanged\n"
         "      --replay FILE   watch a recorded run in the window (Esc or Q leaves);\n"
         "                      --smooth may be added\n"
         "      --verify FILE   play a recorded run again without a window and check\n"
         "                      its result: status 0 when it matches, 1 when not\n"
         "      --records       print the best and latest results of every course\n"
         "      --review FILE   measure every shot of a recorded run without a window:\n"
         "                      how far each miss went and which way\n"
         "      --csv           with --review: one line per shot, comma-separated\n"
         "      --no-raw-motion aim from pointer positions, pulling the pointer back\n"
         "                      to the middle after every move, instead of from the\n"
         "                      mouse's raw motion\n"
         "      --set KEY=VALUE set one setting for this run over the settings file\n"
         "                      (~/.config/quorrelstead/settings.conf); may be repeated\n"
         "      --verbose       say on standard error how the mouse is read, also\n"
         "                      when it is the usual way\n"
         "\n"
         "In the window, F11 switches between full screen and the window.\n";
}
