#include "play/smooth_view.h"

#include "world/painter.h"

#include "play/figure_look.h"

namespace {

// Draws the next object at the place the motion gives it: the painter in
// place, with only the move to the object's position changed. An object
// drawn where it stands is drawn with the very same commands as in the plain
// frame.
class Placed_Painter final : public Painter {
 public:
  explicit Placed_Painter(Painter& inner) : inner_(inner) {}

  VECTORD at{};

  void move_to(const VECTORD&) override { inner_.move_to(at); }
  void sphere(double radius, int slices, const float (&color)[4]) override {
    inner_.sphere(radius, slices, color);
  }
  void cube(double edge, const float (&color)[4]) override { inner_.cube(edge, color); }
  void move_back() override { inner_.move_back(); }

 private:
  Painter& inner_;
};

// Draws each object, in the field's own order, where the motion shows it.
class Interpolated_Figures final : public Figure_Painter {
 public:
  Interpolated_Figures(const Tick_Motion& motion, double fraction)
      : motion_(motion), fraction_(fraction), look_(current_figure_look()) {}

  void paint(const Sniper_Field& field) const override {
    Placed_Painter placed(painter());
    const Painter_Scope in_place(placed);
    for (const auto* list : {&field.hitoset, &field.tamaset, &field.buildingset}) {
      for (const auto& object : *list) {
        placed.at = motion_.drawn_position(*object, fraction_);
        // In the classic look this is the object's own draw.
        object->draw1();
        draw_figure_body(*object, look_);
        object->draw3();
      }
    }
  }

 private:
  const Tick_Motion& motion_;
  double fraction_;
  Figure_Look look_;
};

}  // namespace

void Smooth_View::before_tick(const Play_State& play) {
  motion_.before_tick(play.field, play.stage);
}

void Smooth_View::after_tick(const Play_State& play, const Gamesystem& sys) {
  motion_.after_tick(play.field, play.stage);
  texts_ = play.hud_values(sys);
  ready_ = true;
}

void Smooth_View::forget() {
  motion_.forget();
  texts_ = HudValues{};
  ready_ = false;
}

void Smooth_View::display(Play_State& play, Gamesystem* sys, double fraction) const {
  play.display(sys, Interpolated_Figures(motion_, fraction), texts_);
}
