#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "platform/sdl/sdl.h"

// The floors of the benchmarks: SDL doing only what cannot be avoided.
namespace lexipond {

// A window like the game's, with its renderer.
struct BareWindow {
    explicit BareWindow(Vec2 size);

    SdlService sdl{SDL_Quit};
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
};

// Keeps the sound device open, if there is one.
[[nodiscard]] SdlService OpenBareSound();

// Decodes and uploads each file among these images once, and draws them as often as asked.
class BareImages {
public:
    BareImages(SDL_Renderer& renderer, const std::vector<DrawnImage>& images);

    void DrawAndPresent() const;

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_FRect target;
    };

    SDL_Renderer& renderer;
    std::map<std::string, SdlPtr<SDL_Texture>> textures;
    std::vector<Copy> copies;
};

// One of the game's backgrounds over the whole window: the least that a frame of the game draws.
BareImages FullWindowImage(SDL_Renderer& renderer);

}  // namespace lexipond
