#pragma once
// The texts of the play frame drawn in the window.
#include "play/hud_values.h"

class Gamesystem;

// Draws the running display, or the results once the course is over.
void draw_hud(Gamesystem* sys, const HudValues& values);
