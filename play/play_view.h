#pragma once
// The range around the figures: ground, walls and the scope overlay.
#include "play/scope_outline.h"

// Draws the checkerboard ground and the two walls, then the scope.
void scene();
// Draws the cross-hair and the mask in eye space, over everything else.
void drawscope();
