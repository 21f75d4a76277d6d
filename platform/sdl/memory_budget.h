#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <stop_token>
#include <utility>

namespace lexipond {

// The memory that pictures may hold beside the textures on show: the pixels that the workers
// prefetch, those that a frame decodes for itself until they are uploaded, and the textures
// uploaded ahead until a frame shows them. Its limit is what the textures on show and in the
// texture pool leave of 20 MB, but never less than one full-screen picture. It bounds a
// reservation only where the caller asks whether that fits: the decoding pool asks for a prefetch,
// and for a picture of the frame until the frame waits for it, but not for one that the frame
// waits for or decodes itself.
//
// Its lock guards the decoding pool too, whose workers wait here for memory and for work alike.
class MemoryBudget {
public:
    using Lock = std::unique_lock<std::mutex>;

    // Bytes of the budget that one picture holds from the moment that they are reserved until its
    // texture is shown or let go. Destroying it gives them back and wakes the workers, on whichever
    // thread, and takes the lock to do so: a share that is not empty is never destroyed, nor
    // assigned to, under the lock.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept
            : budget(std::exchange(other.budget, nullptr)), bytes(std::exchange(other.bytes, 0)) {}
        Share& operator=(Share&& other) noexcept {
            Share gone(std::move(*this));
            budget = std::exchange(other.budget, nullptr);
            bytes = std::exchange(other.bytes, 0);
            return *this;
        }
        ~Share();

        std::size_t Bytes() const { return bytes; }
        explicit operator bool() const { return budget != nullptr; }

        // Gives the bytes back now, under the lock that the caller holds.
        void GiveBack(const Lock& lock);

    private:
        friend MemoryBudget;
        Share(MemoryBudget& budget, std::size_t bytes) : budget(&budget), bytes(bytes) {}

        MemoryBudget* budget = nullptr;
        std::size_t bytes = 0;
    };

    // What prefetched pictures may hold beside `onShow` bytes of textures on show and pooled.
    static std::size_t LimitBeside(std::size_t onShow);

    MemoryBudget() = default;
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    Lock Locked() { return Lock(mutex); }

    // Wakes whoever waits.
    void SetLimit(std::size_t bytes);
    std::size_t Held() const;

    // The rest are called under the lock.

    // How many bytes must be given back before `bytes` more fit, once `givenBack` of those held
    // have gone. An empty budget takes any one picture, however large.
    std::size_t Missing(const Lock& lock, std::size_t bytes, std::size_t givenBack = 0) const;
    bool Fits(const Lock& lock, std::size_t bytes) const { return Missing(lock, bytes) == 0; }
    // Fitting or not: the caller has asked.
    Share Reserve(const Lock& lock, std::size_t bytes);

    // Until `ready`, or the stop is asked for. Anything given back or changed wakes it.
    template <class Ready>
    bool Wait(Lock& lock, const std::stop_token& stop, Ready ready) {
        return changed.wait(lock, stop, std::move(ready));
    }
    template <class Ready>
    void Wait(Lock& lock, Ready ready) {
        changed.wait(lock, std::move(ready));
    }
    void WakeAll() { changed.notify_all(); }

private:
    mutable std::mutex mutex;
    std::condition_variable_any changed;
    std::size_t limit = LimitBeside(0);
    std::size_t held = 0;
};

}  // namespace lexipond
