// SDL scancodes to Windows virtual-key codes (the settings file stores virtual-key codes).
#pragma once
#include <string>

// The virtual-key code of a physical key, 0 for keys without one. Shift, Ctrl and Alt give
// their left/right codes (160..165); the input component derives 16, 17 and 18 from them.
// Letter keys follow the keyboard layout (the key that types K is K); the other keys go by
// position.
int VirtualKeyFromScancode(int scancode);

// The control character a key types with Ctrl held or not (Alt not held), -1 for none: Esc 27, Return 13
// (10 with Ctrl), Backspace 8 (127 with Ctrl), Tab 9, and with Ctrl the letters 1 to 26 and [ \ ] 27 to 29.
// Printable characters come from SDL's text input instead.
int ControlCharacter(int keycode, bool ctrl);

// Typed text (UTF-8, as SDL's text input gives it) as the game's characters: the bytes of the Windows Western
// code page (Windows-1252), in which the high-score file holds the names. Characters the code page lacks,
// and broken UTF-8, are left out.
std::string Windows1252FromUtf8(const char* text);
