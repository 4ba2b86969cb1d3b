// SDL scancodes to Windows virtual-key codes (the settings file stores virtual-key codes).
#pragma once

int VirtualKeyFromScancode(int scancode);
