#pragma once
// What a scene asks of the window it is shown in. The window's view installs
// its own; a run without a window keeps the default, which does nothing.
class Scene_Window {
 public:
  virtual ~Scene_Window() = default;
  // Viewport and projection for a window of w by h pixels.
  virtual void fit_projection(int /*w*/, int /*h*/) {}
};

// Installs a window (not owned) and returns the previous one; null installs
// the default.
Scene_Window* set_scene_window(Scene_Window* window);
Scene_Window& scene_window();
