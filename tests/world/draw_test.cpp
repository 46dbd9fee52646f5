// Drawing in a real GL context: the material each kind sets, the shape it
// draws and the matrix it leaves behind.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "play/window_views.h"
#include "tests/support/screen_pointer.h"
#include "tests/world/world_fixtures.h"
#include "world/building.h"
#include "world/mato.h"
#include "world/sniper_field.h"

namespace {

// SetUp maps world x and y in [-1, 1] onto this many pixels, so pixel() converts by (x + 1) / 2 *
// kSize: world 0.5 becomes pixel 150.
constexpr int kSize = 200;

using Rgba = std::array<float, 4>;

// The suite shares one window. Each test resets the projection, lighting and buffers, and sets a
// zero diffuse material, so material() reads back only what the draw under test set.
class Draw : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // With no display, no window is created; SetUp then skips every test before any GL call.
    if (!display_available()) return;
    int argc = 1;
    char name[] = "draw_test";
    char* argv[] = {name, nullptr};
    glutInitWindowSize(kSize, kSize);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutCreateWindow("draw test");
    install_window_views();
  }

  void SetUp() override {
    if (!display_available()) GTEST_SKIP() << kNoDisplayReason;
    // Looking down -z at the square [-1, 1]², lit head-on by light 0.
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The depth range -10 to 10 keeps objects at z = 0 inside the view box.
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const GLfloat none[4] = {0, 0, 0, 0};
    // A draw that sets no material therefore reads back {0, 0, 0, 0}. The cases below expect
    // exactly that for lives of zero or less, and for 350.
    glMaterialfv(GL_FRONT, GL_DIFFUSE, none);
  }

  static Rgba material() {
    Rgba c{};
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, c.data());
    return c;
  }

  // The pixel at world (x, y) of the back buffer.
  static Rgba pixel(double x, double y) {
    Rgba c{};
    glReadBuffer(GL_BACK);
    // The cast truncates: world 0.5 becomes pixel 150. World 1.0 would give 200, which is outside
    // the window, so callers keep x and y below 1.
    const auto px = static_cast<GLint>((x + 1.0) / 2.0 * kSize);
    const auto py = static_cast<GLint>((y + 1.0) / 2.0 * kSize);
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_FLOAT, c.data());
    return c;
  }
};

// The cases pin the band edges. 300 and 201 are green, 200 and 101.5 are blue, 101 down to 0.5 are
// red. 0, -100 and 350 leave the zero material.
TEST_F(Draw, PersonsShowTheirHitsLeftByColour) {
  const struct {
    double life;
    Rgba colour;
  } cases[] = {
      {300.0, {0, 1, 0, 1}}, {201.0, {0, 1, 0, 1}}, {200.0, {0, 0, 1, 1}}, {101.5, {0, 0, 1, 1}},
      {101.0, {1, 0, 0, 1}}, {100.0, {1, 0, 0, 1}}, {0.5, {1, 0, 0, 1}},   {0.0, {0, 0, 0, 0}},
      {-100.0, {0, 0, 0, 0}}, {350.0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    auto person = standing_person({0, 0, 0}, c.life);
    person->draw();
    EXPECT_EQ(material(), c.colour) << "life " << c.life;
  }
}

// The test expects each action() between draws to move the person down one colour band. After
// three steps, the fourth draw sets no material.
TEST_F(Draw, AThreeHitPersonFadesGreenBlueRedThenBlack) {
  auto person = standing_person({0, 0, 0}, 300.0);
  const Rgba expected[] = {{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}, {0, 0, 0, 0}};
  for (const Rgba& colour : expected) {
    person->draw();
    EXPECT_EQ(material(), colour) << "life " << person->life;
    person->action();
  }
}

// A hook that tries to paint its object white.
template <typename Kind>
class whitewashed final : public Kind {
 public:
  // Writes 1 to all four channels. The cases below expect each kind's fixed colour anyway, so a
  // kind's draw does not take its colour from calc.
  void calc(double* r, double* g, double* b, double* a) override { *r = *g = *b = *a = 1.0; }
};

TEST_F(Draw, FixedColoursIgnoreTheHook) {
  const Rgba red{1, 0, 0, 1};
  const Rgba dark{0.1f, 0.1f, 0.1f, 1};
  const Rgba grey{0.5f, 0.5f, 0.5f, 1};
  const struct {
    std::unique_ptr<buttai> obj;
    Rgba colour;
  } cases[] = {
      {std::make_unique<buttai>(), red},           {std::make_unique<whitewashed<buttai>>(), red},
      {std::make_unique<tama>(), dark},            {std::make_unique<whitewashed<tama>>(), dark},
      {std::make_unique<mato>(), dark},            {std::make_unique<building>(), grey},
  };
  for (const auto& c : cases) {
    // size and slices are set before syoki(), so it initialises from them.
    c.obj->size = 0.1;
    c.obj->slices = 10.0;
    c.obj->syoki();
    c.obj->draw();
    EXPECT_EQ(material(), c.colour);
  }
}

TEST_F(Draw, DrawingLeavesTheMatrixAsItWas) {
  // A translation that is not the identity, so a draw that reset the matrix instead of restoring
  // it would fail the 16 exact comparisons.
  glTranslated(0.25, -0.5, 1.0);
  GLdouble before[16], after[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, before);
  auto person = standing_person({3, 4, 5});
  person->draw();
  building house;
  house.pos = VECTORD{-1, 2, -3};
  house.draw();
  glGetDoublev(GL_MODELVIEW_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], after[i]) << i;
}

TEST_F(Draw, SpheresAndCubesAreDrawnAtTheirPositionAndSize) {
  // A size of 0.3 / √3, which the trailing comment gives as radius 0.3. The checks at y 0.25 and
  // 0.35 fall just inside and just outside it.
  auto person = standing_person({0.5, 0, 0}, 100.0, 0.3 / 1.7320508);  // radius 0.3
  person->draw();
  EXPECT_GT(pixel(0.5, 0.0)[0], 0.5f);   // lit red at its centre
  // Light 0 adds no green to a red material, so any green here comes only from ambient light.
  EXPECT_LT(pixel(0.5, 0.0)[1], 0.1f);    // only the ambient glow
  EXPECT_GT(pixel(0.5, 0.25)[0], 0.0f);  // inside its radius
  EXPECT_EQ(pixel(0.5, 0.35)[0], 0.0f);  // outside
  EXPECT_EQ(pixel(0.0, 0.0)[0], 0.0f);

  building house;  // a cube of edge `radius`
  house.pos = VECTORD{-0.5, 0, 0};
  // A cube of edge 0.6 reaches 0.3 from its centre, so 0.25 is inside and 0.35 outside.
  house.radius = 0.6;
  house.draw();
  EXPECT_GT(pixel(-0.5, 0.25)[0], 0.2f);
  EXPECT_EQ(pixel(-0.5, 0.35)[0], 0.0f);
}

// One object from each list, each at its own spot. The origin lies between them and must stay
// black.
TEST_F(Draw, TheFieldDrawsEveryList) {
  Sniper_Field field;
  field.buttai_insert(standing_person({0.5, 0.5, 0}, 100.0, 0.1));
  auto b = bullet({-0.5, 0.5, 0}, {0, 0, 0});
  field.buttai_insert(std::move(b));
  auto house = std::make_unique<building>();
  house->pos = VECTORD{0, -0.5, 0};
  house->radius = 0.2;
  field.buttai_insert(std::move(house));
  field.draw_buttai();
  EXPECT_GT(pixel(0.5, 0.5)[0], 0.5f);
  EXPECT_GT(pixel(-0.5, 0.5)[0], 0.0f);
  EXPECT_GT(pixel(0.0, -0.5)[0], 0.2f);
  EXPECT_EQ(pixel(0.0, 0.0)[0], 0.0f);
}

}  // namespace
