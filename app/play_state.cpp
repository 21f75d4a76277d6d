#include "app/play_state.h"

#include <algorithm>

#include "engine/director.h"

namespace lexipond {

std::int32_t ClampSettingAtZero(std::string_view key) {
    Settings& settings = Director::Get().settings;
    const std::int32_t value = std::max(settings.GetInt(key), 0);
    settings.SetInt(key, value);
    return value;
}

}  // namespace lexipond
