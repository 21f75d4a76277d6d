/*
 * Opens a window, a sound device and a set of textures with hardly more than the SDL calls they
 * need, as a baseline for timing the game. `BareImages` does all decoding and placing in its
 * constructor, so that `DrawAndPresent` costs only the copies, the present and the wait for
 * drawing to finish.
 */
#include "tools/bench/bare_sdl.h"

#include <SDL_image.h>

#include "platform/sdl/asset_files.h"
#include "play/themes.h"

namespace lexipond {

BareWindow::BareWindow(Vec2 size) {
    SDL_Init(SDL_INIT_VIDEO);
    window = Own(SDL_CreateWindow("floor", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y),
                                  SDL_WINDOW_OPENGL),
                 "no window");
    renderer = Own(SDL_CreateRenderer(window.get(), -1, 0), "no renderer");
}

SdlService OpenBareSound() {
    Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024);
    return SdlService(Mix_CloseAudio);
}

BareImages::BareImages(SDL_Renderer& renderer, const std::vector<DrawnImage>& images)
    : renderer(renderer) {
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, nullptr, &height);
    for (const DrawnImage& image : images) {
        const std::string& file = image.picture->file;
        // A file met for the first time gets an empty entry here, which is filled below; later
        // images of that file share its texture.
        SdlPtr<SDL_Texture>& texture = textures[file];
        if (!texture) {
            texture =
                Own(IMG_LoadTexture(&renderer, (AssetFiles::DefaultFolder() / file).c_str()), file);
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        }
        const Rect& box = image.box;
        // The game's y grows upwards and SDL's downwards, so the top edge, `max.y`, becomes the
        // target's y: in a window 1920 high, a box from y 100 to 300 lands at 1620, still 200
        // high.
        copies.push_back(
            {texture.get(),
             {box.min.x, static_cast<float>(height) - box.max.y, box.Size().x, box.Size().y}});
    }
}

void BareImages::DrawAndPresent() const {
    for (const Copy& copy : copies) {
        SDL_RenderCopyF(&renderer, copy.texture, nullptr, &copy.target);
    }
    SDL_RenderPresent(&renderer);
    FinishDrawing(renderer);
}

BareImages FullWindowImage(SDL_Renderer& renderer) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
    const Vec2 window{static_cast<float>(size.x), static_cast<float>(size.y)};
    const auto picture =
        std::make_shared<const Picture>(Picture{std::string(kThemes.front().background), window});
    return {renderer, {{picture, {{}, window}, kWhite}}};
}

}  // namespace lexipond
