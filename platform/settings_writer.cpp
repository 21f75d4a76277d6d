/*
 * Callers put changes and requests into fields guarded by one mutex and wake the writer's thread.
 * That thread takes them all in one go, does the storing with the mutex released, then publishes a
 * report and the number of the last flush it tried. Callers therefore wait for the disk only in
 * Finish, which the destructor runs before it ends the thread.
 */
#include "platform/settings_writer.h"

#include <iostream>
#include <utility>

namespace lexipond {

SettingsWriter::SettingsWriter(SettingsStorage& storage)
    : stored(storage), loaded(stored.Values()), thread([this] { Run(); }) {}

SettingsWriter::~SettingsWriter() {
    Finish();
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    wake.notify_one();
    thread.join();
}

void SettingsWriter::Store(SettingChange change) {
    {
        const std::scoped_lock lock(mutex);
        handed.push_back(std::move(change));
        ++handedSoFar;
    }
    wake.notify_one();
}

void SettingsWriter::Flush() {
    {
        const std::scoped_lock lock(mutex);
        ++flushesAsked;
    }
    wake.notify_one();
}

void SettingsWriter::Look() {
    {
        const std::scoped_lock lock(mutex);
        lookAsked = true;
    }
    wake.notify_one();
}

std::optional<SettingsReport> SettingsWriter::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(report, std::nullopt);
}

void SettingsWriter::Finish() {
    std::unique_lock lock(mutex);
    // If flush 2 is under way, this one is number 3, and the end of flush 2 does not satisfy the
    // wait.
    const std::uint64_t flush = ++flushesAsked;
    wake.notify_one();
    // The flush takes in every change handed over before it.
    written.wait(lock, [&] { return flushesTried >= flush; });
    if (!unstored.empty()) {
        std::string keys;
        for (const std::string& key : unstored) {
            keys += (keys.empty() ? "" : ", ") + key;
        }
        std::cerr << "lexipond: the latest changes of " << keys
                  << " are not stored yet, and are lost if the game ends now\n";
    }
}

void SettingsWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] {
            return !handed.empty() || flushesAsked > flushesTried || lookAsked || ending;
        });
        // Ending counts only once no work is left.
        if (handed.empty() && flushesAsked == flushesTried && !lookAsked) {
            return;
        }
        const std::vector<SettingChange> changes = std::exchange(handed, {});
        // Copied under the lock, because callers may raise the counts while the writer works; what
        // comes later belongs to the next round.
        const std::uint64_t taken = handedSoFar;
        const std::uint64_t flush = flushesAsked;
        // Changes are flushed even if nobody asked.
        const bool flushing = !changes.empty() || flush > flushesTried;
        lookAsked = false;
        lock.unlock();

        Write(changes, flushing);
        SettingsReport learned{.values = stored.Values(), .changesTaken = taken};
        std::vector<std::string> left = stored.Unstored();

        lock.lock();
        // Replaces a report that nobody took; the newer one has later values and a count from the
        // start.
        report = std::move(learned);
        unstored = std::move(left);
        flushesTried = flush;
        written.notify_all();
    }
}

void SettingsWriter::Write(const std::vector<SettingChange>& changes, bool flush) {
    for (const SettingChange& change : changes) {
        stored.Make(change);
    }
    if (flush) {
        stored.Flush();
    } else {
        stored.All();
    }
}

}  // namespace lexipond
