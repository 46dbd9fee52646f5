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
  init();
  const auto file = platform::read_file(filename, kMaxFontFileBytes);
  int glyph_size = 0;
  if (!file || !decode_font(file->data(), file->size(), glyph_size, data)) {
    data.clear();
    return false;
  }
  size = glyph_size;
  charBytes = glyph_bytes(glyph_size);
  charCount = static_cast<int>(data.size() / static_cast<std::size_t>(charBytes));
  return true;
}

unsigned char* glKanji::getChar(int index) {
  return data.data() + static_cast<std::ptrdiff_t>(index) * charBytes;
}

}  // namespace qon
