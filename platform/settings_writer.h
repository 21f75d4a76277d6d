#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services.h"
#include "engine/settings.h"

namespace lexipond {

// Keeps the settings on a thread of its own, beside the game's: a change is handed over at once,
// and the writer locks, merges it with what other games stored, writes and syncs, in the order in
// which the changes were made, while the game goes on. It reads what is stored when it is made,
// on the caller's thread, and takes no lock then.
class SettingsWriter final : public SettingsKeeper {
public:
    explicit SettingsWriter(SettingsStorage& storage);
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;
    // Finishes first.
    ~SettingsWriter() override;

    SettingValues Loaded() const override { return loaded; }
    void Store(SettingChange change) override;
    void Flush() override;
    void Look() override;
    std::optional<SettingsReport> Take() override;

    // Stores every change handed over so far before it returns, waiting at most once for a lock
    // that another game holds. Says in one line on stderr what still could not be stored.
    void Finish();

private:
    void Run();
    // On the writer's thread, without the mutex.
    void Write(const std::vector<SettingChange>& changes, bool flush);

    Settings stored;  // The writer's own, once it runs.
    const SettingValues loaded;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable written;
    // Handed over and not yet taken in by the writer.
    std::vector<SettingChange> handed;
    std::uint64_t handedSoFar = 0;
    // Flushes asked for, and the last one that the writer has tried.
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesTried = 0;
    bool lookAsked = false;
    bool ending = false;
    std::optional<SettingsReport> report;
    std::vector<std::string> unstored;

    std::thread thread;  // Last, so that it starts when all else is ready.
};

}  // namespace lexipond
