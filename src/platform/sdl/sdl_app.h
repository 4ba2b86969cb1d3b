// Process-level platform services: SDL start and end, the clock, termination signals.
#pragma once
#include <cstdint>

bool PlatformInit();
void PlatformQuit();
uint64_t PlatformClockMicros();
// SIGINT and SIGTERM end the program through the main window's destroy path.
void InstallTerminationSignals();
bool TerminationRequested();
