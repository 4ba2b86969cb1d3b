// The intro and ending sequences: still and animated pictures, text strips and scrolling map scenes,
// composed on the back buffer, partly by way of IntroCanvas.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image_list.h"

class TDXDraw;
class TExplode;
class TMaps;
class TVSprite;

class TIntro {
public:
    explicit TIntro(TDXDraw* DXDraw);
    virtual ~TIntro();
    TIntro(const TIntro&) = delete;
    TIntro& operator=(const TIntro&) = delete;

    virtual void LoadIntro(const std::string& DataPath);
    virtual void LoadEnding(const std::string& DataPath);
    // One frame; true when the sequence has ended.
    virtual bool RunIntro();
    virtual bool RunEnding();
    virtual void Unload();
    // The next 16 frames clear the back buffer first (after the display restored its surfaces).
    virtual void ResetFade();
    // Back to the first frame of a sequence (phase 0).
    void Reset();

    // Frames since the sequence (or the last surface restore) began; below 16 the back buffer is cleared.
    int32_t FadeCounter = 0;
    std::unique_ptr<TMaps> IntroMap, KidnapMap, DropMap, HomeMap;
    // First canvas row shown in the intro's first scene.
    int32_t CanvasTop = 0;
    // y of the falling pilot in the ending.
    int32_t PilotY = -160;
    // 0 to 5 in the intro, 6 to 9 in the ending.
    int32_t Phase = 0;
    // Frames of the sequence; the first frame is 1.
    int32_t Counter = 0;
    // Pattern of the current picture, or frame of the pilot.
    int32_t Frame = 0;
    int32_t PodFrame = 0, CartFrame = 0;
    // Pixels the cart and the pod of the kidnap scene have risen.
    int32_t Lift = 0;
    // The last picture's band: its top row while closed, and how far it has opened up and down.
    int32_t BandTop = 240, BandOpen = 0;
    // The first picture's strip runs backward.
    bool Reverse = false;
    // Intro: 0-4 the 640x240 strips, 5 the last picture (whole), 6 the text strips (640x120).
    // Ending: 0 and 1, the 640x480 strips.
    TDXImageList Pictures;
    // Buffer the files are read into.
    std::vector<uint8_t> Stream;
    std::unique_ptr<TVSprite> PodSprite, CartSprite, PilotSprite;
    std::unique_ptr<TExplode> IntroExplode;

protected:
    TDXDraw* DXDraw;

private:
    // Reads a file into Stream and adds it to Pictures as the next item, cut into patterns of the given size.
    // A file that cannot be read or decoded leaves an item without a picture, which draws nothing.
    void AddPicture(const std::string& FileName, bool Jpeg, int PatternWidth, int PatternHeight);
    // Black while the fade counts, then the frame's counters.
    void BeginFrame();
    int PatternsOf(int Item) const;
    // Pattern P of item N of Pictures, opaque, on the back buffer at (X, Y).
    void ShowPicture(int N, int P, int X, int Y);
    void ShowText(int T) { ShowPicture(6, T, 0, 360); }
    // Rows R1 up to R2 (not included) of IntroCanvas, opaque, on the back buffer at (0, Y).
    void CopyBand(int R1, int R2, int Y);
    void FillBlack();
    void KidnapScene();
};
