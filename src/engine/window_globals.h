// Globals written by the main window's handlers and read by the menus and the level: the pointer in
// picture pixels, the buttons and the last typed key, and the character picked on the select screen.
#pragma once
#include <cstdint>

inline int32_t CursorX = 0, CursorY = 0;
inline bool Clicked = false, LeftHeld = false, RightHeld = false, KeyPressed = false;
inline char LastKey = 0;
inline int32_t SelectedCharacter = -1;
