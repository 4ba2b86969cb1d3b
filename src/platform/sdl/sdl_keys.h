// SDL scancodes to Windows virtual-key codes (the settings file stores virtual-key codes).
#pragma once

// The virtual-key code of a physical key, 0 for keys without one. Shift, Ctrl and Alt give
// their left/right codes (160..165); the input component derives 16, 17 and 18 from them.
// Letter keys follow the keyboard layout (the key that types K is K); the other keys go by
// position.
int VirtualKeyFromScancode(int scancode);
