#pragma once
// Puts the window's views in place of the do-nothing defaults: the world's
// objects, the scenes' projection and the play frame are drawn with OpenGL
// from then on. The game does this once its window exists; so do window tests.
void install_window_views();
