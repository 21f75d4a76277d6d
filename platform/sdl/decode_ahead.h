#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/sdl/image_decoder.h"

namespace lexipond {

// Decodes images on worker threads before they are needed, so that the frame that first shows one
// need only upload it, and a new screen's images decode side by side. What is asked for during a
// frame is begun once that frame is on the screen, when it has let go of the images that it no
// longer shows and its drawing no longer needs the cores; what a frame needs is begun at once.
// The pixels that it holds ahead are bounded: a worker that finds no room lets go of an older
// guess that the frame being drawn does not need, even one that is still being decoded, which then
// stops; an image that the frame needs lets go of any such guess. Otherwise it waits for room, and
// guesses take room in the order in which they were asked for.
// Pixels taken ahead of the frame that shows them, to be uploaded early, keep their room until they
// are dropped, and an older guess among them is asked back rather than let go, as its texture is
// not the pool's.
//
// All of its functions are for the drawing thread, and it calls back from a worker only to say that
// a guess is decoded. Destroying it stops the workers; a decode in flight is finished, into memory
// that is still its own, and then dropped.
class DecodeAhead {
public:
    // Pixels taken from the pool. They keep their room until they go, so that no worker fills it
    // while they are still being uploaded. They must go before the pool.
    class Taken {
    public:
        Taken(Taken&& other) noexcept
            : image(std::move(other.image)),
              pool(std::exchange(other.pool, nullptr)),
              bytes(other.bytes) {}
        Taken& operator=(Taken&&) = delete;
        ~Taken();

        const DecodedImage& operator*() const { return image; }
        const DecodedImage* operator->() const { return &image; }

    private:
        friend DecodeAhead;
        Taken(DecodedImage image, DecodeAhead* pool, std::size_t bytes)
            : image(std::move(image)), pool(pool), bytes(bytes) {}

        DecodedImage image;
        DecodeAhead* pool;
        std::size_t bytes;
    };

    // `decoded` is called on the worker, once a guess is ready to be taken ahead.
    DecodeAhead(const AssetFiles& assets, std::size_t roomBytes, unsigned workerCount,
                std::function<void()> decoded = {});
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;
    ~DecodeAhead();

    // Queues the file, unless it is asked for already.
    void Request(const std::string& file);

    // A frame begins: what was asked for until now is for an earlier frame than what is asked for
    // from now on. `needed` are the images that this frame draws and has not got, in the order in
    // which it draws them, and they may be decoded at once. The frame takes them from the first,
    // and a worker begins with the last, so that the two meet.
    void NextFrame(std::span<const std::string_view> needed = {});

    // The frame is on the screen, or drew nothing: what was asked for before it began may be
    // decoded now, and does not share the cores with the drawing of the frame that asked.
    void FrameShown();

    // How much the decoded images may hold from now on. What they hold already stays.
    void SetRoom(std::size_t bytes);

    // Forgets a request: what a worker has made of it is let go.
    void Drop(std::string_view file);

    // The pixels: those decoded ahead, or waited for if a worker is on them, or else decoded here
    // and now, in the room that the workers use. A missing or corrupt file throws
    // std::runtime_error naming it, here and not on the worker.
    // While it waits, the other pixels that the frame needs and that are decoded are handed to
    // `meanwhile`, so that the frame uploads them instead of only waiting.
    using Meanwhile = std::function<void(const std::string& file, Taken pixels)>;
    Taken Take(std::string_view file, const Meanwhile& meanwhile = {});

    struct Shape {
        int width = 0;
        int height = 0;
    };

    // The shape of a guess that is decoded; nothing if it is not, or failed.
    std::optional<Shape> Ready(std::string_view file) const;

    // The pixels of a guess that is decoded, to be uploaded ahead of the frame that shows it. Its
    // room stays taken until it is dropped: by the frame that shows it, or once a newer guess has
    // asked for it back.
    std::optional<DecodedImage> TakeAhead(std::string_view file);

    // An image taken ahead whose room a newer guess is waiting for. The drawing thread lets go of
    // what it made of it, and drops it.
    bool IsAskedBack(std::string_view file) const;

    // What the decoded images that are waiting to be taken, or are taken and not yet let go, hold,
    // and the room of those taken ahead.
    std::size_t HeldBytes() const;

private:
    struct Job {
        // Taken ahead: its pixels are gone, and its room is kept.
        enum class Stage { kWaiting, kDecoding, kDone, kTakenAhead };

        std::string file;
        Stage stage = Stage::kWaiting;
        bool wanted = true;            // Until dropped.
        bool urgent = false;           // The drawing thread waits for it, room or not.
        unsigned frame = 0;            // In which it was asked for.
        bool needed = false;           // By the frame being drawn.
        bool askedBack = false;        // Taken ahead, and its room wanted for a newer guess.
        bool waitsForRoom = false;     // Taken by a worker, with its place in the line for room.
        unsigned place = 0;            // Of those taken, from the first.
        std::size_t bytes = 0;         // Counted against the room from the time they are decoded.
        std::stop_source forgotten{};  // Stops its decoding, which is no longer worth finishing.
        DecodedImage image{};
        std::exception_ptr failure{};
    };

    std::shared_ptr<Job> Queue(std::string_view file);
    Job* ReadyJob(std::string_view file) const;
    Job* NeededAndReady() const;
    Taken HandOver(Job& job);
    void Work(const std::stop_token& stop);
    bool MakeRoom(std::unique_lock<std::mutex>& lock, const std::stop_token& stop, Job& job,
                  std::size_t bytes);
    bool IsFirstInLine(const Job& job) const;
    bool FitIntoRoom(std::size_t bytes, unsigned newerFrame);
    bool ForgetStaleGuess(unsigned newerFrame);
    void Forget(Job& job);

    const AssetFiles& assets;
    std::size_t roomBytes;
    const std::function<void()> decoded;

    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::map<std::string, std::shared_ptr<Job>, std::less<>> jobs;
    std::deque<std::shared_ptr<Job>> waiting;
    std::size_t heldBytes = 0;
    unsigned frame = 0;
    unsigned shown = 0;  // Guesses asked for in earlier frames than this may be decoded.
    unsigned taken = 0;  // By the workers, so far.

    // Last, so that they stop before anything that they use goes.
    std::vector<std::jthread> workers;
};

}  // namespace lexipond
