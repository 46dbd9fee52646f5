#include "world/painter.h"

namespace {

Painter nothing_drawn;
Painter* current = &nothing_drawn;

}  // namespace

Painter* set_painter(Painter* painter) {
  Painter* const previous = current == &nothing_drawn ? nullptr : current;
  current = painter != nullptr ? painter : &nothing_drawn;
  return previous;
}

Painter& painter() { return *current; }
