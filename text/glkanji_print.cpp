// Printing with the font: GL bitmaps at a raster position in window pixels.
#include <GL/gl.h>

#include "text/glkanji.h"
#include "text/glyph_slots.h"
#include "text/screen_matrix.h"

namespace qon {

void glKanji::print(int x, int y, const char* str) {
  if (str == nullptr) return;
  if (observer != nullptr) observer->printed(str);
  if (data.empty()) return;
  const MatrixSaver modelview(GL_MODELVIEW_MATRIX);
  const MatrixSaver projection(GL_PROJECTION_MATRIX);
  const ScreenMatrix screen;

  const int zoom = scale < 1 ? 1 : (scale > 4 ? 4 : scale);
  scale = zoom;
  // Bottom rows sit on y + size, so the tops are at y.
  glRasterPos2i(x, y + size * zoom);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

  const GLsizei side = size * zoom;
  const auto full = static_cast<GLfloat>(size * zoom);
  const auto half = static_cast<GLfloat>(size / 2 * zoom);
  for (auto s = reinterpret_cast<const unsigned char*>(str); *s != 0;) {
    const TextChar c = read_char(s, code);
    if (c.bytes == 0) break;
    if (c.slot >= 0 && c.slot < charCount) {
      // A half-width glyph's image starts half a cell left of the pen, so
      // its right half covers the pixels the pen advances over.
      if (c.bytes == 1) {
        glBitmap(side, side, half, 0.0f, half, 0.0f, scaled_glyph(c.slot));
      } else {
        glBitmap(side, side, 0.0f, 0.0f, full, 0.0f, scaled_glyph(c.slot));
      }
    }
    s += c.bytes;
  }
  // The savers restore the projection, then the modelview matrix.
}

}  // namespace qon
