// The world draws only through the painter in place: each object is one
// shape between a move to its position and the move back, and without a
// painter of its own nothing is drawn at all.
#include "world/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tests/support/painter_recorder.h"
#include "tests/world/world_fixtures.h"
#include "world/building.h"
#include "world/mato.h"
#include "world/sniper_field.h"

namespace {

using Call = PainterRecorder::Call;

// Exact comparison: the painter must receive the position unchanged.
bool same(const VECTORD& a, const VECTORD& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// Each kind must make exactly three calls. The first moves to its position. The second draws its
// shape, with size equal to its radius and alpha 1. The third moves back. Slices are checked only
// for spheres.
TEST(Painter, EachKindIsOneShapeAtItsPositionInTheSlotOrder) {
  auto person = standing_person({1, 2, -30}, 100.0, 2.0);
  auto shot = bullet({0, 6, 0}, {0, 0, -5000});
  building house;
  house.pos = {4, 0, -20};
  house.size = 3.0;
  house.slices = 10;
  house.syoki();
  mato target;
  target.pos = {-4, 3, -25};
  target.size = 1.0;
  target.slices = 12;
  target.syoki();
  const struct {
    const char* name;
    buttai* object;
    Call shape;
  } cases[] = {{"person", person.get(), Call::sphere},
               {"bullet", shot.get(), Call::sphere},
               {"building", &house, Call::cube},
               {"target", &target, Call::sphere}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Constructing a recorder puts it in place for this scope.
    PainterRecorder painter;
    c.object->draw();
    ASSERT_EQ(painter.calls.size(), 3u);
    EXPECT_EQ(painter.calls[0].call, Call::move_to);
    EXPECT_TRUE(same(painter.calls[0].at, c.object->pos));
    EXPECT_EQ(painter.calls[1].call, c.shape);
    EXPECT_EQ(painter.calls[1].size, c.object->radius);
    if (c.shape == Call::sphere) {
      EXPECT_EQ(painter.calls[1].slices, static_cast<int>(c.object->slices));
    }
    EXPECT_EQ(painter.calls[1].color[3], 1.0f);
    EXPECT_EQ(painter.calls[2].call, Call::move_back);
  }
}

// The slices are a double, and the painter receives an int. The cases expect truncation toward
// zero (10.9 gives 10, -3.5 gives -3), clamping to the int range at ±1e300, and 0 for NaN.
TEST(Painter, SlicesThatNoIntHoldsReachThePainterBounded) {
  auto person = standing_person({0, 0, -10});
  const struct {
    double slices;
    int drawn;
  } cases[] = {{10.9, 10}, {-3.5, -3}, {1e300, 2147483647}, {-1e300, -2147483647 - 1}, {std::nan(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slices);
    person->slices = c.slices;
    PainterRecorder painter;
    // draw2 makes only the shape call, with no moves around it.
    person->draw2();
    ASSERT_EQ(painter.calls.size(), 1u);
    EXPECT_EQ(painter.calls[0].slices, c.drawn);
  }
}

// Objects are given x positions 1 to 4 in the expected drawing order: persons, then bullets, then
// buildings. The loop checks that place i has x = i + 1.
TEST(Painter, TheFieldDrawsPersonsThenBulletsThenBuildings) {
  Sniper_Field field;
  field.hitoset.push_back(standing_person({1, 0, -10}));
  field.hitoset.push_back(standing_person({2, 0, -10}));
  field.tamaset.push_back(bullet({3, 0, -10}, {0, 0, -5000}));
  auto house = std::make_unique<building>();
  house->pos = {4, 0, -10};
  house->size = 1.0;
  house->syoki();
  field.buildingset.push_back(std::move(house));
  PainterRecorder painter;
  field.draw_buttai();
  const auto places = painter.places();
  ASSERT_EQ(places.size(), 4u);
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i].x, static_cast<double>(i + 1));
  field.buttai_del();
}

// Painters nest like a stack. A later recorder takes over from an earlier one until it is
// destroyed, and Painter_Scope does the same for a plain Painter, whose draws record nothing.
TEST(Painter, OnlyThePainterInPlaceDrawsAndTheScopePutsTheOldOneBack) {
  auto person = standing_person({0, 0, -10});
  PainterRecorder outer;
  {
    PainterRecorder inner;
    person->draw();
    EXPECT_EQ(inner.calls.size(), 3u);
  }
  EXPECT_TRUE(outer.calls.empty());
  {
    Painter nothing;
    const Painter_Scope scope(nothing);
    EXPECT_EQ(&painter(), &nothing);
    person->draw();
  }
  EXPECT_TRUE(outer.calls.empty());
  EXPECT_EQ(&painter(), &outer);
  person->draw();
  EXPECT_EQ(outer.calls.size(), 3u);
}

TEST(Painter, WithNonePutInPlaceNothingIsDrawnAndNullRestoresThat) {
  // set_painter returns the painter it replaced. The test expects null, which checks that earlier
  // tests restored theirs.
  Painter* const before = set_painter(nullptr);
  EXPECT_EQ(before, nullptr) << "a test left its painter installed";
  Painter& none = painter();
  PainterRecorder recorder;
  EXPECT_NE(&painter(), &none);
  // The recorder replaced the default. Installing null again brings back the same default object
  // that painter() returned before.
  EXPECT_EQ(set_painter(nullptr), &recorder);
  EXPECT_EQ(&painter(), &none);
  // Reinstalls the recorder, so that its destructor restores the null it found rather than
  // whatever is current.
  set_painter(&recorder);  // the recorder puts back what it found
}

}  // namespace
