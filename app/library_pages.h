#pragma once
// The library's pages in the game: registered beside the game's scenes, and
// the keys the window gives them.

// Registers the pages under their library_state keys.
void register_library_pages();

// A key with no character (the arrows) for the current page, if it is one.
void library_special_key(int key);

namespace replay {
struct Replay;
}

// V on the results of a course played (`played`, as recorded) or of a
// replay watched opens its review; false for any other key or scene.
bool open_review(unsigned char key, const replay::Replay& played);
