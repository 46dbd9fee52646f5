/*
 * Sends input as XTest events on a display connection that is opened once and kept for the
 * process, apart from the toolkit's own connection. Each call returns without doing anything when
 * no display could be opened. After each event the connection is synced and the call sleeps
 * briefly, so events reach the server in order and carry distinct server times. pointer_held
 * probes for another client's grab by trying one of its own. focus_elsewhere makes one small
 * window on first use and reuses it after that.
 */
#include "tests/platform/fake_input.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <thread>

namespace fake_input {
namespace {

// The static opens the connection on the first call only; if that open fails, every later call
// also sees nullptr.
Display* connection() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// Lets the server's clock, which counts milliseconds, move on.
void apart() {
  if (connection() == nullptr) return;
  // XSync waits until the server has handled everything sent so far, and only then does the sleep
  // start.
  XSync(connection(), False);
  std::this_thread::sleep_for(std::chrono::milliseconds(15));
}

}  // namespace

bool current_window(_XDisplay*& display, unsigned long& window) {
  display = glXGetCurrentDisplay();
  window = glXGetCurrentDrawable();
  return display != nullptr && window != 0;
}

void move(int dx, int dy) {
  if (connection() == nullptr) return;
  XTestFakeRelativeMotionEvent(connection(), dx, dy, CurrentTime);
  apart();
}

void button(int number, bool down) {
  if (connection() == nullptr) return;
  XTestFakeButtonEvent(connection(), static_cast<unsigned>(number), down ? True : False, CurrentTime);
  apart();
}

bool pointer_held(_XDisplay* display) {
  Display* d = connection();
  if (d == nullptr) return false;
  // The game's own connection is synced first, so its pending grabs and ungrabs reach the server
  // before the probe runs.
  XSync(display, False);
  const int status = XGrabPointer(d, DefaultRootWindow(d), False, ButtonPressMask, GrabModeAsync, GrabModeAsync,
                                  None, None, CurrentTime);
  // A successful probe is released at once so the probe leaves no grab behind; only AlreadyGrabbed
  // counts as held, and any other failure reads as not held.
  if (status == GrabSuccess) XUngrabPointer(d, CurrentTime);
  XSync(d, False);
  return status == AlreadyGrabbed;
}

void focus_follows_pointer() {
  if (connection() == nullptr) return;
  XSetInputFocus(connection(), PointerRoot, RevertToPointerRoot, CurrentTime);
  apart();
}

void focus_elsewhere() {
  if (connection() == nullptr) return;
  Display* d = connection();
  // The window is created, mapped and synced once, because X accepts focus only on a viewable
  // window.
  static const Window other = [d] {
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 700, 700, 20, 20, 0, 0, 0);
    XMapWindow(d, w);
    XSync(d, False);
    return w;
  }();
  XSetInputFocus(d, other, RevertToPointerRoot, CurrentTime);
  apart();
}

}  // namespace fake_input
