// Listening to a mixer without a device: render a stretch and measure it.
#pragma once
#include <cstdint>
#include <vector>

class TMixer;

struct TStereoEnergy {
    double Left = 0;  // mean square of the left side, in full-scale units (a full-scale square wave is 1)
    double Right = 0;
    int Peak = 0;  // largest magnitude of any sample
    double Total() const { return Left + Right; }
};

int FramesOf(double Seconds);
// Renders Frames stereo frames (in small blocks, as a device would) and returns them.
std::vector<int16_t> RenderFrames(TMixer& Mixer, int Frames);
TStereoEnergy Measure(const std::vector<int16_t>& Interleaved);
TStereoEnergy Listen(TMixer& Mixer, double Seconds);
