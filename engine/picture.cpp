/*
 * Makes a file's picture on first request and shares it until the catalog is cleared.
 */
#include "engine/picture.h"

#include "engine/services.h"

namespace lexipond {

PictureRef PictureCatalog::Get(std::string_view file) {
    if (const auto found = pictures.find(file); found != pictures.end()) {
        return found->second;
    }
    // If `ImageSize` throws, nothing is stored, so a later call asks again.
    auto picture =
        std::make_shared<const Picture>(Picture{std::string(file), assets.ImageSize(file)});
    pictures.emplace(file, picture);
    return picture;
}

}  // namespace lexipond
