// The character-select screen.
#pragma once
#include <string>

class TDXDraw;

class TSelectChar {
public:
    explicit TSelectChar(TDXDraw* DXDraw);
    virtual ~TSelectChar();
    // Draws the screen; the chosen character, or -1.
    virtual int Process();
    virtual void ToggleChoice();
    virtual void LoadSprites(const std::string& DataPath);
    virtual void FreeSprites();

protected:
    TDXDraw* DXDraw;
};
