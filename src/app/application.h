// The application: the native window, the main window and the two dialogs, and the message loop.
#pragma once
#include <memory>

#include "app/dialog_view.h"
#include "frame/zkmain.h"
#include "frontend/dialogs.h"
#include "platform/sdl/sdl_window.h"

class TApplication : private TWindowEvents {
public:
    TApplication();
    ~TApplication() override;

    // Starts the platform, opens the window and creates the main window and the dialogs.
    // False when the program cannot run (no display, or the audio failed to start).
    bool Initialize();
    // Whether the frames' presents wait for the vertical blank; set before Initialize.
    bool VSync = true;
    // Handles the pending events; false once the window is to close.
    bool ProcessMessages();
    // One pass of the message loop: the pending events, then the frame when it is due, or else a sleep
    // until the next event or the next frame. False once the window is to close.
    bool Step();
    // The message loop until the main window closes (or a termination signal arrives).
    void Run();
    // Ends the program: the main window's destroy path, then the platform.
    void Finalize();

    // The program's exit status: 0, or after a failed Initialize 1, or NoAudioExitCode when it was the
    // audio start that failed (run.sh then says how to play without sound).
    static constexpr int NoAudioExitCode = 3;
    int ExitCode() const { return FExitCode; }

    TSdlWindow& Window() { return *FWindow; }
    TZarnockForm& Form() { return *FForm; }
    TDialogView& Dialogs() { return *FDialogs; }

private:
    std::unique_ptr<TSdlWindow> FWindow;
    std::unique_ptr<TZarnockForm> FForm;
    TInputForm FInputForm;
    TAboutForm FAboutForm;
    std::unique_ptr<TDialogView> FDialogs;
    bool FPlatform = false;
    int FExitCode = 0;
    // How often the window is redrawn while no frames run (inactive, a menu of the bar open, or between a
    // display's finalise and initialise).
    static constexpr uint64_t IdleRedrawMicros = 16000;

    // Keys typed while a dialog has the focus are the dialog's: the main window's key handlers miss them.
    bool DialogFocused() const { return FDialogs && FDialogs->HasFocus(); }

    void KeyDown(int vk, bool shift, bool ctrl, bool alt) override {
        if (!DialogFocused()) FForm->FormKeyDown(vk, shift, ctrl, alt);
    }
    void KeyPress(char key) override {
        if (!DialogFocused()) FForm->FormKeyPress(key);
    }
    void MouseMove(int x, int y) override { FForm->DXDraw1MouseMove(x, y); }
    void MouseDown(int button) override { FForm->DXDraw1MouseDown(TMouseButton(button)); }
    void MouseUp(int button) override { FForm->DXDraw1MouseUp(TMouseButton(button)); }
    void Click() override { FForm->DXDraw1Click(); }
};
