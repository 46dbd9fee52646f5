#pragma once
// One implementation of an interface installed at a time, with a fallback
// that stands in while none is: how the core reaches a window, a sound device
// or a terminal without linking them. Constant-initialised, so that another
// file's start-up code may install into it.
template <class Interface>
class Seam {
 public:
  constexpr explicit Seam(Interface& fallback) : fallback_(&fallback), current_(&fallback) {}

  // Installs `next` (not owned) and returns the one it replaces, null for the
  // fallback; null puts the fallback back.
  Interface* install(Interface* next) {
    Interface* const previous = current_ == fallback_ ? nullptr : current_;
    current_ = next != nullptr ? next : fallback_;
    return previous;
  }
  Interface& get() const { return *current_; }

 private:
  Interface* fallback_;
  Interface* current_;
};
