#include "app/loading_screen.h"

#include "app/interface_jni.h"
#include "app/main_menu.h"
#include "app/scene_manager.h"

namespace lexipond {
namespace {

constexpr Duration kTimeShown = 2500ms;
constexpr Duration kTitleBeat = 500ms;

}  // namespace

LoadingScreen::LoadingScreen()
    : background(AddFullScreen("Loddig_BG.jpg")),
      title(AddSprite("SplashTitle.png", {.at = kDesignCentre, .depth = 2})) {
    title.RunForever(Pulse(kTitleBeat, 0.9F));
    // In the first frame, once this screen's own pictures are asked for.
    Run(Call(MainMenu::PrefetchPictures));
    InterfaceJNI::BannerHide();
    StartTimer(kTimeShown, CallMainMenu);
}

void LoadingScreen::CallMainMenu() { SceneManager::OnMainMenu(); }

}  // namespace lexipond
