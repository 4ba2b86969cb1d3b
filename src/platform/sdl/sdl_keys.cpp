/*
 * Turns SDL keyboard input into two separate things: Windows virtual-key codes that say which key
 * is down, and Windows-1252 bytes that say what was typed. For the typing block the position table
 * decides whether a key belongs there, then the active layout may replace its code; the remaining
 * keys go by position alone. Typed characters arrive by two routes that must not overlap: control
 * characters come from key presses, printable ones from SDL's text input as UTF-8. The functions
 * keep no state of their own; the one outside influence is the keyboard layout SDL reports.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL.h>

#include <cstdint>

namespace {

// The code of a key of the typing block by the character it types, 0 when unknown.
int FromCharacter(SDL_Keycode key) {
    // SDL names letter keys by their lowercase character, while virtual-key codes are the
    // uppercase ones: 'k' gives 65 + 10 = 75.
    if (key >= 'a' && key <= 'z') return 'A' + (key - 'a');
    switch (key) {
        case ';': return 186;   // OEM 1
        case '=': return 187;   // OEM plus
        case ',': return 188;   // OEM comma
        case '-': return 189;   // OEM minus
        case '.': return 190;   // OEM period
        case '/': return 191;   // OEM 2
        case '`': return 192;   // OEM 3
        case '[': return 219;   // OEM 4
        case '\\': return 220;  // OEM 5
        case ']': return 221;   // OEM 6
        case '\'': return 222;  // OEM 7
        default: return 0;
    }
}

// Keys of the typing block by position on a US keyboard.
int TypingKeyByPosition(int sc) {
    // Relies on SDL numbering the letter scancodes in alphabetical order without gaps.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
    switch (sc) {
        case SDL_SCANCODE_SEMICOLON: return 186;
        case SDL_SCANCODE_EQUALS: return 187;
        case SDL_SCANCODE_COMMA: return 188;
        case SDL_SCANCODE_MINUS: return 189;
        case SDL_SCANCODE_PERIOD: return 190;
        case SDL_SCANCODE_SLASH: return 191;
        case SDL_SCANCODE_GRAVE: return 192;
        case SDL_SCANCODE_LEFTBRACKET: return 219;
        case SDL_SCANCODE_BACKSLASH: return 220;
        case SDL_SCANCODE_NONUSHASH: return 220;
        case SDL_SCANCODE_RIGHTBRACKET: return 221;
        case SDL_SCANCODE_APOSTROPHE: return 222;
        case SDL_SCANCODE_NONUSBACKSLASH: return 226;  // OEM 102
        default: return 0;
    }
}

}  // namespace

int VirtualKeyFromScancode(int sc) {
    // The position code serves twice: nonzero admits the key to the layout lookup, and it is the
    // fallback. On a French layout the key at the US Q position types a, so it gives 65, not 81.
    if (const int typing = TypingKeyByPosition(sc)) {
        // A key that types a letter is that letter's key, wherever the layout puts it.
        const int byLayout = FromCharacter(SDL_GetKeyFromScancode(SDL_Scancode(sc)));
        // A character outside the table keeps its position's code: a German ö at the semicolon
        // position still gives 186.
        return byLayout ? byLayout : typing;
    }
    // SDL places 0 after 9, as on the keyboard, so zero cannot join this range and has its own
    // case below. Digits skip the layout lookup, so the 2 key gives '2' even where it types é
    // unshifted.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
    // The codes run on from 112 to 135, but SDL's scancodes break between F12 and F13, hence two
    // ranges.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 112 + (sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_F13 && sc <= SDL_SCANCODE_F24) return 124 + (sc - SDL_SCANCODE_F13);
    // Num Lock has no effect here, as a scancode names the physical key: keypad 5 is 97 + 4 = 101
    // either way.
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return 97 + (sc - SDL_SCANCODE_KP_1);
    switch (sc) {
        case SDL_SCANCODE_0: return '0';
        case SDL_SCANCODE_KP_0: return 96;

        case SDL_SCANCODE_BACKSPACE: return 8;
        case SDL_SCANCODE_TAB: return 9;
        case SDL_SCANCODE_CLEAR: return 12;
        case SDL_SCANCODE_RETURN: return 13;
        case SDL_SCANCODE_RETURN2: return 13;
        // Shares 13 with Return, so PumpEvents keeps its Alt+Return marks by scancode, which still
        // tells the two keys apart.
        case SDL_SCANCODE_KP_ENTER: return 13;
        case SDL_SCANCODE_PAUSE: return 19;
        case SDL_SCANCODE_CAPSLOCK: return 20;
        case SDL_SCANCODE_LANG1: return 21;  // Kana / Hangul
        case SDL_SCANCODE_LANG2: return 25;  // Kanji / Hanja
        case SDL_SCANCODE_ESCAPE: return 27;
        case SDL_SCANCODE_SPACE: return 32;
        case SDL_SCANCODE_PAGEUP: return 33;
        case SDL_SCANCODE_PAGEDOWN: return 34;
        case SDL_SCANCODE_END: return 35;
        case SDL_SCANCODE_HOME: return 36;
        case SDL_SCANCODE_LEFT: return 37;
        case SDL_SCANCODE_UP: return 38;
        case SDL_SCANCODE_RIGHT: return 39;
        case SDL_SCANCODE_DOWN: return 40;
        case SDL_SCANCODE_SELECT: return 41;
        case SDL_SCANCODE_EXECUTE: return 43;
        case SDL_SCANCODE_PRINTSCREEN: return 44;
        case SDL_SCANCODE_INSERT: return 45;
        case SDL_SCANCODE_DELETE: return 46;
        case SDL_SCANCODE_HELP: return 47;
        case SDL_SCANCODE_LGUI: return 91;
        case SDL_SCANCODE_RGUI: return 92;
        case SDL_SCANCODE_APPLICATION: return 93;
        case SDL_SCANCODE_SLEEP: return 95;

        case SDL_SCANCODE_KP_MULTIPLY: return 106;
        case SDL_SCANCODE_KP_PLUS: return 107;
        case SDL_SCANCODE_KP_COMMA: return 108;  // separator
        case SDL_SCANCODE_KP_MINUS: return 109;
        case SDL_SCANCODE_KP_PERIOD: return 110;
        case SDL_SCANCODE_KP_DECIMAL: return 110;
        case SDL_SCANCODE_KP_DIVIDE: return 111;
        case SDL_SCANCODE_NUMLOCKCLEAR: return 144;
        case SDL_SCANCODE_SCROLLLOCK: return 145;

        case SDL_SCANCODE_LSHIFT: return 160;
        case SDL_SCANCODE_RSHIFT: return 161;
        case SDL_SCANCODE_LCTRL: return 162;
        case SDL_SCANCODE_RCTRL: return 163;
        case SDL_SCANCODE_LALT: return 164;
        case SDL_SCANCODE_RALT: return 165;

        case SDL_SCANCODE_AC_BACK: return 166;
        case SDL_SCANCODE_AC_FORWARD: return 167;
        case SDL_SCANCODE_AC_REFRESH: return 168;
        case SDL_SCANCODE_AC_STOP: return 169;
        case SDL_SCANCODE_AC_SEARCH: return 170;
        case SDL_SCANCODE_AC_BOOKMARKS: return 171;
        case SDL_SCANCODE_AC_HOME: return 172;
        case SDL_SCANCODE_AUDIOMUTE: return 173;
        case SDL_SCANCODE_MUTE: return 173;
        case SDL_SCANCODE_VOLUMEDOWN: return 174;
        case SDL_SCANCODE_VOLUMEUP: return 175;
        case SDL_SCANCODE_AUDIONEXT: return 176;
        case SDL_SCANCODE_AUDIOPREV: return 177;
        case SDL_SCANCODE_AUDIOSTOP: return 178;
        case SDL_SCANCODE_AUDIOPLAY: return 179;
        case SDL_SCANCODE_MAIL: return 180;
        case SDL_SCANCODE_MEDIASELECT: return 181;
        case SDL_SCANCODE_COMPUTER: return 182;    // launch application 1
        case SDL_SCANCODE_CALCULATOR: return 183;  // launch application 2

        case SDL_SCANCODE_CRSEL: return 247;
        case SDL_SCANCODE_EXSEL: return 248;
        default: return 0;
    }
}

int ControlCharacter(int keycode, bool ctrl) {
    switch (keycode) {
        case SDLK_ESCAPE: return 27;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return ctrl ? 10 : 13;
        case SDLK_BACKSPACE: return ctrl ? 127 : 8;
        // Ctrl+Tab types nothing. The result is -1 because the caller passes on every value from 0
        // up.
        case SDLK_TAB: return ctrl ? -1 : 9;
        default: break;
    }
    // Without Ctrl, a printable key must give nothing here, or its character would be typed twice,
    // as text input delivers it too.
    if (!ctrl) return -1;
    // Ctrl+C gives 1 + 2 = 3.
    if (keycode >= SDLK_a && keycode <= SDLK_z) return 1 + (keycode - SDLK_a);
    switch (keycode) {
        case SDLK_LEFTBRACKET: return 27;
        case SDLK_BACKSLASH: return 28;
        case SDLK_RIGHTBRACKET: return 29;
        default: return -1;
    }
}

namespace {

// The Western code page's characters at 0x80..0x9F (0 where it has none).
constexpr uint16_t HighControlBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

int Windows1252Byte(uint32_t codePoint) {
    // Unicode and the code page agree in these two ranges, so only 0x80..0x9F needs the table. The
    // control characters U+0080..U+009F themselves are not in it and give -1.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
    // The position in the table is the byte's offset: U+2122 stands at 25, giving 0x80 + 25 =
    // 0x99.
    for (int i = 0; i < 32; ++i)
        if (HighControlBlock[i] != 0 && HighControlBlock[i] == codePoint) return 0x80 + i;
    return -1;
}

}  // namespace

// Text must be a zero-terminated string, not null, as it is read at once.
std::string Windows1252FromUtf8(const char* text) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p++;
        int more = 0;
        // The smallest code point that truly needs this many bytes goes in least, to detect
        // overlong forms.
        uint32_t cp = 0, least = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            more = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            more = 2, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            more = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            continue;  // a stray continuation byte or no UTF-8 lead at all
        }
        bool whole = true;
        for (int i = 0; i < more; ++i) {
            // Tested before the byte is consumed, so a byte that starts the next character is not
            // lost. The terminating zero fails the test as well, which keeps the loop from reading
            // past the end.
            if ((*p & 0xC0) != 0x80) {
                whole = false;  // cut short: what follows starts anew
                break;
            }
            // Each continuation byte adds six bits: E2 82 AC becomes 0x20AC, which ends up as byte
            // 0x80.
            cp = cp << 6 | (*p++ & 0x3F);
        }
        // C0 AF would decode to 0x2F, below 0x80, and is dropped.
        if (!whole || cp < least) continue;  // broken or overlong
        const int byte = Windows1252Byte(cp);
        if (byte >= 0) out += char(byte);
    }
    return out;
}
