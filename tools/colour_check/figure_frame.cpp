/*
 * Renders one person alone, through the play scene's projection, on a frame cleared to white. It
 * reads the frame back as tightly packed RGB bytes, and then averages the pixels that are not
 * white into one colour. figure_frame needs a current GL context.
 */
#include "tools/colour_check/figure_frame.h"

#include <GL/freeglut.h>

#include "world/hito.h"

std::vector<unsigned char> figure_frame(int hits, const Figure_Look& look) {
  static const float lightpos[4] = {3.0f, 40.0f, 5.0f, 1.0f};
  glViewport(0, 0, kFrameSide, kFrameSide);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(60, 1, 1.0, 300.0);
  glMatrixMode(GL_MODELVIEW);
  glClearColor(1, 1, 1, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  // The eye of the play scene, looking straight down the range.
  glTranslated(0, -6, 0);
  glLightfv(GL_LIGHT0, GL_POSITION, lightpos);
  hito person;
  // Life is 100 per hit, so a figure with 3 hits is drawn with life 300.
  person.life = 100.0 * hits;
  person.radius = 2.0;
  person.slices = 10;
  person.pos = {0, 6, -40};
  person.draw1();
  draw_figure_body(person, look);
  person.draw3();
  // glFinish makes the drawing complete before the pixels are read.
  glFinish();
  std::vector<unsigned char> frame(static_cast<std::size_t>(kFrameSide) * kFrameSide * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kFrameSide, kFrameSide, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
  return frame;
}

colour::Rgb figure_colour_in(const std::vector<unsigned char>& frame) {
  double sum[3] = {0, 0, 0};
  double count = 0;
  for (std::size_t i = 0; i + 2 < frame.size(); i += 3) {
    // Pure white pixels are taken as sky and skipped, which includes any figure pixel that is
    // exactly 255, 255, 255.
    if (frame[i] == 255 && frame[i + 1] == 255 && frame[i + 2] == 255) continue;
    for (int c = 0; c < 3; ++c) sum[c] += frame[i + static_cast<std::size_t>(c)];
    count += 1;
  }
  // A frame with no pixel other than white yields white.
  if (count == 0) return {1, 1, 1};
  return {sum[0] / count / 255, sum[1] / count / 255, sum[2] / count / 255};
}
