#pragma once

#include <memory>

#include "engine/services.h"

namespace lexipond {

// The game, as the engine sees it.
class Application {
public:
    virtual ~Application() = default;

    // There is one application to a process; an earlier one is destroyed once this is in place.
    static void Install(std::unique_ptr<Application> application) { installed.swap(application); }
    static Application* Installed() { return installed.get(); }

    // Opens the view and runs the first scene.
    virtual bool Launch() = 0;
    virtual void EnterBackground() = 0;
    virtual void EnterForeground() = 0;
    virtual GlAttributes GlContextAttributes() const = 0;

private:
    // Defined in the library alone, so that a library that a host opens beside it finds this one.
    static std::unique_ptr<Application> installed;
};

}  // namespace lexipond
