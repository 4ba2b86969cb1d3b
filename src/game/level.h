// The level object: one running level of the game, the objects every level shares and the objects of
// the loaded level.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/window_host.h"

class TDXDraw;
class TVSprite;
class TBitmapFont;
class TMaps;

// Objects every level shares (created with the level object).
class TItemSpawner;
class TDrone;
class TZKPanel;
class TChip;
class TMainKid;
class TExplode;
class TWeapon;
class TJewel;
class TDropBot;
class TBonus;
class TPenguin;

// Enemies.
class TWorm;
class TRhinoman;
class TTriMech;
class TMini;
class TWheelie;
class TMinebot;
class THman;
class TWheelGunner;
class TBuggy;
class TBigMech;
class TTrans;
class TBigRocket;
class TRhinoman2;
class TSeaCrab;
class TMinion;
class TShip1;
class TBeeBot;
class TRocketMan;
class TSpeeder;
class TFlyFish;
class TZenbot;
class TFplane;
class TCentipede;
class TCent2;
class TApeMan;
class TApeMan2;
class TFman;
class THive;
class TGBlob;
class TNaubot;
class TEHomingMissile;
class TChaser;
class TDfly;
class TBatMech;
class TEyeBall;
class TBigFaceBot;
class TBgbot;
class TStinger;
class THornetMech;
class TCrabMech;
class TFacebot;
class TDroneML;
class TBlobpod;
class TCFlyMech;
class TGbotcarrier;
class TGunpod;

// Bosses.
class TPigface;
class TSnakehead;
class TBoss1;
class TMinotaur;
class TBugman;
class TBoss2;
class TFrogman;
class TWCrawler;
class TBossTracks;
class TOcto;
class TBossAPC;
class TBrutus;
class TBirdBreath;
class TFBpilot;
class TLaserbeak;

// Scenery.
class TSubway;
class TScrollingSea;
class TApache;

class TLevel {
public:
    explicit TLevel(TDXDraw* DXDraw);
    TLevel(const TLevel&) = delete;
    TLevel& operator=(const TLevel&) = delete;
    virtual ~TLevel();

    // Data file prefix given by the main window.
    std::string DataPath;

    // "inmenu.spr": image 0 the font picture, 1 the mouse pointer, 2 the backdrop of the pause and
    // name-entry screens.
    std::unique_ptr<TVSprite> MenuSprites;
    // The level's banner: images 0 top bar, 1 bottom bar, 2 and 3 the title.
    std::unique_ptr<TVSprite> Banner;
    // Font of the in-level texts, cut from image 0 of MenuSprites.
    std::unique_ptr<TBitmapFont> Font;
    std::unique_ptr<TMaps> Maps;

    // Loaded level 1 to 12; -1 when none is loaded.
    int32_t LevelNo = -1;
    bool Paused = false;
    // Leave the level for the front end.
    bool ExitLevel = false;
    // The final boss is beaten; turns into ExitLevel on the next frame.
    bool LevelDone = false;
    bool GameOver = false;
    int32_t GameOverTimer = 0;
    // Boss beaten and the level-complete sign done: the next level follows.
    bool LevelComplete = false;
    // Level 12 completed: the ending follows.
    bool GameFinished = false;
    bool ContinuePrompt = false;
    // 100 per cent of the boss bar; -1 until known.
    int32_t BossMaxHealth = -1;
    // The name being typed, "_" the cursor.
    std::string PlayerName;
    // Lowest score of the high-score table; the game's score once the name entry starts.
    int32_t HiScoreThreshold = 0;
    bool EnteringName = false;
    // Sine offsets of the waving game-over letters.
    int32_t WaveTable[801] = {};
    int32_t WavePeriod = 0;
    int32_t PauseChoice = 0;     // 0 yes (exit), 1 no
    int32_t ContinueChoice = 0;  // -1 none, 0 yes, 1 no
    bool BannerActive = false;
    // Frames played in this level.
    int32_t FrameNo = 0;
    int32_t BannerTopY = 0, BannerBottomY = 0, BannerTitleX = 0, BannerHold = 0, BannerDrop = 0;
    // Pointer state, copied by the frame loop before each Process.
    int32_t MouseX = 0, MouseY = 0;
    bool MouseClicked = false;
    // Loading bar: bytes reported so far and bytes the level is expected to read.
    int32_t LoadedBytes = 0;
    int32_t LoadTotal = 0;
    // The map's scroll position at the start of the frame.
    int32_t ScrollX = 0, ScrollY = 0;
    // The map's vertical scroll step right after loading.
    int32_t DefaultScrollSpeedY = 0;
    // Sets the pointer shown over the display (given by the main window; unset: nothing happens).
    std::function<void(TPointerShape)> SetPointer;

    // The load-progress handler: adds Bytes and draws and presents the loading bar.
    virtual void ShowLoadProgress(int32_t Bytes);
    // Resets the player record for a new game.
    virtual void NewGame();
    // Loads level Level (1 to 12) with data names prefixed by DataPath.
    virtual void LoadLevel(int Level, const std::string& DataPath);
    // Frees what LoadLevel made.
    virtual void UnloadLevel();
    // One frame of the loaded level.
    virtual void Process();

    // A spawn period scaled by the difficulty: EASY N + N div 2, HARD N - N div 3, otherwise N.
    int32_t ScaleByDifficulty(int32_t N) const;
    // The per-level reset (also run by the constructor).
    void ResetLevelState();
    // Draws the loading picture onto the back buffer (presented by the first progress report).
    void ShowLoadingScreen(const std::string& DataPath);
    // The boss health shown (0 or more), or -1 while no boss of the level is active.
    int32_t GetBossHealth();
    // One frame of the level-complete sign; true on the frame it has finished.
    bool DrawLevelComplete();

    // Spawn zones and the spawn script.
    void SetupSpawnZones();
    void RunSpawnScript();

    // In-level screens.
    void DrawLevelBanner();
    void Handle_Pause();
    void Handle_Death();
    void Handle_HiScoreEntry();

    // Player fire and per-frame player processing
    void ProcessPlayer();
    void FirePlayerWeapon(int32_t Character, int32_t WeaponType);
    void FireDroneWeapon();
    // End of player fire and per-frame player processing

protected:
    TDXDraw* DXDraw;

private:
    // One object of the loaded level: how to load its sprites and how to free it.
    struct TLevelObject {
        std::string Name;
        std::function<void(const std::string&)> Load;
        std::function<void()> Free;
    };
    std::vector<TLevelObject> LevelObjects;

    template <class T, class... Args>
    T* CreateObject(T*& Variable, const char* Name, Args... Arguments);
    void CreateLevelObjects();
    void LoadLevelObjects(const std::string& DataPath);
    void ProcessScenery();
    void ProcessBehindPlayer();
    void ProcessAfterScript();
    void DrawBossBar(int32_t Health);
    void DrawHealthBar();
    void DrawPointer();
    // The in-level screens' text in the level's font, and their pointer.
    void ScreenText(int X, int Y, const std::string& Text);
    void DrawMenuPointer();
};

// Start values of the player, written by every ResetLevelState with the Default values. The health
// bar is full at Chip's start health, for both characters.
constexpr int32_t DefaultStartHealthChip = 3000, DefaultStartHealthKid = 3500, DefaultStartLives = 12;
extern int32_t StartHealthChip, StartHealthKid, StartLives;
// The level-complete sign's position and hold (reset when the sign finishes, not at level load).
extern int32_t CompleteX, CompleteHold;
// Blink counter of the crosshair, never reset.
extern int32_t CrosshairBlink;
// Frames toward the next player shot while fire is held; shared by both characters, never reset
// (defined with the player processing).
extern int32_t ShotTimer;
// Click boxes of the in-level screens (left, top, right, bottom), written by each screen before use.
extern TRect YesBox, NoBox;
// Wave phase of the game-over letters: 0 at program start, never reset.
extern int32_t GameOverPhase;
// The game-over text, 15 letters.
extern const char GameOverText[];
// The level for each requested level number (the identity).
extern const int32_t LevelOrder[13];
// The twelve levels: the level numbers a game runs at.
bool ValidLevel(int Level);

// Test hook: sees the level's steps ("create Worm", "load Worm", "process Worm", "free Worm" ...).
void SetLevelTrace(std::function<void(const std::string&)> Trace);
void TraceLevelStep(const char* What, const char* Name = nullptr);

// Objects every level shares, created by the level object.
extern TItemSpawner* ItemSpawner;
extern TDrone* Drone;
extern TZKPanel* Panel;
extern TChip* Chip;
extern TMainKid* MainKid;
extern TExplode* Explode;
extern TWeapon* Weapon;
extern TJewel* Jewel;
extern TDropBot* DropBot;
extern TBonus* Bonus;
extern TPenguin* Penguin;

// Objects of the loaded level (null while their level is not loaded).
extern TWorm* Worm;
extern TRhinoman* Rhinoman;
extern TTriMech* TriMech;
extern TMini* Mini;
extern TWheelie* Wheelie;
extern TMinebot* Minebot;
extern THman* Hman;
extern TWheelGunner* WheelGunner;
extern TBuggy* Buggy;
extern TBigMech* BigMech;
extern TTrans* Trans;
extern TBigRocket* BigRocket;
extern TRhinoman2* Rhinoman2;
extern TSeaCrab* SeaCrab;
extern TMinion* Minion;
extern TShip1* Ship1;
extern TBeeBot* BeeBot;
extern TRocketMan* RocketMan;
extern TSpeeder* Speeder;
extern TFlyFish* FlyFish;
extern TZenbot* Zenbot;
extern TFplane* Fplane;
extern TCentipede* Centipede;
extern TCent2* Cent2;
extern TApeMan* ApeMan;
extern TApeMan2* ApeMan2;
extern TFman* Fman;
extern THive* Hive;
extern TGBlob* GBlob;
extern TNaubot* Naubot;
extern TEHomingMissile* EHomingMissile;
extern TChaser* Chaser;
extern TDfly* Dfly;
extern TBatMech* BatMech;
extern TEyeBall* EyeBall;
extern TBigFaceBot* BigFaceBot;
extern TBgbot* Bgbot;
extern TStinger* Stinger;
extern THornetMech* HornetMech;
extern TCrabMech* CrabMech;
extern TFacebot* Facebot;
extern TDroneML* DroneML;
extern TBlobpod* Blobpod;
extern TCFlyMech* CFlyMech;
extern TGbotcarrier* Gbotcarrier;
extern TGunpod* Gunpod;
extern TPigface* Pigface;
extern TSnakehead* Snakehead;
extern TBoss1* Boss1;
extern TMinotaur* Minotaur;
extern TBugman* Bugman;
extern TBoss2* Boss2;
extern TFrogman* Frogman;
extern TWCrawler* WCrawler;
extern TBossTracks* BossTracks;
extern TOcto* Octo;
extern TBossAPC* BossAPC;
extern TBrutus* Brutus;
extern TBirdBreath* BirdBreath;
extern TFBpilot* FBpilot;
extern TLaserbeak* Laserbeak;
extern TSubway* Subway;
extern TScrollingSea* ScrollingSea;
extern TApache* Apache;
