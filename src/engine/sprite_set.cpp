#include "engine/sprite_set.h"

TDirectDrawSurface* ScratchSurface = nullptr;
TDirectDrawSurface* IntroCanvas = nullptr;

void CreateScratchSurfaces(TDXDraw& DXDraw) {
    FreeScratchSurfaces();
    ScratchSurface = new TDirectDrawSurface(DXDraw.Surface.Width(), DXDraw.Surface.Height());
    ScratchSurface->SetTransparentPixel(MagentaPixel);
    IntroCanvas = new TDirectDrawSurface(DXDraw.Surface.Width(), DXDraw.Surface.Height());
}

void FreeScratchSurfaces() {
    delete ScratchSurface;
    delete IntroCanvas;
    ScratchSurface = IntroCanvas = nullptr;
}

void HoldScreen(TDXDraw& DXDraw) {
    if (!ScratchSurface) return;
    ScratchSurface->Draw(0, 0, DXDraw.Surface, false);
    for (int i = 0; i < 9; ++i) {
        DXDraw.Flip();
        DXDraw.Surface.Draw(0, 0, *ScratchSurface, false);
    }
}
