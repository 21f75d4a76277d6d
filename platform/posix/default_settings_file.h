#pragma once

#include "platform/posix/settings_file.h"

namespace lexipond {

// Where the desktop game keeps its settings unless it is told: Lexipond/settings.txt in the data
// folder that `dataHome` (XDG_DATA_HOME) names, or in `home`'s (HOME's) .local/share when that is
// unset or empty. A path that is not absolute would follow the working folder, and so names no
// folder. Where neither names one, the settings have nowhere to go and the file says what is
// missing.
SettingsFile DefaultSettingsFile(const char* dataHome, const char* home);

}  // namespace lexipond
