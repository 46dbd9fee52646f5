/*
 * Draws a page's frame as a scoped object. The constructor saves the GL attributes and both
 * matrices, clears to white, and turns lighting and depth off; the destructor restores them in
 * reverse order. The helpers in between set a colour and send vertices in the square's pixels. A
 * frame therefore has to live for as long as the page draws.
 */
#include "pages/page_frame.h"

#include <GL/gl.h>

#include "states/gamesystem.h"
#include "text/screen_matrix.h"

Page_Frame::Page_Frame(Gamesystem* sys)
    : sys_(sys), square_(window_square(sys->width, sys->height)), viewport_(square_) {
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_POINT_BIT);
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  const qon::ScreenMatrix pixels;  // the square's pixels, y down
}

// Pops both matrices pushed by the constructor and then the attributes, and leaves the matrix mode
// at modelview.
Page_Frame::~Page_Frame() {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}

int Page_Frame::glyph() const {
  // A font not yet loaded (size 0) counts as 16 pixels, and any scale below 2 counts as 1: size 16
  // at scale 2 gives 32.
  const int size = sys_->kanji.size > 0 ? sys_->kanji.size : 16;
  return size * (sys_->kanji.scale > 1 ? sys_->kanji.scale : 1);
}

int Page_Frame::row_step(int spacing) const {
  // Spacing 19 in a 900-pixel square scales to 28; with 32-pixel glyphs the step becomes 34
  // instead.
  const int scaled = spacing * square_.side / 600;
  return scaled > glyph() + 2 ? scaled : glyph() + 2;
}

void Page_Frame::text(int x, int y, const std::string& sjis, Colour colour) const {
  glColor3f(colour.r, colour.g, colour.b);
  sys_->kanji.print(x, y, sjis.c_str());
}

void Page_Frame::title_and_back(int left, const std::string& title, const std::string& back) const {
  text(left, title_row(), title);
  // The way back starts three quarters of the way across the square.
  text(side() - side() / 4, foot_row(), back, faint);
}

void Page_Frame::line(double x0, double y0, double x1, double y1, Colour colour) const {
  glColor3f(colour.r, colour.g, colour.b);
  glBegin(GL_LINES);
  glVertex2d(x0, y0);
  glVertex2d(x1, y1);
  glEnd();
}

void Page_Frame::box(double x0, double y0, double x1, double y1, Colour colour) const {
  glColor3f(colour.r, colour.g, colour.b);
  glBegin(GL_LINE_LOOP);
  glVertex2d(x0, y0);
  glVertex2d(x1, y0);
  glVertex2d(x1, y1);
  glVertex2d(x0, y1);
  glEnd();
}

void Page_Frame::dot(double x, double y, double size, Colour colour) const {
  glColor3f(colour.r, colour.g, colour.b);
  glBegin(GL_QUADS);
  glVertex2d(x - size, y - size);
  glVertex2d(x + size, y - size);
  glVertex2d(x + size, y + size);
  glVertex2d(x - size, y + size);
  glEnd();
}
