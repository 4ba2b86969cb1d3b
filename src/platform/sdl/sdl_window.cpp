#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cstdio>

#include "platform/message_box.h"
#include "platform/sdl/sdl_keys.h"

// The menu bar's height in the window; the display area lies below it.
static constexpr int MenuHeight = 19;

TSdlWindow::TSdlWindow() = default;

TSdlWindow::~TSdlWindow() {
    SetMessageBoxHandler(nullptr);
    if (FImGui) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (FTexture) SDL_DestroyTexture(FTexture);
    if (FRenderer) SDL_DestroyRenderer(FRenderer);
    if (FWindow) SDL_DestroyWindow(FWindow);
}

bool TSdlWindow::Open(const char* caption) {
    FWindow = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480 + MenuHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!FWindow) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(FWindow, 640, 480 + MenuHeight);
    FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!FRenderer) FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!FRenderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return false;
    }
    FTexture = SDL_CreateTexture(FRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, TDXDraw::SurfaceWidth,
                                 TDXDraw::SurfaceHeight);
    if (!FTexture) {
        std::fprintf(stderr, "SDL_CreateTexture: %s\n", SDL_GetError());
        return false;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    ImGui::StyleColorsClassic();
    ImGui_ImplSDL2_InitForSDLRenderer(FWindow);
    ImGui_ImplSDLRenderer_Init(FRenderer);
    FImGui = true;
    SDL_Window* window = FWindow;
    SetMessageBoxHandler([window](const std::string& text, const std::string& title) {
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window) != 0)
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    });
    SDL_StartTextInput();
    return true;
}

void TSdlWindow::ShowMaximized() {
    if (!FWindow) return;
    SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(FWindow);
    SDL_MaximizeWindow(FWindow);
    Redraw();
}

int TSdlWindow::MenuBarHeight() const { return FFullScreen ? 0 : MenuHeight; }

void TSdlWindow::DisplayRect(int& x, int& y, int& w, int& h) const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(FRenderer, &ow, &oh);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(FWindow, &ww, &wh);
    // The menu bar is laid out in window units; the output may be larger on high-density screens.
    const int menu = wh > 0 ? MenuBarHeight() * oh / wh : MenuBarHeight();
    x = 0;
    y = menu;
    w = ow;
    h = oh - menu;
    if (h < 1) h = 1;
    if (w < 1) w = 1;
}

void TSdlWindow::ToPicture(int wx, int wy, int& px, int& py) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(FWindow, &ww, &wh);
    const int top = MenuBarHeight();
    const int h = wh - top > 0 ? wh - top : 1;
    const int w = ww > 0 ? ww : 1;
    px = int(int64_t(wx) * TDXDraw::SurfaceWidth / w);
    py = int(int64_t(wy - top) * TDXDraw::SurfaceHeight / h);
}

void TSdlWindow::SetClientSize(int width, int height) {
    if (!FWindow || FFullScreen) return;
    SDL_RestoreWindow(FWindow);
    SDL_SetWindowSize(FWindow, width, height + MenuHeight);
}

int TSdlWindow::ClientWidth() const {
    int w = 0, h = 0;
    if (FWindow) SDL_GetWindowSize(FWindow, &w, &h);
    return w;
}

int TSdlWindow::ClientHeight() const {
    int w = 0, h = 0;
    if (FWindow) SDL_GetWindowSize(FWindow, &w, &h);
    return h - MenuBarHeight();
}

void TSdlWindow::SetBorderStyle(TBorderStyle style) {
    FBorder = style;
    if (FWindow && !FFullScreen) SDL_SetWindowBordered(FWindow, style == TBorderStyle::bsSizeable ? SDL_TRUE : SDL_FALSE);
}

void TSdlWindow::SaveWindowPlacement() {
    if (!FWindow) return;
    FSavedMaximized = (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowPosition(FWindow, &FSavedX, &FSavedY);
    SDL_GetWindowSize(FWindow, &FSavedW, &FSavedH);
    FPlacementSaved = true;
}

void TSdlWindow::RestoreWindowPlacement() {
    if (!FWindow || !FPlacementSaved) return;
    // Placement and border only take while windowed; a full-screen window applies them as it leaves.
    if (FFullScreen) {
        FRestorePending = true;
        return;
    }
    if (FSavedMaximized) {
        SDL_MaximizeWindow(FWindow);
    } else {
        SDL_SetWindowSize(FWindow, FSavedW, FSavedH);
        SDL_SetWindowPosition(FWindow, FSavedX, FSavedY);
    }
}

void TSdlWindow::SetPointer(TPointerShape shape) {
    FPointer = shape;
    UpdateCursor();
}

void TSdlWindow::UpdateCursor() {
    const bool show = FPointer == TPointerShape::crDefault || !FMouseOverDisplay;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void TSdlWindow::SetFullScreen(bool fullScreen) {
    if (!FWindow || fullScreen == FFullScreen) return;
    FFullScreen = fullScreen;
    SDL_SetWindowFullscreen(FWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        SDL_SetWindowBordered(FWindow, FBorder == TBorderStyle::bsSizeable ? SDL_TRUE : SDL_FALSE);
        if (FRestorePending) {
            FRestorePending = false;
            RestoreWindowPlacement();
        }
    }
}

void TSdlWindow::RenderMenu(TMenuItem& item, bool topLevel) {
    if (!item.Visible) return;
    if (!item.Items.empty()) {
        if (ImGui::BeginMenu(item.Caption.c_str())) {
            for (TMenuItem* child : item.Items) RenderMenu(*child, false);
            ImGui::EndMenu();
        }
        return;
    }
    if (ImGui::MenuItem(item.Caption.c_str(), nullptr, item.Checked) && item.OnClick) item.OnClick();
}

void TSdlWindow::Present(const TDirectDrawSurface& backBuffer) {
    if (!FRenderer) return;
    SDL_UpdateTexture(FTexture, nullptr, backBuffer.Bits(), backBuffer.Width() * 2);
    Redraw();
}

void TSdlWindow::Redraw() {
    if (!FRenderer) return;
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    SDL_Rect dst;
    DisplayRect(dst.x, dst.y, dst.w, dst.h);
    SDL_RenderCopy(FRenderer, FTexture, nullptr, &dst);
    if (FImGui) {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        if (!FFullScreen && FMenu && ImGui::BeginMainMenuBar()) {
            for (TMenuItem* item : FMenu->Items) RenderMenu(*item, true);
            ImGui::EndMainMenuBar();
        }
        if (RenderOverlay) RenderOverlay();
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    }
    SDL_RenderPresent(FRenderer);
}

bool TSdlWindow::PumpEvents(TWindowEvents& events, TDXInput& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (FImGui) ImGui_ImplSDL2_ProcessEvent(&e);
        const bool mouseCaptured = FImGui && ImGui::GetIO().WantCaptureMouse;
        const bool keysCaptured = FImGui && ImGui::GetIO().WantCaptureKeyboard;
        switch (e.type) {
            case SDL_QUIT:
                FClose = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    FActive = true;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                         e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    FActive = false;
                    input.ClearKeys();
                    if (OverlayInput) OverlayInput->ClearKeys();
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    FClose = true;
                else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    Redraw();
                else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                    FMouseOverDisplay = false;
                    UpdateCursor();
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int vk = VirtualKeyFromScancode(e.key.keysym.scancode);
                const bool down = e.type == SDL_KEYDOWN;
                if (vk > 0 && vk < 256) {
                    input.Keys[vk] = down && !keysCaptured;
                    if (OverlayInput) OverlayInput->Keys[vk] = down;
                }
                if (!down || keysCaptured) break;
                const SDL_Keymod mod = SDL_Keymod(e.key.keysym.mod);
                const bool alt = mod & KMOD_ALT, ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT;
                events.KeyDown(vk, shift, ctrl, alt);
                // Characters the text-input events do not carry.
                if (!alt && !ctrl) {
                    if (e.key.keysym.sym == SDLK_ESCAPE) events.KeyPress(27);
                    else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) events.KeyPress(13);
                    else if (e.key.keysym.sym == SDLK_BACKSPACE) events.KeyPress(8);
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (keysCaptured) break;
                for (const char* p = e.text.text; *p; ++p)
                    if (uint8_t(*p) < 128) events.KeyPress(*p);  // the game's names hold plain characters
                break;
            case SDL_MOUSEMOTION: {
                const bool over = e.motion.y >= MenuBarHeight() && !mouseCaptured;
                if (over != FMouseOverDisplay) {
                    FMouseOverDisplay = over;
                    UpdateCursor();
                }
                if (!over) break;
                int px, py;
                ToPicture(e.motion.x, e.motion.y, px, py);
                events.MouseMove(px, py);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
                const bool over = e.button.y >= MenuBarHeight() && !mouseCaptured;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    if (!over) break;
                    int px, py;
                    ToPicture(e.button.x, e.button.y, px, py);
                    events.MouseMove(px, py);
                    events.MouseDown(button);
                    if (button == 0) FLeftDownInside = true;
                } else {
                    events.MouseUp(button);
                    if (button == 0 && FLeftDownInside && over) events.Click();
                    if (button == 0) FLeftDownInside = false;
                }
                break;
            }
            default:
                break;
        }
    }
    return !FClose;
}
