#include "platform/sdl/jpeg_decompressor.h"

#include <algorithm>
#include <cstdio>

namespace lexipond {
namespace {

// A colour picture saved progressive has ten scans in libjpeg's own progression, and a hundred
// leave room for any saver's; a file of more is damage, every scan of which would take a pass over
// the whole picture.
constexpr int kMostScans = 100;

// What the library may take beside the pixels: a progressive file's coefficients, two bytes each
// of at most four channels at full resolution, and the rows and tables that it works with.
constexpr std::size_t kCoefficientBytes = 8;  // A pixel.
constexpr std::size_t kWorkingBytes = std::size_t{16} << 20U;

// Of two shares of 0 to 255, rounded.
std::uint8_t Times(unsigned a, unsigned b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

// The library reports an error by calling Stop, which must not return: it jumps back into the
// step that was under way. So the steps hold nothing that needs its destructor run.
JpegDecompressor::JpegDecompressor(std::string_view file) : bytes(file) {
    info.err = jpeg_std_error(&errors);
    errors.error_exit = &Stop;
    errors.emit_message = &Warn;
    info.client_data = this;
    progress.progress_monitor = &Look;
}

JpegDecompressor::~JpegDecompressor() { jpeg_destroy_decompress(&info); }

bool JpegDecompressor::ReadHeader() {
    if (setjmp(errors.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info, TRUE);
    return true;
}

bool JpegDecompressor::ReadPixels(std::uint8_t* rgba, std::size_t pitch,
                                  const std::stop_token& stop) {
    // The library turns YCCK into CMYK, but not CMYK into RGB.
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    info.mem->max_memory_to_use =
        static_cast<long>(kCoefficientBytes * info.image_width * info.image_height + kWorkingBytes);
    info.progress = &progress;
    wanted = &stop;
    if (setjmp(errors.jump) != 0) {
        if (stop.stop_requested()) {
            jpeg_abort_decompress(&info);
            return true;
        }
        return false;
    }
    jpeg_start_decompress(&info);
    constexpr JDIMENSION kRowsAtOnce = 4;
    std::array<JSAMPROW, kRowsAtOnce> rows{};
    while (info.output_scanline < info.output_height) {
        const JDIMENSION count = std::min(kRowsAtOnce, info.output_height - info.output_scanline);
        for (JDIMENSION row = 0; row < count; ++row) {
            rows.at(row) = rgba + (info.output_scanline + row) * pitch;
        }
        jpeg_read_scanlines(&info, rows.data(), count);
    }
    jpeg_finish_decompress(&info);
    if (cmyk) {
        for (JDIMENSION y = 0; y < info.output_height; ++y) {
            ToRgb(rgba + y * pitch);
        }
    }
    return true;
}

// Each channel's light is what its ink and the black let through. The ink is held inverted, that
// is as light, with Adobe's marker or without it: so Adobe's programs save it, the library writes
// it, and the library's own tools show it.
void JpegDecompressor::ToRgb(std::uint8_t* pixels) const {
    for (std::uint8_t* pixel = pixels; pixel < pixels + std::size_t{4} * info.output_width;
         pixel += 4) {
        const unsigned black = pixel[3];
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = Times(pixel[channel], black);
        }
        pixel[3] = 255;
    }
}

void JpegDecompressor::Stop(j_common_ptr common) {
    auto& self = *static_cast<JpegDecompressor*>(common->client_data);
    (*common->err->format_message)(common, self.why.data());
    std::longjmp(self.errors.jump, 1);
}

// Leaves the step under way, as an error does, once the pixels are no longer wanted or a file
// shows more scans than any picture has.
void JpegDecompressor::Look(j_common_ptr common) {
    auto& self = *static_cast<JpegDecompressor*>(common->client_data);
    if (self.wanted->stop_requested()) {
        std::longjmp(self.errors.jump, 1);
    }
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMostScans) {
        std::snprintf(self.why.data(), self.why.size(), "it has more than %d scans", kMostScans);
        std::longjmp(self.errors.jump, 1);
    }
}

void JpegDecompressor::Warn(j_common_ptr common, int level) {
    // Below zero, a warning of damage; above, tracing.
    if (level < 0) {
        Stop(common);
    }
}

}  // namespace lexipond
