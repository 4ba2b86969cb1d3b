#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <cfloat>
#include <cstdio>

#include "platform/message_box.h"
#include "platform/sdl/sdl_keys.h"

// The menu bar's height in the window; the display area lies below it.
static constexpr int MenuHeight = 19;
static_assert(TSdlWindow::MinimumHeight == 480 + MenuHeight);

TSdlWindow::TSdlWindow() = default;

// Tears down in reverse order of creation, and copes with an Open that stopped halfway by testing
// each member. The message box handler goes first because it holds the window pointer; the ImGui
// backends go before the context they live in, and the texture before its renderer.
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

bool TSdlWindow::Open(const char* caption, bool vsync) {
    FWindow = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480 + MenuHeight,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!FWindow) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return false;
    }
    FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!FRenderer) FRenderer = SDL_CreateRenderer(FWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!FRenderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return false;
    }
    // The smallest window is the picture and the menu bar. Set once the renderer is made: an accelerated
    // renderer can make the window anew, and the new one would carry no minimum to the window manager.
    SetMinimumSize();
    // The vsync hint can grant waiting presents unasked.
    if (!vsync) SDL_RenderSetVSync(FRenderer, 0);
    SDL_RendererInfo info;
    FVSyncCapable = vsync && SDL_GetRendererInfo(FRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    FVSync = FVSyncCapable;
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
        // Over the shown window, else centred on the screen: a box placed by a window that was never shown
        // opens off towards the bottom right.
        SDL_Window* parent = (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) ? nullptr : window;
        if (SDL_ShowSimpleMessageBox(0, title.c_str(), text.c_str(), parent) != 0)
            std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    });
    SDL_StartTextInput();
    return true;
}

void TSdlWindow::SetMinimumSize() { SDL_SetWindowMinimumSize(FWindow, MinimumWidth, MinimumHeight); }

void TSdlWindow::ShowMaximized() {
    if (!FWindow) return;
    SDL_SetWindowPosition(FWindow, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(FWindow);
    SDL_MaximizeWindow(FWindow);
    Redraw();
}

int TSdlWindow::MenuBarHeight() const { return FFullScreen ? 0 : MenuHeight; }

// Works in whatever unit its arguments have, so the same rule serves renderer pixels and window
// pixels. In the window the picture fills all the space below top, with no fixed shape.
TSdlWindow::TArea TSdlWindow::PictureArea(int width, int height, int top, bool fullScreen) {
    TArea a;
    a.X = 0;
    a.Y = top;
    a.W = width;
    a.H = height - top;
    if (fullScreen) {
        // 4:3 at the largest size that fits: bars at the sides of a wider screen, above and below a taller one.
        if (int64_t(a.W) * 3 > int64_t(a.H) * 4) {
            // On a 1920x1080 screen 5760 exceeds 4320, so the width becomes 1080 * 4 / 3 = 1440
            // with a bar of 240 on each side.
            const int w = int(int64_t(a.H) * 4 / 3);
            a.X += (a.W - w) / 2;
            a.W = w;
        } else {
            // On a 1280x1024 screen 3840 does not exceed 4096, so the height becomes 960 with bars
            // of 32 above and below.
            const int h = int(int64_t(a.W) * 3 / 4);
            a.Y += (a.H - h) / 2;
            a.H = h;
        }
    }
    // A size of at least 1 keeps ToPicture from dividing by zero when the area is no taller than
    // the menu bar.
    if (a.W < 1) a.W = 1;
    if (a.H < 1) a.H = 1;
    return a;
}

TSdlWindow::TArea TSdlWindow::DisplayArea() const {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(FRenderer, &ow, &oh);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(FWindow, &ww, &wh);
    // The menu bar is laid out in window units; the output may be larger on high-density screens.
    const int menu = wh > 0 ? MenuBarHeight() * oh / wh : MenuBarHeight();
    return PictureArea(ow, oh, menu, FFullScreen);
}

// Mouse events use window units, so this starts from the window size where DisplayArea starts from
// the renderer's output size.
TSdlWindow::TArea TSdlWindow::PointerArea() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(FWindow, &ww, &wh);
    return PictureArea(ww, wh, MenuBarHeight(), FFullScreen);
}

// Mend (docs/fixes.md#pointer-mapping): pointer positions are picture pixels, through the stretch, so the
// drawn pointer and every click box sit under the mouse in a stretched window.
void TSdlWindow::ToPicture(int wx, int wy, int& px, int& py) const {
    // With a 1280x979 window the area is 1280x960 starting at y 19, so the point (640, 499)
    // becomes 640 * 640 / 1280 = 320 and 480 * 480 / 960 = 240. The product is taken in 64 bits
    // before dividing.
    const TArea a = PointerArea();
    px = int(int64_t(wx - a.X) * TDXDraw::SurfaceWidth / a.W);
    py = int(int64_t(wy - a.Y) * TDXDraw::SurfaceHeight / a.H);
    // Off the picture (a bar in full screen, a drag out of the window) is its nearest edge.
    px = px < 0 ? 0 : px >= TDXDraw::SurfaceWidth ? TDXDraw::SurfaceWidth - 1 : px;
    py = py < 0 ? 0 : py >= TDXDraw::SurfaceHeight ? TDXDraw::SurfaceHeight - 1 : py;
}

// The right and bottom edges are exclusive. ToPicture clamps outside points to the edge, so
// callers that must tell a bar from the picture ask here.
bool TSdlWindow::InsidePicture(int wx, int wy) const {
    const TArea a = PointerArea();
    return wx >= a.X && wx < a.X + a.W && wy >= a.Y && wy < a.Y + a.H;
}

// Does nothing in full screen; the size is not kept for later. The window is restored first
// because a maximised one would not take the new size, and the menu bar is added so that
// ClientHeight gives the requested height back.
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
    if (FWindow && !FFullScreen)
        SDL_SetWindowBordered(FWindow, style == TBorderStyle::bsSizeable ? SDL_TRUE : SDL_FALSE);
}

void TSdlWindow::SaveWindowPlacement() {
    if (!FWindow) return;
    // When this is set, restoring only maximises again, so the position and size read below matter
    // just for a window that was not maximised.
    FSavedMaximized = (SDL_GetWindowFlags(FWindow) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_GetWindowPosition(FWindow, &FSavedX, &FSavedY);
    SDL_GetWindowSize(FWindow, &FSavedW, &FSavedH);
    FPlacementSaved = true;
}

void TSdlWindow::RestoreWindowPlacement() {
    if (!FWindow || !FPlacementSaved) return;
    // Placement and border only take while windowed; a full-screen window applies them as it leaves.
    if (FFullScreen) {
        // SetFullScreen picks this up when it returns to the window and calls this method again.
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
    // The system cursor is hidden only when another shape is set and the mouse is over the
    // display, so it stays visible on the menu bar and on dialogs that capture the mouse.
    const bool show = FPointer == TPointerShape::crDefault || !FMouseOverDisplay;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void TSdlWindow::SetFullScreen(bool fullScreen) {
    if (!FWindow || fullScreen == FFullScreen) return;
    FFullScreen = fullScreen;
    SDL_SetWindowFullscreen(FWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        SDL_SetWindowBordered(FWindow, FBorder == TBorderStyle::bsSizeable ? SDL_TRUE : SDL_FALSE);
        SetMinimumSize();
        if (FRestorePending) {
            FRestorePending = false;
            RestoreWindowPlacement();
        }
    }
}

void TSdlWindow::RenderMenu(TMenuItem& item, bool top) {
    if (!item.Visible) return;
    const auto remember = [&] {
        const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
        FItemAreas[&item] = {a.x, a.y, b.x, b.y};
    };
    if (!item.Items.empty()) {
        const bool open = ImGui::BeginMenu(item.Caption.c_str());
        remember();
        if (open) {
            if (top && FCloseMenu)
                ImGui::CloseCurrentPopup();
            else if (top)
                FMenuOpen = true;
            for (TMenuItem* child : item.Items) RenderMenu(*child, false);
            ImGui::EndMenu();
        }
        return;
    }
    const bool clicked = ImGui::MenuItem(item.Caption.c_str(), nullptr, item.Checked);
    remember();
    // A command may present again (the full-screen switch does): it runs after this ImGui frame.
    if (clicked && item.OnClick) FPendingCommands.push_back(item.OnClick);
}

// Null for an item that has not been drawn yet. The pointer leads into the map, and later redraws
// overwrite the value behind it.
const TSdlWindow::TItemArea* TSdlWindow::MenuItemArea(const TMenuItem& item) const {
    const auto found = FItemAreas.find(&item);
    return found == FItemAreas.end() ? nullptr : &found->second;
}

void TSdlWindow::Present(const TDirectDrawSurface& backBuffer) { Show(backBuffer, true); }

void TSdlWindow::PresentNow(const TDirectDrawSurface& backBuffer) { Show(backBuffer, false); }

void TSdlWindow::Show(const TDirectDrawSurface& backBuffer, bool waitVBlank) {
    if (!FRenderer) return;
    // Passes the whole surface, at two bytes per pixel for each row. The texture keeps this
    // picture, which is what lets Redraw work without a back buffer.
    SDL_UpdateTexture(FTexture, nullptr, backBuffer.Bits(), backBuffer.Width() * 2);
    Render(waitVBlank);
}

void TSdlWindow::Redraw() { Render(false); }

void TSdlWindow::Render(bool waitVBlank) {
    if (!FRenderer) return;
    SDL_SetRenderDrawColor(FRenderer, 0, 0, 0, 255);
    SDL_RenderClear(FRenderer);
    const TArea a = DisplayArea();
    const SDL_Rect dst{a.X, a.Y, a.W, a.H};
    SDL_RenderCopy(FRenderer, FTexture, nullptr, &dst);
    if (FImGui) {
        ImGui_ImplSDLRenderer_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        // ImGui sees the pointer the events gave, as the game does (SDL's polled state misses queued events).
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = FPointerInWindow ? ImVec2(FPointerX, FPointerY) : ImVec2(-FLT_MAX, -FLT_MAX);
        for (int i = 0; i < 3; ++i) {
            io.MouseDown[i] = FButtonHeld[i] || FButtonPressed[i];
            FButtonPressed[i] = false;
        }
        ImGui::NewFrame();
        FMenuOpen = false;
        if (!FFullScreen && FMenu && ImGui::BeginMainMenuBar()) {
            for (TMenuItem* item : FMenu->Items) RenderMenu(*item, true);
            ImGui::EndMainMenuBar();
        }
        FCloseMenu = false;
        if (RenderOverlay) RenderOverlay();
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    }
    const bool vsync = FVSyncCapable && waitVBlank;
    if (vsync != FVSync && SDL_RenderSetVSync(FRenderer, vsync ? 1 : 0) == 0) FVSync = vsync;
    SDL_RenderPresent(FRenderer);
    ++(FVSync ? FWaitedPresents : FImmediatePresents);
}

void TSdlWindow::TrackPointer(const SDL_Event& e) {
    const auto index = [](int button) {
        return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            FPointerX = float(e.motion.x);
            FPointerY = float(e.motion.y);
            FPointerInWindow = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            FPointerX = float(e.button.x);
            FPointerY = float(e.button.y);
            FPointerInWindow = true;
            const int i = index(e.button.button);
            if (i < 0) break;
            FButtonHeld[i] = e.type == SDL_MOUSEBUTTONDOWN;
            // A press and its release between two ImGui frames still make a click.
            if (FButtonHeld[i]) FButtonPressed[i] = true;
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE && !(FButtonHeld[0] || FButtonHeld[1] || FButtonHeld[2]))
                FPointerInWindow = false;
            break;
        default: break;
    }
}

void TSdlWindow::WaitForEvents(uint64_t micros) {
    // Rounded up: a frame comes at most a millisecond late, never early.
    const uint64_t millis = (micros + 999) / 1000;
    // The null event pointer leaves the event in the queue for PumpEvents. The cap keeps a very
    // long wait within an int; 16667 microseconds become 17 milliseconds.
    SDL_WaitEventTimeout(nullptr, int(millis > 1000000 ? 1000000 : millis));
    // The wait leaves the end mark of a poll cycle ahead of what arrived meanwhile; without it the next pump
    // reads the new events at once instead of one pass of the loop later.
    SDL_FlushEvent(SDL_POLLSENTINEL);
}

bool TSdlWindow::PumpEvents(TWindowEvents& events, TDXInput& input) {
    // Commands clicked in the last ImGui frames; a command's own clicks wait for the next pump.
    std::vector<std::function<void()>> commands;
    commands.swap(FPendingCommands);
    for (const auto& command : commands) command();

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (FImGui) ImGui_ImplSDL2_ProcessEvent(&e);
        TrackPointer(e);
        const bool mouseCaptured = FImGui && ImGui::GetIO().WantCaptureMouse;
        // While a menu of the bar is open the keys are the menu's.
        const bool keysCaptured = (FImGui && ImGui::GetIO().WantCaptureKeyboard) || FMenuOpen;
        switch (e.type) {
            case SDL_QUIT: FClose = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    FActive = true;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    FActive = false;
                    input.ClearKeys();
                    FScreenReturn.fill(false);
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
                const int sc = e.key.keysym.scancode;
                const int vk = VirtualKeyFromScancode(sc);
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keymod mod = SDL_Keymod(e.key.keysym.mod);
                const bool alt = mod & KMOD_ALT, ctrl = mod & KMOD_CTRL, shift = mod & KMOD_SHIFT;
                // Mend (docs/fixes.md#alt-return): the Return of an Alt+Return switches the screen and is no
                // game key, neither held nor typed, until it is let go (else the switch fires, and from the
                // pause screen ends the game).
                bool screenKey = false;
                if (sc > 0 && sc < SDL_NUM_SCANCODES) {
                    if (down && vk == 13 && alt && !keysCaptured) FScreenReturn[sc] = true;
                    screenKey = FScreenReturn[sc];
                    if (!down) FScreenReturn[sc] = false;
                }
                if (vk > 0 && vk < 256) {
                    input.Keys[vk] = down && !keysCaptured && !screenKey;
                    if (OverlayInput) OverlayInput->Keys[vk] = down;
                }
                // Esc closes the open menu (at the next redraw).
                if (down && FMenuOpen && vk == 27) FCloseMenu = true;
                if (!down || keysCaptured) break;
                events.KeyDown(vk, shift, ctrl, alt);
                // Control characters, which the text-input events do not carry.
                if (!alt && !screenKey) {
                    const int typed = ControlCharacter(e.key.keysym.sym, ctrl);
                    if (typed >= 0) events.KeyPress(char(typed));
                }
                break;
            }
            case SDL_TEXTINPUT:
                if (keysCaptured) break;
                for (const char c : Windows1252FromUtf8(e.text.text)) events.KeyPress(c);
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
                const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
                // Presses and clicks count on the picture only (not the menu bar, nor a bar in full screen).
                const bool over = InsidePicture(e.button.x, e.button.y) && !mouseCaptured;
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
            default: break;
        }
    }
    return !FClose;
}
