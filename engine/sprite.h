#pragma once

#include <span>
#include <string_view>

#include "engine/node.h"

namespace lexipond {

class Sprite : public Node {
public:
    explicit Sprite(std::string_view file);

    // The sprite takes the size of the new image and keeps everything else. If it is visible, the
    // next frame will draw the image, so that is prefetched at once.
    void SetPicture(std::string_view file);

    // Left to right. Children are not mirrored.
    void Mirror() { mirrored = true; }

    // A frame animation for this sprite to run: each file is shown for `timePerFrame`.
    Action Flipbook(std::span<const std::string_view> files, Duration timePerFrame);

private:
    Vec2 ContentSize() const override { return picture->size; }
    void Paint(DrawList& list, const Transform& toDesign, Color tint) const override;

    PictureRef picture;
    bool mirrored = false;
};

}  // namespace lexipond
