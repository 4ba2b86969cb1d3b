// Writes Ogg Vorbis streams (sound-sample fixtures and test data).
#pragma once
#include <cstdint>
#include <vector>

// Interleaved float PCM in -1..1.
struct TPcm {
    int Channels = 1;
    int Rate = 44100;
    std::vector<float> Samples;  // Channels values per frame
};

// A sine tone of Amplitude (0..1), the same on every channel.
TPcm SinePcm(double Frequency, double Seconds, float Amplitude = 0.5f, int Channels = 1, int Rate = 44100);
// White noise of Amplitude from a fixed seed (the same seed gives the same noise).
TPcm NoisePcm(double Seconds, float Amplitude = 0.5f, uint32_t Seed = 1, int Channels = 1, int Rate = 44100);

// Encodes Pcm as an Ogg Vorbis stream at Quality (-0.1 .. 1). Throws on an encoder failure.
std::vector<uint8_t> WriteOgg(const TPcm& Pcm, float Quality = 0.4f);

// A chained stream: the streams one after another, link i renumbered to serial number i + 1 (so
// copies of one stream make distinct links).
std::vector<uint8_t> ChainOgg(const std::vector<std::vector<uint8_t>>& Links);
// Rewrites the sample rate in every identification header of Ogg (and the pages' checksums), as a
// patched file would have it; the audio stays as encoded.
void PatchOggRate(std::vector<uint8_t>& Ogg, uint32_t Rate);

// Shorthand: an encoded sine tone.
std::vector<uint8_t> SineOgg(double Frequency, double Seconds, float Amplitude = 0.5f, int Channels = 1,
                             int Rate = 44100);
