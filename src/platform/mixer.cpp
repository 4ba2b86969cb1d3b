#include "platform/mixer.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <libopenmpt/libopenmpt.hpp>
#include <ostream>
#include <streambuf>
#include <unordered_set>

std::function<int(TMixer&)> OpenAudioDevice;
std::function<void(TMixer&)> CloseAudioDevice;

namespace {

// Swallows the tracker library's log lines.
class TNullBuf : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

std::ostream& NullLog() {
    static TNullBuf buf;
    static std::ostream log(&buf);
    return log;
}

// Reading an Ogg stream from a memory block.
struct TMemoryFile {
    const uint8_t* Data;
    size_t Size;
    size_t Pos;
};

size_t MemRead(void* ptr, size_t size, size_t nmemb, void* source) {
    auto* f = static_cast<TMemoryFile*>(source);
    if (size == 0) return 0;
    const size_t n = std::min(nmemb, (f->Size - f->Pos) / size);
    std::memcpy(ptr, f->Data + f->Pos, n * size);
    f->Pos += n * size;
    return n;
}

// Frames at the mixer's rate that Frames at Rate resample to.
size_t ResampledFrames(size_t Frames, long Rate) {
    return size_t(uint64_t(Frames) * TMixer::SampleRate / uint64_t(Rate));
}

// Appends interleaved stereo at Rate to Out, linearly resampled to the mixer's rate.
void AppendResampled(const std::vector<float>& In, long Rate, std::vector<float>& Out) {
    const size_t inFrames = In.size() / 2;
    if (inFrames == 0) return;
    if (Rate == TMixer::SampleRate) {
        Out.insert(Out.end(), In.begin(), In.end());
        return;
    }
    const size_t outFrames = ResampledFrames(inFrames, Rate);
    const size_t base = Out.size();
    Out.resize(base + outFrames * 2);
    const double step = double(Rate) / TMixer::SampleRate;
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const size_t j = std::min(size_t(at), inFrames - 1);
        const size_t k = std::min(j + 1, inFrames - 1);
        const float t = float(at - double(j));
        for (size_t c = 0; c < 2; ++c) Out[base + i * 2 + c] = In[j * 2 + c] * (1 - t) + In[k * 2 + c] * t;
    }
}

// Mend (docs/fixes.md#sample-bounds): a link the mixer takes has at least one channel and a rate
// within the bounds; each link is read in its own format.
bool LinkUsable(const vorbis_info* Info) {
    return Info && Info->channels >= 1 && Info->rate >= TMixer::MinSampleRate && Info->rate <= TMixer::MaxSampleRate;
}

// Decodes an opened stream to interleaved stereo at the mixer's rate. A chained stream is read
// link by link, each with its own channel count and rate. Empty when a link's format is out of
// bounds or the sound would run past the length cap.
std::vector<float> DecodeLinks(OggVorbis_File& vf) {
    constexpr size_t maxFrames = size_t(TMixer::MaxSampleSeconds) * TMixer::SampleRate;
    std::vector<float> out;
    std::vector<float> link;  // the current link's frames, stereo at the link's rate
    int current = -1;
    long rate = TMixer::SampleRate;
    int channels = 0;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&vf, &pcm, 1024, &section);
        if (n == OV_HOLE) continue;
        if (n <= 0) break;
        if (section != current) {
            AppendResampled(link, rate, out);
            link.clear();
            const vorbis_info* info = ov_info(&vf, -1);  // the link just read
            if (!LinkUsable(info)) return {};
            current = section;
            rate = info->rate;
            channels = info->channels;
        }
        if (out.size() / 2 + ResampledFrames(link.size() / 2 + size_t(n), rate) > maxFrames) return {};
        // A mono link goes to both sides; beyond two channels only the first two are kept.
        const float* left = pcm[0];
        const float* right = channels > 1 ? pcm[1] : pcm[0];
        for (long i = 0; i < n; ++i) {
            link.push_back(left[i]);
            link.push_back(right[i]);
        }
    }
    AppendResampled(link, rate, out);
    out.shrink_to_fit();  // kept for the whole run: no room left over from growing
    return out;
}

// Decodes a whole Ogg Vorbis stream from memory. Empty on failure.
std::vector<float> DecodeVorbis(const void* Data, size_t Size) {
    TMemoryFile file{static_cast<const uint8_t*>(Data), Size, 0};
    OggVorbis_File vf;
    // Read as a stream, without seeking: the links are taken one after another, and only the
    // current link's headers are held (a seekable open keeps every link's, however many).
    const ov_callbacks callbacks{MemRead, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return {};
    std::vector<float> out = DecodeLinks(vf);
    ov_clear(&vf);
    return out;
}

// The tracker library's numbers for the two effects that change the order of play (the same
// in every format it reads), and its end-of-song order marker.
constexpr uint8_t EffectPositionJump = 12;
constexpr uint8_t EffectPatternBreak = 14;
constexpr int32_t OrderEndOfSong = 0xFFFF;  // "---"; "+++" and missing patterns are skipped
// A song too long to follow through this many cells (hours of music) is taken to play on.
constexpr size_t SongWalkCellLimit = size_t(1) << 22;

// Follows the song from its start as its jumps and breaks direct. True when it comes back to a
// row it has played (it repeats by its own jumps), false when it runs past the end of its order
// list or reaches an end-of-song marker.
bool RepeatsByItsJumps(const openmpt::module& M) {
    const int32_t orders = M.get_num_orders();
    const int32_t patterns = M.get_num_patterns();
    const int32_t channels = M.get_num_channels();
    std::unordered_set<uint64_t> played;
    size_t cells = 0;
    int32_t order = 0, row = 0;
    for (;;) {
        int32_t pattern = -1, rows = 0;
        for (; order < orders; ++order, row = 0) {
            pattern = M.get_order_pattern(order);
            if (pattern == OrderEndOfSong) return false;
            rows = M.get_pattern_num_rows(pattern);
            if (pattern >= 0 && pattern < patterns && rows > 0) break;
        }
        if (order >= orders) return false;
        if (row >= rows) row = 0;
        if (!played.insert(uint64_t(uint32_t(order)) << 32 | uint32_t(row)).second) return true;
        cells += size_t(std::max(channels, 1));
        if (cells > SongWalkCellLimit) return true;
        int32_t jump = -1, breakRow = -1;
        for (int32_t c = 0; c < channels; ++c) {
            const uint8_t effect = M.get_pattern_row_channel_command(pattern, row, c, openmpt::module::command_effect);
            const uint8_t param =
                M.get_pattern_row_channel_command(pattern, row, c, openmpt::module::command_parameter);
            if (effect == EffectPositionJump)
                jump = param;
            else if (effect == EffectPatternBreak)
                breakRow = param;
        }
        if (jump >= 0) {
            order = jump;
            row = std::max(breakRow, 0);
        } else if (breakRow >= 0) {
            ++order;
            row = breakRow;
        } else if (++row >= rows) {
            ++order;
            row = 0;
        }
    }
}

// Balance pan: the far side is lowered, the near side stays at full volume.
void PanGains(float Volume, float Pan, float& Left, float& Right) {
    Left = Volume * std::min(1.0f, 1.0f - Pan);
    Right = Volume * std::min(1.0f, 1.0f + Pan);
}

}  // namespace

struct TMixer::TMusic {
    uint32_t Handle = 0;
    std::unique_ptr<openmpt::module> Module;
    float Volume = 1;
    bool Playing = false;
};

struct TMixer::TVoice {
    uint32_t Id = 0;  // 0: free
    uint64_t Stamp = 0;
    size_t Pos = 0;  // in frames
    float Volume = 1;
    float Pan = 0;
    bool Playing = false;
};

struct TMixer::TSample {
    uint32_t Handle = 0;
    std::vector<float> Frames;  // interleaved stereo
    TVoice Voices[VoicesPerSample];
};

TMixer::TMixer() = default;

TMixer::~TMixer() { Stop(); }

int TMixer::Start() {
    int code = MixerOk;
    if (OpenAudioDevice) code = OpenAudioDevice(*this);
    std::lock_guard<std::mutex> guard(Lock);
    LastError = code;
    FStarted = code == MixerOk;
    return code;
}

void TMixer::Stop() {
    bool wasStarted;
    {
        std::lock_guard<std::mutex> guard(Lock);
        wasStarted = FStarted;
        FStarted = false;
    }
    // The device's thread may be waiting on the lock inside Render: close it unlocked.
    if (wasStarted && CloseAudioDevice) CloseAudioDevice(*this);
}

int TMixer::ErrorCode() const {
    std::lock_guard<std::mutex> guard(Lock);
    return LastError;
}

bool TMixer::Started() const {
    std::lock_guard<std::mutex> guard(Lock);
    return FStarted;
}

TMixer::TMusic* TMixer::FindMusic(uint32_t Music) const {
    if (Music == 0) return nullptr;
    for (const auto& m : Musics)
        if (m->Handle == Music) return m.get();
    return nullptr;
}

TMixer::TVoice* TMixer::FindVoice(uint32_t Voice) const {
    if (Voice == 0) return nullptr;
    for (const auto& s : Samples)
        for (TVoice& v : s->Voices)
            if (v.Id == Voice) return &v;
    return nullptr;
}

uint32_t TMixer::LoadMusic(const void* Data, size_t Size) {
    if (!Data || Size == 0) return 0;
    auto music = std::make_unique<TMusic>();
    try {
        music->Module = std::make_unique<openmpt::module>(Data, Size, NullLog());
        // The library takes a jump back to a row already played for the song's end: a song that
        // repeats by its jumps is told to repeat for ever, so it plays on as they say; any other
        // stops where it runs off its order list.
        music->Module->set_repeat_count(RepeatsByItsJumps(*music->Module) ? -1 : 0);
        music->Module->ctl_set_text("play.at_end", "stop");
    } catch (...) { return 0; }
    std::lock_guard<std::mutex> guard(Lock);
    music->Handle = NextHandle++;
    Musics.push_back(std::move(music));
    return Musics.back()->Handle;
}

void TMixer::FreeMusic(uint32_t Music) {
    std::unique_ptr<TMusic> freed;
    std::lock_guard<std::mutex> guard(Lock);
    auto it = std::find_if(Musics.begin(), Musics.end(), [&](const auto& m) { return m->Handle == Music; });
    if (it == Musics.end()) return;
    freed = std::move(*it);
    Musics.erase(it);
}

void TMixer::PlayMusic(uint32_t Music) {
    std::lock_guard<std::mutex> guard(Lock);
    TMusic* m = FindMusic(Music);
    if (!m) return;
    m->Module->set_position_order_row(0, 0);
    m->Playing = true;
}

void TMixer::StopMusic(uint32_t Music) {
    std::lock_guard<std::mutex> guard(Lock);
    if (TMusic* m = FindMusic(Music)) m->Playing = false;
}

void TMixer::SetMusicVolume(uint32_t Music, float Volume) {
    std::lock_guard<std::mutex> guard(Lock);
    if (TMusic* m = FindMusic(Music)) m->Volume = std::max(0.0f, Volume);
}

bool TMixer::MusicPlaying(uint32_t Music) const {
    std::lock_guard<std::mutex> guard(Lock);
    const TMusic* m = FindMusic(Music);
    return m && m->Playing;
}

uint32_t TMixer::LoadSample(const void* Data, size_t Size) {
    if (!Data || Size == 0) return 0;
    auto sample = std::make_unique<TSample>();
    sample->Frames = DecodeVorbis(Data, Size);
    if (sample->Frames.empty()) return 0;
    std::lock_guard<std::mutex> guard(Lock);
    sample->Handle = NextHandle++;
    Samples.push_back(std::move(sample));
    return Samples.back()->Handle;
}

void TMixer::FreeSample(uint32_t Sample) {
    std::unique_ptr<TSample> freed;
    std::lock_guard<std::mutex> guard(Lock);
    auto it = std::find_if(Samples.begin(), Samples.end(), [&](const auto& s) { return s->Handle == Sample; });
    if (it == Samples.end()) return;
    freed = std::move(*it);
    Samples.erase(it);
}

uint32_t TMixer::TakeVoice(uint32_t Sample) {
    std::lock_guard<std::mutex> guard(Lock);
    if (Sample == 0) return 0;
    auto it = std::find_if(Samples.begin(), Samples.end(), [&](const auto& s) { return s->Handle == Sample; });
    if (it == Samples.end()) return 0;
    TVoice* pick = nullptr;
    for (TVoice& v : (*it)->Voices) {
        if (v.Id == 0) {
            pick = &v;
            break;
        }
        if (!pick || v.Stamp < pick->Stamp) pick = &v;
    }
    *pick = TVoice{};
    pick->Id = NextHandle++;
    pick->Stamp = NextStamp++;
    return pick->Id;
}

void TMixer::SetVoiceVolume(uint32_t Voice, float Volume) {
    std::lock_guard<std::mutex> guard(Lock);
    if (TVoice* v = FindVoice(Voice)) v->Volume = std::max(0.0f, Volume);
}

void TMixer::SetVoicePan(uint32_t Voice, float Pan) {
    std::lock_guard<std::mutex> guard(Lock);
    if (TVoice* v = FindVoice(Voice)) v->Pan = std::clamp(Pan, -1.0f, 1.0f);
}

void TMixer::PlayVoice(uint32_t Voice) {
    std::lock_guard<std::mutex> guard(Lock);
    if (TVoice* v = FindVoice(Voice)) v->Playing = true;
}

bool TMixer::VoiceActive(uint32_t Voice) const {
    std::lock_guard<std::mutex> guard(Lock);
    return FindVoice(Voice) != nullptr;
}

int TMixer::ActiveVoices(uint32_t Sample) const {
    std::lock_guard<std::mutex> guard(Lock);
    for (const auto& s : Samples)
        if (s->Handle == Sample)
            return int(
                std::count_if(std::begin(s->Voices), std::end(s->Voices), [](const TVoice& v) { return v.Id != 0; }));
    return 0;
}

void TMixer::FreeAll() {
    std::vector<std::unique_ptr<TMusic>> musics;
    std::vector<std::unique_ptr<TSample>> samples;
    {
        std::lock_guard<std::mutex> guard(Lock);
        musics.swap(Musics);
        samples.swap(Samples);
    }
}

void TMixer::MixMusic(TMusic& M, float* Out, int Frames) {
    Scratch.resize(size_t(Frames) * 2);
    int done = 0;
    while (done < Frames) {
        const size_t n = M.Module->read_interleaved_stereo(SampleRate, size_t(Frames - done), Scratch.data());
        for (size_t i = 0; i < n * 2; ++i) Out[size_t(done) * 2 + i] += Scratch[i] * M.Volume;
        done += int(n);
        if (n == 0) {
            // The song has ended.
            M.Playing = false;
            break;
        }
    }
}

void TMixer::MixVoice(TSample& S, TVoice& V, float* Out, int Frames) {
    float left, right;
    PanGains(V.Volume, V.Pan, left, right);
    const size_t total = S.Frames.size() / 2;
    const size_t n = std::min(size_t(Frames), total - std::min(V.Pos, total));
    const float* src = S.Frames.data() + V.Pos * 2;
    for (size_t i = 0; i < n; ++i) {
        Out[i * 2] += src[i * 2] * left;
        Out[i * 2 + 1] += src[i * 2 + 1] * right;
    }
    V.Pos += n;
    if (V.Pos >= total) V = TVoice{};  // finished: the voice is free again
}

void TMixer::Render(int16_t* Out, int Frames) {
    if (Frames <= 0) return;
    std::lock_guard<std::mutex> guard(Lock);
    Acc.assign(size_t(Frames) * 2, 0.0f);
    for (auto& m : Musics)
        if (m->Playing) MixMusic(*m, Acc.data(), Frames);
    for (auto& s : Samples)
        for (TVoice& v : s->Voices)
            if (v.Id != 0 && v.Playing) MixVoice(*s, v, Acc.data(), Frames);
    // One clamp for the whole mix.
    for (size_t i = 0; i < Acc.size(); ++i) {
        const float x = std::clamp(Acc[i] * 32767.0f, -32768.0f, 32767.0f);
        Out[i] = int16_t(std::lrint(x));
    }
}
