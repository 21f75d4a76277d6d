#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/decode_ahead.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// The pixels of the textures, decoded when they are first drawn or, if they are expected, ahead,
// and then uploaded ahead too by a frame that has the time.
// An image belongs to its file, so a new screen that shows what the last one showed decodes
// nothing. Only the drawing thread calls it.
class ImageCache {
public:
    struct Image {
        SdlPtr<SDL_Texture> pixels;
        int width = 0;
        int height = 0;
        bool opaque = false;

        std::size_t Bytes() const {
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        }
        bool IsLarge() const;
    };

    // `decodedAhead` is called on a worker thread, when an expected image may be uploaded ahead.
    ImageCache(SDL_Renderer& renderer, const AssetFiles& assets,
               std::function<void()> decodedAhead = {});

    const Image& Get(const TextureRef& texture);

    // A hint, which may be taken or left: the image is decoded ahead, if there is room.
    void Expect(const TextureRef& texture);

    // Whether the file's image is uploaded, to be shown or made ahead.
    bool Holds(std::string_view file) const { return images.contains(file); }

    // Lets go of the images of dead textures, and of large ones that this frame does not show:
    // six backgrounds and eight help frames would otherwise outweigh the rest of the game.
    void TrimFor(const DrawList& frame);

    // Once the last frame's images are let go: what this frame is about to draw is decoded from
    // both ends, by the worker and by the frame itself.
    void StartFrame(const DrawList& frame, const std::function<bool(const DrawnImage&)>& seen);

    // A frame that draws nothing new.
    void SkipFrame();

    // The frame is on the screen: what was expected begins to decode.
    void FrameShown() { ahead.FrameShown(); }

    // Uploads what has been decoded ahead, while there is time before `deadline`, so that the
    // frame that first shows it only draws it. It keeps the room that its pixels had ahead until
    // then.
    void MakeAhead(std::chrono::steady_clock::time_point deadline);

private:
    struct Entry {
        Image image;
        std::weak_ptr<const Texture> user{};  // The latest texture to show it.
        bool madeAhead = false;               // And not yet shown.
        // Made ahead in a texture of its own, beside one of its shape on show.
        bool twin = false;
    };

    using Entries = std::map<std::string, Entry, std::less<>>;
    Entries::iterator Hold(const std::string& file, const DecodedImage& pixels);
    Entries::iterator Erase(Entries::iterator entry);

    // The images on show and the spares.
    std::size_t BytesOnShow() const;
    // What may be decoded ahead, beside those.
    std::size_t RoomAhead() const;
    void LetGoOfTwins();
    Image Upload(const DecodedImage& decoded, std::string_view failure);
    SdlPtr<SDL_Texture> TakeSpare(int width, int height);

    SDL_Renderer& renderer;
    Entries images;
    std::map<std::string, std::weak_ptr<const Texture>, std::less<>> expected;

    // How long an upload into a new texture takes, by the byte, as last measured.
    double secondsPerByte = 0;

    // The large images that the last trim let go. One background or help frame mostly follows
    // another, and painting over it is quicker than asking the system for fresh memory.
    std::vector<Image> spares;

    // Last, so that its workers stop first.
    DecodeAhead ahead;
};

}  // namespace lexipond
