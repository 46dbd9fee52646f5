// Moves the pointer COUNT times by one pixel, right and left in turn, as
// fast as the X server takes it, through XTest: a long burst of real mouse
// movement, as raw motion and as pointer motion alike.
//
//   motion_burst COUNT
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: motion_burst COUNT\n");
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "motion_burst: no display\n");
    return 1;
  }
  for (long i = 0; i < count; ++i) {
    XTestFakeRelativeMotionEvent(display, (i % 2 == 0) ? 1 : -1, 0, CurrentTime);
    // Now and then wait for the server, so that the requests never pile up
    // on this side.
    if (i % 1000 == 999) XSync(display, False);
  }
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
