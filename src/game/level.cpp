/*
 * Builds, loads and tears down the twelve levels. The TLevel constructor makes the objects that
 * every level shares and links them; LoadLevel then reloads their sprites, creates the enemies and
 * bosses of the chosen level, and applies that level's table row to the map, the scroll lock, the
 * start position and the music. Objects are reached through global pointers, which TLevel owns,
 * and each level object is also recorded in LevelObjects with closures that load and free it.
 * Creation order matters, because some objects are handed pointers to ones made before them.
 * UnloadLevel releases what LoadLevel brought in, while the shared objects live until the
 * destructor.
 */
#include "game/level.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
#include "engine/data_access.h"
#include "engine/game_records.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "engine/window_globals.h"
#include "game/bonus.h"
#include "game/characters.h"
#include "game/drone.h"
#include "game/explode.h"
#include "game/hostages.h"
#include "game/item_spawner.h"
#include "game/jewels.h"
#include "game/panel.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/weapons.h"
#include "platform/jpeg.h"

// ResetLevelState puts the defaults back on every level load, so a changed value reaches NewGame
// only if it is set after the last load.
int32_t StartHealthChip = DefaultStartHealthChip, StartHealthKid = DefaultStartHealthKid,
        StartLives = DefaultStartLives;
int32_t CompleteX = 640, CompleteHold = 200;
int32_t CrosshairBlink = 0;
// Maps a requested level to the level played. Entry 0 is a filler so that level numbers from 1
// index the array directly.
const int32_t LevelOrder[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The shared objects, created in the TLevel constructor and deleted in its destructor. A second
// TLevel alive at the same time would overwrite these pointers.
TItemSpawner* ItemSpawner = nullptr;
TDrone* Drone = nullptr;
TZKPanel* Panel = nullptr;
TChip* Chip = nullptr;
TMainKid* MainKid = nullptr;
TExplode* Explode = nullptr;
TWeapon* Weapon = nullptr;
TJewel* Jewel = nullptr;
TDropBot* DropBot = nullptr;
TBonus* Bonus = nullptr;
TPenguin* Penguin = nullptr;

// The objects of single levels. Each is null unless the loaded level creates it, so code that
// serves several levels has to test before use.
TWorm* Worm = nullptr;
TRhinoman* Rhinoman = nullptr;
TTriMech* TriMech = nullptr;
TMini* Mini = nullptr;
TWheelie* Wheelie = nullptr;
TMinebot* Minebot = nullptr;
THman* Hman = nullptr;
TWheelGunner* WheelGunner = nullptr;
TBuggy* Buggy = nullptr;
TBigMech* BigMech = nullptr;
TTrans* Trans = nullptr;
TBigRocket* BigRocket = nullptr;
TRhinoman2* Rhinoman2 = nullptr;
TSeaCrab* SeaCrab = nullptr;
TMinion* Minion = nullptr;
TShip1* Ship1 = nullptr;
TBeeBot* BeeBot = nullptr;
TRocketMan* RocketMan = nullptr;
TSpeeder* Speeder = nullptr;
TFlyFish* FlyFish = nullptr;
TZenbot* Zenbot = nullptr;
TFplane* Fplane = nullptr;
TCentipede* Centipede = nullptr;
TCent2* Cent2 = nullptr;
TApeMan* ApeMan = nullptr;
TApeMan2* ApeMan2 = nullptr;
TFman* Fman = nullptr;
THive* Hive = nullptr;
TGBlob* GBlob = nullptr;
TNaubot* Naubot = nullptr;
TEHomingMissile* EHomingMissile = nullptr;
TChaser* Chaser = nullptr;
TDfly* Dfly = nullptr;
TBatMech* BatMech = nullptr;
TEyeBall* EyeBall = nullptr;
TBigFaceBot* BigFaceBot = nullptr;
TBgbot* Bgbot = nullptr;
TStinger* Stinger = nullptr;
THornetMech* HornetMech = nullptr;
TCrabMech* CrabMech = nullptr;
TFacebot* Facebot = nullptr;
TDroneML* DroneML = nullptr;
TBlobpod* Blobpod = nullptr;
TCFlyMech* CFlyMech = nullptr;
TGbotcarrier* Gbotcarrier = nullptr;
TGunpod* Gunpod = nullptr;
TPigface* Pigface = nullptr;
TSnakehead* Snakehead = nullptr;
TBoss1* Boss1 = nullptr;
TMinotaur* Minotaur = nullptr;
TBugman* Bugman = nullptr;
TBoss2* Boss2 = nullptr;
TFrogman* Frogman = nullptr;
TWCrawler* WCrawler = nullptr;
TBossTracks* BossTracks = nullptr;
TOcto* Octo = nullptr;
TBossAPC* BossAPC = nullptr;
TBrutus* Brutus = nullptr;
TBirdBreath* BirdBreath = nullptr;
TFBpilot* FBpilot = nullptr;
TLaserbeak* Laserbeak = nullptr;
TSubway* Subway = nullptr;
TScrollingSea* ScrollingSea = nullptr;
TApache* Apache = nullptr;

namespace {

// Empty means that tracing is off.
std::function<void(const std::string&)> LevelTrace;

void Trace(const char* What, const char* Name = nullptr) { TraceLevelStep(What, Name); }

// One row of the level table.
struct TLevelDef {
    const char* Title;
    const char* MapFile;
    const char* CollisionFile;
    const char* BannerFile;
    int Music;
    // The byte count at which the loading bar is full.
    int32_t LoadTotal;
    // When false, ScrollLockX keeps the value it had before the load.
    bool WritesScrollLock;
    int32_t ScrollLockX;
    int32_t ScrollStartY;
    int32_t StartX;
    // When false, both characters keep the Y they had before the load and StartY is not read.
    bool SetsStartY;
    int32_t StartY;
    bool HideBackground;
    bool StillBackground;
};

// Row n - 1 describes level n, so rows cannot be moved without changing what a level number means.
const TLevelDef LevelTable[12] = {
    {"The Forest - PigFace", "level1a.map", "level1a.col", "banner1.spr", Music1, 7400000, true, 0, 0, 0, true, 500,
     false, false},
    {"The Forest - SnakeHead", "level1b.map", "level1b.col", "banner2.spr", Music2, 7500000, true, 0, 0, 0, true, 560,
     false, false},
    {"The Forest - WalkBot", "level1.map", "level1.col", "banner3.spr", Music3, 7000000, true, 0, 480, 0, false, 0,
     false, false},
    {"The Forest - Minotaur", "level2a.map", "level2a.col", "banner4.spr", Music4, 7000000, true, 7000, 320, 0, true,
     650, false, true},
    {"The Forest - BugMan", "level2b.map", "level2b.col", "banner5.spr", Music5, 7300000, true, 6800, 0, 0, true, 300,
     false, true},
    {"The Hills - FrogMan", "level2.map", "level2.col", "banner6.spr", Music6, 7000000, true, 12300, 480, 0, true, 600,
     false, true},
    {"The Subway - BlobHead", "level3.map", "level3.col", "banner7.spr", Music2, 7300000, false, 0, 0, 280, true, 260,
     true, true},
    {"The Subway - Tracks", "level8.map", "level8.col", "banner8.spr", Music1, 8100000, false, 0, 120, 0, true, 450,
     false, false},
    {"The SeaBridge - Octo", "level9.map", "level9.col", "banner9.spr", Music7, 7100000, true, 6450, 0, 0, true, 180,
     false, true},
    {"The City in Flames - APC", "level10.map", "level10.col", "banner10.spr", Music3, 6600000, false, 0, 0, 0, true,
     400, false, false},
    {"The Dark Alley - BRUTUS", "level11.map", "level11.col", "banner11.spr", Music8, 8200000, true, 5600, 0, 0, true,
     500, true, false},
    {"The Factory - FINAL BOSS", "level12.map", "level12.col", "banner12.spr", Music4, 12000000, true, 6200, 0, 0, true,
     450, false, false},
};

}  // namespace

bool ValidLevel(int Level) { return Level >= 1 && Level <= 12; }

void SetLevelTrace(std::function<void(const std::string&)> Trace) { LevelTrace = std::move(Trace); }

// The text is built only when a receiver is set. "create" with "Worm" arrives as "create Worm",
// and a null Name sends What alone.
void TraceLevelStep(const char* What, const char* Name) {
    if (!LevelTrace) return;
    LevelTrace(Name ? std::string(What) + " " + Name : std::string(What));
}

// Explode is made before the weapon, the drop bot, the bonus and the penguins because their
// constructors take its pointer. The level state is reset first, so LevelNo is -1 until a level is
// loaded.
TLevel::TLevel(TDXDraw* DXDraw) : DXDraw(DXDraw) {
    ResetLevelState();
    ItemSpawner = new TItemSpawner();
    Drone = new TDrone(DXDraw);
    Panel = new TZKPanel(DXDraw);
    Chip = new TChip(DXDraw);
    MainKid = new TMainKid(DXDraw);
    Explode = new TExplode(DXDraw);
    Weapon = new TWeapon(DXDraw, Explode);
    Jewel = new TJewel(DXDraw);
    DropBot = new TDropBot(DXDraw, Explode);
    Bonus = new TBonus(DXDraw, Explode);
    Penguin = new TPenguin(DXDraw, Explode);
    // These links are set once all the objects exist. They stay valid from level to level, because
    // a level change reloads sprites and does not replace the shared objects.
    Bonus->Weapon = Weapon;
    DropBot->Weapon = Weapon;
    DropBot->Bonus = Bonus;
    MainKid->Explode = Explode;
    Player.DroneAmmo = 1000;
    Player.Score = 0;
}

TLevel::~TLevel() {
    // Runs before the deletes because it calls into the shared objects, and because enemies hold
    // pointers to Explode, Jewel and Weapon and so must go first.
    TLevel::UnloadLevel();
    delete ItemSpawner;
    delete Drone;
    delete Panel;
    delete Chip;
    delete MainKid;
    delete Explode;
    delete Weapon;
    delete Jewel;
    delete DropBot;
    delete Bonus;
    delete Penguin;
    ItemSpawner = nullptr;
    Drone = nullptr;
    Panel = nullptr;
    Chip = nullptr;
    MainKid = nullptr;
    Explode = nullptr;
    Weapon = nullptr;
    Jewel = nullptr;
    DropBot = nullptr;
    Bonus = nullptr;
    Penguin = nullptr;
}

// Integer division drops the fraction: 10 becomes 15 at difficulty 0 and 7 at difficulty 2. A
// value of 1 stays 1 at every setting.
int32_t TLevel::ScaleByDifficulty(int32_t N) const {
    switch (Settings.Difficulty) {
        case 0: return N + N / 2;
        case 2: return N - N / 3;
        default: return N;
    }
}

void TLevel::NewGame() {
    Player.WeaponType = 3;
    Player.CanAdvance = true;
    Player.Hurt = false;
    // A character number other than 0 or 1 leaves the health as it was.
    if (SelectedCharacter == 0)
        Player.Health = StartHealthChip;
    else if (SelectedCharacter == 1)
        Player.Health = StartHealthKid;
    Player.DroneAmmo = 1000;
    Player.Score = 0;
    Player.Character = SelectedCharacter;
    Player.Lives = StartLives;
    for (int32_t& Count : Player.Jewels) Count = 0;
}

// Run by the constructor and by each LoadLevel. It clears LevelNo and LoadTotal, so both must be
// set after it, and it leaves Player and the created level objects alone.
void TLevel::ResetLevelState() {
    Paused = false;
    ExitLevel = false;
    PauseChoice = 0;
    BannerActive = true;
    BannerTopY = -60;
    BannerBottomY = 480;
    BannerTitleX = -128;
    BannerHold = 0;
    BannerDrop = 0;
    GameOver = false;
    GameOverTimer = 0;
    ContinuePrompt = false;
    ContinueChoice = 0;
    BossMaxHealth = -1;
    LevelDone = false;
    FrameNo = 0;
    PlayerName = "Player 1_";
    EnteringName = false;
    MouseSteerEnabled = true;
    LevelNo = -1;
    LevelComplete = false;
    GameFinished = false;
    StartHealthChip = DefaultStartHealthChip;
    StartHealthKid = DefaultStartHealthKid;
    StartLives = DefaultStartLives;
    LoadedBytes = 0;
    LoadTotal = 0;
    WavePeriod = BuildWave(640, 20, WaveTable, 0.04, 800);
}

// Bytes is the amount read since the last call, not the running total. It is added even without a
// display, so the count stays right.
void TLevel::ShowLoadProgress(int32_t Bytes) {
    LoadedBytes += Bytes;
    if (!DXDraw) return;
    TDirectDrawSurface& Surface = DXDraw->Surface;
    const int W = Surface.Width(), H = Surface.Height();
    // The whole 20 pixel strip is blacked out first, since the bar is drawn only up to its current
    // length.
    Surface.FillRect(Rect(0, H - 20, W, H), ColorToPixel(RGBColor(0, 0, 0)));
    // Mend (docs/fixes.md#wide-sums): the share in 64 bits, and no division by a total of 0.
    // In 64 bits: the byte count times 100 passes 32 bits once a level has read 21 MB.
    if (LoadTotal > 0) {
        const int64_t Percent = int64_t(LoadedBytes) * 100 / LoadTotal;
        // At 3,700,000 of 7,400,000 bytes Percent is 50, which ends the bar at pixel 320 on a
        // surface 640 wide. The clamp holds the bar at full width when a level reads more than its
        // LoadTotal.
        const int64_t Right = std::clamp<int64_t>(int64_t(W) * Percent / 100, 0, W);
        Surface.FillRect(Rect(0, H - 20, int(Right), H), ColorToPixel(RGBColor(255, 255, 255)));
    }
    DXDraw->FlipNow();
}

// The picture is optional: if it cannot be read or decoded, loading goes on without it. It is
// drawn but not flipped here; ShowLoadProgress does the flip.
void TLevel::ShowLoadingScreen(const std::string& DataPath) {
    if (!DXDraw) return;
    std::vector<uint8_t> Stream;
    // The two results have opposite senses: a nonzero value from LoadDataFile means failure, while
    // DecodeJpeg returns false for failure.
    if (LoadDataFile(DataPath + "zirodoz.jpg", Stream)) return;
    TDirectDrawSurface Picture;
    if (!DecodeJpeg(Stream.data(), Stream.size(), Picture)) return;
    DXDraw->Surface.Draw(0, 0, Picture, false);
}

// Creates an object, stores it in the given pointer and records how to load and free it. The
// closures keep a reference to the pointer variable itself, so it has to outlive LevelObjects; the
// globals above do, a local pointer would not.
template <class T, class... Args>
T* TLevel::CreateObject(T*& Variable, const char* Name, Args... Arguments) {
    // The old value is overwritten without a delete, so an earlier object must have been freed by
    // then. LoadLevel does this before it calls CreateLevelObjects.
    Variable = new T(Arguments...);
    // The closures read the pointer when they are called, not now. Free sets it back to null, so
    // other code can see that the object is gone.
    LevelObjects.push_back({Name, [&Variable](const std::string& Path) { Variable->LoadSprites(Path); },
                            [&Variable] {
                                Variable->FreeSprites();
                                delete Variable;
                                Variable = nullptr;
                            }});
    Trace("create", Name);
    return Variable;
}

// Fills LevelObjects for the current LevelNo. An object that is handed to another has to be
// created on an earlier line: the link copies the pointer as it stands, and it is still null
// before creation.
void TLevel::CreateLevelObjects() {
    // An enemy or boss: (DXDraw, Explode, Jewel) and the weapon object.
    auto Enemy = [this](auto*& Variable, const char* Name) {
        // Weapon is set straight after construction and so before the sprites load, since
        // LoadLevelObjects runs after all creation is done.
        auto* Object = CreateObject(Variable, Name, DXDraw, Explode, Jewel);
        Object->Weapon = Weapon;
        return Object;
    };
    // The homing missiles take no Jewel and therefore do not go through Enemy.
    auto Missiles = [this] {
        CreateObject(EHomingMissile, "EHomingMissile", DXDraw, Explode)->Weapon = Weapon;
        return EHomingMissile;
    };
// The macro turns the variable's name into the object's Name. That text shows up in the trace and
// is what LoadLevelObjects searches for, so renaming a variable can break a Move there.
#define ENEMY(Variable) Enemy(Variable, #Variable)
    switch (LevelNo) {
        case 1:
            ENEMY(Rhinoman);
            ENEMY(Worm);
            ENEMY(BatMech);
            ENEMY(Dfly);
            // Dfly was created on the line before; with the two lines swapped, Hive would receive
            // null.
            ENEMY(Hive)->Dfly = Dfly;
            ENEMY(Pigface);
            break;
        case 2:
            ENEMY(Rhinoman);
            ENEMY(Worm);
            ENEMY(Dfly);
            ENEMY(Hive)->Dfly = Dfly;
            ENEMY(EyeBall);
            ENEMY(WheelGunner);
            ENEMY(Snakehead);
            break;
        case 3:
            ENEMY(Centipede);
            ENEMY(Ship1);
            ENEMY(BeeBot);
            ENEMY(ApeMan);
            ENEMY(Rhinoman);
            ENEMY(EyeBall);
            ENEMY(WheelGunner);
            ENEMY(Boss1);
            break;
        case 4:
            ENEMY(Mini);
            ENEMY(Minebot);
            ENEMY(Bgbot);
            ENEMY(Trans)->Bgbot = Bgbot;
            Missiles();
            ENEMY(ApeMan2)->EHomingMissile = EHomingMissile;
            ENEMY(RocketMan);
            ENEMY(Minotaur)->EHomingMissile = EHomingMissile;
            break;
        case 5:
            ENEMY(Bgbot);
            ENEMY(Trans)->Bgbot = Bgbot;
            Missiles();
            ENEMY(ApeMan2)->EHomingMissile = EHomingMissile;
            ENEMY(RocketMan);
            ENEMY(DroneML)->EHomingMissile = EHomingMissile;
            ENEMY(Wheelie);
            ENEMY(Bugman)->EHomingMissile = EHomingMissile;
            break;
        case 6:
            ENEMY(Chaser);
            ENEMY(Stinger);
            ENEMY(Facebot);
            ENEMY(Cent2);
            ENEMY(Wheelie);
            ENEMY(Hman);
            ENEMY(Frogman);
            ENEMY(Boss2)->Frogman = Frogman;
            break;
        case 7:
            // The subway takes just the display, with no explosions, jewels or weapon, so it is
            // created directly.
            CreateObject(Subway, "Subway", DXDraw);
            ENEMY(HornetMech);
            ENEMY(CrabMech);
            ENEMY(Blobpod);
            ENEMY(BigRocket);
            ENEMY(Speeder);
            Missiles();
            ENEMY(Gbotcarrier)->EHomingMissile = EHomingMissile;
            ENEMY(Rhinoman2);
            ENEMY(WCrawler)->EHomingMissile = EHomingMissile;
            break;
        case 8:
            // Ship type 2 before its sprites load, so the second ship's sets are read.
            ENEMY(Ship1)->ShipType = 2;
            ENEMY(Rhinoman);
            ENEMY(Rhinoman2);
            Missiles();
            CreateObject(Apache, "Apache", DXDraw)->Weapon = Weapon;
            ENEMY(Buggy);
            ENEMY(TriMech);
            ENEMY(BossTracks)->EHomingMissile = EHomingMissile;
            break;
        case 9:
            CreateObject(ScrollingSea, "ScrollingSea", DXDraw);
            Missiles();
            ENEMY(Chaser);
            ENEMY(DroneML)->EHomingMissile = EHomingMissile;
            ENEMY(Rhinoman2);
            ENEMY(BigRocket);
            ENEMY(FlyFish);
            ENEMY(GBlob);
            ENEMY(SeaCrab);
            ENEMY(Octo)->EHomingMissile = EHomingMissile;
            break;
        case 10:
            Missiles();
            ENEMY(Minion);
            ENEMY(CFlyMech)->EHomingMissile = EHomingMissile;
            ENEMY(Naubot);
            ENEMY(HornetMech);
            ENEMY(Rhinoman2);
            ENEMY(BossAPC)->EHomingMissile = EHomingMissile;
            break;
        case 11:
            Missiles();
            ENEMY(BigMech);
            ENEMY(BigFaceBot);
            ENEMY(Fman)->EHomingMissile = EHomingMissile;
            ENEMY(Minion);
            ENEMY(HornetMech);
            ENEMY(Speeder);
            ENEMY(Brutus)->EHomingMissile = EHomingMissile;
            break;
        case 12: {
            Missiles();
            ENEMY(Gunpod);
            ENEMY(Zenbot);
            ENEMY(Fplane);
            ENEMY(ApeMan);
            ENEMY(Cent2);
            ENEMY(DroneML)->EHomingMissile = EHomingMissile;
            ENEMY(Blobpod);
            ENEMY(BigRocket);
            ENEMY(Fman)->EHomingMissile = EHomingMissile;
            ENEMY(FBpilot);
            ENEMY(Laserbeak);
            // The boss needs the missiles, the pilot and Laserbeak, so it comes last, when all
            // three pointers are set.
            TBirdBreath* Boss = ENEMY(BirdBreath);
            Boss->EHomingMissile = EHomingMissile;
            Boss->FBpilot = FBpilot;
            Boss->Laserbeak = Laserbeak;
            break;
        }
        default: break;
    }
#undef ENEMY
}

// Loads in creation order except for two levels. The reordering works on a list of pointers, so
// LevelObjects itself, and with it the order of freeing, stays as created. LevelObjects must not
// grow while these pointers are in use.
void TLevel::LoadLevelObjects(const std::string& DataPath) {
    std::vector<const TLevelObject*> Order;
    for (const TLevelObject& Object : LevelObjects) Order.push_back(&Object);
    // Moves the object named Name to just before (After false) or after the object named Anchor.
    auto Move = [&Order](const std::string& Name, const std::string& Anchor, bool After) {
        auto Is = [](const std::string& N) { return [N](const TLevelObject* O) { return O->Name == N; }; };
        auto From = std::find_if(Order.begin(), Order.end(), Is(Name));
        // A name that the level does not have leaves the order unchanged.
        if (From == Order.end()) return;
        const TLevelObject* Object = *From;
        Order.erase(From);
        // The anchor is looked up after the erase, because erasing from a vector invalidates the
        // iterators at and behind that place.
        auto To = std::find_if(Order.begin(), Order.end(), Is(Anchor));
        if (To == Order.end()) return;
        Order.insert(After ? To + 1 : To, Object);
    };
    // The missiles are created early on level 9 because DroneML needs their pointer, but they load
    // between SeaCrab and Octo.
    if (LevelNo == 9) Move("EHomingMissile", "SeaCrab", true);
    // On level 10 the boss is created last and loads just ahead of Rhinoman2.
    if (LevelNo == 10) Move("BossAPC", "Rhinoman2", false);
    for (const TLevelObject* Object : Order) {
        Trace("load", Object->Name.c_str());
        Object->Load(DataPath);
    }
}

// Can be called with another level still loaded. The sprites of the shared objects are loaded
// anew, which also empties their pools where LoadSprites ends in a Reset, and the old level
// objects are freed before the new ones are made.
void TLevel::LoadLevel(int Level, const std::string& DataPath) {
    // Mend (docs/fixes.md#range-checks): a level number outside 1..12 loads nothing.
    // Only the twelve levels of the table exist.
    if (!ValidLevel(Level)) return;
    const TLevelDef& Def = LevelTable[Level - 1];
    ShowLoadingScreen(DataPath);
    ResetLevelState();
    // Has to follow ResetLevelState, which sets it to 0, and come before the first sprite load, so
    // that the progress bar has a total to measure against.
    LoadTotal = Def.LoadTotal;

    Drone->LoadSprites(DataPath);
    Panel->LoadSprites(DataPath);
    Player.Character = SelectedCharacter;
    // Mend (docs/fixes.md#level-12-hostage-lock): level 12 has no hostage to open the way again.
    // Every level starts with the way right open (a hostage left behind must not lock the next level).
    Player.CanAdvance = true;
    // One character's sprites are loaded. UnloadLevel picks the one to free by the same test, so
    // SelectedCharacter must not change while a level is loaded.
    if (SelectedCharacter == 0)
        Chip->LoadSprites(DataPath);
    else if (SelectedCharacter == 1)
        MainKid->LoadSprites(DataPath);
    Explode->LoadSprites(DataPath);
    Weapon->LoadSprites(DataPath);
    Jewel->LoadSprites(DataPath);
    DropBot->LoadSprites(DataPath);
    Bonus->LoadSprites(DataPath);
    Penguin->LoadSprites(DataPath);

    // Dropped before MenuSprites is replaced, so the font does not outlive the picture it was
    // built on.
    Font.reset();
    MenuSprites = std::make_unique<TVSprite>(DXDraw);
    MenuSprites->LoadFromFile(DataPath, "inmenu.spr");
    Font = std::make_unique<TBitmapFont>(MenuSprites->Item(0));

    Maps = std::make_unique<TMaps>(DXDraw);
    Banner = std::make_unique<TVSprite>(DXDraw);

    // Set before the objects are created and loaded, because both steps choose by LevelNo.
    LevelNo = LevelOrder[Level];
    // From here on the row of the mapped level is used; Def supplied just the progress total. With
    // LevelOrder as it stands, both are the same row.
    const TLevelDef& Branch = LevelTable[LevelNo - 1];
    ScrollLocked = false;
    if (Branch.WritesScrollLock) ScrollLockX = Branch.ScrollLockX;
    // A level loaded over one that was not unloaded replaces its objects.
    for (TLevelObject& Object : LevelObjects) Object.Free();
    LevelObjects.clear();
    CreateLevelObjects();
    LoadLevelObjects(DataPath);
    Panel->StageName = Branch.Title;
    Maps->LoadMap(DataPath, Branch.MapFile);
    Maps->LoadCollision(DataPath, Branch.CollisionFile);
    // The flag only switches the background off. Maps is a new object on each load, so the setting
    // does not carry over from an earlier level.
    if (Branch.HideBackground) Maps->ShowBackground = false;
    Maps->ScrollTo(0, Branch.ScrollStartY);
    // Both characters are placed, since both objects exist whichever one was selected.
    Chip->X = Branch.StartX;
    MainKid->X = Branch.StartX;
    if (Branch.SetsStartY) {
        Chip->Y = Branch.StartY;
        MainKid->Y = Branch.StartY;
    }
    MainKid->SlopeLanding = true;
    if (Branch.StillBackground) {
        Maps->MirrorBackground = false;
        Maps->BackgroundStep = 0;
    }
    DefaultScrollSpeedY = Maps->ScrollStepY;
    Banner->LoadFromFile(DataPath, Branch.BannerFile);
    PlayMusic(Branch.Music);

    SetupSpawnZones();
}

// Frees the sprites of the shared objects but keeps the objects, and deletes the level's own
// objects. The destructor calls it too, even when no level was loaded.
void TLevel::UnloadLevel() {
    Drone->FreeSprites();
    Panel->FreeSprites();
    if (SelectedCharacter == 0)
        Chip->FreeSprites();
    else if (SelectedCharacter == 1)
        MainKid->FreeSprites();
    // The particles themselves are not cleared here, and a debris piece may still point to a
    // sprite set that goes away with its owner. Explode must not be processed again until
    // LoadSprites has reset it.
    Explode->FreeSprites();
    Weapon->FreeSprites();
    Jewel->FreeSprites();
    DropBot->FreeSprites();
    Bonus->FreeSprites();
    Penguin->FreeSprites();

    // Freed in creation order, so an object can briefly hold a pointer to one already deleted,
    // such as Hive to Dfly. An object's destructor and FreeSprites must not use such links.
    for (TLevelObject& Object : LevelObjects) {
        Trace("free", Object.Name.c_str());
        Object.Free();
    }
    LevelObjects.clear();

    // The font reads the menu sprites' picture: it goes first.
    Font.reset();
    MenuSprites.reset();
    Maps.reset();
    Banner.reset();
    // Outside 1 to 12, so it marks that no level is loaded.
    LevelNo = -1;
}
