#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/services.h"
#include "engine/settings.h"

namespace lexipond {

// Keeps the settings by storing each change before it returns, on the caller's thread: for tools
// and tests, which have no frames to keep.
class WriteThrough final : public SettingsKeeper {
public:
    explicit WriteThrough(SettingsStorage& storage) : stored(storage) {}

    SettingValues Loaded() const override { return stored.Values(); }

    void Store(SettingChange change) override {
        stored.Store(change);
        ++taken;
        Look();
    }

    void Flush() override {
        stored.Flush();
        Look();
    }

    void Look() override { looked = true; }

    std::optional<SettingsReport> Take() override {
        if (!std::exchange(looked, false)) {
            return std::nullopt;
        }
        return SettingsReport{.values = stored.All(), .changesTaken = taken};
    }

private:
    Settings stored;
    std::uint64_t taken = 0;
    bool looked = false;
};

}  // namespace lexipond
