#include "engine/game_settings.h"

#include <utility>

namespace lexipond {

const SettingValues& GameSettings::All() {
    // Whatever is stored now may reach a later frame.
    keeper.Look();
    return values;
}

void GameSettings::Refresh() {
    std::optional<SettingsReport> report = keeper.Take();
    if (!report) {
        return;
    }
    values = std::move(report->values);
    const std::uint64_t taken = report->changesTaken - (handedSoFar - handed.size());
    handed.erase(handed.begin(), handed.begin() + static_cast<std::ptrdiff_t>(taken));
    for (const SettingChange& change : handed) {
        lexipond::Make(values, change);
    }
}

// Handed over even when it changes nothing that the game knows of, for another game may have
// stored another value meanwhile. The keeper stores only what changes what is stored.
void GameSettings::Make(SettingChange change) {
    lexipond::Make(values, change);
    handed.push_back(change);
    ++handedSoFar;
    keeper.Store(std::move(change));
}

}  // namespace lexipond
