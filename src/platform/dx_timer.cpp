/*
 * Paces a callback against a caller-supplied clock; a stopped timer forgets its schedule and fires
 * on its first tick once running again.
 */
#include "platform/dx_timer.h"

bool TDXTimer::Tick(uint64_t now, bool appActive) {
    if (!Enabled || (ActiveOnly && !appActive) || Rate <= 0) {
        FStarted = false;
        return false;
    }
    const uint64_t interval = 1000000 / uint64_t(Rate);
    if (!FStarted) {
        FStarted = true;
        FNext = now;
    }
    if (now < FNext) return false;
    FNext += interval;
    // At Rate 60 the interval is 16666 microseconds.
    if (FNext <= now) FNext = now + interval;  // fell behind: no catch-up burst
    if (OnTimer) OnTimer();
    return true;
}

uint64_t TDXTimer::WaitMicros(uint64_t now) const {
    if (!FStarted || now >= FNext) return 0;
    return FNext - now;
}
