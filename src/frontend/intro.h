// The intro and ending sequences.
#pragma once
#include <string>

class TDXDraw;

class TIntro {
public:
    explicit TIntro(TDXDraw* DXDraw);
    virtual ~TIntro();
    virtual void LoadIntro(const std::string& DataPath);
    virtual void LoadEnding(const std::string& DataPath);
    // One frame; true when the sequence has ended.
    virtual bool RunIntro();
    virtual bool RunEnding();
    virtual void Unload();
    virtual void ResetFade();

protected:
    TDXDraw* DXDraw;
};
