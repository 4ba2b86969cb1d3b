// The front-end screens: logo, main menu, options, information page, high-score table.
#pragma once
#include <string>

class TDXDraw;
class TDXInput;

class TGameMenu {
public:
    TGameMenu(TDXDraw* DXDraw, TDXInput* DXInput);
    virtual ~TGameMenu();

    virtual int Handle_Logo();
    virtual int Handle_MainMenu();
    virtual int Handle_Options();
    virtual int Handle_Info();
    virtual int Handle_HiScores();
    virtual void DrawCursor(int X, int Y);
    virtual void LoadSprites(const std::string& DataPath);
    virtual void FreeSprites();

    virtual void LoadSettings();
    virtual void SaveSettings();
    virtual void LoadHiScores();
    virtual void SaveHiScores();

protected:
    TDXDraw* DXDraw;
    TDXInput* DXInput;
};
