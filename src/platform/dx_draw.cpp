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

void TDXDraw::Flip() {
    if (!CanDraw()) return;
    ++FFlipCount;
    if (FOutput) FOutput->Present(Surface);
}

void TDXDraw::Restore() {
    if (!FInitialized || !FSurfacesLost) return;
    FSurfacesLost = false;
    if (OnRestoreSurface) OnRestoreSurface();
}
