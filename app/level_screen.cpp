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

}  // namespace

Level_Screen::Level_Screen()
    : background(AddFullScreen("Level_BG.png")),
      backButton(AddSprite("bt_EXT.png", {.at = {60, 1075}})) {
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
