#pragma once

namespace lexipond {

// The one way from screen to screen. Each switch builds its screen at once, and that screen
// takes the place of the running one at the start of the next frame.
class SceneManager {
public:
    SceneManager() = delete;

    static void OnMainMenu();
    static void OnLevel_Screen();
    static void OnPlayArea();
    static void OnPlayArea_Animal();
    static void OnPlayArea_BodyPart();
    static void OnPlayArea_Color();
    static void OnPlayArea_Fruit();
    static void OnPlayArea_Veg();
    static void OnPlayArea_Vehicle();

    // What every board shows first, before one is chosen.
    static void PrefetchPlayArea();
};

}  // namespace lexipond
