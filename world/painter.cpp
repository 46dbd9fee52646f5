/*
 * Holds the installed painter in a seam whose default is a painter that draws nothing.
 */
#include "world/painter.h"

#include "platform/seam.h"

namespace {

Painter nothing_drawn;
Seam<Painter> painters(nothing_drawn);

}  // namespace

Painter* set_painter(Painter* painter) { return painters.install(painter); }

Painter& painter() { return painters.get(); }
