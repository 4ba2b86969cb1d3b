// Program start: the main window, the two dialogs, the message loop until the window closes.
#include "app/application.h"
#include "platform/sdl/sdl_app.h"

int main() {
    InstallTerminationSignals();
    TApplication app;
    if (!app.Initialize()) return app.ExitCode();
    app.Run();
    app.Finalize();
    return 0;
}
