// Raw motion and the pointer's hold against a real X server: a press takes
// the movements made before it by their server times, the hold is let go on
// every loss of focus, and there is no hold without raw motion.
#include "platform/raw_motion_x11.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/platform/fake_input.h"
#include "tests/support/gl_window.h"

namespace {

double sum_dx(const std::vector<platform::PointerMotion>& motion) {
  double sum = 0;
  for (const auto& m : motion) sum += m.dx;
  return sum;
}

class RawMotionX11Test : public testing::Test {
 protected:
  void SetUp() override {
    if (!open_game_window("raw motion")) GTEST_SKIP() << kNoDisplayReason;
    ASSERT_TRUE(fake_input::current_window(display_, window_));
    fake_input::focus_follows_pointer();
  }
  void TearDown() override {
    if (display_ == nullptr) return;  // skipped: no window, no display
    fake_input::focus_follows_pointer();
    // Whatever the toolkit still holds for the window is read and dropped.
    for (int i = 0; i < 10; ++i) glutMainLoopEvent();
  }
  // Lets the toolkit read and report what the server has sent it.
  void toolkit_reads() {
    for (int i = 0; i < 20; ++i) glutMainLoopEvent();
  }

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
};

// What the toolkit's mouse callback did when the game heard of a press late.
struct Heard {
  platform::RawMotionX11* x11 = nullptr;
  bool timed = false;
  std::vector<platform::PointerMotion> before;
  int presses = 0;
  int releases = 0;
};
Heard heard;

void on_mouse(int button, int state, int, int) {
  std::uint32_t time = 0;
  const bool timed = heard.x11->button_time(button, state == GLUT_DOWN, time);
  if (button != GLUT_LEFT_BUTTON) return;
  if (state == GLUT_DOWN) {
    ++heard.presses;
    heard.timed = timed;
    if (timed) heard.x11->take_until(time, heard.before);
  } else {
    ++heard.releases;
  }
}

// The game is late: the movements on both sides of the press and the press
// itself have all come in when it hears of the press. The press's server
// time picks out the movements made before it.
TEST_F(RawMotionX11Test, APressTakesTheMovementsMadeUpToItsServerTime) {
  platform::RawMotionX11 x11;
  if (!x11.open(display_, window_, true)) GTEST_SKIP() << "the X server has no XInput2 raw motion";
  heard = Heard{};
  heard.x11 = &x11;
  glutMouseFunc(on_mouse);
  x11.confine(true);  // a course runs: raw motion is asked for
  toolkit_reads();
  std::vector<platform::PointerMotion> dropped;
  x11.take(dropped);

  fake_input::move(7, 0);
  fake_input::move(5, 0);
  fake_input::button(1, true);
  fake_input::move(11, 0);
  fake_input::move(13, 0);
  fake_input::button(1, false);
  toolkit_reads();
  EXPECT_EQ(heard.presses, 1);
  EXPECT_EQ(heard.releases, 1);
  EXPECT_TRUE(heard.timed) << "the press's server time is not known";
  EXPECT_EQ(sum_dx(heard.before), 12);
  std::vector<platform::PointerMotion> after;
  x11.take(after);
  EXPECT_EQ(sum_dx(after), 24);
  x11.confine(false);
  glutMouseFunc(nullptr);
}

// Outside a course raw motion is not asked for, so none comes in.
TEST_F(RawMotionX11Test, RawMotionComesOnlyWhileACourseRuns) {
  platform::RawMotionX11 x11;
  if (!x11.open(display_, window_, true)) GTEST_SKIP() << "the X server has no XInput2 raw motion";
  fake_input::move(9, 0);
  std::vector<platform::PointerMotion> motion;
  x11.take(motion);
  EXPECT_TRUE(motion.empty());
  x11.confine(true);
  fake_input::move(9, 0);
  x11.take(motion);
  EXPECT_EQ(sum_dx(motion), 9);
  x11.confine(false);
  motion.clear();
  fake_input::move(9, 0);
  x11.take(motion);
  EXPECT_TRUE(motion.empty());
}

// Without a window manager the focus follows the pointer; when it goes to
// another window the window hears of it as a change of detail Pointer, and
// the hold must go too. It comes back with the focus.
TEST_F(RawMotionX11Test, TheHoldIsLetGoWhenTheFocusFollowingThePointerLeaves) {
  platform::RawMotionX11 x11;
  if (!x11.open(display_, window_, true)) GTEST_SKIP() << "the X server has no XInput2 raw motion";
  x11.confine(true);
  ASSERT_TRUE(fake_input::pointer_held(display_));
  fake_input::focus_elsewhere();
  x11.poll();
  EXPECT_FALSE(fake_input::pointer_held(display_)) << "the pointer stays held while the keys go elsewhere";
  fake_input::focus_follows_pointer();
  x11.poll();
  EXPECT_TRUE(fake_input::pointer_held(display_));
  x11.confine(false);
  EXPECT_FALSE(fake_input::pointer_held(display_));
}

// Aiming from positions pulls the pointer back after every move: it needs no
// hold, and a held pointer moved by the server would turn the aim.
TEST_F(RawMotionX11Test, WithoutRawMotionThePointerIsNeverHeld) {
  platform::RawMotionX11 x11;
  EXPECT_FALSE(x11.open(display_, window_, false));
  x11.confine(true);
  x11.poll();
  EXPECT_FALSE(fake_input::pointer_held(display_));
  x11.confine(false);
}

}  // namespace
