// The level object: one running level of the game.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;

class TLevel {
public:
    explicit TLevel(TDXDraw* DXDraw);
    virtual ~TLevel();

    std::string DataPath;
    bool Paused = false;
    bool ExitLevel = false;
    bool LevelComplete = false;
    bool GameFinished = false;
    int32_t PauseChoice = 0;  // 0 yes, 1 no
    int32_t MouseX = 0, MouseY = 0;
    bool MouseClicked = false;
    int32_t HiScoreThreshold = 0;
    std::string PlayerName;

    virtual void ShowLoadProgress(int32_t Bytes);
    virtual void NewGame();
    virtual void LoadLevel(int Level, const std::string& DataPath);
    virtual void UnloadLevel();
    virtual void Process();

protected:
    TDXDraw* DXDraw;
};
