/*
 * Runs the display's life cycle and hands the back buffer to the output, if one is set.
 */
#include "platform/dx_draw.h"

TDXDraw::TDXDraw() { Surface.SetSize(SurfaceWidth, SurfaceHeight); }

void TDXDraw::Initialize() {
    if (FInitialized) Finalize();
    if (FOutput) FOutput->SetFullScreen(FullScreen);
    FInitialized = true;
    FSurfacesLost = false;
    if (OnInitialize) OnInitialize();
}

void TDXDraw::Finalize() {
    if (!FInitialized) return;
    if (OnFinalize) OnFinalize();
    FInitialized = false;
}

void TDXDraw::Flip() { Present(true); }

void TDXDraw::FlipNow() { Present(false); }

void TDXDraw::Present(bool waitVBlank) {
    if (!CanDraw()) return;
    // Counted before the output check, so headless flips count too.
    ++FFlipCount;
    if (!FOutput) return;
    if (waitVBlank)
        FOutput->Present(Surface);
    else
        FOutput->PresentNow(Surface);
}

void TDXDraw::Restore() {
    if (!FInitialized || !FSurfacesLost) return;
    // Cleared before the event, so its handler already finds CanDraw true.
    FSurfacesLost = false;
    if (OnRestoreSurface) OnRestoreSurface();
}
