/*
 * Raises a negative stored setting to zero in one change.
 */
#include "app/play_state.h"

#include "engine/director.h"

namespace lexipond {

std::int32_t ClampSettingAtZero(std::string_view key) {
    return Director::Get().settings.ChangeInt(key, {.least = 0});
}

}  // namespace lexipond
