// The SDL output device that plays the mixer.
#pragma once

// Installs the device hooks of platform/mixer.h: a mixer's Start then opens an SDL audio device
// (44.1 kHz stereo) whose callback pulls the mix, and its Stop closes it.
void InstallSdlAudio();
