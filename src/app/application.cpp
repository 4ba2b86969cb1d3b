#include "app/application.h"

#include "engine/audio.h"
#include "platform/mixer.h"

#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"

TApplication::TApplication() = default;

TApplication::~TApplication() { Finalize(); }

bool TApplication::Initialize() {
    FExitCode = 1;
    if (!PlatformInit()) return false;
    FPlatform = true;
    InstallSdlAudio();
    InstallSdlJoystick();
    FWindow = std::make_unique<TSdlWindow>();
    if (!FWindow->Open("ZarNock", VSync)) return false;
    FDialogs = std::make_unique<TDialogView>(FWindow->Handle(), FInputForm, FAboutForm);
    FWindow->RenderOverlay = [this] { FDialogs->Render(); };
    FWindow->OverlayInput = &FInputForm.DXInput;
    FForm = std::make_unique<TZarnockForm>(*FWindow);
    FForm->DXDraw1.SetOutput(FWindow.get());
    FForm->FormCreate();
    InputForm = &FInputForm;
    AboutForm = &FAboutForm;
    FInputForm.GameInput = &FForm->DXInput1;
    if (FForm->Terminated) {
        // Data is looked for before audio starts: a mixer error means the audio start ended the program.
        if (GameMixer().ErrorCode() != 0) FExitCode = NoAudioExitCode;
        return false;
    }
    FForm->FormShow();
    FExitCode = 0;
    return true;
}

bool TApplication::ProcessMessages() {
    // A requested termination ends the loop before any more events are pumped.
    if (TerminationRequested() || !FWindow->PumpEvents(*this, FForm->DXInput1)) return false;
    // The input-settings dialog's timer fires between frames.
    FInputForm.Idle(PlatformClockMicros());
    return true;
}

bool TApplication::Step() {
    if (!ProcessMessages()) return false;
    // No frame runs while a menu of the bar is open; the last picture stays and the music plays on.
    const bool runs = FWindow->Active() && !FWindow->MenuOpen();
    if (FForm->DXTimer1.Tick(PlatformClockMicros(), runs)) return true;
    if (!runs || !FForm->DXTimer1.Enabled) {
        // No frames run: keep the window and its menu answering.
        FWindow->Redraw();
        FWindow->WaitForEvents(IdleRedrawMicros);
    } else {
        // Asleep until the next frame is due, woken early by an event.
        FWindow->WaitForEvents(FForm->DXTimer1.WaitMicros(PlatformClockMicros()));
    }
    return true;
}

void TApplication::Run() {
    while (Step()) {}
}

void TApplication::Finalize() {
    if (FForm) {
        // The form was built on a reference to the window, so it goes while the window still
        // exists.
        FForm->FormDestroy();
        FForm.reset();
    }
    InputForm = nullptr;
    AboutForm = nullptr;
    // The input form is a member and outlives the main form, whose DXInput1 this pointed to.
    FInputForm.GameInput = nullptr;
    if (FWindow) {
        // The callback dereferences FDialogs, so it is removed before the dialogs are destroyed.
        FWindow->RenderOverlay = nullptr;
        FWindow->OverlayInput = nullptr;
    }
    FDialogs.reset();
    FWindow.reset();
    if (FPlatform) {
        CloseSdlJoystick();
        PlatformQuit();
        FPlatform = false;
    }
}
