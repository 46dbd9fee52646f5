#pragma once
// How figures show their hits left, as the player has set it: the classic
// red, blue and green, a palette that stays apart for every colour-vision
// deficiency, and marks that tell the count without colour. Drawing only:
// nothing here reaches the simulation.
#include "states/settings.h"

class buttai;
class Sniper_Field;

struct Figure_Look {
  Palette palette = Palette::classic;
  bool hits_cue = false;
  bool classic() const { return palette == Palette::classic && !hits_cue; }
};

// The look in force: the run's settings.
Figure_Look current_figure_look();

// Hits a person has left as its colour tells them, 1 to 3, or 0 where its
// colour tells nothing (dead, overfull, or not a person).
int hits_left(const buttai& object);

// The diffuse colour of a person with `hits` left, 1 to 3, in a palette.
const float (&figure_colour(Palette palette, int hits))[4];

// Draws the object's colour and shape where the matrix stands, as its own
// draw2 does, in the look given: a person with hits left takes the look's
// colour and, with the cue on, one dark band round it per hit left.
void draw_figure_body(buttai& object, const Figure_Look& look);

// Draws the field's objects as draw_buttai does, in the look given.
void paint_figures(const Sniper_Field& field, const Figure_Look& look);
