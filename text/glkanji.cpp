/*
 * Loads a run-length compressed bitmap font into one flat vector of glyphs, and builds enlarged
 * copies of glyphs when they are asked for. load first empties every piece of state and then reads
 * at most kMaxFontFileBytes. It decodes the packets and derives the glyph geometry from the
 * decoded bytes. scaled_glyph keeps each enlarged glyph in scaled_, keyed by scale and slot. load
 * clears that cache, so glyphs from an earlier font are never reused.
 */
#include "text/glkanji.h"

#include "platform/file_bytes.h"
#include "text/font_format.h"
#include "text/glyph_slots.h"

namespace qon {

glKanji::glKanji(int _code) : code(_code) { init(); }

glKanji::glKanji(const char* filename, int _code) : glKanji(_code) { load(filename); }

void glKanji::init() {
  size = 0;
  charBytes = 0;
  charCount = 0;
}

bool glKanji::load(const char* filename) {
  if (filename == nullptr) return false;
  data.clear();
  scaled_.clear();
  init();
  const auto file = platform::read_file(filename, kMaxFontFileBytes);
  int glyph_size = 0;
  if (!file || !decode_font(file->data(), file->size(), glyph_size, data)) {
    data.clear();
    return false;
  }
  size = glyph_size;
  charBytes = glyph_bytes(glyph_size);
  // Integer division, so a trailing partial glyph is left out of the count.
  charCount = static_cast<int>(data.size() / static_cast<std::size_t>(charBytes));
  return true;
}

unsigned char* glKanji::getChar(int index) {
  return data.data() + static_cast<std::ptrdiff_t>(index) * charBytes;
}

const unsigned char* glKanji::scaled_glyph(int slot) {
  if (scale <= 1) return getChar(slot);
  // operator[] inserts an empty vector the first time a key is used, so an empty vector means the
  // glyph has not been built yet.
  std::vector<unsigned char>& glyph = scaled_[{scale, slot}];
  if (!glyph.empty()) return glyph.data();
  // Rows are padded to whole bytes: a 16-pixel glyph has 2 bytes a row, and at scale 3 it is 48
  // pixels wide, with 6 bytes a row.
  const int from_row_bytes = (size + 7) / 8;
  const int side = size * scale;
  const int row_bytes = (side + 7) / 8;
  glyph.assign(static_cast<std::size_t>(row_bytes) * static_cast<std::size_t>(side), 0);
  const unsigned char* from = getChar(slot);
  for (int row = 0; row < side; ++row) {
    const unsigned char* from_row = from + (row / scale) * from_row_bytes;
    unsigned char* to_row = glyph.data() + static_cast<std::ptrdiff_t>(row) * row_bytes;
    for (int col = 0; col < side; ++col) {
      const int from_col = col / scale;
      // Bits run from the most significant bit first. Output column 10 at scale 2 reads source
      // column 5, which is bit 0x80 >> 5 = 0x04 of source byte 0.
      if ((from_row[from_col / 8] & (0x80 >> (from_col % 8))) != 0) {
        to_row[col / 8] = static_cast<unsigned char>(to_row[col / 8] | (0x80 >> (col % 8)));
      }
    }
  }
  return glyph.data();
}

}  // namespace qon
