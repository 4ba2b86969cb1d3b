#include "game/characters.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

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

// Offsets of the drawn picture while the hurt shake runs.
struct TShake {
    int32_t X = 0, Y = 0;
};

// Every hit shakes for 8 frames: two draws a frame, x then y.
template <class C>
TShake ShakeOffsets(C& c, bool CanShake) {
    TShake s;
    if (c.Shake > 0 && CanShake) {
        s.X = Random(5);
        s.Y = Random(5);
        c.Shake -= 1;
    }
    return s;
}

// Places image Image of the set with its bottom edge 8 px below the feet at FeetY (map pixels).
template <class C>
void PlaceImage(C& c, int32_t ScrollX, int32_t ScrollY, int32_t FeetY, TShake s, int32_t Image, int32_t Frame) {
    if (!c.Sprite) return;
    c.Sprite->Place(c.X - ScrollX + s.X, FeetY - Image0Height(c) - ScrollY + 8 + s.Y, c.Facing ? 2 : 0, Image, Frame);
}

template <class C>
void PlaceBody(C& c, int32_t ScrollX, int32_t ScrollY, int32_t FeetY, TShake s) {
    PlaceImage(c, ScrollX, ScrollY, FeetY, s, c.Anim, c.Frame);
}

template <class C>
void DrawBody(C& c) {
    if (c.Sprite) c.Sprite->Draw();
}

// The jump: it starts at JumpSpeed px a frame upward, slows by 1 every 4 frames down to 1 and has
// passed its top once the feet are more than 129 px up; the fall (of a jump or off an edge) speeds
// up by 1 every 4 frames up to MaxFallSpeed.
constexpr int32_t JumpSpeed = 8, MaxFallSpeed = 8, SpeedStepTicks = 4, JumpTop = -129;

// The jump starts only in the frame jump goes down, on the ground; the press is used up.
template <class C>
void StartJump(C& c, bool CanJump) {
    if (!(InputJustPressed[Jump] && c.OnGround && CanJump)) return;
    c.OnGround = false;
    c.Falling = false;
    c.VSpeed = JumpSpeed;
    c.JumpTicks = 0;
    InputJustPressed[Jump] = 0;
}

template <class C>
void StartFall(C& c) {
    c.Falling = true;
    c.JumpTicks = 0;
}

// One frame of the rise or the fall. AtTop runs in the frame the rise passes the top; when it starts
// the fall, the fall's first step runs in the same frame.
template <class C, class F>
void JumpStep(C& c, F AtTop) {
    if (!c.Falling) {
        if (c.JumpTicks % SpeedStepTicks == 1) c.VSpeed = std::max(c.VSpeed - 1, 1);
        c.JumpOffset -= c.VSpeed;
        if (c.JumpOffset < JumpTop) AtTop();
    }
    if (c.Falling) {
        if (c.JumpTicks % SpeedStepTicks == 1) c.VSpeed = std::min(c.VSpeed + 1, MaxFallSpeed);
        c.JumpOffset += c.VSpeed;
    }
    c.JumpTicks += 1;
}

// TestCollision's results: the feet in no box, in a solid box, on a platform's top, under the surface
// of a slope (falling or rising to the right), in a slope box above its surface.
constexpr int32_t InNoBox = 0, InSolid = 1, OnPlatformTop = 2, InFallingSlope = 3, InRisingSlope = 4,
                  AboveSlopeSurface = 5;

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

// Feet below a slope's surface (InFallingSlope or InRisingSlope): on the ground they climb onto it;
// in the air the slope's high end is caught without landing (the next frame lands).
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

// Feet in a slope box above its surface (AboveSlopeSurface): when the surface is at most 16 px below,
// land and put the feet just under it. True when it landed.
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

// Where the hit box published into Player sits in the image-0 box.
struct THitBox {
    int32_t InsetRight, InsetLeft;  // from X, facing right and facing left
    int32_t Narrow;                 // the box is this much narrower than the image
};

template <class C>
void PublishHitBox(const C& c, const THitBox& Box) {
    const int32_t pw = Image0Width(c), ph = Image0Height(c);
    Player.PlayerW = pw - Box.Narrow;
    Player.PlayerH = ph - 32;
    Player.PlayerX = c.X + (c.Facing ? Box.InsetLeft : Box.InsetRight);
    Player.PlayerY = c.Y + c.JumpOffset - ph + 24;
}

constexpr THitBox ChipHitBox{32, 48, 80}, KidHitBox{58, 62, 120};

template <class C>
void ResetCommon(C& c) {
    c.OnGround = false;
    c.Falling = true;
    c.JumpOffset = 0;
    c.X = 0;
    c.Y = 930;
    c.Dying = false;
}

// The keys held this frame.
struct THeld {
    bool Up, Down, Left, Right, Fire;
};

THeld HeldKeys() {
    return {InputPressed[Up] != 0, InputPressed[Down] != 0, InputPressed[Left] != 0, InputPressed[Right] != 0,
            InputPressed[Fire] != 0};
}

constexpr int32_t NoPose = -1;

// A character's poses on the ground. Right wins over left; down crouches where there is a crouch.
struct TGroundPoses {
    int32_t Stand, StandFire, StandFireUp;
    int32_t Walk, WalkFire, WalkFireUp;
    int32_t Crouch, CrouchFire;  // NoPose: down does nothing on the ground
};

constexpr TGroundPoses ChipGround{ChipPose::Stand,  ChipPose::StandFire, ChipPose::StandFireUp,
                                  ChipPose::Walk,   ChipPose::WalkFire,  ChipPose::WalkFireUp,
                                  ChipPose::Crouch, ChipPose::CrouchFire};
constexpr TGroundPoses KidGround{KidPose::Stand,
                                 KidPose::StandFire,
                                 KidPose::StandFireUp,
                                 KidPose::Walk,
                                 KidPose::WalkFire,
                                 KidPose::WalkFireUp,
                                 NoPose,
                                 NoPose};

template <class C>
void ChooseGroundPose(C& c, const TGroundPoses& P, THeld k) {
    const int32_t walk = k.Fire ? (k.Up ? P.WalkFireUp : P.WalkFire) : P.Walk;
    if (k.Right)
        c.SetAnim(walk, 0);
    else if (k.Left)
        c.SetAnim(walk, 1);
    else if (k.Down && P.Crouch != NoPose)
        c.SetAnim(k.Fire ? P.CrouchFire : P.Crouch, c.Facing);
    else
        c.SetAnim(k.Fire ? (k.Up ? P.StandFireUp : P.StandFire) : P.Stand, c.Facing);
}

// The ground poses loop; the others shown on the ground (hurt, death) play once.
template <class C>
void AdvanceGroundPose(C& c, const TGroundPoses& P) {
    const int32_t poses[] = {P.Stand,    P.StandFire,  P.StandFireUp, P.Walk,
                             P.WalkFire, P.WalkFireUp, P.Crouch,      P.CrouchFire};
    if (c.Anim != NoPose && std::find(std::begin(poses), std::end(poses), c.Anim) != std::end(poses))
        AdvancePose(c, true);
}

// A character's poses in the air.
struct TAirPoses {
    int32_t Jump;                              // no fire
    int32_t Fire, FireUp, FireDown;            // forward (or no direction), straight up, straight down
    int32_t FireDiagonalUp, FireDiagonalDown;  // up or down with left or right
    bool JumpLoops;                            // else Jump plays once and holds its last frame
};

constexpr TAirPoses ChipAir{ChipPose::Jump,
                            ChipPose::JumpFire,
                            ChipPose::JumpFireUp,
                            ChipPose::JumpFireDown,
                            ChipPose::JumpFireDiagonalUp,
                            ChipPose::JumpFireDiagonalDown,
                            false};
constexpr TAirPoses KidAir{KidPose::Jump,
                           KidPose::JumpFire,
                           KidPose::JumpFireUp,
                           KidPose::JumpFireDown,
                           KidPose::JumpFireUp,
                           KidPose::JumpFireDown,
                           true};

// The air pose, first rule that fits; turning without fire sets the facing alone, so the pose keeps
// running.
template <class C>
void ChooseAirPose(C& c, const TAirPoses& P, THeld k) {
    int32_t pose;
    int32_t facing = c.Facing;
    if (k.Fire && k.Up && k.Right)
        pose = P.FireDiagonalUp, facing = 0;
    else if (k.Fire && k.Up && k.Left)
        pose = P.FireDiagonalUp, facing = 1;
    else if (k.Fire && k.Down && k.Right)
        pose = P.FireDiagonalDown, facing = 0;
    else if (k.Fire && k.Down && k.Left)
        pose = P.FireDiagonalDown, facing = 1;
    else if (k.Fire && k.Right)
        pose = P.Fire, facing = 0;
    else if (k.Fire && k.Left)
        pose = P.Fire, facing = 1;
    else if (k.Fire && k.Up)
        pose = P.FireUp;
    else if (k.Fire && k.Down)
        pose = P.FireDown;
    else {
        if (k.Left) c.Facing = 1;
        if (k.Right) c.Facing = 0;
        facing = c.Facing;
        pose = k.Fire ? P.Fire : P.Jump;
    }
    c.SetAnim(pose, facing);
}

// The air pose chosen, placed where the feet are and advanced.
template <class C>
void AirPose(C& c, const TAirPoses& P, THeld k, int32_t ScrollX, int32_t ScrollY, TShake s) {
    ChooseAirPose(c, P, k);
    PlaceBody(c, ScrollX, ScrollY, c.Y + c.JumpOffset, s);
    AdvancePose(c, P.JumpLoops || c.Anim != P.Jump);
}

// The feet against the collision map: the result of the test and the box that decided it. Sets the
// screen position of the centre and the feet. Walking off an edge starts a fall from rest.
struct TFeet {
    int32_t W;       // image 0's width
    int32_t FX, FY;  // the feet on the map
    int32_t R;       // what TestCollision found there (below)
    TCollisionBox B;
    bool BelowSlope() const { return R == InFallingSlope || R == InRisingSlope; }
};

template <class C>
TFeet TestFeet(C& c, int32_t ScrollX, int32_t ScrollY) {
    TFeet f;
    f.W = Image0Width(c);
    c.ScreenX = c.X + f.W / 2 - ScrollX;
    c.ScreenY = c.Y + c.JumpOffset - ScrollY;
    f.FX = c.X + f.W / 2;
    f.FY = c.Y + c.JumpOffset;
    f.R = TestCollision(f.FX, f.FY);
    f.B = DecidingBox();
    if (f.R == InNoBox && c.OnGround) WalkedOffEdge(c);
    return f;
}

// Landing on a platform's top or a slope while falling; a hovering kid passes by platforms and the
// undersides of slopes. True when it landed on a slope from above.
template <class C>
bool Touchdown(C& c, const TFeet& f, bool Hovering) {
    if (f.R == OnPlatformTop && !Hovering) Land(c, f.B);
    if (f.BelowSlope() && !Hovering) BelowSlope(c, f.B, f.FX, f.FY);
    return f.R == AboveSlopeSurface && AboveSlope(c, f.B, f.FX, f.FY);
}

// The end of every frame: the body drawn where it was placed, the walk and the hit box.
template <class C>
void DrawWalkPublish(C& c, bool CanWalk, int32_t W, int32_t RightLimit, const THitBox& Box) {
    DrawBody(c);
    WalkAndBound(c, CanWalk, W, RightLimit);
    PublishHitBox(c, Box);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Chip

constexpr int32_t HurtCooldownFrames = 60;

TChip::TChip(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TChip::~TChip() { FreeSprites(); }

void TChip::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "chip.spr");
    ResetCommon(*this);
    Hurting = false;
    Dead = false;
    SetAnim(ChipPose::Stand, 0);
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

// Every hit shakes; the hurt sound and pose come at most once in 60 frames, on the ground. The
// cooldown runs down every frame.
void TChip::ReactToHit() {
    if (Player.Hurt && !Dead && !Dying) {
        Player.Hurt = false;
        Shake = 8;
        if (HurtCooldown <= 0) HurtCooldown = HurtCooldownFrames;
        if (OnGround && HurtCooldown == HurtCooldownFrames) {
            PlaySound(SoundOuch, 0);
            Hurting = true;
            SetAnim(ChipPose::Hurt, Facing);
        }
    }
    HurtCooldown -= 1;
}

// Health out: the death starts once the character is on the ground. Health back (a continue): alive.
void TChip::StartOrEndDeath() {
    if (Player.Health <= 0 && OnGround) {
        if (!Dying) {
            Dying = true;
            SetAnim(ChipPose::Hurt, Facing);
        }
        Hurting = false;
        Player.Hurt = false;
        Shake = 0;
    }
    if (Player.Health > 0) {
        Dead = false;
        Dying = false;
    }
}

// The hurt pose drifts 1 px a frame away from the facing and plays once.
void TChip::PlayHurt() {
    X -= Facing ? -1 : 1;
    if (AdvancePose(*this, false)) Hurting = false;
}

// The death drifts as the hurt pose until it is over: the hurt pose, then the lying pose with the
// death sound, held.
void TChip::PlayDeath() {
    if (!Dead) X -= Facing ? -1 : 1;
    if (!AdvancePose(*this, false)) return;
    if (Anim == ChipPose::Hurt) {
        Anim = ChipPose::Lying;
        Frame = 0;
        if (DeathSoundArmed) {
            PlaySound(SoundDie, 0);
            DeathSoundArmed = false;
        }
    } else if (Anim == ChipPose::Lying) {
        Dead = true;
        Hurting = false;
    }
}

void TChip::Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t /*MapHeight*/) {
    const THeld keys = HeldKeys();
    StartJump(*this, !Dead && !Dying);
    ReactToHit();
    const TShake shake = ShakeOffsets(*this, !Dead && !Dying);
    StartOrEndDeath();

    if (OnGround) {
        if (Hurting)
            PlayHurt();
        else if (Dying)
            PlayDeath();
        else
            ChooseGroundPose(*this, ChipGround, keys);
        PlaceBody(*this, ScrollX, ScrollY, Y, shake);
        AdvanceGroundPose(*this, ChipGround);
    } else {
        AirPose(*this, ChipAir, keys, ScrollX, ScrollY, shake);
        JumpStep(*this, [this] { StartFall(*this); });
    }

    const TFeet feet = TestFeet(*this, ScrollX, ScrollY);
    if (feet.R == InSolid) SolidContact(*this, feet.B, feet.FX, feet.FY);
    if (Falling) Touchdown(*this, feet, false);

    DrawWalkPublish(*this, !Dead && !Dying, feet.W, RightLimit, ChipHitBox);
}

// ---------------------------------------------------------------------------------------------
// MainKid

// The hover holds the kid just above the jump's top for up to HoverFrames frames.
constexpr int32_t HoverOffset = JumpTop - 1, HoverFrames = 240;

TMainKid::TMainKid(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TMainKid::~TMainKid() { FreeSprites(); }

void TMainKid::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "mk3000.spr");
    ResetCommon(*this);
    Hover = false;
    HoverTicks = 0;
    SetAnim(KidPose::Stand, 0);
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

// Hits only shake the kid.
void TMainKid::ReactToHit() {
    if (Player.Hurt && !Dying) {
        Player.Hurt = false;
        Shake = 8;
    }
}

// Health out: dying in the air too; on the ground a medium burst, then a small burning one every 24
// frames, around where the kid stood last frame. Health back (a continue): alive.
void TMainKid::StartOrEndDeath(int32_t ScrollX, int32_t ScrollY) {
    if (Player.Health <= 0) {
        Dying = true;
        Hover = false;
        HoverTicks = 0;
        Player.Hurt = false;
        Shake = 0;
        if (OnGround) {
            SetAnim(KidPose::Stand, Facing);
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
}

// Jump pressed again during the rise toggles the hover; a press in the fall does nothing.
void TMainKid::ToggleHover() {
    if (!(InputJustPressed[Jump] && !OnGround && !Falling)) return;
    if (Hover)
        EndHover();
    else
        Hover = true;
    InputJustPressed[Jump] = 0;
}

// The hover flame, drawn at once so that the body covers it; it stops and rewinds without the hover.
void TMainKid::DrawHoverFlame(int32_t ScrollX, int32_t ScrollY, int32_t ox, int32_t oy) {
    if (!Hover) {
        HoverFrame = 0;
        HoverTimer = 0;
        return;
    }
    if (Sprite) {
        PlaceImage(*this, ScrollX, ScrollY, Y + JumpOffset, TShake{ox, oy}, KidPose::HoverFlame, HoverFrame);
        Sprite->Draw();
    }
    const TImageInfo flame = ImageInfo(Sprite.get(), KidPose::HoverFlame);
    HoverTimer += 1;
    if (HoverTimer >= flame.FrameDelay) {
        HoverTimer = 0;
        HoverFrame += 1;
        if (HoverFrame >= flame.NumFrames) HoverFrame = 0;
    }
}

// At the top of the rise while hovering: held there, until the hover runs out.
void TMainKid::HoldHover() {
    JumpOffset = HoverOffset;
    HoverTicks += 1;
    if (HoverTicks >= HoverFrames) EndHover();
}

void TMainKid::EndHover() {
    Hover = false;
    HoverTicks = 0;
}

void TMainKid::Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t /*MapHeight*/) {
    const THeld keys = HeldKeys();
    StartJump(*this, !Dying);
    ReactToHit();
    const TShake shake = ShakeOffsets(*this, !Dying);
    StartOrEndDeath(ScrollX, ScrollY);
    ToggleHover();
    DrawHoverFlame(ScrollX, ScrollY, shake.X, shake.Y);

    if (OnGround) {
        if (!Dying) ChooseGroundPose(*this, KidGround, keys);
        PlaceBody(*this, ScrollX, ScrollY, Y, shake);
        AdvanceGroundPose(*this, KidGround);
    } else {
        AirPose(*this, KidAir, keys, ScrollX, ScrollY, shake);
        JumpStep(*this, [this] {
            if (Hover)
                HoldHover();
            else
                StartFall(*this);
        });
    }

    // A solid box ends the hover; with SlopeLanding a hovering kid lands on a slope just below.
    const TFeet feet = TestFeet(*this, ScrollX, ScrollY);
    if (feet.R == InSolid) {
        SolidContact(*this, feet.B, feet.FX, feet.FY);
        EndHover();
    }
    if ((Falling || (Hover && SlopeLanding)) && Touchdown(*this, feet, Hover) && Hover) {
        EndHover();
        Falling = true;
    }

    DrawWalkPublish(*this, !Dying, feet.W, RightLimit, KidHitBox);
}
