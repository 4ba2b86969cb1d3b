#include "platform/jpeg.h"

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "platform/picture_budget.h"

namespace {

// libjpeg's default error handler ends the program; this one jumps back to the decoder instead.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

void ErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<TJpegError*>(info->err);
    std::longjmp(err->Jump, 1);
}

void OutputMessage(j_common_ptr) {}

// Where the decoded rows go: Bytes says what a picture of a size will hold there, Begin is told the size
// once the picture is accepted, then Row gets each row as red, green and blue bytes.
class TJpegTarget {
public:
    virtual ~TJpegTarget() = default;
    // Bytes the target will hold for a picture of this size.
    virtual uint64_t Bytes(int Width, int Height) const = 0;
    virtual void Begin(int Width, int Height) = 0;
    virtual void Row(int Y, const uint8_t* Rgb) = 0;
};

class TPictureTarget : public TJpegTarget {
public:
    explicit TPictureTarget(TDIB& Picture) : FPicture(Picture) {}
    uint64_t Bytes(int Width, int Height) const override { return TDIB::MostBytes(Width, Height, false); }
    void Begin(int Width, int Height) override { FPicture.SetSize(Width, Height); }
    void Row(int Y, const uint8_t* Rgb) override { FPicture.SetRow(Y, Rgb); }

private:
    TDIB& FPicture;
};

class TSurfaceTarget : public TJpegTarget {
public:
    explicit TSurfaceTarget(TDirectDrawSurface& Surface) : FSurface(Surface) {}
    uint64_t Bytes(int Width, int Height) const override { return uint64_t(Width) * uint64_t(Height) * 2; }
    void Begin(int Width, int Height) override { FSurface.SetSize(Width, Height); }
    void Row(int Y, const uint8_t* Rgb) override {
        uint16_t* out = FSurface.Bits() + size_t(Y) * size_t(FSurface.Width());
        for (int x = 0; x < FSurface.Width(); ++x) out[x] = RGBToPixel(Rgb[3 * x], Rgb[3 * x + 1], Rgb[3 * x + 2]);
    }

private:
    TDirectDrawSurface& FSurface;
};

// Kept apart from DecodeJpeg so that no object with a destructor lives across the setjmp. Decodes straight
// into the target, so that a large picture is not held twice. Reads the header only when Target is null.
bool Decode(const unsigned char* data, unsigned long size, TJpegTarget* target, int64_t& width, int64_t& height) {
    jpeg_decompress_struct info;
    TJpegError err;
    info.err = jpeg_std_error(&err.Manager);
    err.Manager.error_exit = ErrorExit;
    err.Manager.output_message = OutputMessage;
    std::vector<uint8_t>* volatile rowp = nullptr;
    if (setjmp(err.Jump)) {
        jpeg_destroy_decompress(&info);
        delete rowp;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width = info.image_width;
    height = info.image_height;
    if (!target) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    // Mend (docs/fixes.md#picture-size): a declared size above 64 million pixels is refused before allocating.
    // A header may declare up to 65500 x 65500 pixels; refuse pictures far beyond anything the game shows
    // rather than allocate gigabytes for them.
    if (uint64_t(info.image_width) * info.image_height > MaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Mend (docs/fixes.md#picture-budget): the picture must fit within the budget, and the decoder's own
    // buffers (a progressive picture keeps all its coefficients) within what is left of it: past that,
    // libjpeg, which has no backing store here, fails instead of allocating.
    const uint64_t bytes = target->Bytes(int(info.image_width), int(info.image_height));
    if (!PictureBudgetAllows(bytes)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const uint64_t rest = PictureBudget - PictureBytesHeld() - bytes;
    info.mem->max_memory_to_use = long(std::min<uint64_t>(std::max<uint64_t>(rest, 1), LONG_MAX));
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int w = int(info.output_width);
    target->Begin(w, int(info.output_height));
    rowp = new std::vector<uint8_t>(size_t(w) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {rowp->data()};
        jpeg_read_scanlines(&info, rows, 1);
        target->Row(y, rowp->data());
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete rowp;
    return true;
}

}  // namespace

bool JpegSize(const void* Data, size_t Size, int64_t& Width, int64_t& Height) {
    if (!Data || Size == 0) return false;
    return Decode(static_cast<const unsigned char*>(Data), static_cast<unsigned long>(Size), nullptr, Width, Height);
}

bool DecodeJpeg(const void* Data, size_t Size, TDIB& Picture) {
    Picture.Clear();
    if (!Data || Size == 0) return false;
    TPictureTarget target(Picture);
    int64_t w = 0, h = 0;
    if (!Decode(static_cast<const unsigned char*>(Data), static_cast<unsigned long>(Size), &target, w, h) ||
        Picture.Empty()) {
        Picture.Clear();
        return false;
    }
    return true;
}

bool DecodeJpeg(const void* Data, size_t Size, TDirectDrawSurface& Surface) {
    Surface.SetSize(0, 0);
    if (!Data || Size == 0) return false;
    TSurfaceTarget target(Surface);
    int64_t w = 0, h = 0;
    if (!Decode(static_cast<const unsigned char*>(Data), static_cast<unsigned long>(Size), &target, w, h) ||
        Surface.Empty()) {
        Surface.SetSize(0, 0);
        return false;
    }
    return true;
}
