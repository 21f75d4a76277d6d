#pragma once

#include <array>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stop_token>
#include <string_view>

#include <jpeglib.h>

namespace lexipond {

// A JPEG in memory, read by the JPEG library in two steps: the header, which gives the sides that
// are decoded and takes no pixel memory, then the pixels. A warning of the library counts as an
// error: it would fill with grey what it cannot read, a file cut short among them. So does a
// progressive file of more scans than any saver writes, and the library's own memory is bounded
// by what a file of the header's sides may need.
class JpegDecompressor {
public:
    // The bytes must outlive it.
    explicit JpegDecompressor(std::string_view file);
    ~JpegDecompressor();
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;

    // Each is false if the file is damaged, and Why() then says how.
    bool ReadHeader();
    // Into rows of RGBA of the header's sides, `pitch` bytes apart. Once `stop` is asked for, it
    // stops within a few rows, of the pixels or of a scan that it reads before them, with the
    // pixels unfinished.
    bool ReadPixels(std::uint8_t* rgba, std::size_t pitch, const std::stop_token& stop);

    int Width() const { return static_cast<int>(info.image_width); }
    int Height() const { return static_cast<int>(info.image_height); }
    const char* Why() const { return why.data(); }

private:
    struct Errors : jpeg_error_mgr {
        std::jmp_buf jump{};
    };

    [[noreturn]] static void Stop(j_common_ptr common);
    static void Warn(j_common_ptr common, int level);
    static void Look(j_common_ptr common);
    void ToRgb(std::uint8_t* pixels) const;

    std::string_view bytes{};
    Errors errors{};
    jpeg_decompress_struct info{};
    // Asked before each part of a scan that the library reads, and before each call for rows.
    jpeg_progress_mgr progress{};
    const std::stop_token* wanted = nullptr;
    std::array<char, JMSG_LENGTH_MAX> why{};
};

}  // namespace lexipond
