#pragma once
// Records what the world asks of its painter while it is installed, so that
// tests see where and what is drawn without a window.
#include <array>
#include <vector>

#include "world/painter.h"

class PainterRecorder final : public Painter {
 public:
  enum class Call { move_to, sphere, cube, move_back };
  struct Drawn {
    Call call;
    VECTORD at{};  // move_to
    double size = 0;  // a sphere's radius or a cube's edge
    int slices = 0;
    std::array<float, 4> color{};
  };

  PainterRecorder() : previous_(set_painter(this)) {}
  ~PainterRecorder() override { set_painter(previous_); }
  PainterRecorder(const PainterRecorder&) = delete;
  PainterRecorder& operator=(const PainterRecorder&) = delete;

  void move_to(const VECTORD& at) override { calls.push_back({Call::move_to, at}); }
  void sphere(double radius, int slices, const float (&color)[4]) override {
    calls.push_back({Call::sphere, {}, radius, slices, {color[0], color[1], color[2], color[3]}});
  }
  void cube(double edge, const float (&color)[4]) override {
    calls.push_back({Call::cube, {}, edge, 0, {color[0], color[1], color[2], color[3]}});
  }
  void move_back() override { calls.push_back({Call::move_back}); }

  // Where each object was drawn, in order.
  std::vector<VECTORD> places() const {
    std::vector<VECTORD> at;
    for (const Drawn& d : calls) {
      if (d.call == Call::move_to) at.push_back(d.at);
    }
    return at;
  }

  std::vector<Drawn> calls;

 private:
  Painter* previous_;
};
