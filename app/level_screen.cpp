#include "app/level_screen.h"

#include <array>
#include <string_view>

#include "app/interface_jni.h"
#include "app/scene_manager.h"
#include "app/sounds.h"

namespace lexipond {
namespace {

struct CategoryTile {
    std::string_view image;
    Vec2 at;
    void (*open)();
};

constexpr std::array kCategoryTiles{
    CategoryTile{"Level_Animals_1.png", {170, 900}, SceneManager::OnPlayArea_Animal},
    CategoryTile{"Level_Fruits_1.png", {470, 900}, SceneManager::OnPlayArea_Fruit},
    CategoryTile{"Level_Vegetables_1.png", {170, 660}, SceneManager::OnPlayArea_Veg},
    CategoryTile{"Level_Colors_1.png", {470, 660}, SceneManager::OnPlayArea_Color},
    CategoryTile{"Level_Vehicles_1.png", {170, 420}, SceneManager::OnPlayArea_Vehicle},
    CategoryTile{"Level_Bodypart_1.png", {470, 420}, SceneManager::OnPlayArea_BodyPart},
    CategoryTile{"Level_Other_1.png", {320, 180}, SceneManager::OnPlayArea},
};

constexpr std::string_view kBackgroundImage = "Level_BG.png";
constexpr std::string_view kBackImage = "bt_EXT.png";

}  // namespace

// What does not fit the room ahead waits its turn, so the background, which takes longest to
// decode, comes first.
void Level_Screen::PrefetchPictures() {
    Director::Get().Prefetch(kBackgroundImage);
    Director::Get().Prefetch(kBackImage);
    for (const CategoryTile& tile : kCategoryTiles) {
        Director::Get().Prefetch(tile.image);
    }
}

Level_Screen::Level_Screen()
    : background(AddFullScreen(kBackgroundImage)),
      backButton(AddSprite(kBackImage, {.at = {60, 1075}})) {
    // The player looks here a while before choosing, and every board begins with these. They are
    // asked for in the first frame, once this screen's own pictures are, which come first.
    Run(Call(SceneManager::PrefetchPlayArea));
    backButton.Mirror();
    for (const CategoryTile& tile : kCategoryTiles) {
        buttons.push_back({&AddSprite(tile.image, {.at = tile.at}), tile.open});
    }
    buttons.push_back({&backButton, SceneManager::OnMainMenu});
    InterfaceJNI::BannerHide();
}

void Level_Screen::TouchOnSprite() {
    for (const Button& button : buttons) {
        if (IsHit(*button.sprite)) {
            CallSound(kButtonSound);
            button.open();
            return;
        }
    }
}

}  // namespace lexipond
