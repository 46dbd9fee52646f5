#pragma once
// Input made as a user would, through XTest on a connection of the test's
// own, and what other programs see of the pointer and the focus (kept apart
// from the test sources: Xlib's macros clash with GoogleTest).
struct _XDisplay;

namespace fake_input {

// The toolkit's connection and window of the GL context that is current.
bool current_window(_XDisplay*& display, unsigned long& window);

// A relative movement of the pointer, a press or release of a button (1 is
// the left), each sent and seen by the server before the call returns, and
// a few milliseconds apart so that their server times differ.
void move(int dx, int dy);
void button(int number, bool down);

// Whether some program holds the pointer: another program's grab fails.
// The grabs and ungrabs sent on `display` are done first.
bool pointer_held(_XDisplay* display);

// The focus given to no window but the one under the pointer (as without a
// window manager), or to another program's window.
void focus_follows_pointer();
void focus_elsewhere();

}  // namespace fake_input
