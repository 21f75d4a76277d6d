#include "app/play_state.h"

#include <algorithm>

#include "engine/director.h"

namespace lexipond {

std::int32_t ClampSettingAtZero(std::string_view key) {
    return Director::Get().settings.ChangeInt(
        key, [](std::int32_t value) { return std::max(value, 0); });
}

}  // namespace lexipond
