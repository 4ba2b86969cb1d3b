// Program start: the main window, the two dialogs, the message loop until the window closes.
#include "frame/zkmain.h"
#include "frontend/dialogs.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_window.h"

namespace {

// Routes the window's events to the main window's handlers.
class TFormEvents : public TWindowEvents {
public:
    explicit TFormEvents(TZarnockForm& form) : Form(form) {}
    void KeyDown(int vk, bool shift, bool ctrl, bool alt) override { Form.FormKeyDown(vk, shift, ctrl, alt); }
    void KeyPress(char key) override { Form.FormKeyPress(key); }
    void MouseMove(int x, int y) override { Form.DXDraw1MouseMove(x, y); }
    void MouseDown(int button) override { Form.DXDraw1MouseDown(TMouseButton(button)); }
    void MouseUp(int button) override { Form.DXDraw1MouseUp(TMouseButton(button)); }
    void Click() override { Form.DXDraw1Click(); }

private:
    TZarnockForm& Form;
};

}  // namespace

int main() {
    InstallTerminationSignals();
    if (!PlatformInit()) return 1;
    InstallSdlAudio();
    InstallSdlJoystick();
    int rc = 0;
    {
        TSdlWindow window;
        if (!window.Open("ZarNock")) {
            PlatformQuit();
            return 1;
        }
        TZarnockForm form(window);
        form.DXDraw1.SetOutput(&window);
        form.FormCreate();
        TInputForm inputForm;
        TAboutForm aboutForm;
        InputForm = &inputForm;
        AboutForm = &aboutForm;
        TFormEvents events(form);
        if (!form.Terminated) {
            form.FormShow();
            while (!TerminationRequested() && window.PumpEvents(events, form.DXInput1)) {
                const uint64_t now = PlatformClockMicros();
                if (form.DXTimer1.Tick(now, window.Active())) continue;
                if (!window.Active() || !form.DXTimer1.Enabled) {
                    // No frames run: keep the window and its menu answering.
                    window.Redraw();
                    PlatformSleepMicros(16000);
                } else {
                    PlatformSleepMicros(form.DXTimer1.WaitMicros(PlatformClockMicros()));
                }
            }
        } else {
            rc = 1;
        }
        form.FormDestroy();
        InputForm = nullptr;
        AboutForm = nullptr;
    }
    PlatformQuit();
    return rc;
}
