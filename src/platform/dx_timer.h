// The frame timer: fires at most Rate times a second, paced by the clock, never in bursts.
#pragma once
#include <cstdint>
#include <functional>

class TDXTimer {
public:
    bool Enabled = false;
    // Fires only while the application is active (the window has focus).
    bool ActiveOnly = true;
    int Rate = 60;
    std::function<void()> OnTimer;

    // Called from the idle loop with the clock in microseconds. Fires at most once per call;
    // a late frame moves the schedule on rather than catching up.
    bool Tick(uint64_t nowMicros, bool appActive);
    // Microseconds until the next frame is due (0 when due now).
    uint64_t WaitMicros(uint64_t nowMicros) const;

private:
    uint64_t FNext = 0;
    bool FStarted = false;
};
