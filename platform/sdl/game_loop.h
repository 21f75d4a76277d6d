#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>

#include "engine/application.h"
#include "engine/director.h"
#include "platform/sdl/window.h"
#include "platform/settings_writer.h"

namespace lexipond {

// Drives the game in real time: SDL's events go in, frames come out.
class GameLoop {
public:
    // Launches the application and shows its first frame.
    GameLoop(Director& director, Application& application, Window& window,
             SettingsWriter& settingsWriter);
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;
    ~GameLoop();

    // Until the game ends or is told to quit.
    void Run();

    // Takes events until the next frame is due, which while the director is idle is not before
    // there has been one, and then runs that frame. Says whether anything was drawn.
    bool RunFrame();

private:
    using Clock = std::chrono::steady_clock;

    void TakeEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void OnMouse(TouchPhase phase, Uint32 device, int x, int y);
    void OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    void OnTouch(TouchPhase phase, std::int64_t finger, Vec2 windowPixel);
    void SetInBackground(bool value);
    // Sees each event as it is sent, on the thread that sends it.
    static int Watch(void* loop, SDL_Event* event);

    Director& director;
    Application& application;
    Window& window;
    SettingsWriter& settingsWriter;
    Clock::time_point lastFrame;
    Clock::time_point nextFrame;
    bool inBackground = false;
};

}  // namespace lexipond
