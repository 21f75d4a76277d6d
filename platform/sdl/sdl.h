#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Ownership and errors for everything that SDL hands out.
namespace lexipond {

struct SdlRelease {
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlRelease>;

[[noreturn]] inline void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

// Takes what SDL has just made, or throws with SDL's reason for not making it.
template <class T>
SdlPtr<T> Own(T* made, std::string_view failure) {
    if (made == nullptr) {
        ThrowSdlError(failure);
    }
    return SdlPtr<T>(made);
}

// Returns when the graphics device has done all that it was asked to: a driver may put off drawing
// until it is told to show something.
inline void FinishDrawing(SDL_Renderer& renderer) {
    constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(&renderer, &kOnePixel, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// Keeps a part of SDL started, and runs `stop` when it is no longer needed.
class SdlService {
public:
    explicit SdlService(void (*stop)()) : stop(stop) {}
    SdlService(const SdlService&) = delete;
    SdlService& operator=(const SdlService&) = delete;
    ~SdlService() { stop(); }

private:
    void (*stop)();
};

}  // namespace lexipond
