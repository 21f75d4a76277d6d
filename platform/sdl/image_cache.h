#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "platform/sdl/asset_files.h"
#include "platform/sdl/decode_pool.h"
#include "platform/sdl/image_decoder.h"
#include "platform/sdl/memory_budget.h"
#include "platform/sdl/sdl.h"
#include "platform/sdl/texture_pool.h"
#include "platform/sdl/upload_budget.h"
#include "platform/sdl/uploaded_image.h"

namespace lexipond {

// The textures of the pictures, decoded when they are first drawn or ahead of that by a prefetch,
// and then uploaded ahead too by a frame that has the time. A picture goes from named to
// decoded, uploaded and drawn, and the cache owns it at every stage: a worker only decodes it, into
// memory taken from the budget, and that share of the budget goes with the pixels and then with
// the texture until a frame shows it.
// A picture belongs to its file, so a new screen that shows what the last one showed decodes
// nothing. Only the drawing thread calls it.
class ImageCache {
public:
    // `wake` is called on a worker, when the drawing thread may have work: a prefetched picture to
    // upload, or textures uploaded ahead to let go of for a newer prefetch.
    ImageCache(SDL_Renderer& renderer, const AssetFiles& assets, std::function<void()> wake = {});

    const UploadedImage& Get(const PictureRef& picture);

    // The picture is prefetched, if the budget allows: the frame that draws it may find it ready.
    void Prefetch(const PictureRef& picture);

    // Whether the file's picture is uploaded, to be shown or ahead of need.
    bool IsUploaded(std::string_view file) const { return images.contains(file); }

    // Lets go of the pictures that no `Picture` names any more, and of large ones that this frame
    // does not show: six backgrounds and eight help pages would otherwise outweigh the rest of the
    // game.
    void TrimFor(const DrawList& frame);

    // Once the last frame's pictures are let go: what this frame is about to draw is decoded by the
    // workers and by the frame itself, side by side.
    void StartFrame(const DrawList& frame, const std::function<bool(const DrawnImage&)>& seen);

    // A frame that draws nothing new.
    void SkipFrame();

    // The frame is on the screen: the prefetch begins.
    void FrameShown() { pool.FrameShown(); }

    // Uploads what is prefetched, while there is time before `deadline`, so that the frame that
    // first shows it only draws it.
    void UploadAhead(std::chrono::steady_clock::time_point deadline);

private:
    struct Entry {
        UploadedImage uploaded;
        std::weak_ptr<const Picture> user{};  // The latest `Picture` to show it.
        // Uploaded ahead and not yet shown: its memory is the budget's until a frame shows it.
        MemoryBudget::Share ahead{};
        DecodePool::Rank rank{};  // Its place in the order in which pictures give way.
    };

    using Entries = std::map<std::string, Entry, std::less<>>;
    Entries::iterator UploadShown(const std::string& file, const DecodedImage& decoded);
    void GiveBackShortfall();
    // The textures on show and in the pool, which leave the rest of the memory budget to the
    // others.
    std::size_t BytesOnShow() const;
    void SetMemoryLimit();
    UploadedImage Upload(const DecodedImage& decoded, std::string_view file);

    SDL_Renderer& renderer;
    // Before those who hold shares of it.
    MemoryBudget budget;
    DecodePool pool;
    Entries images;
    std::map<std::string, std::weak_ptr<const Picture>, std::less<>> prefetched;
    TexturePool texturePool;
    UploadBudget uploads;
};

}  // namespace lexipond
