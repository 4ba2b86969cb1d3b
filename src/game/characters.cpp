#include "game/characters.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio.h"
#include "engine/collision_map.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"

using namespace CharacterInput;

namespace {

// What both characters share. Each works on the character's own fields; the order of the steps
// stays in each Process.

template <class C>
int32_t Image0Width(const C& c) {
    return ImageInfo(c.Sprite.get(), 0).Width;
}

template <class C>
int32_t Image0Height(const C& c) {
    return ImageInfo(c.Sprite.get(), 0).Height;
}

template <class C>
void SetPose(C& c, int32_t Pose, int32_t Facing) {
    if (c.Anim == Pose && c.Facing == Facing) return;
    c.Anim = Pose;
    c.Facing = uint8_t(Facing);
    c.FrameTimer = 0;
    c.Frame = 0;
}

// One step of the current pose's animation. A looping pose wraps to frame 0; a pose played once
// holds its last frame. True when the pose ran past its last frame in this step.
template <class C>
bool AdvancePose(C& c, bool Loop) {
    const TImageInfo pose = ImageInfo(c.Sprite.get(), c.Anim);
    c.FrameTimer += 1;
    if (c.FrameTimer < pose.FrameDelay) return false;
    c.FrameTimer = 0;
    c.Frame += 1;
    if (c.Frame < pose.NumFrames) return false;
    c.Frame = Loop ? 0 : pose.NumFrames - 1;
    return true;
}

// Places the body with its image's bottom edge 8 px below the feet at FeetY (map pixels).
template <class C>
void PlaceBody(C& c, int32_t ScrollX, int32_t ScrollY, int32_t FeetY, int32_t ox, int32_t oy) {
    if (!c.Sprite) return;
    c.Sprite->Place(c.X - ScrollX + ox, FeetY - Image0Height(c) - ScrollY + 8 + oy, c.Facing ? 2 : 0, c.Anim,
                    c.Frame);
}

template <class C>
void DrawBody(C& c) {
    if (c.Sprite) c.Sprite->Draw();
}

// The fall of a jump or off an edge: 1 px a frame faster every 4 frames, up to 8.
template <class C>
void FallStep(C& c) {
    if (c.JumpTicks % 4 == 1) c.VSpeed = std::min(c.VSpeed + 1, 8);
    c.JumpOffset += c.VSpeed;
}

template <class C>
void RiseSpeed(C& c) {
    if (c.JumpTicks % 4 == 1) c.VSpeed = std::max(c.VSpeed - 1, 1);
    c.JumpOffset -= c.VSpeed;
}

// The diagonal of a slope box: kind 3 falls to the right, every other kind rises to the right.
struct TSlopeLine {
    int64_t AX, AY, BX, BY;
    explicit TSlopeLine(const TCollisionBox& B) {
        const int64_t x0 = B.X, y0 = B.Y, x1 = int64_t(B.X) + B.W, y1 = int64_t(B.Y) + B.H;
        if (B.Kind == 3) {
            AX = x0, AY = y0, BX = x1, BY = y1;
        } else {
            AX = x0, AY = y1, BX = x1, BY = y0;
        }
    }
    bool Below(int64_t PX, int64_t PY) const { return LineSide(PX, PY, AX, AY, BX, BY) < 0; }
};

// The walks onto a slope's surface never need more steps than the box is high plus the 16 px the
// landing looks ahead.
int64_t SlopeStepLimit(const TCollisionBox& B) { return std::max<int64_t>(0, B.H) + 17; }

template <class C>
void Land(C& c, const TCollisionBox& B) {
    c.Y = B.Y;
    c.OnGround = true;
    c.JumpOffset = 0;
}

// Solid box: pushed out of its side when the feet are within 7 px of it, else an airborne fall
// lands on its top when the feet are within 8 px of it.
template <class C>
void SolidContact(C& c, const TCollisionBox& B, int32_t FX, int32_t FY) {
    if (std::llabs(int64_t(B.X) - FX) <= 7)
        c.X -= 8;
    else if (std::llabs(int64_t(B.X) + B.W - FX) <= 7)
        c.X += 8;
    else if (!c.OnGround && c.Falling && std::llabs(int64_t(B.Y) - FY) < 8)
        Land(c, B);
}

// Feet below a slope's surface (result 3 or 4): on the ground they climb onto it; in the air the
// slope's high end is caught without landing (the next frame lands).
template <class C>
void BelowSlope(C& c, const TCollisionBox& B, int32_t FX, int32_t FY) {
    const TSlopeLine line(B);
    if (c.OnGround) {
        c.JumpOffset = 0;
        for (int64_t n = SlopeStepLimit(B); n > 0 && line.Below(FX, int64_t(c.Y) + c.JumpOffset - 1); --n) c.Y -= 1;
        return;
    }
    const bool highRight = B.Kind == 4 && FX >= int64_t(B.X) + B.W - 16 && FY <= int64_t(B.Y) + 16;
    const bool highLeft = B.Kind == 3 && FX <= int64_t(B.X) + 16 && FY <= int64_t(B.Y) + 16;
    if (highRight || highLeft) {
        c.Y = B.Y;
        c.JumpOffset = 0;
        c.VSpeed = 0;
    }
}

// Feet in a slope box above its surface (result 5): when the surface is at most 16 px below, land
// and put the feet just under it. True when it landed.
template <class C>
bool AboveSlope(C& c, const TCollisionBox& B, int32_t FX, int32_t FY) {
    const TSlopeLine line(B);
    bool near = false;
    for (int k = 0; k <= 16 && !near; ++k) near = line.Below(FX, int64_t(FY) + k);
    if (!near) return false;
    Land(c, B);
    const int64_t limit = SlopeStepLimit(B);
    for (int64_t y = int64_t(B.Y) + 1; y <= int64_t(B.Y) + limit; ++y)
        if (line.Below(FX, y)) {
            c.Y = int32_t(y);
            break;
        }
    return true;
}

template <class C>
void WalkedOffEdge(C& c) {
    c.OnGround = false;
    c.Falling = true;
    c.VSpeed = 0;
    c.JumpOffset = 0;
    c.JumpTicks = 0;
}

// The box that decided the last collision test.
const TCollisionBox& DecidingBox() {
    static const TCollisionBox none{0, 0, 0, 0, 0};
    if (CollisionIndex < 0 || CollisionIndex >= CollisionMapSize) return none;
    return CollisionMap[CollisionIndex];
}

// Walk 2 px a frame (right only while the player may advance), then keep the centre 32 px inside
// the map's left end, the scroll lock and the map's right end.
template <class C>
void WalkAndBound(C& c, bool CanWalk, int32_t W, int32_t RightLimit) {
    if (CanWalk) {
        if (InputPressed[Left]) c.X -= 2;
        if (InputPressed[Right] && Player.CanAdvance) c.X += 2;
    }
    // Mend (docs/fixes.md#wide-sums): in 64 bits, as the right end comes from the map file's width.
    const int64_t centre = int64_t(c.X) + W / 2;
    if (centre <= 32 || (ScrollLocked && centre <= int64_t(ScrollLockX) + 32)) c.X += 2;
    if (centre >= int64_t(RightLimit) - 32) c.X -= 2;
}

template <class C>
void PublishHitBox(const C& c, int32_t InsetRight, int32_t InsetLeft, int32_t Narrow) {
    const int32_t pw = Image0Width(c), ph = Image0Height(c);
    Player.PlayerW = pw - Narrow;
    Player.PlayerH = ph - 32;
    Player.PlayerX = c.X + (c.Facing ? InsetLeft : InsetRight);
    Player.PlayerY = c.Y + c.JumpOffset - ph + 24;
}

template <class C>
void ResetCommon(C& c) {
    c.OnGround = false;
    c.Falling = true;
    c.JumpOffset = 0;
    c.X = 0;
    c.Y = 930;
    c.Dying = false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chip

TChip::TChip(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TChip::~TChip() { FreeSprites(); }

void TChip::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "chip.spr");
    ResetCommon(*this);
    Hurting = false;
    Dead = false;
    SetAnim(0, 0);
    JumpTicks = 0;
    FrameTimer = 0;
    Shake = 0;
    HurtCooldown = 0;
    DeathSoundArmed = true;
}

void TChip::SetAnim(int32_t Pose, int32_t Facing) { SetPose(*this, Pose, Facing); }

void TChip::FreeSprites() { Sprite.reset(); }

int32_t TChip::ImageWidth() const { return Image0Width(*this); }
int32_t TChip::ImageHeight() const { return Image0Height(*this); }

void TChip::Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t /*MapHeight*/) {
    const bool up = InputPressed[Up], down = InputPressed[Down], left = InputPressed[Left],
               right = InputPressed[Right], fire = InputPressed[Fire];

    // Jump start.
    if (InputJustPressed[Jump] && OnGround && !Dead && !Dying) {
        OnGround = false;
        Falling = false;
        VSpeed = 8;
        JumpTicks = 0;
        InputJustPressed[Jump] = 0;
    }

    // Every hit shakes; the hurt sound and pose come at most once in 60 frames, on the ground.
    if (Player.Hurt && !Dead && !Dying) {
        Player.Hurt = false;
        Shake = 8;
        if (HurtCooldown <= 0) HurtCooldown = 60;
        if (OnGround && HurtCooldown == 60) {
            PlaySound(SoundOuch, 0);
            Hurting = true;
            SetAnim(12, Facing);
        }
    }
    HurtCooldown -= 1;

    int32_t ox = 0, oy = 0;
    if (Shake > 0 && !Dead && !Dying) {
        ox = Random(5);
        oy = Random(5);
        Shake -= 1;
    }

    // Health out: the death starts once the character is on the ground.
    if (Player.Health <= 0 && OnGround) {
        if (!Dying) {
            Dying = true;
            SetAnim(12, Facing);
        }
        Hurting = false;
        Player.Hurt = false;
        Shake = 0;
    }
    if (Player.Health > 0) {
        Dead = false;
        Dying = false;
    }

    const int32_t back = Facing ? -1 : 1;
    if (OnGround) {
        if (Hurting) {
            X -= back;
            if (AdvancePose(*this, false)) Hurting = false;
        } else if (Dying) {
            if (!Dead) X -= back;
            if (AdvancePose(*this, false)) {
                if (Anim == 12) {
                    Anim = 13;
                    Frame = 0;
                    if (DeathSoundArmed) {
                        PlaySound(SoundDie, 0);
                        DeathSoundArmed = false;
                    }
                } else if (Anim == 13) {
                    Dead = true;
                    Hurting = false;
                }
            }
        } else if (right) {
            SetAnim(fire ? (up ? 10 : 11) : 9, 0);
        } else if (left) {
            SetAnim(fire ? (up ? 10 : 11) : 9, 1);
        } else if (down) {
            SetAnim(fire ? 15 : 14, Facing);
        } else {
            SetAnim(fire ? (up ? 2 : 1) : 0, Facing);
        }
        PlaceBody(*this, ScrollX, ScrollY, Y, ox, oy);
        switch (Anim) {
            case 0: case 1: case 2: case 9: case 10: case 11: case 14: case 15:
                AdvancePose(*this, true);
                break;
            default:
                break;
        }
    } else {
        int32_t pose;
        int32_t facing = Facing;
        if (fire && up && right) pose = 7, facing = 0;
        else if (fire && up && left) pose = 7, facing = 1;
        else if (fire && down && right) pose = 8, facing = 0;
        else if (fire && down && left) pose = 8, facing = 1;
        else if (fire && right) pose = 5, facing = 0;
        else if (fire && left) pose = 5, facing = 1;
        else if (fire && up) pose = 4;
        else if (fire && down) pose = 6;
        else {
            // Turning without fire keeps the pose running.
            if (left) Facing = 1;
            if (right) Facing = 0;
            facing = Facing;
            pose = fire ? 5 : 3;
        }
        SetAnim(pose, facing);
        PlaceBody(*this, ScrollX, ScrollY, Y + JumpOffset, ox, oy);
        AdvancePose(*this, Anim != 3);

        if (!Falling) {
            RiseSpeed(*this);
            if (JumpOffset < -129) {
                Falling = true;
                JumpTicks = 0;
            }
        }
        if (Falling) FallStep(*this);
        JumpTicks += 1;
    }

    // Feet against the collision map.
    const int32_t W = Image0Width(*this);
    ScreenX = X + W / 2 - ScrollX;
    ScreenY = Y + JumpOffset - ScrollY;
    const int32_t FX = X + W / 2, FY = Y + JumpOffset;
    const int32_t R = TestCollision(FX, FY);
    const TCollisionBox B = DecidingBox();
    if (R == 0 && OnGround) WalkedOffEdge(*this);
    if (R == 1) SolidContact(*this, B, FX, FY);
    if (Falling) {
        if (R == 2) Land(*this, B);
        if (R == 3 || R == 4) BelowSlope(*this, B, FX, FY);
        if (R == 5) AboveSlope(*this, B, FX, FY);
    }

    DrawBody(*this);
    WalkAndBound(*this, !Dead && !Dying, W, RightLimit);
    PublishHitBox(*this, 32, 48, 80);
}

// ---------------------------------------------------------------------------------------------
// MainKid

TMainKid::TMainKid(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TMainKid::~TMainKid() { FreeSprites(); }

void TMainKid::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "mk3000.spr");
    ResetCommon(*this);
    Hover = false;
    HoverTicks = 0;
    SetAnim(8, 0);
    JumpTicks = 0;
    FrameTimer = 0;
    Shake = 0;
    DeathTicks = 0;
    SlopeLanding = false;
}

void TMainKid::SetAnim(int32_t Pose, int32_t Facing) { SetPose(*this, Pose, Facing); }

void TMainKid::FreeSprites() { Sprite.reset(); }

int32_t TMainKid::ImageWidth() const { return Image0Width(*this); }
int32_t TMainKid::ImageHeight() const { return Image0Height(*this); }

void TMainKid::Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t /*MapHeight*/) {
    const bool up = InputPressed[Up], down = InputPressed[Down], left = InputPressed[Left],
               right = InputPressed[Right], fire = InputPressed[Fire];

    if (InputJustPressed[Jump] && OnGround && !Dying) {
        OnGround = false;
        Falling = false;
        VSpeed = 8;
        JumpTicks = 0;
        InputJustPressed[Jump] = 0;
    }

    // Hits only shake the kid.
    if (Player.Hurt && !Dying) {
        Player.Hurt = false;
        Shake = 8;
    }

    int32_t ox = 0, oy = 0;
    if (Shake > 0 && !Dying) {
        ox = Random(5);
        oy = Random(5);
        Shake -= 1;
    }

    // Health out: dying in the air too; on the ground a medium burst, then a small burning one
    // every 24 frames, around where the kid stood last frame.
    if (Player.Health <= 0) {
        Dying = true;
        Hover = false;
        HoverTicks = 0;
        Player.Hurt = false;
        Shake = 0;
        if (OnGround) {
            SetAnim(8, Facing);
            if (DeathTicks == 0 && Explode) Explode->Burst(ScrollX + ScreenX - 55, ScrollY + ScreenY - 110, 1);
            DeathTicks += 1;
            if (DeathTicks % 24 == 1) {
                int32_t a = Random(24);
                if (Random(2) == 1) a = -a;
                const int32_t h = Random(64);
                if (Explode) {
                    Explode->Burning = true;
                    Explode->Burst(ScrollX + ScreenX + a - 55, ScrollY + ScreenY - h - 64, 0);
                }
            }
        }
    }
    if (Player.Health > 0) {
        DeathTicks = 0;
        Dying = false;
    }

    // Jump pressed again during the rise toggles the hover.
    if (InputJustPressed[Jump] && !OnGround && !Falling) {
        if (Hover) {
            Hover = false;
            HoverTicks = 0;
        } else {
            Hover = true;
        }
        InputJustPressed[Jump] = 0;
    }

    // The hover flame, drawn behind the body.
    if (Hover) {
        if (Sprite) {
            Sprite->Place(X - ScrollX + ox, Y + JumpOffset - ImageHeight() - ScrollY + 8 + oy, Facing ? 2 : 0, 10,
                          HoverFrame);
            Sprite->Draw();
        }
        const TImageInfo hover = ImageInfo(Sprite.get(), 10);
        HoverTimer += 1;
        if (HoverTimer >= hover.FrameDelay) {
            HoverTimer = 0;
            HoverFrame += 1;
            if (HoverFrame >= hover.NumFrames) HoverFrame = 0;
        }
    } else {
        HoverFrame = 0;
        HoverTimer = 0;
    }

    if (OnGround) {
        if (!Dying) {
            if (right)
                SetAnim(fire ? (up ? 4 : 3) : 2, 0);
            else if (left)
                SetAnim(fire ? (up ? 4 : 3) : 2, 1);
            else
                SetAnim(fire ? (up ? 1 : 0) : 8, Facing);
        }
        PlaceBody(*this, ScrollX, ScrollY, Y, ox, oy);
        if ((Anim >= 0 && Anim <= 4) || Anim == 8) AdvancePose(*this, true);
    } else {
        int32_t pose;
        int32_t facing = Facing;
        if (fire && up && right) pose = 6, facing = 0;
        else if (fire && up && left) pose = 6, facing = 1;
        else if (fire && down && right) pose = 7, facing = 0;
        else if (fire && down && left) pose = 7, facing = 1;
        else if (fire && right) pose = 5, facing = 0;
        else if (fire && left) pose = 5, facing = 1;
        else if (fire && up) pose = 6;
        else if (fire && down) pose = 7;
        else {
            if (left) Facing = 1;
            if (right) Facing = 0;
            facing = Facing;
            pose = fire ? 5 : 9;
        }
        SetAnim(pose, facing);
        PlaceBody(*this, ScrollX, ScrollY, Y + JumpOffset, ox, oy);
        AdvancePose(*this, true);

        if (!Falling) {
            RiseSpeed(*this);
            if (JumpOffset < -129) {
                if (Hover) {
                    // Held at the top for up to 240 frames.
                    JumpOffset = -130;
                    HoverTicks += 1;
                    if (HoverTicks >= 240) {
                        Hover = false;
                        HoverTicks = 0;
                    }
                } else {
                    Falling = true;
                    JumpTicks = 0;
                }
            }
        }
        if (Falling) FallStep(*this);
        JumpTicks += 1;
    }

    const int32_t W = Image0Width(*this);
    ScreenX = X + W / 2 - ScrollX;
    ScreenY = Y + JumpOffset - ScrollY;
    const int32_t FX = X + W / 2, FY = Y + JumpOffset;
    const int32_t R = TestCollision(FX, FY);
    const TCollisionBox B = DecidingBox();
    if (R == 0 && OnGround) WalkedOffEdge(*this);
    if (R == 1) {
        SolidContact(*this, B, FX, FY);
        Hover = false;
        HoverTicks = 0;
    }
    if (Falling || (Hover && SlopeLanding)) {
        if (R == 2 && !Hover) Land(*this, B);
        if ((R == 3 || R == 4) && !Hover) BelowSlope(*this, B, FX, FY);
        if (R == 5 && AboveSlope(*this, B, FX, FY) && Hover) {
            Hover = false;
            HoverTicks = 0;
            Falling = true;
        }
    }

    DrawBody(*this);
    WalkAndBound(*this, !Dying, W, RightLimit);
    PublishHitBox(*this, 58, 62, 120);
}
