/*
 * Turns strings into textures and keeps them between frames. A request looks the line up by text,
 * font file and pixel size, and rasterises it only on a miss. Each request marks its line as used,
 * and trimming drops the unmarked ones, so a line lives only as long as it is asked for between
 * trims.
 */
#include "platform/sdl/text_line_cache.h"

namespace lexipond {

TextLineCache::TextLineCache(SDL_Renderer& renderer, const AssetFiles& assets)
    : renderer(renderer), assets(assets) {
    if (TTF_Init() != 0) {
        ThrowSdlError("cannot start the font engine");
    }
}

const TextLineCache::Line& TextLineCache::Get(const std::string& text, const std::string& fontFile,
                                              int pixelSize) {
    Line& line = lines[{text, fontFile, pixelSize}];
    // Also true of an entry left empty when rasterising threw, so the next request tries again.
    if (!line.texture) {
        line = Rasterise(text, fontFile, pixelSize);
    }
    line.used = true;
    return line;
}

void TextLineCache::Keep(const std::string& text, const std::string& fontFile, int pixelSize) {
    if (const auto found = lines.find({text, fontFile, pixelSize}); found != lines.end()) {
        found->second.used = true;
    }
}

void TextLineCache::Trim() {
    std::erase_if(lines, [](const auto& entry) { return !entry.second.used; });
    // The survivors start unmarked and must be asked for again before the next trim.
    for (auto& [key, line] : lines) {
        line.used = false;
    }
}

TextLineCache::Line TextLineCache::Rasterise(const std::string& text, const std::string& fontFile,
                                             int pixelSize) {
    SdlPtr<TTF_Font>& font = fonts[fontFile];
    if (!font) {
        font = assets.Load(fontFile, [&](SDL_RWops* source) {
            return TTF_OpenFontRW(source, SDL_TRUE, pixelSize);
        });
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    }

    const std::string failure = "cannot draw text in " + fontFile;
    int capitalHeight = 0;
    // One font per file serves all sizes, so the size is set each time.
    if (TTF_SetFontSize(font.get(), pixelSize) != 0 ||
        TTF_GlyphMetrics(font.get(), 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr) !=
            0) {
        ThrowSdlError(failure);
    }
    const auto surface =
        Own(TTF_RenderUTF8_Blended(font.get(), text.c_str(), {255, 255, 255, 255}), failure);
    // With an ascent of 40 and capitals 30 high, the top is 15 - 40 = -25, which puts the baseline
    // at 15 and the capitals from -15 to 15.
    return {
        Own(SDL_CreateTextureFromSurface(&renderer, surface.get()), failure),
        {-surface->w / 2, capitalHeight / 2 - TTF_FontAscent(font.get()), surface->w, surface->h}};
}

}  // namespace lexipond
