#pragma once

#include <cstddef>
#include <vector>

#include "platform/sdl/sdl.h"
#include "platform/sdl/uploaded_image.h"

namespace lexipond {

// Textures of large pictures that the last frame let go, to be painted over by a picture of the
// same size: one background or help page mostly follows another, and uploading into a texture
// costs less than a new one, whose memory the system clears first.
class TexturePool {
public:
    // Those of the frame before are let go.
    void Refill(std::vector<UploadedImage> textures) { pool = std::move(textures); }

    // One of the size, or nothing.
    SdlPtr<SDL_Texture> Take(int width, int height);

    std::size_t Bytes() const;

private:
    std::vector<UploadedImage> pool;
};

}  // namespace lexipond
