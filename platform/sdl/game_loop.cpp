#include "platform/sdl/game_loop.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace lexipond {
namespace {

// The left mouse button counts as one more finger.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

}  // namespace

GameLoop::GameLoop(Director& director, Application& application, Window& window,
                   SettingsWriter& settingsWriter)
    : director(director), application(application), window(window), settingsWriter(settingsWriter) {
    director.Launch(application);
    // The time to the next frame holds this one's drawing, as it does for every frame drawn.
    lastFrame = Clock::now();
    window.Show(director.Compose());
    nextFrame = lastFrame + director.FrameInterval();
    SDL_AddEventWatch(&GameLoop::Watch, this);
}

GameLoop::~GameLoop() { SDL_DelEventWatch(&GameLoop::Watch, this); }

// The system may end a game in the background, or one that it ends, once it has sent the event,
// so the sending waits while the settings are stored. On a phone they may come from another
// thread than the game's, which would take them from its queue only later.
int GameLoop::Watch(void* loop, SDL_Event* event) {
    if (event->type == SDL_APP_WILLENTERBACKGROUND || event->type == SDL_APP_TERMINATING) {
        static_cast<GameLoop*>(loop)->settingsWriter.Finish();
    }
    return 0;
}

void GameLoop::Run() {
    while (!director.HasEnded()) {
        RunFrame();
    }
}

bool GameLoop::RunFrame() {
    TakeEvents();

    // Frames keep to a steady beat, and start a new one after falling behind or sleeping.
    const Clock::time_point now = Clock::now();
    nextFrame += director.FrameInterval();
    if (nextFrame <= now) {
        nextFrame = now + director.FrameInterval();
    }
    director.Advance(now - std::exchange(lastFrame, now));
    const bool drawn = !director.FramesStopped() && window.Show(director.Compose());
    if (!drawn) {
        director.SkippedFrame();
    }
    return drawn;
}

void GameLoop::TakeEvents() {
    SDL_Event event;
    // While the director is idle, the loop sleeps until there is input or a worker wakes it.
    if (director.IsIdle() && SDL_WaitEvent(&event) != 0) {
        Handle(event);
    }
    const auto millisecondsLeft = [this] {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrame - Clock::now());
        return static_cast<int>(std::max(left, 0ms).count());
    };
    do {
        while (SDL_WaitEventTimeout(&event, millisecondsLeft()) != 0) {
            Handle(event);
        }
    } while (millisecondsLeft() > 0);
}

void GameLoop::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            director.End();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetInBackground(false);
            break;
        case SDL_RENDER_DEVICE_RESET:
            window.RebuildRenderer();
            break;
        case SDL_WINDOWEVENT:
            Handle(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const SDL_MouseButtonEvent& click = event.button; click.button == SDL_BUTTON_LEFT) {
                OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::kBegan : TouchPhase::kEnded,
                        click.which, click.x, click.y);
            }
            break;
        case SDL_MOUSEMOTION:
            OnMouse(TouchPhase::kMoved, event.motion.which, event.motion.x, event.motion.y);
            break;
        case SDL_FINGERDOWN:
            OnFinger(TouchPhase::kBegan, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            OnFinger(TouchPhase::kMoved, event.tfinger);
            break;
        case SDL_FINGERUP:
            OnFinger(TouchPhase::kEnded, event.tfinger);
            break;
        default:
            break;
    }
}

void GameLoop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
            director.CancelTouches();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window.Invalidate();
            break;
        default:
            break;
    }
}

// SDL copies fingers as mouse events and may copy the mouse as a finger. Only originals count.
void GameLoop::OnMouse(TouchPhase phase, Uint32 device, int x, int y) {
    if (device != SDL_TOUCH_MOUSEID) {
        OnTouch(phase, kMouseFinger, {static_cast<float>(x), static_cast<float>(y)});
    }
}

void GameLoop::OnFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    // A finger on a touchpad moves the mouse; it is not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool onTouchpad = device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
                            device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    if (event.touchId != SDL_MOUSE_TOUCHID && !onTouchpad) {
        OnTouch(phase, event.fingerId, Vec2{event.x, event.y} * window.CurrentSize());
    }
}

// No touch begins on the bars, where it could reach what the game keeps off screen.
void GameLoop::OnTouch(TouchPhase phase, std::int64_t finger, Vec2 windowPixel) {
    const Vec2 location = window.ToDesign(windowPixel);
    if (phase != TouchPhase::kBegan || Rect{{}, director.VisibleSize()}.Contains(location)) {
        director.DispatchTouches(phase, std::array{Touch{finger, location}});
    }
}

// A phone reports each change twice, once for the window and once for the app.
void GameLoop::SetInBackground(bool value) {
    if (std::exchange(inBackground, value) == value) {
        return;
    }
    if (inBackground) {
        director.CancelTouches();
        application.EnterBackground();
        // A window that is minimised may be closed without a word too.
        settingsWriter.Finish();
    } else {
        window.Invalidate();
        application.EnterForeground();
    }
}

}  // namespace lexipond
