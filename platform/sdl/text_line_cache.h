#pragma once

#include <map>
#include <string>
#include <tuple>

#include "platform/sdl/asset_files.h"
#include "platform/sdl/sdl.h"

namespace lexipond {

// Lines of text, rasterised in white at the very size they have on screen.
class TextLineCache {
public:
    struct Line {
        SdlPtr<SDL_Texture> texture;
        SDL_Rect box{};  // Relative to the centre of the capital letters; y points down.
        bool used = true;
    };

    TextLineCache(SDL_Renderer& renderer, const AssetFiles& assets);

    const Line& Get(const std::string& text, const std::string& fontFile, int pixelSize);

    // Counts as asking for the line, if it has been made.
    void Keep(const std::string& text, const std::string& fontFile, int pixelSize);

    // Lets go of the lines that have not been asked for since the last call.
    void Trim();

private:
    Line Rasterise(const std::string& text, const std::string& fontFile, int pixelSize);

    SDL_Renderer& renderer;
    const AssetFiles& assets;
    SdlService fontEngine{TTF_Quit};
    std::map<std::string, SdlPtr<TTF_Font>> fonts;
    std::map<std::tuple<std::string, std::string, int>, Line> lines;
};

}  // namespace lexipond
