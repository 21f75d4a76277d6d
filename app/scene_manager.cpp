/*
 * Maps each destination to a screen type and goes there through one template. The functions take
 * no arguments, so buttons, tables and actions can hold plain pointers to them, and callers need
 * not include the screens' headers.
 */
#include "app/scene_manager.h"

#include "app/level_screen.h"
#include "app/main_menu.h"
#include "categories/animals.h"
#include "categories/body_parts.h"
#include "categories/colors.h"
#include "categories/fruits.h"
#include "categories/vegetables.h"
#include "categories/vehicles.h"
#include "play/play_area.h"

namespace lexipond {
namespace {

template <class T>
void SwitchTo() {
    // Clearing comes first, so that it precedes whatever the new screen asks for. If memory runs
    // out in RunScreen, its false result is dropped and the running scene stays.
    Director::Get().pictures.Clear();
    RunScreen<T>();
}

}  // namespace

void SceneManager::OnMainMenu() { SwitchTo<MainMenu>(); }
void SceneManager::OnLevel_Screen() { SwitchTo<Level_Screen>(); }
void SceneManager::OnPlayArea() { SwitchTo<PlayArea>(); }
void SceneManager::PrefetchPlayArea() { PlayArea::PrefetchScenery(); }
void SceneManager::OnPlayArea_Animal() { SwitchTo<PlayArea_Animal>(); }
void SceneManager::OnPlayArea_BodyPart() { SwitchTo<PlayArea_BodyPart>(); }
void SceneManager::OnPlayArea_Color() { SwitchTo<PlayArea_Color>(); }
void SceneManager::OnPlayArea_Fruit() { SwitchTo<PlayArea_Fruit>(); }
void SceneManager::OnPlayArea_Veg() { SwitchTo<PlayArea_Veg>(); }
void SceneManager::OnPlayArea_Vehicle() { SwitchTo<PlayArea_Vehicle>(); }

}  // namespace lexipond
