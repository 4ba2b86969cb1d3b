#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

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

// Kept apart from DecodeJpeg so that no object with a destructor lives across the setjmp. Decodes straight
// into the picture, so that a large one is not held twice.
bool Decode(const unsigned char* data, unsigned long size, TDIB& picture) {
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
    // Mend (docs/fixes.md#picture-size): a declared size above 64 million pixels is refused before allocating.
    // A header may declare up to 65500 x 65500 pixels; refuse pictures far beyond anything the game shows
    // rather than allocate gigabytes for them.
    if (uint64_t(info.image_width) * info.image_height > MaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = int(info.output_width);
    picture.SetSize(width, int(info.output_height));
    rowp = new std::vector<uint8_t>(size_t(width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[1] = {rowp->data()};
        jpeg_read_scanlines(&info, rows, 1);
        picture.SetRow(y, rowp->data());
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    delete rowp;
    return true;
}

}  // namespace

bool DecodeJpeg(const void* Data, size_t Size, TDIB& Picture) {
    Picture.Clear();
    if (!Data || Size == 0) return false;
    if (!Decode(static_cast<const unsigned char*>(Data), static_cast<unsigned long>(Size), Picture) ||
        Picture.Empty()) {
        Picture.Clear();
        return false;
    }
    return true;
}

bool DecodeJpeg(const void* Data, size_t Size, TDirectDrawSurface& Surface) {
    TDIB picture;
    if (!DecodeJpeg(Data, Size, picture)) {
        Surface.SetSize(0, 0);
        return false;
    }
    picture.ToSurface(Surface);
    return true;
}
