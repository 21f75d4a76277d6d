#include "engine/sprite.h"

#include <vector>

#include "engine/director.h"

namespace lexipond {

// A new scene's images are prefetched when it runs, and only those that its first frame shows.
Sprite::Sprite(std::string_view file) : picture(Director::Get().pictures.Get(file)) {}

void Sprite::SetPicture(std::string_view file) {
    picture = Director::Get().pictures.Get(file);
    if (IsVisible()) {
        Director::Get().Prefetch(picture);
    }
}

Action Sprite::Flipbook(std::span<const std::string_view> files, Duration timePerFrame) {
    std::vector<PictureRef> frames;
    for (const std::string_view file : files) {
        frames.push_back(Director::Get().pictures.Get(file));
    }
    // While a frame shows, the next one is prefetched. After the last comes the first, since a
    // flipbook mostly runs round and round.
    Action flipbook;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        flipbook += Call([this, shown = frames[frame], next = frames[(frame + 1) % frames.size()]] {
            picture = shown;
            Director::Get().Prefetch(next);
        });
        flipbook += Delay(timePerFrame);
    }
    return flipbook;
}

void Sprite::Paint(DrawList& list, const Transform& toDesign, Color tint) const {
    list.emplace_back(DrawnImage{picture, toDesign.Apply(Rect{{}, picture->size}), tint, mirrored});
}

}  // namespace lexipond
