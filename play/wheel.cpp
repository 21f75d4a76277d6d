/*
 * Builds the letter wheel and keeps three things per tile under one index: the visible tile, the
 * invisible hit area that tracing tests, and a hidden chip. The constructor makes them for the
 * category's full capacity, then LayOut() places and shows the tiles that the level uses. A tile's
 * tag records whether the trace has used it. Rotate() flies tiles and hit areas together, so that
 * a letter is traced where it is drawn.
 */
#include "play/wheel.h"

#include <algorithm>
#include <span>
#include <string>

#include "play/board.h"
#include "play/wheel_layout.h"

namespace lexipond {
namespace {

// The tags of a letter tile.
constexpr int kFree = 1;
constexpr int kUsed = 2;

constexpr Vec2 kHub{320, 360};
constexpr Vec2 kBackgroundCentre{320, 350};
constexpr std::string_view kTileImage = "BT1.png";
constexpr Color kTileInk{50, 50, 50};

constexpr std::size_t kTilesThatSwallowTaps = 6;

constexpr std::string_view kBackgroundImage = "BT_BG.png";

}  // namespace

void Wheel::PrefetchBackground() { Director::Get().Prefetch(kBackgroundImage); }

// AddHitBox() reads the member `screen`, so `screen` must stay declared before `fingerMarker`.
// `tileLetters` is a view, and the letters behind it must outlive the wheel.
Wheel::Wheel(Screen& screen, const Category& category, const LevelEntry& level)
    : shuffleButton(screen.AddSprite("BT_Replay_bg.png", {.at = kHub, .depth = kButtonDepth})),
      screen(screen),
      tileLetters(level.tileLetters),
      tileCount(level.TileCount()),
      wheelBackground(screen.AddSprite(kBackgroundImage, {.at = kBackgroundCentre})),
      fingerMarker(AddHitBox()) {
    // Tiles beyond the level's own get an empty letter and stay hidden at the parking point. The
    // finger marker starts there too, so FingerMeets() should be asked only about tiles below
    // TileCount().
    for (std::size_t tile = 0; tile < category.tileCapacity; ++tile) {
        AddTile(tile < tileCount ? tileLetters.substr(tile, 1) : "");
    }
    LayOut(level);
    FreeAll();
}

// The size of this image is the tolerance of tracing; the tile's own size plays no part.
Sprite& Wheel::AddHitBox() {
    Sprite& box = screen.AddSprite("bt_Shesr.png",
                                   {.at = kParkingPoint, .scale = 0.5F, .depth = kHitAreaDepth});
    box.SetOpacity(0);
    return box;
}

void Wheel::AddTile(std::string_view letter) {
    Sprite& tile = screen.AddSprite(kTileImage, {.at = kParkingPoint, .depth = kTileDepth});
    AddLabel(tile, std::string(letter), {.size = 65, .color = kTileInk, .at = {50, 60}});
    tile.Hide();
    letterTiles.push_back(&tile);

    tileHitAreas.push_back(&AddHitBox());

    Sprite& chip = screen.AddSprite(kTileImage, {.at = kParkingPoint});
    AddLabel(chip, std::string(letter), {.size = 70, .color = kBlack, .at = {52, 60}});
    chip.Hide();
    letterChips.push_back(&chip);
}

// The wheel must stay round, so it is placed by the display mapping.
void Wheel::LayOut(const LevelEntry& level) {
    shuffleButton.SetPosition(screen.GetPositionMinDisplay(kHub));
    wheelBackground.SetPosition(screen.GetPositionMinDisplay(kBackgroundCentre));

    const WheelLayout layout = WheelLayoutFor(tileCount);
    for (std::size_t tile = 0; tile < tileCount; ++tile) {
        const Vec2 position = screen.GetPositionMinDisplay(layout.start[tile]);
        letterTiles[tile]->SetPosition(position);
        letterTiles[tile]->SetScale(screen.minScale *
                                    layout.tileScale.value_or(level.look.tileScale));
        letterTiles[tile]->Show();
        tileHitAreas[tile]->SetPosition(position);
    }
}

bool Wheel::IsFree(std::size_t tile) const { return letterTiles.at(tile)->Tag() == kFree; }

void Wheel::Use(std::size_t tile) { letterTiles.at(tile)->SetTag(kUsed); }

void Wheel::FreeAll() {
    for (Sprite* tile : letterTiles) {
        tile->SetTag(kFree);
    }
}

bool Wheel::FingerMeets(std::size_t tile) const {
    return fingerMarker.BoundingBox().Intersects(tileHitAreas.at(tile)->BoundingBox());
}

void Wheel::Rotate() {
    const WheelLayout layout = WheelLayoutFor(tileCount);
    for (std::size_t tile = 0; tile < tileCount; ++tile) {
        // The slot follows from the tile's index and the step, not from where the tile stands now.
        // With five tiles, step 1 sends tile 0 to slot 4 and tile 1 to slot 0; step 5 brings each
        // tile to the slot of its own number.
        const Vec2 slot = layout.slots[SlotAfterShuffle(tile, wheelRotation, tileCount)];
        const Action flight =
            Sequence(MoveTo(kRotationTime / 2, shuffleButton.Position()),
                     MoveTo(kRotationTime / 2, screen.GetPositionMinDisplay(slot)));
        letterTiles[tile]->Run(flight);
        tileHitAreas[tile]->Run(flight);
    }
    // Runs from 1 to the tile count and then starts over, which is the range that
    // SlotAfterShuffle() expects.
    wheelRotation = wheelRotation < tileCount ? wheelRotation + 1 : 1;
}

const Node* Wheel::TileAt(Vec2 point) const {
    const auto shown = std::span(letterTiles).first(tileCount);
    // Where pictures overlap, the tile with the lowest index wins.
    const auto tile = std::ranges::find_if(
        shown, [&](const Sprite* candidate) { return candidate->BoundingBox().Contains(point); });
    return tile == shown.end() ? nullptr : *tile;
}

bool Wheel::SwallowsTap() const {
    // The smaller number keeps the span within the level's tiles; on a wheel of seven, the last
    // tile lets taps through.
    return screen.IsAnyHit(
        std::span(letterTiles).first(std::min(tileCount, kTilesThatSwallowTaps)));
}

}  // namespace lexipond
