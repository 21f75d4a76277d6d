#pragma once

#include "app/screen.h"

namespace lexipond {

// The first screen of a run. It cannot be skipped.
class LoadingScreen final : public Screen {
public:
    LoadingScreen();

private:
    static void CallMainMenu();

    Sprite& background;
    Sprite& title;
};

}  // namespace lexipond
