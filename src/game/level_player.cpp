// The player's part of a level frame: the character, the drone, the camera's vertical follow, the
// character's fire from the muzzle of its pose and the drone's homing missiles.
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "engine/window_globals.h"
#include "game/characters.h"
#include "game/drone.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"

int32_t ShotTimer = 0;

namespace {

// Where a pose's shot leaves the gun, relative to the character's (ScreenX, ScreenY), and its step.
// The X values come in pairs: facing right, facing left.
struct TMuzzle {
    int32_t Pose;
    int32_t XRight, XLeft;
    int32_t Y;
    int32_t DXRight, DXLeft;
    int32_t DY;
};

constexpr TMuzzle ChipMuzzles[] = {
    {1, 36, -66, -68, 20, -20, 0},  {5, 36, -66, -68, 20, -20, 0},    {11, 36, -66, -68, 20, -20, 0},
    {15, 36, -66, -54, 20, -20, 0}, {2, -30, -2, -128, 0, 0, -18},    {4, -30, -2, -128, 0, 0, -18},
    {6, -22, -8, -10, 0, 0, 18},    {7, 28, -64, -100, 20, -20, -10}, {10, 28, -64, -100, 20, -20, -10},
    {8, 28, -60, -28, 20, -20, 10},
};

constexpr TMuzzle MainKidMuzzles[] = {
    {0, 50, -80, -72, 20, -20, 0},    {3, 50, -80, -72, 20, -20, 0},    {5, 50, -80, -72, 20, -20, 0},
    {1, 39, -75, -105, 20, -20, -10}, {4, 39, -75, -105, 20, -20, -10}, {6, 39, -75, -105, 20, -20, -10},
    {7, 32, -64, -38, 20, -20, 10},
};

template <size_t N>
const TMuzzle* FindMuzzle(const TMuzzle (&Table)[N], int32_t Pose) {
    for (const TMuzzle& m : Table)
        if (m.Pose == Pose) return &m;
    return nullptr;
}

constexpr int32_t WeaponDamage[5] = {11, 12, 13, 10, 14};

int32_t DamageOf(int32_t WeaponType) { return WeaponType >= 0 && WeaponType < 5 ? WeaponDamage[WeaponType] : 0; }

constexpr int FireAction = 5;

// One frame of the chosen character and of what hangs on it. SparkShift moves the hurt spark right.
template <class Character>
void ProcessCharacter(TLevel& Level, Character& C, int32_t SparkShift) {
    if (C.Shake % 2 != 0) {
        const int32_t r1 = Random(4);
        const int32_t r2 = Random(3);
        if (Weapon && Weapon->ShotSprite) {
            Weapon->ShotSprite->Place(r2 + C.X + SparkShift - Level.ScrollX, Player.PlayerY - Level.ScrollY - 16 - r1,
                                      0, HurtSparkImage, 0);
            Weapon->ShotSprite->Draw();
        }
    }

    C.Process(Level.ScrollX, Level.ScrollY, Level.Maps->Width, Level.Maps->Height);

    if (Drone) {
        Drone->Facing = C.Facing;
        Drone->X = C.ScreenX;
        Drone->Y = C.ScreenY;
        Drone->CharWidth = C.ImageWidth();
        Drone->CharHeight = C.ImageHeight();
    }

    // The camera speeds up vertically while the feet are near or below the screen's bottom.
    TMaps& maps = *Level.Maps;
    const int32_t sy = C.ScreenY;
    if (sy >= ScreenHeight) {
        if (maps.ScrollStepY != 16) maps.SetSpeeds(maps.BackgroundStep, maps.ScrollStepX, maps.ScrollStepY + 1);
    } else if (sy >= ScreenHeight - 16) {
        maps.SetSpeeds(maps.BackgroundStep, maps.ScrollStepX, 8);
    } else if (maps.ScrollStepY != Level.DefaultScrollSpeedY) {
        maps.SetSpeeds(maps.BackgroundStep, maps.ScrollStepX, maps.ScrollStepY - 1);
    }

    if (Player.DroneAmmo > 0 && Drone) Drone->Process();

    maps.Follow(C.ScreenX, C.ScreenY, C.Facing != 0);
}

}  // namespace

void TLevel::ProcessPlayer() {
    if (!Maps) return;
    if (SelectedCharacter == 0 && Chip)
        ProcessCharacter(*this, *Chip, 0);
    else if (SelectedCharacter == 1 && MainKid)
        ProcessCharacter(*this, *MainKid, 20);
    else
        return;

    const bool fire = InputPressed[FireAction] != 0;
    // The drone's ammunition is spent whether or not the missile pool took the missile.
    if (fire && FrameNo % 14 == 1 && Player.DroneAmmo > 0) {
        FireDroneWeapon();
        Player.DroneAmmo = Player.DroneAmmo - 1;
    }
    if (fire) FirePlayerWeapon(SelectedCharacter, Player.WeaponType);

    SteerBox =
        TSteerBox{Player.PlayerX - MapScrollX - 24, Player.PlayerY - MapScrollY, Player.PlayerW + 48, Player.PlayerH};
}

void TLevel::FirePlayerWeapon(int32_t Character, int32_t WeaponType) {
    const int32_t damage = DamageOf(WeaponType);
    int32_t pose, facing, screenX, screenY, threshold;
    const TMuzzle* muzzle;
    if (Character == 0 && Chip) {
        pose = Chip->Anim;
        facing = Chip->Facing;
        screenX = Chip->ScreenX;
        screenY = Chip->ScreenY;
        muzzle = FindMuzzle(ChipMuzzles, pose);
        threshold = 3;
    } else if (Character == 1 && MainKid) {
        pose = MainKid->Anim;
        facing = MainKid->Facing;
        screenX = MainKid->ScreenX;
        screenY = MainKid->ScreenY;
        muzzle = FindMuzzle(MainKidMuzzles, pose);
        threshold = 2;
    } else {
        return;
    }
    // The count runs on through poses that fire nothing.
    if (ShotTimer >= threshold) {
        if (muzzle && Weapon) {
            const bool left = facing == 1;
            Weapon->AddShot(ScrollX + screenX + (left ? muzzle->XLeft : muzzle->XRight), ScrollY + screenY + muzzle->Y,
                            left ? muzzle->DXLeft : muzzle->DXRight, muzzle->DY, WeaponType, damage);
        }
        ShotTimer = 0;
    }
    ShotTimer = ShotTimer + 1;
}

void TLevel::FireDroneWeapon() {
    if (!Drone || !Weapon) return;
    int32_t shiftX = 0, direction;
    const int32_t shiftY = SelectedCharacter == 0 || SelectedCharacter == 1 ? -112 : 0;
    if (Drone->Facing == 1) {
        if (SelectedCharacter == 0) shiftX = 24;
        if (SelectedCharacter == 1) shiftX = 42;
        direction = 24;
    } else {
        if (SelectedCharacter == 0) shiftX = -8;
        if (SelectedCharacter == 1) shiftX = -26;
        direction = 8;
    }
    Weapon->FireMissile(Drone->X + MapScrollX + shiftX, Drone->Y + Drone->Bob + MapScrollY + shiftY, direction, 30);
}
