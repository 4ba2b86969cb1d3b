// The game's native window: SDL window and renderer, the Dear ImGui menu bar, events, present.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dx_draw.h"
#include "platform/dx_input.h"
#include "platform/window_host.h"

// What the window reports; the main window's handlers sit behind it.
class TWindowEvents {
public:
    virtual ~TWindowEvents() = default;
    virtual void KeyDown(int vk, bool shift, bool ctrl, bool alt) = 0;
    virtual void KeyPress(char key) = 0;
    // Positions are 640x480 picture pixels.
    virtual void MouseMove(int x, int y) = 0;
    virtual void MouseDown(int button) = 0;  // 0 left, 1 right, 2 middle
    virtual void MouseUp(int button) = 0;
    virtual void Click() = 0;
};

class TSdlWindow : public TWindowHost, public TDisplayOutput {
public:
    TSdlWindow();
    ~TSdlWindow() override;

    // Creates the window, hidden until ShowMaximized. False (with a message on stderr) when SDL fails.
    // Without VSync no present waits for the vertical blank (the tests step frames as fast as they run).
    bool Open(const char* caption, bool vsync = true);

    // Runs the menu commands clicked since the last call, then handles pending events; returns false
    // once the window is to close.
    bool PumpEvents(TWindowEvents& events, TDXInput& input);
    // Sleeps until an event is pending or the time has passed.
    void WaitForEvents(uint64_t micros);
    bool Active() const { return FActive; }
    // A menu of the menu bar is open (as of the last redraw): no frames run until it closes, as under a
    // window menu's own loop, and the keys are the menu's.
    bool MenuOpen() const { return FMenuOpen; }
    bool CloseRequested() const { return FClose; }
    // Redraws the last picture at once (for expose events and frames without a present).
    void Redraw();

    // TWindowHost
    void SetClientSize(int width, int height) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    TBorderStyle BorderStyle() const override { return FBorder; }
    void SetBorderStyle(TBorderStyle style) override;
    void SaveWindowPlacement() override;
    void RestoreWindowPlacement() override;
    void SetPointer(TPointerShape shape) override;
    void Close() override { FClose = true; }
    void SetMenu(TMenuItem* root) override { FMenu = root; }
    void ShowMaximized() override;

    // TDisplayOutput
    void Present(const TDirectDrawSurface& backBuffer) override;
    void PresentNow(const TDirectDrawSurface& backBuffer) override;
    void SetFullScreen(bool fullScreen) override;

    int MenuBarHeight() const;
    // The smallest outer size of the window: the 640x480 picture and the menu bar.
    static constexpr int MinimumWidth = 640, MinimumHeight = 499;

    // Presents made so far, by whether they waited for the vertical blank.
    long WaitedPresents() const { return FWaitedPresents; }
    long ImmediatePresents() const { return FImmediatePresents; }

    // Where each menu item was drawn last, in window pixels (items of a closed menu keep their last place).
    struct TItemArea {
        float X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    };
    const TItemArea* MenuItemArea(const TMenuItem& item) const;

    // Drawn with ImGui over the picture and the menu bar on every redraw (the dialogs).
    std::function<void()> RenderOverlay;
    // A second input component that sees every key, whatever ImGui captures (the input-settings dialog's,
    // which scans the keyboard while it has the focus).
    TDXInput* OverlayInput = nullptr;
    struct SDL_Window* Handle() const {
        return FWindow;
    }

private:
    struct SDL_Window* FWindow = nullptr;
    struct SDL_Renderer* FRenderer = nullptr;
    struct SDL_Texture* FTexture = nullptr;
    bool FImGui = false;
    bool FActive = true;
    bool FClose = false;
    bool FFullScreen = false;
    bool FMouseOverDisplay = false;
    bool FLeftDownInside = false;
    TBorderStyle FBorder = TBorderStyle::bsSizeable;
    TPointerShape FPointer = TPointerShape::crDefault;
    TMenuItem* FMenu = nullptr;
    bool FMenuOpen = false;
    bool FCloseMenu = false;
    bool FPlacementSaved = false;
    bool FRestorePending = false;
    int FSavedX = 0, FSavedY = 0, FSavedW = 0, FSavedH = 0;
    bool FSavedMaximized = false;
    // The renderer can wait for the vertical blank, and does so now.
    bool FVSyncCapable = false;
    bool FVSync = false;
    long FWaitedPresents = 0, FImmediatePresents = 0;
    // Menu commands clicked inside an ImGui frame, run from the next event pump.
    std::vector<std::function<void()>> FPendingCommands;
    std::unordered_map<const TMenuItem*, TItemArea> FItemAreas;
    // The pointer as the events gave it, handed to ImGui at each of its frames.
    float FPointerX = 0, FPointerY = 0;
    bool FPointerInWindow = false;
    bool FButtonHeld[3] = {}, FButtonPressed[3] = {};
    // By scancode: a Return pressed with Alt (the screen switch), no game key until it is let go.
    std::array<bool, 512> FScreenReturn{};

    // Where the picture lies in a drawing area of Width by Height below a menu bar of Top: the whole area
    // in the window; in full screen the largest 4:3 rectangle that fits, centred, with black bars beside it.
    struct TArea {
        int X = 0, Y = 0, W = 1, H = 1;
    };
    static TArea PictureArea(int width, int height, int top, bool fullScreen);
    // In renderer pixels, and in window pixels as the pointer events give them.
    TArea DisplayArea() const;
    TArea PointerArea() const;
    void ToPicture(int wx, int wy, int& px, int& py) const;
    bool InsidePicture(int wx, int wy) const;
    void UpdateCursor();
    void SetMinimumSize();
    void RenderMenu(TMenuItem& item, bool top);
    void Show(const TDirectDrawSurface& backBuffer, bool waitVBlank);
    void Render(bool waitVBlank);
    void TrackPointer(const union SDL_Event& e);
};
