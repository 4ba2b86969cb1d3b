// One frame of the running level: the objects in their drawing order, the boss and health bars, the
// level-complete sign and the pointer.
#include <algorithm>
#include <cstdint>
#include <string>

#include "bosses/armoured_car.h"
#include "bosses/bugman.h"
#include "bosses/final_boss.h"
#include "bosses/final_pilot.h"
#include "bosses/frog_machine.h"
#include "bosses/giant.h"
#include "bosses/minotaur.h"
#include "bosses/octopus.h"
#include "bosses/pigface.h"
#include "bosses/snakehead.h"
#include "bosses/tracked_boss.h"
#include "bosses/walking_robot.h"
#include "bosses/wheel_crawler.h"
#include "enemies/centipedes.h"
#include "enemies/enemy_missile.h"
#include "enemies/ground_followers.h"
#include "enemies/gun_platform.h"
#include "enemies/homing_fliers.h"
#include "enemies/jumping_walker.h"
#include "enemies/nests.h"
#include "enemies/patrollers.h"
#include "enemies/sine_fliers.h"
#include "enemies/straight_walkers.h"
#include "enemies/turrets.h"
#include "enemies/vehicles.h"
#include "enemies/wandering_fliers.h"
#include "engine/audio.h"
#include "engine/bitmap_font.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "engine/window_globals.h"
#include "game/bonus.h"
#include "game/explode.h"
#include "game/hostages.h"
#include "game/jewels.h"
#include "game/level.h"
#include "game/panel.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/weapons.h"

namespace {

// One Process call of a level object, with the map's scroll position read at the call.
template <class T>
void Run(T* Object, const char* Name, const TMaps& Maps) {
    // Traced before the null check, so the step is reported even when the object does not exist.
    TraceLevelStep("process", Name);
    if (!Object) return;
    // Chosen at compile time: a type whose Process can be called without arguments gets that call,
    // any other type gets the scroll position. Object types can therefore differ without a change
    // at the call sites.
    if constexpr (requires { Object->Process(); })
        Object->Process();
    else
        Object->Process(Maps.ScrollX, Maps.ScrollY);
}

// Draws the top-left W by H part of pattern 0 of an image, keyed.
void DrawCut(TDXDraw* DXDraw, TVSprite* Sprite, int Image, int X, int Y, int W, int H) {
    if (!DXDraw || !Sprite || W <= 0) return;
    const TPictureCollectionItem* Item = Sprite->Item(Image);
    if (!Item || Item->PatternCount() < 1) return;
    const TRect Pattern = Item->PatternRect(0);
    // The request is cut to the pattern's own size, so a bar wider than its picture never reads
    // pixels of a neighbouring pattern.
    W = std::min(W, Pattern.Width());
    H = std::min(H, Pattern.Height());
    DXDraw->Surface.Draw(X, Y, Bounds(Pattern.Left, Pattern.Top, W, H), Item->Surface(), true);
}

TVSprite* PanelSprite() { return Panel ? Panel->Sprite.get() : nullptr; }

}  // namespace

// Passes the variable's own name as the trace text, so renaming a global changes the trace. Needs
// a non-null Maps, which Process checks before any user of this macro runs.
#define RUN(Object) Run(Object, #Object, *Maps)

// Called before Maps->Draw, so whatever these objects draw is covered by the map.
void TLevel::ProcessScenery() {
    if (LevelNo == 7) RUN(Subway);
    if (LevelNo == 9) RUN(ScrollingSea);
}

// Runs before both the player and the spawn script: these objects are drawn under the character,
// and one that the script starts gets its first Process on the next frame.
void TLevel::ProcessBehindPlayer() {
    switch (LevelNo) {
        case 1:
        case 2: RUN(Hive); break;
        case 3:
            RUN(ApeMan);
            RUN(Boss1);
            break;
        case 4: RUN(Minotaur); break;
        case 5: RUN(Bugman); break;
        case 6: RUN(Boss2); break;
        case 9:
            RUN(SeaCrab);
            RUN(Rhinoman2);
            RUN(GBlob);
            break;
        case 10: RUN(Rhinoman2); break;
        case 11:
            RUN(Fman);
            RUN(Brutus);
            break;
        case 12:
            RUN(BirdBreath);
            RUN(ApeMan);
            RUN(Fman);
            break;
        default: break;
    }
}

// The order of calls is the drawing order, later objects over earlier ones. This still runs when
// the player's health is gone and the script is skipped.
void TLevel::ProcessAfterScript() {
    switch (LevelNo) {
        case 1:
            RUN(Rhinoman);
            RUN(Worm);
            RUN(BatMech);
            RUN(Dfly);
            RUN(Pigface);
            break;
        case 2:
            RUN(Rhinoman);
            RUN(Worm);
            RUN(EyeBall);
            RUN(WheelGunner);
            RUN(Dfly);
            RUN(Snakehead);
            break;
        case 3:
            RUN(Centipede);
            RUN(Ship1);
            RUN(BeeBot);
            RUN(Rhinoman);
            RUN(EyeBall);
            RUN(WheelGunner);
            break;
        case 4:
            RUN(Mini);
            RUN(Minebot);
            RUN(Bgbot);
            RUN(Trans);
            RUN(ApeMan2);
            RUN(RocketMan);
            RUN(EHomingMissile);
            break;
        case 5:
            RUN(Wheelie);
            RUN(Bgbot);
            RUN(Trans);
            RUN(ApeMan2);
            RUN(RocketMan);
            RUN(DroneML);
            RUN(EHomingMissile);
            break;
        case 6:
            RUN(Chaser);
            RUN(Stinger);
            RUN(Facebot);
            RUN(Cent2);
            RUN(Wheelie);
            RUN(Hman);
            RUN(Frogman);
            break;
        case 7:
            RUN(Rhinoman2);
            RUN(HornetMech);
            RUN(CrabMech);
            RUN(Blobpod);
            RUN(BigRocket);
            RUN(Speeder);
            RUN(Gbotcarrier);
            RUN(WCrawler);
            RUN(EHomingMissile);
            break;
        case 8:
            RUN(Rhinoman);
            RUN(Rhinoman2);
            RUN(Ship1);
            RUN(Apache);
            RUN(TriMech);
            RUN(Buggy);
            RUN(BossTracks);
            RUN(EHomingMissile);
            break;
        case 9:
            RUN(DroneML);
            RUN(BigRocket);
            RUN(Chaser);
            RUN(FlyFish);
            RUN(Octo);
            RUN(EHomingMissile);
            break;
        case 10:
            RUN(Minion);
            RUN(Naubot);
            RUN(CFlyMech);
            RUN(BossAPC);
            RUN(HornetMech);
            RUN(EHomingMissile);
            break;
        case 11:
            RUN(Minion);
            RUN(BigMech);
            RUN(Speeder);
            RUN(BigFaceBot);
            RUN(HornetMech);
            RUN(EHomingMissile);
            break;
        case 12:
            RUN(Gunpod);
            RUN(Zenbot);
            RUN(Fplane);
            RUN(Cent2);
            RUN(DroneML);
            RUN(Blobpod);
            RUN(BigRocket);
            RUN(FBpilot);
            RUN(Laserbeak);
            RUN(EHomingMissile);
            break;
        default: break;
    }
}

#undef RUN

void TLevel::Process() {
    // Mend (docs/fixes.md#range-checks): with no level loaded the frame returns to the front end.
    // Nothing loaded (a level number outside the table): back to the front end.
    if (!Maps) {
        ExitLevel = true;
        return;
    }
    // Frame-start copy. The character is processed and its shots are placed with these values,
    // while Run reads the map's live position, which the camera follow in ProcessPlayer may have
    // moved since.
    ScrollX = Maps->ScrollX;
    ScrollY = Maps->ScrollY;

    if ((GameOver && GameOverTimer == 0) || GameFinished) {
        if (Player.Score > HiScoreThreshold && !EnteringName) {
            // Raising the threshold to the score makes the strict comparison above fail from now
            // on, so the same score cannot open the name entry a second time.
            HiScoreThreshold = Player.Score;
            EnteringName = true;
            // Drops a key left over from play, so that it is not taken for the first typed letter.
            KeyPressed = false;
            LastKey = 0;
        }
    }
    // Tested before LevelDone: after the last level both can be set, and ExitLevel has to wait
    // until the name entry is over.
    if (EnteringName) {
        TraceLevelStep("Handle_HiScoreEntry");
        Handle_HiScoreEntry();
        return;
    }
    if (LevelDone) ExitLevel = true;
    // A pause is ignored during the continue prompt and game over, because those need the full
    // frame down to Handle_Death. While paused, FrameNo stands still.
    if (Paused && !ContinuePrompt && !GameOver) {
        TraceLevelStep("Handle_Pause");
        Handle_Pause();
        return;
    }

    ProcessScenery();
    TraceLevelStep("Maps.Draw");
    Maps->Draw();
    Run(Penguin, "Penguin", *Maps);
    ProcessBehindPlayer();
    TraceLevelStep("ProcessPlayer");
    ProcessPlayer();
    // Checked after ProcessPlayer, so health lost there stops the spawning in the same frame.
    if (Player.Health > 0) {
        TraceLevelStep("RunSpawnScript");
        RunSpawnScript();
    }
    // Counted after the player and the script, so both see the same number within a frame; the
    // drone's fire, for example, tests FrameNo % 14 == 1. The count runs on while the player is
    // dead.
    ++FrameNo;
    ProcessAfterScript();

    Run(DropBot, "DropBot", *Maps);
    Run(Bonus, "Bonus", *Maps);
    TraceLevelStep("Weapon.ProcessShots");
    Weapon->ProcessShots(Maps->ScrollX, Maps->ScrollY);
    TraceLevelStep("Weapon.ProcessEnemyShots");
    Weapon->ProcessEnemyShots(Maps->ScrollX, Maps->ScrollY);
    Run(Explode, "Explode", *Maps);
    TraceLevelStep("Weapon.ProcessMissiles");
    Weapon->ProcessMissiles(Maps->ScrollX, Maps->ScrollY);
    Run(Jewel, "Jewel", *Maps);
    TraceLevelStep("Panel.Draw");
    Panel->Draw();

    const int32_t BossHealth = GetBossHealth();
    if (BossHealth != -1) DrawBossBar(BossHealth);
    // Zero means an active boss is beaten, -1 that none is active. The short circuit moves the
    // sign one step per frame, and only at zero.
    if (BossHealth == 0 && DrawLevelComplete()) {
        LevelComplete = true;
        if (LevelNo == 12) {
            GameFinished = true;
            LevelDone = true;
        }
    }
    DrawHealthBar();
    if (BannerActive) {
        TraceLevelStep("DrawLevelBanner");
        DrawLevelBanner();
    }
    TraceLevelStep("Handle_Death");
    Handle_Death();
    DrawPointer();
}

void TLevel::DrawBossBar(int32_t Health) {
    TraceLevelStep("BossBar");
    if (DXDraw && Panel && Panel->Font)
        Panel->Font->TextOut(*DXDraw, 240, 80, "BOSS HEALTH:  " + std::to_string(Health));
    // BossMaxHealth is -1 or above 100 here: while -1 the width is negative and no bar shows.
    const int64_t Width = (int64_t(Health) * 100 / BossMaxHealth) * 400 / 100;
    // Whole per cents are computed first, so the bar changes in steps of 4 pixels: health 100 of
    // 250 gives 40 per cent and 160 pixels. Below 1 per cent nothing is drawn.
    if (Width > 0) DrawCut(DXDraw, PanelSprite(), 10, 120, 448, int(std::min<int64_t>(Width, 400)), 16);
}

void TLevel::DrawHealthBar() {
    // Health above 3000 is cut off, so a character starting at 3500 shows a full bar for the first
    // 500 points lost. At 1500 the bar is 100 pixels wide; below 30 it vanishes although the
    // player still lives.
    const int64_t Health = std::min(Player.Health, DefaultStartHealthChip);
    const int64_t Width = (Health * 100 / DefaultStartHealthChip) * 200 / 100;
    if (Width > 0) DrawCut(DXDraw, PanelSprite(), 11, 12, 64, int(Width), 8);
}

void TLevel::DrawPointer() {
    if (MouseSteerEnabled && MouseSteerActive) {
        if (MenuSprites) {
            MenuSprites->Place(MouseX, MouseY, 0, 1, 0);
            MenuSprites->Draw();
        }
        if (SetPointer) SetPointer(TPointerShape::crNone);
        // Once running, the counter goes 1 to 5: four frames with the crosshair, then one without.
        // The increment below also follows the reset, so the cycle restarts at 1.
        if (CrosshairBlink >= 5) {
            CrosshairBlink = 0;
        } else if (TVSprite* Sprite = PanelSprite()) {
            Sprite->Place(MouseX - 16, MouseY - 16, 0, 12, 0);
            Sprite->Draw();
        }
        ++CrosshairBlink;
    } else if (Player.Health > 0 && !(DXDraw && DXDraw->FullScreen)) {
        // With a dead player or a full-screen display the pointer shape is left as it was last
        // set.
        if (SetPointer) SetPointer(TPointerShape::crDefault);
    }
}

// More than a getter: it also fixes BossMaxHealth, which DrawBossBar divides by, and marks a
// finished first form, so it has to run before the bar is drawn.
int32_t TLevel::GetBossHealth() {
    // The report the bar reads on each level; the walking robot of level 3 keeps its own in its object.
    static const TBossReport* const Reports[13] = {
        nullptr,         &boss1a::Report, &boss1b::Report, nullptr,        &boss2a::Report,
        &boss2b::Report, &boss2::Report,  &boss3::Report,  &boss4::Report, &boss5::Report,
        &boss6::Report,  &boss7::Report,  &boss8::Report,
    };
    if (!ValidLevel(LevelNo)) return -1;
    // Level 3 has a null table entry, which is never dereferenced because only the chosen branch
    // is evaluated. A missing Boss1 counts as inactive.
    TBossReport Report =
        LevelNo == 3 ? TBossReport{Boss1 && Boss1->Active, Boss1 ? Boss1->HitPoints : 1} : *Reports[LevelNo];
    if (!Report.BossActive) return -1;
    int32_t N = Report.BossHealth;
    // The first forms of levels 6 and 12 report through their object until the second form takes over.
    if (LevelNo == 6 || LevelNo == 12) {
        if (LevelNo == 6 ? !Boss2 : !BirdBreath) return -1;
        const bool FormActive = LevelNo == 6 ? Boss2->Active : BirdBreath->Active;
        // A reference, so the marker written below lands in the boss object itself.
        int32_t& HitPoints = LevelNo == 6 ? Boss2->HitPoints : BirdBreath->HitPoints;
        if (FormActive && HitPoints > 0) N = HitPoints;
        // Runs once per first form, since -1000 marks it as handled. Clearing BossMaxHealth lets
        // the second form set its own 100 per cent: after a first form with 900, a second
        // reporting 600 starts with a full bar.
        if (!FormActive && HitPoints <= 0 && HitPoints != -1000) {
            BossMaxHealth = -1;
            HitPoints = -1000;
        }
    }
    // Damage past zero must not leave a negative value, as -1 would read as no active boss and the
    // level would not complete.
    if (N <= 0) N = 0;
    // Latched at the first value above 100 and kept after that; a boss first seen at 100 or less
    // gets the text but no bar.
    if (BossMaxHealth == -1 && N > 100) BossMaxHealth = N;
    return N;
}

bool TLevel::DrawLevelComplete() {
    TraceLevelStep("DrawLevelComplete");
    if (TVSprite* Sprite = PanelSprite()) {
        Sprite->Place(CompleteX, 200, 0, 9, 0);
        Sprite->Draw();
    }
    // Relies on exact steps: from 640 by 8 the sign stands at 512 for one frame, so the music
    // starts once. A start or step that misses 512 would leave it silent.
    if (CompleteX == 512) PlayMusic(MusicLevelComplete);
    // From 640 the sign slides to 192, waits there while CompleteHold runs from 200 to -1 (201
    // frames), then slides on to the left.
    if (CompleteX >= 200 || CompleteHold < 0)
        CompleteX -= 8;
    else
        --CompleteHold;
    // Reached at -320. Position and hold are put back here because the level reset does not touch
    // them, and the next level's sign starts from these values.
    if (CompleteX < -319) {
        CompleteX = 640;
        CompleteHold = 200;
        return true;
    }
    return false;
}
