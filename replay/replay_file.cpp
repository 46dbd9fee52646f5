/*
 * Turns a Replay into file bytes and back. A file is the magic, a version byte, the body size and
 * a CRC-32 (each four bytes, little-endian), then the zlib-packed body. The body is a run of
 * fields, each a tag, a length and bytes. Inputs are stored as tick deltas with a kind code in the
 * low three bits, and aim moves in the shortest of three forms. decode checks the layers in turn:
 * magic, length, version, size bounds, checksum, inflation. Reader then walks the fields, failing
 * at the first misfit, and problem() checks the whole replay last. A replay with the default aim
 * is written in the first version, without the aim field.
 */
#include "replay/replay_file.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

namespace replay {
namespace {

// The fields of the body, each written as tag, length, bytes.
enum Tag : std::uint8_t {
  // These numbers are stored in files, so changing one makes existing replays unreadable.
  tag_course_name = 1,
  tag_course_text = 2,
  tag_random_state = 3,
  tag_start_tick = 4,
  tag_level = 5,
  tag_result = 6,
  tag_inputs = 7,
  tag_aim = 8,  // version 2 on
};
// The largest tag, which sizes the table of seen tags in read_body.
constexpr int kTagCount = 8;

// The tags a file of each version holds, every one of them once.
int tag_count(unsigned version) { return version == 1 ? 7 : 8; }

// How an input is stored: the low three bits of its first number; the rest
// of that number is the ticks since the input before.
enum Code : std::uint8_t {
  // Codes 0, 6 and 7 are unused, and read_inputs rejects them as unknown kinds.
  code_aim_whole = 1,  // dx and dy are whole numbers: two zigzag numbers
  code_aim_exact = 2,  // anything else: the two doubles' bits, 8 bytes each
  code_click = 3,
  code_key = 4,  // one byte, the key
  // dx and dy are whole numbers of 2^-s pixels, s from 1 to 32 (pointers
  // that report fixed-point fractions): s, then two zigzag numbers.
  code_aim_scaled = 5,
};

// The largest scale that scale_of tries and read_inputs accepts.
constexpr int kMostScale = 32;

// Whole values up to this size are stored as numbers; the rest as bits.
constexpr double kWholeLimit = 1 << 30;

// A base-128 number, low seven bits first, with the high bit set on every byte but the last. For
// example, 300 becomes 0xAC 0x02.
void put_number(std::string& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7f) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

// Zigzag form, so small negative numbers stay short: -1 gives 1, 1 gives 2, -3 gives 5.
// Reader::signed_number undoes it.
void put_signed(std::string& out, std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  put_number(out, (bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

// Little-endian, the order get_u32 reads back.
void put_u32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The double's bit pattern, low byte first, the order Reader::real rebuilds.
void put_double(std::string& out, double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

// The length comes before the bytes, so a reader can step over a field as one block.
void put_field(std::string& out, Tag tag, const std::string& bytes) {
  put_number(out, tag);
  put_number(out, bytes.size());
  out += bytes;
}

// Minus zero is not whole here: stored as a number it would come back as +0.
bool whole(double v) {
  // The same bound of 2^30 is checked when reading code_aim_whole inputs back.
  return std::isfinite(v) && std::fabs(v) < kWholeLimit && std::floor(v) == v && !(v == 0 && std::signbit(v));
}

// The least s for which v * 2^s is whole and below the limit, or -1.
int scale_of(double v) {
  // Returns 0 for whole values. In the scaled branch of encode_inputs at least one value is not
  // whole, so the scale written is always 1 or more, as read_inputs demands. For example, 0.25
  // gives 2, since 0.5 is not whole and 1.0 is.
  if (!std::isfinite(v) || std::fabs(v) >= kWholeLimit || (v == 0 && std::signbit(v))) return -1;
  for (int s = 0; s <= kMostScale; ++s) {
    const double scaled = std::ldexp(v, s);
    if (std::floor(scaled) == scaled) return s;
  }
  return -1;
}

std::string encode_inputs(const std::vector<Input>& inputs) {
  std::string out;
  put_number(out, inputs.size());
  std::int32_t previous = 0;
  for (const Input& in : inputs) {
    // Ticks since the previous input, which problem() requires to be in order. For example, ticks
    // 5, 5, 9 give deltas 5, 0, 4, and a click at delta 4 has the head 4 << 3 | 3 = 35.
    const auto delta = static_cast<std::uint64_t>(in.tick - previous);
    previous = in.tick;
    switch (in.kind) {
      case InputKind::aim:
        if (whole(in.dx) && whole(in.dy)) {
          put_number(out, delta << 3 | code_aim_whole);
          put_signed(out, static_cast<std::int64_t>(in.dx));
          put_signed(out, static_cast<std::int64_t>(in.dy));
        } else if (scale_of(in.dx) >= 0 && scale_of(in.dy) >= 0) {
          // Both values share the larger scale. For example, dx = 3 and dy = 0.5 give scale 1,
          // stored as 6 and 1.
          const int scale = std::max(scale_of(in.dx), scale_of(in.dy));
          put_number(out, delta << 3 | code_aim_scaled);
          put_number(out, static_cast<std::uint64_t>(scale));
          // Multiplying by 2^scale is exact, and since |dx| < 2^30 the result is below
          // 2^(30+scale), the bound read_inputs checks.
          put_signed(out, static_cast<std::int64_t>(std::ldexp(in.dx, scale)));
          put_signed(out, static_cast<std::int64_t>(std::ldexp(in.dy, scale)));
        } else {
          put_number(out, delta << 3 | code_aim_exact);
          put_double(out, in.dx);
          put_double(out, in.dy);
        }
        break;
      case InputKind::click:
        put_number(out, delta << 3 | code_click);
        break;
      case InputKind::key:
        put_number(out, delta << 3 | code_key);
        out.push_back(static_cast<char>(in.key));
        break;
    }
  }
  return out;
}

std::string encode_result(const Result& r) {
  std::string out;
  // Counts are written as plain numbers, lives in zigzag form.
  put_number(out, static_cast<std::uint64_t>(r.ticks));
  put_number(out, static_cast<std::uint64_t>(r.stage));
  put_number(out, static_cast<std::uint64_t>(r.shots));
  put_number(out, static_cast<std::uint64_t>(r.hits));
  put_signed(out, r.lives);
  out.push_back(r.cleared ? 1 : 0);
  put_number(out, r.title.size());
  out += r.title;
  return out;
}

// Reads from a byte range, failing for good at the first thing that does
// not fit; every read afterwards gives nothing.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // At most ten bytes. The tenth may only add bit 63, so the value always fits in 64 bits, and a
  // longer run fails.
  std::optional<std::uint64_t> number() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (rest_.empty()) return std::nullopt;
      const auto byte = static_cast<unsigned char>(rest_.front());
      rest_.remove_prefix(1);
      if (shift == 63 && byte > 1) return std::nullopt;
      value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
  }

  std::optional<std::int64_t> signed_number() {
    const auto n = number();
    if (!n) return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(*n >> 1);
    return (*n & 1) != 0 ? -magnitude - 1 : magnitude;
  }

  // The bytes are a view into the reader's range, which must outlive them.
  std::optional<std::string_view> bytes(std::uint64_t count) {
    if (count > rest_.size()) return std::nullopt;
    const std::string_view taken = rest_.substr(0, static_cast<std::size_t>(count));
    rest_.remove_prefix(static_cast<std::size_t>(count));
    return taken;
  }

  // Rebuilds the bit pattern from eight little-endian bytes, the reverse of put_double.
  std::optional<double> real() {
    const auto b = bytes(8);
    if (!b) return std::nullopt;
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>((*b)[static_cast<std::size_t>(i)]);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  std::size_t left() const { return rest_.size(); }

 private:
  std::string_view rest_;
};

// The caller makes sure four bytes exist at at.
std::uint32_t get_u32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Fed in pieces of at most 2^30 bytes, since crc32 takes its length as a uInt.
std::uint32_t crc_of(std::string_view bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), static_cast<uInt>(chunk));
    done += chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

// Over every byte of the file but the checksum's own: deflate ignores some
// bits, and a flip there must not pass either.
std::uint32_t file_crc(std::string_view head, std::string_view packed) {
  // The CRC of head followed by packed, without joining the two into one copy.
  return static_cast<std::uint32_t>(
      crc32_combine(crc_of(head), crc_of(packed), static_cast<z_off_t>(packed.size())));
}

// Only the keys the play scene acts on: Esc, and Q, Y and N in either case.
bool is_key(unsigned char k) {
  return k == 27 || k == 'q' || k == 'Q' || k == 'y' || k == 'Y' || k == 'n' || k == 'N';
}

// The course name must be usable as a bare file name: not empty, ".", "..", a path, or holding
// control characters, and no longer than kMaxNameBytes.
bool plain_name(const std::string& name) {
  if (name.empty() || name.size() > kMaxNameBytes || name == "." || name == "..") return false;
  for (const char c : name) {
    if (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string read_inputs(std::string_view bytes, std::vector<Input>& inputs) {
  Reader in(bytes);
  const auto count = in.number();
  // Every input takes a byte at least: a larger count cannot be true.
  if (!count || *count > in.left()) return "its input count is larger than its inputs";
  // Checked before reserve, so a large stored count cannot force a large allocation.
  if (*count > kMaxInputs) return "its input count is larger than a replay may hold";
  inputs.reserve(static_cast<std::size_t>(*count));
  std::int64_t tick = 0;
  for (std::uint64_t i = 0; i < *count; ++i) {
    const auto head = in.number();
    if (!head) return "an input is cut short";
    // Each delta is clamped to one past kMaxTicks before adding, so the sum cannot overflow and
    // any step beyond the longest run fails the next check.
    tick += static_cast<std::int64_t>(std::min<std::uint64_t>(*head >> 3, kMaxTicks + 1ull));
    if (tick > kMaxTicks) return "an input lies beyond the longest run";
    Input input;
    input.tick = static_cast<std::int32_t>(tick);
    // The low three bits pick the kind, and the rest was the delta.
    switch (*head & 7) {
      case code_aim_whole: {
        const auto dx = in.signed_number();
        const auto dy = in.signed_number();
        if (!dx || !dy) return "an aim input is cut short";
        // Mirrors whole() in the encoder: only |v| < 2^30 is written this way.
        if (*dx <= -(1ll << 30) || *dx >= (1ll << 30) || *dy <= -(1ll << 30) || *dy >= (1ll << 30)) {
          return "an aim input is out of range";
        }
        input.kind = InputKind::aim;
        input.dx = static_cast<double>(*dx);
        input.dy = static_cast<double>(*dy);
        break;
      }
      case code_aim_scaled: {
        const auto scale = in.number();
        const auto dx = in.signed_number();
        const auto dy = in.signed_number();
        if (!scale || !dx || !dy) return "an aim input is cut short";
        if (*scale < 1 || *scale > static_cast<std::uint64_t>(kMostScale)) return "an aim input has a bad scale";
        const auto s = static_cast<int>(*scale);
        // With s at most 32 the shift is at most 62, which fits an int64.
        const std::int64_t limit = std::int64_t{1} << (30 + s);
        if (*dx <= -limit || *dx >= limit || *dy <= -limit || *dy >= limit) return "an aim input is out of range";
        input.kind = InputKind::aim;
        // Scaling by 2^-s is exact. For example, scale 2 with a stored 3 gives 0.75.
        input.dx = std::ldexp(static_cast<double>(*dx), -s);
        input.dy = std::ldexp(static_cast<double>(*dy), -s);
        break;
      }
      case code_aim_exact: {
        const auto dx = in.real();
        const auto dy = in.real();
        if (!dx || !dy) return "an aim input is cut short";
        if (!std::isfinite(*dx) || !std::isfinite(*dy)) return "an aim input is not a finite number";
        input.kind = InputKind::aim;
        input.dx = *dx;
        input.dy = *dy;
        break;
      }
      case code_click:
        input.kind = InputKind::click;
        break;
      case code_key: {
        const auto key = in.bytes(1);
        if (!key) return "a key input is cut short";
        input.kind = InputKind::key;
        input.key = static_cast<unsigned char>((*key)[0]);
        if (!is_key(input.key)) return "a key input holds a key the game does not act on";
        break;
      }
      default:
        return "an input has an unknown kind";
    }
    inputs.push_back(input);
  }
  // The count must match the bytes exactly: leftovers mean a damaged field.
  if (in.left() != 0) return "there are bytes after its inputs";
  return "";
}

// All parts are read first and checked together. The title's size is checked alone because its
// bytes cannot be read without it.
std::string read_result(std::string_view bytes, Result& result) {
  Reader in(bytes);
  const auto ticks = in.number();
  const auto stage = in.number();
  const auto shots = in.number();
  const auto hits = in.number();
  const auto lives = in.signed_number();
  const auto cleared = in.bytes(1);
  const auto title_size = in.number();
  if (!title_size) return "its result is cut short";
  const auto title = in.bytes(*title_size);
  if (!ticks || !stage || !shots || !hits || !lives || !cleared || !title) return "its result is cut short";
  if (in.left() != 0) return "there are bytes after its result";
  constexpr auto int_max = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
  // A finished course has played at least one tick.
  if (*ticks < 1 || *ticks > static_cast<std::uint64_t>(kMaxTicks)) return "its tick count is out of range";
  if (*stage > int_max || *shots > int_max || *hits > int_max) return "its result is out of range";
  if (*lives < std::numeric_limits<std::int32_t>::min() || *lives > std::numeric_limits<std::int32_t>::max()) {
    return "its lives are out of range";
  }
  const auto flag = static_cast<unsigned char>((*cleared)[0]);
  if (flag > 1) return "its cleared flag is neither 0 nor 1";
  if (title->empty() || title->size() > kMaxTitleBytes) return "its rank title is empty or too long";
  result.ticks = static_cast<std::int32_t>(*ticks);
  result.stage = static_cast<std::int32_t>(*stage);
  result.shots = static_cast<std::int32_t>(*shots);
  result.hits = static_cast<std::int32_t>(*hits);
  result.lives = static_cast<std::int32_t>(*lives);
  result.cleared = flag == 1;
  result.title = std::string(*title);
  return "";
}

// Two doubles and a flag: 17 bytes.
std::string encode_aim(const AimSensitivity& aim) {
  std::string out;
  put_double(out, aim.degrees_per_count);
  put_double(out, aim.vertical_factor);
  out.push_back(aim.invert_vertical ? 1 : 0);
  return out;
}

// Only the form is checked here, and problem() checks the ranges afterwards.
std::string read_aim(std::string_view bytes, AimSensitivity& aim) {
  Reader in(bytes);
  const auto degrees = in.real();
  const auto factor = in.real();
  const auto invert = in.bytes(1);
  if (!degrees || !factor || !invert || in.left() != 0) return "its aim sensitivity is cut short";
  const auto flag = static_cast<unsigned char>((*invert)[0]);
  if (flag > 1) return "its invert flag is neither 0 nor 1";
  aim.degrees_per_count = *degrees;
  aim.vertical_factor = *factor;
  aim.invert_vertical = flag == 1;
  return "";
}

// Fields may come in any order, each at most once. The version limits which tags are allowed (7
// for version 1, 8 otherwise), and every allowed tag must appear.
std::string read_body(std::string_view body, unsigned version, Replay& replay) {
  const int tags = tag_count(version);
  Reader in(body);
  bool seen[kTagCount + 1] = {};
  while (in.left() > 0) {
    const auto tag = in.number();
    // A size is read only after a tag, so either one missing fails here.
    const auto size = tag ? in.number() : std::nullopt;
    if (!size) return "a field is cut short";
    // A field's bytes are taken before its tag is judged, so an unknown tag is reported only when
    // the field is whole.
    const auto bytes = in.bytes(*size);
    if (!bytes) return "a field is cut short";
    if (*tag < 1 || *tag > static_cast<std::uint64_t>(tags)) return "it has a field this version does not know";
    if (seen[*tag]) return "it has a field twice";
    seen[*tag] = true;
    Reader field(*bytes);
    std::string error;
    switch (*tag) {
      case tag_course_name:
        // The name is checked as a file name in problem(), once all fields are read.
        replay.course_name = std::string(*bytes);
        break;
      case tag_course_text:
        if (bytes->size() > kMaxCourseBytes) return "its course is too long";
        replay.course_text = std::string(*bytes);
        break;
      case tag_random_state: {
        const auto v = field.number();
        // Must fit 32 bits and fill its field exactly.
        if (!v || *v > 0xffffffffu || field.left() != 0) return "its random state is out of range";
        replay.random_state = static_cast<std::uint32_t>(*v);
        break;
      }
      case tag_start_tick: {
        const auto v = field.number();
        // Below the int32 maximum, the same bound problem() applies.
        if (!v || *v >= 2147483647u || field.left() != 0) return "its start tick is out of range";
        replay.start_tick = static_cast<std::int32_t>(*v);
        break;
      }
      case tag_level: {
        const auto v = field.number();
        if (!v || *v > 3 || field.left() != 0) return "its course level is out of range";
        replay.level = static_cast<std::int32_t>(*v);
        break;
      }
      case tag_result:
        error = read_result(*bytes, replay.result);
        break;
      case tag_inputs:
        error = read_inputs(*bytes, replay.inputs);
        break;
      case tag_aim:
        error = read_aim(*bytes, replay.aim);
        break;
      default:
        break;
    }
    if (!error.empty()) return error;
  }
  for (int tag = 1; tag <= tags; ++tag) {
    if (!seen[tag]) return "a field is missing";
  }
  // The fields are well formed on their own; problem() checks them as a whole.
  return problem(replay);
}

}  // namespace

// Returns an empty string when the replay passes, otherwise one line saying why it fails. It
// checks a replay however it was made, not only one read from a file.
std::string problem(const Replay& replay) {
  if (!plain_name(replay.course_name)) return "its course name is not a plain file name";
  if (replay.course_text.empty()) return "its course is empty";
  if (replay.course_text.size() > kMaxCourseBytes) return "its course is too long";
  if (replay.level < 0 || replay.level > 3) return "its course level is out of range";
  if (replay.start_tick < 0 || replay.start_tick == std::numeric_limits<std::int32_t>::max()) {
    return "its start tick is out of range";
  }
  const AimSensitivity& aim = replay.aim;
  // Written so that NaN fails too.
  if (!(aim.degrees_per_count >= kLeastDegreesPerCount && aim.degrees_per_count <= kMostDegreesPerCount) ||
      !(aim.vertical_factor >= kLeastVerticalFactor && aim.vertical_factor <= kMostVerticalFactor)) {
    return "its aim sensitivity is out of range";
  }
  const Result& r = replay.result;
  if (r.ticks < 1 || r.ticks > kMaxTicks) return "its tick count is out of range";
  if (r.stage < 0 || r.shots < 0 || r.hits < 0) return "its result is out of range";
  if (r.title.empty() || r.title.size() > kMaxTitleBytes) return "its rank title is empty or too long";
  if (replay.inputs.size() > kMaxInputs) {
    return "it has more than " + std::to_string(kMaxInputs) + " inputs, more than a replay may hold";
  }
  std::int32_t previous = 0;
  for (const Input& in : replay.inputs) {
    // The first input may be at any tick from 0, and each later one at the same tick or after.
    if (in.tick < previous || in.tick > kMaxTicks) return "its inputs are not in tick order";
    previous = in.tick;
    if (in.kind == InputKind::aim && (!std::isfinite(in.dx) || !std::isfinite(in.dy))) {
      return "an aim input is not a finite number";
    }
    if (in.kind == InputKind::key && !is_key(in.key)) return "a key input holds a key the game does not act on";
  }
  return "";
}

std::string number_bytes(std::uint64_t value) {
  std::string out;
  put_number(out, value);
  return out;
}

// used is the count of bytes the number took, or 0 when none could be read.
std::optional<std::uint64_t> read_number(std::string_view bytes, std::size_t& used) {
  Reader in(bytes);
  const auto value = in.number();
  used = value ? bytes.size() - in.left() : 0;
  return value;
}

std::string encode(const Replay& replay) {
  std::string body;
  std::string number;
  // Fields are written in tag order, although a reader accepts them in any order.
  put_field(body, tag_course_name, replay.course_name);
  put_field(body, tag_course_text, replay.course_text);
  put_number(number, replay.random_state);
  put_field(body, tag_random_state, number);
  number.clear();
  put_number(number, static_cast<std::uint64_t>(replay.start_tick));
  put_field(body, tag_start_tick, number);
  number.clear();
  put_number(number, static_cast<std::uint64_t>(replay.level));
  put_field(body, tag_level, number);
  put_field(body, tag_result, encode_result(replay.result));
  put_field(body, tag_inputs, encode_inputs(replay.inputs));
  // A default aim leaves the aim field out and marks the file as the first version, the one that
  // has no such field.
  const bool first_version = replay.aim.is_default();
  if (!first_version) put_field(body, tag_aim, encode_aim(replay.aim));

  // compressBound sizes the buffer for the worst case, and packed is then cut to the size
  // compress2 reports.
  uLongf packed_size = compressBound(static_cast<uLong>(body.size()));
  std::string packed(packed_size, '\0');
  compress2(reinterpret_cast<Bytef*>(&packed[0]), &packed_size,
            reinterpret_cast<const Bytef*>(body.data()), static_cast<uLong>(body.size()), Z_BEST_COMPRESSION);
  packed.resize(packed_size);

  std::string head(kMagic, sizeof kMagic);
  head.push_back(static_cast<char>(first_version ? kFirstFormatVersion : kFormatVersion));
  // The body size lets decode allocate the body exactly and check that inflation fills it.
  put_u32(head, static_cast<std::uint32_t>(body.size()));
  std::string file = head;
  // The CRC covers head and packed but not its own four bytes, which come between them.
  put_u32(file, file_crc(head, packed));
  return file + packed;
}

// Returns a Decoded whose error is empty on success. The checks go from cheapest to most costly,
// and each failure returns at once with a one-line reason.
Decoded decode(std::string_view bytes) {
  Decoded decoded;
  if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    decoded.error = "not a replay file";
    return decoded;
  }
  if (bytes.size() < kHeaderBytes) {
    decoded.error = "the replay is cut short";
    return decoded;
  }
  // The version byte follows the magic directly.
  const auto version = static_cast<unsigned char>(bytes[sizeof kMagic]);
  if (version < kFirstFormatVersion || version > kFormatVersion) {
    decoded.error = "replay version " + std::to_string(version) + " is not supported (this game reads versions " +
                    std::to_string(kFirstFormatVersion) + " to " + std::to_string(kFormatVersion) + ")";
    return decoded;
  }
  if (bytes.size() > kMaxFileBytes) {
    decoded.error = "the replay is larger than any replay can be";
    return decoded;
  }
  const std::uint32_t body_size = get_u32(bytes, 9);
  const std::uint32_t crc = get_u32(bytes, 13);
  // zlib packs at most about 1032 to 1: a larger claim is a lie.
  const std::size_t packed_bytes = bytes.size() - kHeaderBytes;
  // For example, 100 packed bytes allow a claimed body of at most 100 × 1040 + 64 = 104,064 bytes.
  if (body_size > kMaxBodyBytes || body_size > packed_bytes * 1040 + 64) {
    decoded.error = "the replay is damaged (its size is out of range)";
    return decoded;
  }
  // The first 13 bytes are the magic, version and body size. The stored CRC lies between them and
  // the packed data.
  if (file_crc(bytes.substr(0, 13), bytes.substr(kHeaderBytes)) != crc) {
    decoded.error = "the replay is damaged (its checksum does not match)";
    return decoded;
  }
  std::string body(body_size, '\0');
  uLongf unpacked = body_size;
  const std::string_view packed = bytes.substr(kHeaderBytes);
  uLong consumed = static_cast<uLong>(packed.size());
  // consumed goes in as the packed size and comes back as the bytes used. An empty body is given a
  // null buffer.
  const int status = uncompress2(reinterpret_cast<Bytef*>(body.empty() ? nullptr : &body[0]), &unpacked,
                                 reinterpret_cast<const Bytef*>(packed.data()), &consumed);
  // Z_BUF_ERROR after all input was used means the packed stream stopped before its end.
  if (status == Z_BUF_ERROR && consumed == packed.size()) {
    decoded.error = "the replay is cut short";
    return decoded;
  }
  // Rejects a stream that inflated to a size other than the one recorded, or that left packed
  // bytes unread.
  if (status != Z_OK || unpacked != body_size || consumed != packed.size()) {
    decoded.error = "the replay is damaged (its compressed data do not read back)";
    return decoded;
  }
  return decode_body(body, version);
}

// On error, the replay in the result may already hold some fields.
Decoded decode_body(std::string_view body, unsigned version) {
  Decoded decoded;
  const std::string error = read_body(body, version, decoded.replay);
  if (!error.empty()) decoded.error = "the replay is not valid: " + error;
  return decoded;
}

// A file that cannot be opened or read gives "cannot read" with its path, and any other failure
// comes from decode.
Decoded read_replay_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Decoded decoded;
  if (!file.is_open()) {
    decoded.error = "cannot read " + path;
    return decoded;
  }
  std::string bytes;
  char chunk[65536];
  // The gcount test also takes the final short read, on which read fails but bytes were still
  // delivered.
  while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    // Reading stops just past the largest replay there can be.
    if (bytes.size() > kMaxFileBytes) break;
  }
  if (file.bad()) {
    decoded.error = "cannot read " + path;
    return decoded;
  }
  // A file stopped just past kMaxFileBytes fails decode's size check.
  return decode(bytes);
}

}  // namespace replay
