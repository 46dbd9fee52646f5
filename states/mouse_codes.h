#pragma once
// The codes of a mouse press as scenes receive them: the window toolkit's
// own values, so that its events pass through unchanged (the window's view
// checks that they agree).
inline constexpr int left_button = 0;
inline constexpr int button_down = 0;
