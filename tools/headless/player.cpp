/*
 * Plays the game as a finger would: touches go straight to the director, and the targets are found
 * by reading back what it composes for drawing, matched by the start of an image's file name.
 * Calls to Trace carry on one stroke, through the finger's place and the tiles it has used, until
 * Lift ends it and forgets both. Touching plays no frames here, so a caller that needs the game to
 * move on must Wait.
 */
#include "tools/headless/player.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace lexipond {
namespace {

// Fine enough that a stroke meets every tile that it so much as grazes.
constexpr int kMovesInAStroke = 200;

}  // namespace

void Player::Wait(std::chrono::duration<double> time) {
    // The rate is rounded to a whole number so that an inexact interval does not shift the count:
    // at 60 frames a second, 0.1 s is 6 frames. Less than half a frame plays none.
    const auto framesPerSecond = std::round(1.0s / played.FrameInterval());
    for (auto frames = std::llround(time.count() * framesPerSecond); frames > 0; --frames) {
        played.Advance(played.FrameInterval());
    }
}

void Player::Finger(TouchPhase phase, Vec2 location, std::int64_t finger) {
    played.DispatchTouches(phase, std::array{Touch{finger, location}});
}

void Player::Tap(Vec2 location) {
    Finger(TouchPhase::kBegan, location);
    Finger(TouchPhase::kEnded, location);
}

void Player::Trace(std::string_view letters) {
    const std::vector<Tile> tiles = Tiles();
    for (const char letter : letters) {
        const auto tile = std::ranges::find_if(tiles, [&](const Tile& candidate) {
            // A tile is known by its exact centre, so the second B of RABBIT goes to another tile
            // than the first. Tiles must therefore keep their places until Lift.
            return candidate.letter == letter &&
                   std::ranges::count(tilesTraced, candidate.box.Centre()) == 0;
        });
        if (tile == tiles.end()) {
            throw std::invalid_argument(std::string("no free tile bears ") + letter);
        }
        const Vec2 to = tile->box.Centre();
        if (!fingerAt) {
            Finger(TouchPhase::kBegan, to);
        }
        // Still measured from the last tile, as fingerAt changes only after the stroke; the last
        // move, 200 / 200, lands on the centre. For a first letter all the moves stay on its tile.
        for (int move = 1; move <= kMovesInAStroke; ++move) {
            Finger(TouchPhase::kMoved,
                   Lerp(fingerAt.value_or(to), to, static_cast<float>(move) / kMovesInAStroke));
        }
        fingerAt = to;
        tilesTraced.push_back(to);
    }
}

void Player::Lift() {
    Finger(TouchPhase::kEnded, fingerAt.value_or(Vec2{}));
    fingerAt.reset();
    tilesTraced.clear();
}

void Player::Spell(std::string_view word) {
    Trace(word);
    Lift();
}

void Player::GoToCategories() {
    if (ScreenName() == "LoadingScreen") {
        Wait(3s);
    }
    if (ScreenName() != "Level_Screen") {
        Tap(ScreenName() == "MainMenu" ? "New_Play_BT" : "bt_EXT");
        Wait(0.5s);
    }
}

std::string Player::ScreenName() const {
    const Layer& layer = played.RunningLayer();
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(layer).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // Without a colon, rfind gives npos, which plus 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::vector<DrawnImage> Player::Images(std::string_view image) const {
    std::vector<DrawnImage> images = All<DrawnImage>();
    std::erase_if(images, [&](const DrawnImage& drawn) {
        return !drawn.picture->file.starts_with(image) ||
               !drawn.box.Intersects({{}, played.VisibleSize()});
    });
    return images;
}

DrawnImage Player::Find(std::string_view image) const {
    const std::vector<DrawnImage> images = Images(image);
    if (images.empty()) {
        throw std::invalid_argument(std::string(image) + " is not on " + ScreenName());
    }
    return images.back();
}

// A sprite's label is drawn right after it.
std::vector<Player::Lettered> Player::WithText(std::string_view image) const {
    std::vector<Lettered> found;
    bool follows = false;
    for (const Drawn& drawn : played.Compose()) {
        if (const auto* text = std::get_if<DrawnText>(&drawn); text != nullptr && follows) {
            found.back().text = text->text;
        }
        const auto* sprite = std::get_if<DrawnImage>(&drawn);
        // Any other drawing in between, even a first text, clears this, so a sprite takes at most
        // one label.
        follows = sprite != nullptr && sprite->picture->file.starts_with(image);
        if (follows) {
            found.push_back({sprite->box, std::nullopt});
        }
    }
    return found;
}

std::vector<Player::Tile> Player::Tiles() const {
    std::vector<Tile> tiles;
    for (const auto& [box, text] : WithText("BT1.png")) {
        // Throws if a tile has no label or an empty one.
        tiles.push_back({text.value().at(0), box});
    }
    return tiles;
}

std::string Player::Boxes() const {
    std::string letters;
    for (const Lettered& box : WithText("Box_")) {
        // An unlabelled box counts as a dot, so C, none, T reads "C.T".
        letters += box.text.value_or(".");
    }
    return letters;
}

std::string Player::TracedWord() const { return WithText("Spelling_bg").at(0).text.value(); }

}  // namespace lexipond
