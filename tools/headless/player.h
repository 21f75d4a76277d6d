#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/director.h"

namespace lexipond {

// Plays as a person would: sees only what is drawn, and acts only by touching and waiting.
// Images are named by the start of their file name, and points are in the window.
class Player {
public:
    struct Tile {
        char letter = 0;
        Rect box;
    };

    explicit Player(Director& director) : played(director) {}

    // Runs as many frames as come nearest to this time.
    void Wait(std::chrono::duration<double> time);

    void Finger(TouchPhase phase, Vec2 location, std::int64_t finger = 0);
    void Tap(Vec2 location);
    void Tap(std::string_view image) { Tap(Find(image).box.Centre()); }

    // Draws straight strokes from tile to tile. A finger that is down carries on from where it is.
    void Trace(std::string_view letters);
    void Lift();
    void Spell(std::string_view word);

    // From the loading screen, the menu or a play area that takes touch.
    void GoToCategories();

    // The class of the running layer.
    std::string ScreenName() const;

    template <class T>
    std::vector<T> All() const {
        std::vector<T> all;
        for (const Drawn& drawn : played.Compose()) {
            if (const T* item = std::get_if<T>(&drawn)) {
                all.push_back(*item);
            }
        }
        return all;
    }

    // Of those that lie in the window, from back to front.
    std::vector<DrawnImage> Images(std::string_view image = "") const;
    bool Sees(std::string_view image) const { return !Images(image).empty(); }
    // Throws if there is none.
    DrawnImage Find(std::string_view image) const;

    std::vector<Tile> Tiles() const;

    // The letters in the answer boxes, with a dot for an empty box.
    std::string Boxes() const;
    std::string TracedWord() const;

private:
    struct Lettered {
        Rect box;
        std::optional<std::string> text;
    };

    std::vector<Lettered> WithText(std::string_view image) const;

    Director& played;
    std::optional<Vec2> fingerAt;
    std::vector<Vec2> tilesTraced;
};

}  // namespace lexipond
