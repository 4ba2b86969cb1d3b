// The display control: a persistent 640x480 back buffer presented on the window (or nowhere when headless).
#pragma once
#include <functional>

#include "platform/surface.h"

// Where a presented picture goes. The SDL layer implements it; headless displays have none.
class TDisplayOutput {
public:
    virtual ~TDisplayOutput() = default;
    // Presents the picture, waiting for the vertical blank.
    virtual void Present(const TDirectDrawSurface& backBuffer) = 0;
    // Presents the picture at once, without waiting for the vertical blank.
    virtual void PresentNow(const TDirectDrawSurface& backBuffer) { Present(backBuffer); }
    virtual void SetFullScreen(bool fullScreen) = 0;
};

class TDXDraw {
public:
    static constexpr int SurfaceWidth = 640;
    static constexpr int SurfaceHeight = 480;

    TDXDraw();

    // The back buffer; its pixels survive a present.
    TDirectDrawSurface Surface;

    // The control's own size (the client area it covers); the picture is stretched over it.
    int Width = SurfaceWidth;
    int Height = SurfaceHeight;

    // doFullScreen of the display options.
    bool FullScreen = false;

    bool Initialized() const { return FInitialized; }
    // Initialised and its surfaces not lost.
    bool CanDraw() const { return FInitialized && !FSurfacesLost; }

    // Events of the control.
    std::function<void()> OnInitialize;
    std::function<void()> OnFinalize;
    std::function<void()> OnRestoreSurface;

    void Initialize();
    void Finalize();
    // Presents the back buffer; the frames of play wait for the vertical blank.
    void Flip();
    // Presents the back buffer at once (the loading bar, HoldScreen, the display's initialisation).
    void FlipNow();
    // The platform lost and restored the surfaces (the back buffer keeps its picture here).
    void SurfacesLost() { FSurfacesLost = true; }
    void Restore();

    void SetOutput(TDisplayOutput* output) { FOutput = output; }
    long FlipCount() const { return FFlipCount; }

private:
    bool FInitialized = false;
    bool FSurfacesLost = false;
    long FFlipCount = 0;
    TDisplayOutput* FOutput = nullptr;

    void Present(bool waitVBlank);
};
