#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/sdl/image_decoder.h"
#include "platform/sdl/memory_budget.h"

namespace lexipond {

// Decodes pictures on worker threads: a prefetch of what the game will draw soon, and the
// pictures that the frame being drawn needs, side by side with the frame itself.
// A prefetch begins once the frame that asked for it is on the screen, when the pictures that it
// no longer shows are let go and its drawing no longer needs the cores.
//
// Jobs are read and given memory in one order (`Rank`): what the drawing thread waits for, then the
// pictures of the frame being drawn in the order in which it draws them, then the newest prefetch,
// and within each the order in which they were asked for. A worker takes the first job in that
// order that it can move on, and none after a job that is still being read or that waits for
// memory that it cannot have. A picture that waits for memory has been read, and holds no worker.
// So the workers read one file at a time, but for a job ranked before the one being read, as the
// frame's pictures are before a prefetch; and the drawing thread may read one of the frame's
// itself. Memory is taken back in the reverse order: what is ranked last gives way first, whether a
// job holds it or a texture uploaded ahead (which the image cache lets go of in that order too).
//
// Each decode first reserves its pixels' bytes in the memory budget, and the job holds that share
// until it hands the pixels over. Of two prefetches, the newer is the likelier to be drawn: it
// pushes out what an older one holds, even a picture still being decoded. What the frame being
// drawn needs pushes out any prefetch that it does not draw, and is given its memory whether it
// fits or not once the frame waits for it.
//
// All of its functions are for the drawing thread. Destroying it stops the workers; a decode in
// flight stops as soon as its decoder looks, into memory that is still its own.
class DecodePool {
public:
    // A picture's place in the one order, which it keeps once decoded.
    struct Rank {
        bool awaited = false;                  // The drawing thread waits for it, memory or not.
        std::optional<std::size_t> drawnAt{};  // Its place among the pictures of the frame drawn.
        unsigned askedIn = 0;                  // The frame that asked for it.
        std::size_t asked = 0;                 // How many pictures were asked for before it.

        bool ForTheFrame() const { return awaited || drawnAt.has_value(); }
        // Whether a picture that needs memory, and pushes out the prefetches asked for before the
        // frame `askedBefore`, may take this one's.
        bool GivesWayTo(unsigned askedBefore) const {
            return !ForTheFrame() && askedIn < askedBefore;
        }
        // Ranked before `other`: read and given memory first.
        bool operator<(const Rank& other) const;
    };

    // Whether `one` gives its memory back before `other`: what is ranked last gives way first.
    static bool GivesWayBefore(const Rank& one, const Rank& other) { return other < one; }

    // Decoded pixels and their share of the memory budget, which they keep until it is destroyed.
    struct Decoded {
        DecodedImage image{};
        MemoryBudget::Share share{};
        Rank rank{};
    };

    // `wake` is called on a worker, never under the pool's lock, when the drawing thread may have
    // something to do: once a prefetched picture is decoded, to upload it, and once a prefetched
    // picture is read and finds that the memory it needs is held where the pool cannot push it out,
    // to look whether textures uploaded ahead for older prefetches hold it. It must not call the
    // pool.
    DecodePool(const AssetFiles& assets, MemoryBudget& budget, unsigned workerCount,
               std::function<void()> wake = {});
    DecodePool(const DecodePool&) = delete;
    DecodePool& operator=(const DecodePool&) = delete;
    ~DecodePool();

    // Queues a prefetch, unless the file is asked for already.
    void Prefetch(const std::string& file);

    // A frame begins: what is asked for from now on is a newer prefetch. `needed` are the pictures
    // that it draws and has not got, in the order in which it draws them: workers begin on them at
    // once, and the frame decodes those that none has begun.
    void NextFrame(std::span<const std::string_view> needed = {});

    // The frame is on the screen, or drew nothing: what was asked for before it may be decoded.
    void FrameShown();

    // Forgets a prefetch, and lets go of what a worker made of it.
    void Drop(std::string_view file);

    // The pixels: those decoded already, or waited for if a worker is on them, or else decoded here
    // and now. A missing or corrupt file throws std::runtime_error naming it, here and not on the
    // worker. While it waits, the other pictures that the frame needs and that are decoded go to
    // `meanwhile`, so that the frame uploads them instead of only waiting.
    using Meanwhile = std::function<void(const std::string& file, Decoded decoded)>;
    Decoded Take(std::string_view file, const Meanwhile& meanwhile = {});

    struct Shape {
        int width = 0;
        int height = 0;
    };

    // The shape of a prefetched picture that is decoded; nothing if it is not, or failed.
    std::optional<Shape> Ready(std::string_view file) const;

    // A prefetched picture that is decoded, to be uploaded ahead of the frame that shows it.
    std::optional<Decoded> TakeReady(std::string_view file);

    // The memory that a prefetched picture, once read, found held where the pool cannot push it
    // out: the bytes to give back, which textures uploaded ahead for prefetches asked for before
    // the frame `askedBefore` may hold, or may not. Each is told once.
    struct Shortfall {
        std::size_t bytes = 0;
        unsigned askedBefore = 0;
        bool operator==(const Shortfall&) const = default;
    };
    std::optional<Shortfall> TakeShortfall();

    // Whether the workers have nothing to do until something changes: none reads or decodes, not
    // even a job that was dropped, and none can begin. Tests wait for it, rather than for a length
    // of time.
    bool IsIdle() const;

private:
    struct Job;
    using Lock = MemoryBudget::Lock;
    using JobPtr = std::shared_ptr<Job>;

    JobPtr Find(const Lock& lock, std::string_view file) const;
    JobPtr ReadyJob(const Lock& lock, std::string_view file) const;
    JobPtr Queue(const Lock& lock, std::string_view file);
    std::vector<JobPtr> InTurn(const Lock& lock) const;
    JobPtr Next(const Lock& lock) const;
    std::vector<JobPtr> GivingWay(const Lock& lock, unsigned askedBefore) const;
    bool CanHaveMemory(const Lock& lock, const Job& job) const;
    std::size_t MissingMemory(const Lock& lock, const Job& job) const;
    unsigned PushesOutAskedBefore(const Job& job) const;
    void MakeRoom(const Lock& lock, std::size_t bytes, unsigned askedBefore);
    void Forget(const Lock& lock, Job& job);
    Decoded HandOver(const Lock& lock, Job& job);
    const Job* NeededAndReady(const Lock& lock) const;
    void Work(const std::stop_token& stop);
    void Read(Lock& lock, Job& job);
    void Decode(Lock& lock, Job& job);
    void Wake(Lock& lock) const;

    const AssetFiles& assets;
    MemoryBudget& budget;
    const std::function<void()> wake;

    // The rest is guarded by the budget's lock.
    std::vector<JobPtr> jobs;            // In the order in which they were asked for.
    std::optional<Shortfall> shortfall;  // Not yet told to the drawing thread.
    unsigned frame = 0;
    std::size_t asked = 0;   // Pictures asked for so far.
    unsigned busy = 0;       // Workers that read or decode, whether their job is dropped or not.
    unsigned lastShown = 0;  // Prefetches asked for in earlier frames than this may be decoded.

    // Last, so that they stop before anything that they use goes.
    std::vector<std::jthread> workers;
};

}  // namespace lexipond
