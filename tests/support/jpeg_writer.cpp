/*
 * Compresses a row-major array of colours to a JPEG in memory with libjpeg, one scanline at a
 * time, and returns the bytes.
 */
#include "support/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::vector<uint8_t> WriteJpeg(int Width, int Height, const std::vector<uint32_t>& Colors, int Quality, bool Grey,
                               bool Progressive) {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &mem, &size);
    info.image_width = JDIMENSION(Width);
    info.image_height = JDIMENSION(Height);
    info.input_components = Grey ? 1 : 3;
    info.in_color_space = Grey ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on in_color_space, so it is set first; they would overwrite quality and
    // scan settings, so those follow.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, Quality, TRUE);
    if (Progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(size_t(Width) * 3);
    while (info.next_scanline < info.image_height) {
        const size_t y = info.next_scanline;
        for (int x = 0; x < Width; ++x) {
            const uint32_t c = Colors[y * Width + x];
            if (Grey) {
                // 0x00102030 gives the single byte 0x20 here, and 0x30, 0x20, 0x10 in the colour
                // branch.
                row[x] = uint8_t(c >> 8);
            } else {
                row[x * 3] = uint8_t(c);
                row[x * 3 + 1] = uint8_t(c >> 8);
                row[x * 3 + 2] = uint8_t(c >> 16);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // mem and size are final only after jpeg_finish_compress; the buffer belongs to the caller,
    // who frees it after copying.
    std::vector<uint8_t> out(mem, mem + size);
    std::free(mem);
    return out;
}
