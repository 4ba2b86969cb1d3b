// Sprite sets and the two screen-sized scratch surfaces.
#pragma once
#include "platform/dx_draw.h"

extern TDirectDrawSurface* ScratchSurface;
extern TDirectDrawSurface* IntroCanvas;

void CreateScratchSurfaces(TDXDraw& DXDraw);
void FreeScratchSurfaces();
// Keeps the current picture on the screen and in the back buffer before a long load.
void HoldScreen(TDXDraw& DXDraw);
