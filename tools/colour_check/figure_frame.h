#pragma once
// One figure drawn as the play scene draws it, alone in front of the eye,
// and the colour it shows on the frame. Needs a current GL context with the
// game's fixed state and a 600x600 viewport.
#include <vector>

#include "play/figure_look.h"
#include "tools/colour_check/colour_difference.h"

inline constexpr int kFrameSide = 600;

// RGB bytes, bottom row first, of a frame with one person that has `hits`
// left (1 to 3) straight ahead on the white sky.
std::vector<unsigned char> figure_frame(int hits, const Figure_Look& look);

// The mean colour of the pixels that are not the sky's white.
colour::Rgb figure_colour_in(const std::vector<unsigned char>& frame);
