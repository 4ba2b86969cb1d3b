/*
 * Turns seconds into a frame count, renders that many stereo frames from a mixer into memory and
 * reduces them to a mean square per side and one peak.
 */
#include "support/audio_probe.h"

#include <algorithm>
#include <cstdlib>

#include "platform/mixer.h"

int FramesOf(double Seconds) { return int(Seconds * TMixer::SampleRate); }

std::vector<int16_t> RenderFrames(TMixer& Mixer, int Frames) {
    std::vector<int16_t> out(size_t(Frames) * 2);
    for (int done = 0; done < Frames;) {
        // The last block takes the remainder: 1200 frames are rendered as 512, 512 and 176.
        const int n = std::min(512, Frames - done);
        Mixer.Render(out.data() + size_t(done) * 2, n);
        done += n;
    }
    return out;
}

TStereoEnergy Measure(const std::vector<int16_t>& Interleaved) {
    TStereoEnergy e;
    const size_t frames = Interleaved.size() / 2;
    if (frames == 0) return e;
    for (size_t i = 0; i < frames; ++i) {
        const double l = Interleaved[i * 2] / 32768.0, r = Interleaved[i * 2 + 1] / 32768.0;
        e.Left += l * l;
        e.Right += r * r;
        // Widened to int before abs, so -32768 gives 32768, which int16_t cannot hold.
        e.Peak = std::max({e.Peak, std::abs(int(Interleaved[i * 2])), std::abs(int(Interleaved[i * 2 + 1]))});
    }
    e.Left /= double(frames);
    e.Right /= double(frames);
    return e;
}

TStereoEnergy Listen(TMixer& Mixer, double Seconds) { return Measure(RenderFrames(Mixer, FramesOf(Seconds))); }
