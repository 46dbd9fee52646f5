#include "play/gl_painter.h"

#include <GL/freeglut.h>
#include <GL/glx.h>

#include <cstddef>
#include <map>
#include <tuple>

namespace {

// The toolkit builds a sphere's geometry anew on every call, which made the
// figures most of a frame's cost. Each shape is compiled into a display list
// the first time it is drawn in a context and replayed after that.
void solid_sphere(double radius, int slices) {
  using Key = std::tuple<GLXContext, double, int>;
  static std::map<Key, GLuint> lists;
  constexpr std::size_t kMaxLists = 256;
  constexpr int kMaxSlices = 64;  // finer spheres are drawn directly
  const Key key{glXGetCurrentContext(), radius, slices};
  const auto found = lists.find(key);
  if (found != lists.end()) {
    // A closed sphere's back faces are always hidden by its front: skipping
    // them halves the rasterising without changing a pixel.
    glEnable(GL_CULL_FACE);
    glCallList(found->second);
    glDisable(GL_CULL_FACE);
    return;
  }
  const GLuint list = slices > 0 && slices <= kMaxSlices && lists.size() < kMaxLists ? glGenLists(1) : 0;
  if (list == 0) {
    glutSolidSphere(radius, slices, slices);
    return;
  }
  glNewList(list, GL_COMPILE_AND_EXECUTE);
  glutSolidSphere(radius, slices, slices);
  glEndList();
  lists.emplace(key, list);
}

}  // namespace

void Gl_Painter::move_to(const VECTORD& at) {
  glPushMatrix();
  glTranslated(at.x, at.y, at.z);
}

void Gl_Painter::sphere(double radius, int slices, const float (&color)[4]) {
  glMaterialfv(GL_FRONT, GL_DIFFUSE, color);
  solid_sphere(radius, slices);
}

void Gl_Painter::cube(double edge, const float (&color)[4]) {
  glMaterialfv(GL_FRONT, GL_DIFFUSE, color);
  glutSolidCube(edge);
}

void Gl_Painter::move_back() { glPopMatrix(); }

Gl_Painter& gl_painter() {
  static Gl_Painter painter;
  return painter;
}
