#include "engine/sprite.h"

#include "engine/director.h"

namespace lexipond {

void Sprite::SetTexture(std::string_view file) { texture = Director::Get().textures.Get(file); }

Action Sprite::Flipbook(std::span<const std::string_view> files, Duration timePerFrame) {
    Action flipbook;
    for (const std::string_view file : files) {
        flipbook += Call([this, frame = Director::Get().textures.Get(file)] { texture = frame; });
        flipbook += Delay(timePerFrame);
    }
    return flipbook;
}

void Sprite::Paint(DrawList& list, const Transform& toWindow, Color tint) const {
    list.emplace_back(DrawnImage{texture, toWindow.Apply(Rect{{}, texture->size}), tint, mirrored});
}

}  // namespace lexipond
