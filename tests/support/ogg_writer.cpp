/*
 * Makes test tones and noise as PCM, encodes PCM with libvorbis, and edits finished streams at the
 * Ogg page level. WriteOgg turns samples into packets and packets into pages, which Append copies
 * out. ChainOgg and PatchOggRate do not re-encode: both go through EditPages, which walks the
 * pages, lets a callback change bytes in place and renews each checksum.
 */
#include "support/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>

TPcm SinePcm(double Frequency, double Seconds, float Amplitude, int Channels, int Rate) {
    TPcm pcm;
    pcm.Channels = Channels;
    pcm.Rate = Rate;
    const size_t frames = size_t(Seconds * Rate);
    pcm.Samples.resize(frames * size_t(Channels));
    for (size_t i = 0; i < frames; ++i) {
        const float x = Amplitude * float(std::sin(2 * M_PI * Frequency * double(i) / Rate));
        for (int c = 0; c < Channels; ++c) pcm.Samples[i * size_t(Channels) + size_t(c)] = x;
    }
    return pcm;
}

TPcm NoisePcm(double Seconds, float Amplitude, uint32_t Seed, int Channels, int Rate) {
    TPcm pcm;
    pcm.Channels = Channels;
    pcm.Rate = Rate;
    pcm.Samples.resize(size_t(Seconds * Rate) * size_t(Channels));
    uint32_t state = Seed;
    for (float& x : pcm.Samples) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of state run from 0 to 2^24 - 1, so dividing by 2^23 and subtracting 1
        // maps them to -1 up to just under 1; a state of 0x80000000 gives 0.
        x = Amplitude * (float(state >> 8) / float(1u << 23) - 1.0f);
    }
    return pcm;
}

namespace {

// The page points into buffers the stream state reuses, so its bytes are copied before the next
// page is asked for.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> WriteOgg(const TPcm& Pcm, float Quality) {
    if (Pcm.Channels < 1) throw std::invalid_argument("WriteOgg: no channels");
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, Pcm.Channels, Pcm.Rate, Quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("WriteOgg: encoder set-up failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    std::vector<uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing, where pageout would wait for a fuller page, closes the header pages so that audio
    // starts on a new page, as Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) Append(out, page);

    const size_t frames = Pcm.Samples.size() / size_t(Pcm.Channels);
    const size_t chunk = 1024;
    // The test is <= so that one more pass runs with n at 0 and reports the end of stream: 2500
    // frames go in as 1024, 1024, 452 and 0. Empty input makes just that last pass.
    for (size_t done = 0; done <= frames;) {
        const size_t n = std::min(chunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < Pcm.Channels; ++c)
                    buffer[c][i] = Pcm.Samples[(done + i) * size_t(Pcm.Channels) + size_t(c)];
            vorbis_analysis_wrote(&vd, int(n));
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) Append(out, page);
            }
        }
        if (n == 0) break;
        done += n;
    }
    while (ogg_stream_flush(&os, &page) != 0) Append(out, page);

    // Cleared in reverse order of set-up, since the block refers to the DSP state and that to the
    // info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

namespace {

// Calls Edit on every page of Ogg in place, then renews the page's checksum.
void EditPages(std::vector<uint8_t>& Ogg, const std::function<void(ogg_page&)>& Edit) {
    for (size_t at = 0; at < Ogg.size();) {
        if (Ogg.size() - at < 27 || std::memcmp(&Ogg[at], "OggS", 4) != 0)
            throw std::invalid_argument("EditPages: not an Ogg page");
        // Byte 26 counts the entries of the segment table at byte 27, and their sum is the body
        // length: entries 255 and 45 give a body of 300 and a page of 329 bytes.
        const size_t segments = Ogg[at + 26];
        if (Ogg.size() - at < 27 + segments) throw std::invalid_argument("EditPages: cut page");
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += Ogg[at + 27 + i];
        if (Ogg.size() - at - 27 - segments < body) throw std::invalid_argument("EditPages: cut page");
        ogg_page page;
        page.header = &Ogg[at];
        page.header_len = long(27 + segments);
        page.body = &Ogg[at + 27 + segments];
        page.body_len = long(body);
        // The page points into Ogg itself, so Edit must leave the page's size alone. The checksum
        // covers header and body, so it is set after the edit.
        Edit(page);
        ogg_page_checksum_set(&page);
        at += 27 + segments + body;
    }
}

void PutLe32(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> ChainOgg(const std::vector<std::vector<uint8_t>>& Links) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < Links.size(); ++i) {
        std::vector<uint8_t> link = Links[i];
        // Bytes 14 to 17 of a page header hold the serial number, which must differ between the
        // links of a chain.
        EditPages(link, [&](ogg_page& page) { PutLe32(page.header + 14, uint32_t(i + 1)); });
        out.insert(out.end(), link.begin(), link.end());
    }
    return out;
}

void PatchOggRate(std::vector<uint8_t>& Ogg, uint32_t Rate) {
    // The identification header: packet type 1, "vorbis", version (4 bytes), channels (1), rate.
    EditPages(Ogg, [&](ogg_page& page) {
        // The rate follows 1 + 6 + 4 + 1 bytes, hence offset 12. Pages that don't start with this
        // header keep their contents.
        if (page.body_len >= 30 && page.body[0] == 1 && std::memcmp(page.body + 1, "vorbis", 6) == 0)
            PutLe32(page.body + 12, Rate);
    });
}

std::vector<uint8_t> SineOgg(double Frequency, double Seconds, float Amplitude, int Channels, int Rate) {
    return WriteOgg(SinePcm(Frequency, Seconds, Amplitude, Channels, Rate));
}
