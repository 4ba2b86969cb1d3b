// The 15 modules and 28 samples, as short generated sounds.
#include "support/mod_writer.h"
#include "support/ogg_writer.h"
#include "testdata.h"

void WriteAudioData(const std::string& dir) {
    const char* modules[15] = {"logo.mo3",   "gameover.mo3", "levelcomplete.mo3", "menu.mo3",   "intro.mo3",
                               "endtro.mo3", "boss.mo3",     "music1.mo3",        "music2.mo3", "music3.mo3",
                               "music4.mo3", "music5.mo3",   "music6.mo3",        "music7.mo3", "music8.mo3"};
    // Each tune its own arpeggio; the file name keeps the game's extension, the player reads the format
    // from the bytes.
    for (int m = 0; m < 15; ++m) {
        std::vector<int> notes;
        for (int row = 0; row < 64; ++row) {
            const int steps[4] = {0, 4, 7, 12};
            notes.push_back(row % 2 ? -1 : (m * 2 + steps[(row / 2) % 4]) % 36);
        }
        TModule tune = TuneModule(notes, 6, modules[m]);
        // The menu, boss and level tunes repeat by jumping back to their start, as game music does; the
        // jingles (logo, game over, level complete) and the intro and ending tunes play once.
        if (m == 3 || m >= 6) PositionJump(tune, 0, 63, 0);
        WriteDataFile(dir, modules[m], WriteMod(tune));
    }
    const char* samples[28] = {"laser.ogg",    "missile.ogg",  "hit.ogg",      "expsmall.ogg", "expmed.ogg",
                               "explarge.ogg", "jewel.ogg",    "penguin.ogg",  "rocket.ogg",   "life.ogg",
                               "ouch.ogg",     "die.ogg",      "mkrocket.ogg", "mklife.ogg",   "weaponc.ogg",
                               "elaser01.ogg", "elaser02.ogg", "elaser03.ogg", "elaser04.ogg", "elaser05.ogg",
                               "elaser06.ogg", "emissile.ogg", "burn.ogg",     "robotservo.ogg", "clamp.ogg",
                               "chopper.ogg",  "browse.ogg",   "select.ogg"};
    for (int s = 0; s < 28; ++s) {
        const bool noisy = (s >= 3 && s <= 5) || s == 22;
        const std::vector<uint8_t> ogg = noisy ? WriteOgg(NoisePcm(0.25 + 0.1 * (s - 3), 0.6f, uint32_t(s + 1)))
                                               : SineOgg(220.0 + 40.0 * s, 0.15, 0.5f);
        WriteDataFile(dir, samples[s], ogg);
    }
}
