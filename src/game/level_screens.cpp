// The in-level screens: level banner, pause, death and continue, game over, high-score name entry.
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "engine/window_globals.h"
#include "game/characters.h"
#include "game/level.h"
#include "game/player.h"
#include "game/scenery.h"

TRect YesBox, NoBox;
int32_t GameOverPhase = 0;
const char GameOverText[] = "GAME OVER DUDE!";

namespace {

constexpr int GameOverLetters = sizeof(GameOverText) - 1;
static_assert(GameOverLetters == 15);

constexpr int GameOverFrames = 300;
// Longest name with its cursor.
constexpr size_t NameLimit = 20;

// Image Image, frame 0, of a sprite set at (X, Y).
void DrawImage(TVSprite* Sprite, int X, int Y, int Image) {
    if (!Sprite) return;
    Sprite->Place(X, Y, 0, Image, 0);
    Sprite->Draw();
}

void HidePointer(TLevel& L) {
    if (L.SetPointer) L.SetPointer(TPointerShape::crNone);
}

bool PointerIn(const TLevel& L, const TRect& Box) { return PointInRect(L.MouseX, L.MouseY, Box); }

// Takes an input action that was just pressed, so no later consumer acts on it again.
bool Take(int Action) {
    if (!InputJustPressed[Action]) return false;
    InputJustPressed[Action] = 0;
    return true;
}

void SetChoiceBoxes() {
    YesBox = Rect(228, 180, 310, 210);
    NoBox = Rect(311, 180, 393, 210);
}

// Back to life with one life less; a continue confirmed by a click brings 1000 drone missiles.
void Continue(TLevel& L, bool DroneBonus) {
    MouseSteerEnabled = true;
    Player.Lives = Player.Lives - 1;
    L.ContinuePrompt = false;
    if (L.Maps) L.Maps->FollowEnabled = true;
    if (L.LevelNo == 7) {
        const int32_t X = MapScrollX > 40 ? MapScrollX + 40 : MapScrollX + 300;
        if (Chip) {
            Chip->X = X;
            Chip->Y = 260;
        }
        if (MainKid) {
            MainKid->X = X;
            MainKid->Y = 260;
        }
    }
    if (Player.Character == 0) Player.Health = StartHealthChip;
    if (Player.Character == 1) Player.Health = StartHealthKid;
    if (DroneBonus) Player.DroneAmmo = Player.DroneAmmo + 1000;
    if (Chip) Chip->DeathSoundArmed = true;
}

void StartGameOver(TLevel& L) {
    PlayMusic(MusicGameOver);
    L.GameOver = true;
    L.GameOverTimer = GameOverFrames;
}

void GiveUp(TLevel& L) {
    PlayMusic(MusicGameOver);
    MouseSteerEnabled = true;
    L.GameOver = true;
    L.GameOverTimer = GameOverFrames;
    L.ContinuePrompt = false;
}

// The active character lies on the ground.
bool OnGround() {
    if (Player.Character == 0) return Chip && Chip->OnGround;
    if (Player.Character == 1) return MainKid && MainKid->OnGround;
    return false;
}

void MoveCharacterLeft(int32_t DX) {
    if (Player.Character == 0 && Chip) Chip->X -= DX;
    if (Player.Character == 1 && MainKid) MainKid->X -= DX;
}

}  // namespace

void TLevel::ScreenText(int X, int Y, const std::string& Text) {
    if (Font && DXDraw) Font->TextOut(*DXDraw, X, Y, Text);
}

void TLevel::DrawMenuPointer() { DrawImage(MenuSprites.get(), MouseX, MouseY, 1); }

void TLevel::DrawLevelBanner() {
    TVSprite* Sprite = Banner.get();
    if (BannerTopY != 180) BannerTopY += 8;
    DrawImage(Sprite, 0, BannerTopY + BannerDrop, 0);
    if (BannerBottomY != 240) BannerBottomY -= 8;
    DrawImage(Sprite, 0, BannerBottomY + BannerDrop, 1);
    const int32_t W = ImageInfo(Sprite, 3).Width;
    const int32_t Target = 320 - (W + 128) / 2 + W;
    if (BannerTopY == 180 && BannerBottomY == 240) {
        if (BannerTitleX < Target) BannerTitleX += 16;
        DrawImage(Sprite, BannerTitleX, BannerDrop + 184, 2);
        DrawImage(Sprite, BannerTitleX - W, BannerDrop + 220, 3);
    }
    if (BannerTitleX >= Target) ++BannerHold;
    if (BannerHold >= 60) BannerDrop += 12;
    if (BannerDrop >= 300) BannerActive = false;
}

void TLevel::Handle_Pause() {
    MouseSteerEnabled = false;
    HidePointer(*this);
    DrawImage(MenuSprites.get(), 0, 0, 2);
    SetChoiceBoxes();
    ScreenText(80, 5, "PAUSED! Press ESC to UNPAUSE!");
    ScreenText(230, 120, "Exit Game ?");
    ScreenText(230, 180, "  Yes    No");
    ScreenText(PauseChoice == 0 ? 228 : 312, 180, ">");
    if (MouseClicked) {
        MouseSteerEnabled = true;
        MouseClicked = false;
        if (PointerIn(*this, YesBox)) ExitLevel = true;
        Paused = false;
        PlaySound(SoundSelect, 0);
    }
    if (Take(2)) {
        PauseChoice = 0;
        PlaySound(SoundBrowse, 0);
    }
    if (Take(3)) {
        PauseChoice = 1;
        PlaySound(SoundBrowse, 0);
    }
    if (Take(5)) {
        if (PauseChoice == 0) ExitLevel = true;
        Paused = false;
        MouseSteerEnabled = true;
        PlaySound(SoundSelect, 0);
    }
    DrawMenuPointer();
    if (!(DXDraw && DXDraw->FullScreen) && !Paused) MouseSteerEnabled = true;
}

void TLevel::Handle_Death() {
    const bool Grounded = OnGround();

    // Level 7: a fall to the track kills, and the body rides off with the train floor.
    if (LevelNo == 7 && Player.PlayerY + Player.PlayerH >= 390 && Grounded) {
        Player.Health = 0;
        if (Maps) Maps->FollowEnabled = false;
        if (Subway) MoveCharacterLeft(Subway->Speed4);
    }

    if (Player.Health <= 0 && Grounded) {
        if (Player.Lives > 0) {
            if (!ContinuePrompt) {
                ContinuePrompt = true;
                ContinueChoice = -1;
            }
        } else if (!GameOver) {
            StartGameOver(*this);
        }
    }

    // Every part of the prompt runs once it has begun, even after an answer earlier in this frame.
    if (ContinuePrompt && !GameOver) {
        MouseSteerEnabled = false;
        HidePointer(*this);
        SetChoiceBoxes();
        ScreenText(200, 120, "Continue Game ?");
        ScreenText(230, 180, "  Yes    No");
        if (ContinueChoice == 0) ScreenText(228, 180, ">");
        if (ContinueChoice == 1) ScreenText(312, 180, ">");
        // A first click on an answer selects it, a second one confirms it.
        if (MouseClicked) {
            MouseClicked = false;
            if (PointerIn(*this, YesBox)) {
                if (ContinueChoice == 0) {
                    Continue(*this, true);
                    PlaySound(SoundSelect, 0);
                }
                ContinueChoice = 0;
                PlaySound(SoundBrowse, 0);
            }
            if (PointerIn(*this, NoBox)) {
                if (ContinueChoice == 1) {
                    GiveUp(*this);
                    PlaySound(SoundSelect, 0);
                }
                ContinueChoice = 1;
                PlaySound(SoundBrowse, 0);
            }
        }
        if (Take(2)) {
            ContinueChoice = 0;
            PlaySound(SoundBrowse, 0);
        }
        if (Take(3)) {
            ContinueChoice = 1;
            PlaySound(SoundBrowse, 0);
        }
        if (InputJustPressed[5]) {
            if (ContinueChoice == 0) {
                Continue(*this, false);
                PlaySound(SoundSelect, 0);
            } else if (ContinueChoice == 1) {
                GiveUp(*this);
                PlaySound(SoundSelect, 0);
            }
            InputJustPressed[5] = 0;
        }
        DrawMenuPointer();
    }

    if (GameOver) {
        for (int j = 0; j < GameOverLetters; ++j) {
            // The phase only grows; it wraps rather than overflow after a very long run.
            const int32_t Index = int32_t(uint32_t(GameOverPhase) + uint32_t(4 * j + 3));
            const int32_t Y = WaveValue(Index, WavePeriod, WaveTable);
            ScreenText(107 + 28 * j, 180 + Y, std::string(1, GameOverText[j]));
        }
        GameOverPhase = int32_t(uint32_t(GameOverPhase) + 4u);
        --GameOverTimer;
        if (GameOverTimer <= 0 && Player.Score <= HiScoreThreshold) ExitLevel = true;
    }
}

void TLevel::Handle_HiScoreEntry() {
    // Mend (docs/fixes.md#name-entry): Return and a click on OK in one frame finish the entry once.
    // Drops the cursor and ends the entry; the frame loop puts the name into the table. Runs once:
    // Enter and a click on OK in the same frame must not cut a typed character off the name.
    auto Finish = [this] {
        if (!EnteringName) return;
        if (!PlayerName.empty()) PlayerName.pop_back();
        ExitLevel = true;
        EnteringName = false;
        PlaySound(SoundSelect, 0);
    };

    HidePointer(*this);
    if (KeyPressed) {
        if (LastKey == 13) {
            Finish();
        } else if (LastKey == 8) {
            if (PlayerName.size() > 1) {
                PlayerName.resize(PlayerName.size() - 2);
                PlayerName += '_';
            }
        } else if (PlayerName.size() < NameLimit) {
            if (!PlayerName.empty()) PlayerName.pop_back();
            PlayerName += LastKey;
            PlayerName += '_';
        }
        KeyPressed = false;
    }
    DrawImage(MenuSprites.get(), 0, 0, 2);
    YesBox = Rect(278, 180, 338, 210);
    ScreenText(30, 5, "Congratulations! You made High Score!");
    ScreenText(150, 80, "Enter Your Name Below.");
    ScreenText(150, 120, PlayerName);
    ScreenText(285, 180, "OK");
    if (MouseClicked) {
        MouseClicked = false;
        if (PointerIn(*this, YesBox)) Finish();
    }
    DrawMenuPointer();
}
