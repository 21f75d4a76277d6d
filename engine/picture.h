#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace lexipond {

class AssetStore;

// An image as the game knows it. Its pixels are the renderer's business: it decodes them when
// the picture is first drawn and lets them go, at the latest, with the picture.
struct Picture {
    std::string file;
    Vec2 size;  // In design points, whatever the resolution of the file.
};

using PictureRef = std::shared_ptr<const Picture>;

// One shared picture for each file, with its size: the pictures that the screens name.
class PictureCatalog {
public:
    explicit PictureCatalog(AssetStore& assets) : assets(assets) {}

    PictureRef Get(std::string_view file);

    // Pictures that nodes still show live on with those nodes.
    void Clear() { pictures.clear(); }

private:
    AssetStore& assets;
    std::map<std::string, PictureRef, std::less<>> pictures;
};

}  // namespace lexipond
