#include "platform/sdl/decode_pool.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace lexipond {

struct DecodePool::Job {
    // A job that waits for memory has been read, and no worker holds it.
    enum class Stage : std::uint8_t { kQueued, kReading, kWaitsForMemory, kDecoding, kDone };

    std::string file;
    unsigned prefetch = 0;  // The frame in which it was asked for.
    Stage stage = Stage::kQueued;
    bool wanted = true;     // Until forgotten.
    bool urgent = false;    // The drawing thread waits for it, memory or not.
    bool needed = false;    // By the frame being drawn.
    std::size_t bytes = 0;  // Held in the budget from the start of its decode until handed over.
    std::unique_ptr<EncodedImage> encoded{};  // Read, and waiting for memory.
    std::stop_source forgotten{};  // Stops its decode, which is no longer worth finishing.
    DecodedImage image{};
    std::exception_ptr failure{};

    bool Now() const { return urgent || needed; }
    // Asked for, and not yet given memory.
    bool InLine() const {
        return stage == Stage::kQueued || stage == Stage::kReading ||
               stage == Stage::kWaitsForMemory;
    }
};

DecodePool::DecodePool(const AssetFiles& assets, MemoryBudget& budget, unsigned workerCount,
                       std::function<void()> wake)
    : assets(assets), budget(budget), wake(std::move(wake)) {
    for (unsigned worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

DecodePool::~DecodePool() {
    {
        const Lock lock = budget.Locked();
        for (const std::shared_ptr<Job>& job : jobs) {
            job->forgotten.request_stop();
        }
    }
    for (std::jthread& worker : workers) {
        worker.request_stop();
    }
    budget.WakeAll();
}

void DecodePool::Request(const std::string& file) {
    const Lock lock = budget.Locked();
    Queue(lock, file);
}

void DecodePool::NextFrame(std::span<const std::string_view> needed) {
    const Lock lock = budget.Locked();
    for (const std::shared_ptr<Job>& job : jobs) {
        job->needed = false;
    }
    for (const std::string_view file : needed) {
        Queue(lock, file)->needed = true;
    }
    ++frame;
    budget.WakeAll();
}

void DecodePool::FrameShown() {
    const Lock lock = budget.Locked();
    shown = frame;
    budget.WakeAll();
}

void DecodePool::Drop(std::string_view file) {
    const Lock lock = budget.Locked();
    if (const std::shared_ptr<Job> job = Find(lock, file)) {
        Forget(lock, *job);
        budget.WakeAll();
    }
}

DecodePool::Decoded DecodePool::Take(std::string_view file, const Meanwhile& meanwhile) {
    Lock lock = budget.Locked();
    const std::shared_ptr<Job> job = Find(lock, file);
    if (job == nullptr || job->stage == Job::Stage::kQueued ||
        job->stage == Job::Stage::kWaitsForMemory) {
        std::unique_ptr<EncodedImage> encoded;
        if (job != nullptr) {
            encoded = std::move(job->encoded);
            Forget(lock, *job);
        }
        lock.unlock();
        if (encoded == nullptr) {
            encoded = std::make_unique<EncodedImage>(assets, file);
        }
        // Decoded here, but in the budget all the same, where it pushes out every prefetch.
        lock.lock();
        const std::size_t bytes = encoded->DecodedBytes();
        MakeRoom(lock, bytes, frame + 1);
        budget.Hold(lock, bytes);
        Decoded decoded{.memory = budget.ShareOf(lock, bytes), .prefetch = frame};
        lock.unlock();
        decoded.image = encoded->Decode();
        return decoded;
    }
    job->urgent = true;
    budget.WakeAll();
    while (true) {
        const Job* other = nullptr;
        budget.Wait(lock, [&] {
            other = meanwhile ? NeededAndReady(lock) : nullptr;
            return job->stage == Job::Stage::kDone || other != nullptr;
        });
        if (job->stage == Job::Stage::kDone) {
            break;
        }
        const std::string otherFile = other->file;
        Decoded pixels = HandOver(lock, *Find(lock, otherFile));
        lock.unlock();
        meanwhile(otherFile, std::move(pixels));
        lock.lock();
    }
    const std::exception_ptr failure = job->failure;
    Decoded taken = HandOver(lock, *job);
    lock.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return taken;
}

std::optional<DecodePool::Shape> DecodePool::Ready(std::string_view file) const {
    const Lock lock = budget.Locked();
    const std::shared_ptr<Job> job = ReadyJob(lock, file);
    return job != nullptr ? std::optional(Shape{job->image.width, job->image.height})
                          : std::nullopt;
}

std::optional<DecodePool::Decoded> DecodePool::TakeReady(std::string_view file) {
    const Lock lock = budget.Locked();
    const std::shared_ptr<Job> job = ReadyJob(lock, file);
    return job != nullptr ? std::optional(HandOver(lock, *job)) : std::nullopt;
}

// Decoded, and not failed.
std::shared_ptr<DecodePool::Job> DecodePool::ReadyJob(const Lock& lock,
                                                      std::string_view file) const {
    std::shared_ptr<Job> job = Find(lock, file);
    return job != nullptr && job->stage == Job::Stage::kDone && !job->failure ? job : nullptr;
}

std::optional<DecodePool::Wanted> DecodePool::TakeMemoryWanted() {
    const Lock lock = budget.Locked();
    if (wanted == told) {
        return std::nullopt;
    }
    told = wanted;
    return wanted;
}

std::shared_ptr<DecodePool::Job> DecodePool::Find(const Lock& /*lock*/,
                                                  std::string_view file) const {
    const auto found = std::ranges::find(jobs, file, &Job::file);
    return found != jobs.end() ? *found : nullptr;
}

std::shared_ptr<DecodePool::Job> DecodePool::Queue(const Lock& lock, std::string_view file) {
    if (std::shared_ptr<Job> job = Find(lock, file)) {
        return job;
    }
    return jobs.emplace_back(
        std::make_shared<Job>(Job{.file = std::string(file), .prefetch = frame}));
}

// The pixels and their memory leave the pool, and the job is forgotten.
DecodePool::Decoded DecodePool::HandOver(const Lock& lock, Job& job) {
    Decoded decoded{.image = std::move(job.image),
                    .memory = budget.ShareOf(lock, std::exchange(job.bytes, 0)),
                    .prefetch = job.prefetch};
    Forget(lock, job);
    return decoded;
}

const DecodePool::Job* DecodePool::NeededAndReady(const Lock& /*lock*/) const {
    const auto ready = std::ranges::find_if(jobs, [](const std::shared_ptr<Job>& job) {
        return job->needed && job->stage == Job::Stage::kDone && !job->failure;
    });
    return ready != jobs.end() ? ready->get() : nullptr;
}

void DecodePool::Work(const std::stop_token& stop) {
    Lock lock = budget.Locked();
    while (true) {
        std::shared_ptr<Job> job;
        if (!budget.Wait(lock, stop, [&] { return (job = NextJob(lock)) != nullptr; }) ||
            stop.stop_requested()) {
            break;
        }
        if (job->stage == Job::Stage::kQueued) {
            Read(lock, *job);
        } else {
            Decode(lock, *job);
        }
    }
    lock.unlock();
    // SDL keeps a thread's last error for it, and lets it go by itself only for its own threads.
    SDL_TLSCleanup();
}

// A job that waits for memory and now has it, or else one to read. What the frame being drawn
// needs comes first, and then the newest prefetch.
std::shared_ptr<DecodePool::Job> DecodePool::NextJob(const Lock& lock) {
    std::vector<std::shared_ptr<Job>> waiting;
    std::ranges::copy_if(jobs, std::back_inserter(waiting), [](const std::shared_ptr<Job>& job) {
        return job->stage == Job::Stage::kWaitsForMemory;
    });
    std::ranges::stable_sort(waiting, [](const auto& one, const auto& other) {
        return std::pair(one->Now(), one->prefetch) > std::pair(other->Now(), other->prefetch);
    });
    std::optional<Wanted> nowWanted;
    std::shared_ptr<Job> next;
    for (const std::shared_ptr<Job>& job : waiting) {
        if (TakeMemory(lock, *job, nowWanted)) {
            next = job;
            break;
        }
    }
    // Asked once for each new want, or a still screen would be woken again and again.
    if (std::exchange(wanted, nowWanted) != nowWanted && nowWanted && wake) {
        wake();
    }
    if (!wanted) {
        told.reset();
    }
    return next != nullptr ? next : NextToRead(lock);
}

// What the frame being drawn needs, and then the first prefetch whose frame is shown. A prefetch
// whose picture waits for memory reads no more of its files meanwhile.
std::shared_ptr<DecodePool::Job> DecodePool::NextToRead(const Lock& /*lock*/) const {
    const auto waits = [this](unsigned prefetch) {
        return std::ranges::any_of(jobs, [&](const std::shared_ptr<Job>& job) {
            return job->stage == Job::Stage::kWaitsForMemory && job->prefetch == prefetch;
        });
    };
    std::shared_ptr<Job> next;
    for (const std::shared_ptr<Job>& job : jobs) {
        const bool due = job->needed || (job->prefetch < shown && !waits(job->prefetch));
        if (job->stage == Job::Stage::kQueued && due &&
            (next == nullptr || (job->needed && !next->needed))) {
            next = job;
        }
    }
    return next;
}

// Takes the job's bytes from the budget, if they fit once older prefetches make way; otherwise
// says what it wants given back.
bool DecodePool::TakeMemory(const Lock& lock, Job& job, std::optional<Wanted>& want) {
    if (!job.Now() && !IsFirstInLine(lock, job)) {
        return false;
    }
    const unsigned olderThan = job.Now() ? frame + 1 : job.prefetch;
    const std::size_t bytes = job.encoded->DecodedBytes();
    MakeRoom(lock, bytes, olderThan);
    if (const std::size_t shortfall = budget.Shortfall(lock, bytes); shortfall > 0 && !job.urgent) {
        if (!want) {
            want = Wanted{shortfall, olderThan};
        }
        return false;
    }
    budget.Hold(lock, job.bytes = bytes);
    return true;
}

// The pictures of one prefetch take memory in the order in which they were asked for, so that a
// small one does not fill the memory that a larger one before it waits for.
bool DecodePool::IsFirstInLine(const Lock& /*lock*/, const Job& job) const {
    for (const std::shared_ptr<Job>& other : jobs) {
        if (other.get() == &job) {
            return true;
        }
        if (other->prefetch == job.prefetch && other->InLine() && !other->Now()) {
            return false;
        }
    }
    return true;
}

// Until `bytes` fit, lets go of prefetches older than `olderThan` that hold memory: those decoded
// first, and then those being decoded.
void DecodePool::MakeRoom(const Lock& lock, std::size_t bytes, unsigned olderThan) {
    const auto older = [&](Job::Stage stage) {
        return std::ranges::find_if(jobs, [&](const std::shared_ptr<Job>& job) {
            return job->stage == stage && job->bytes > 0 && !job->Now() &&
                   job->prefetch < olderThan;
        });
    };
    while (!budget.Fits(lock, bytes)) {
        auto job = older(Job::Stage::kDone);
        if (job == jobs.end()) {
            job = older(Job::Stage::kDecoding);
        }
        if (job == jobs.end()) {
            return;
        }
        Forget(lock, **job);
    }
}

// A worker that decodes it stops within a row, and its memory is given back at once.
void DecodePool::Forget(const Lock& lock, Job& job) {
    budget.GiveBack(lock, std::exchange(job.bytes, 0));
    job.image = {};
    job.encoded.reset();
    job.wanted = false;
    job.forgotten.request_stop();
    std::erase_if(jobs, [&](const std::shared_ptr<Job>& queued) { return queued.get() == &job; });
}

void DecodePool::Read(Lock& lock, Job& job) {
    job.stage = Job::Stage::kReading;
    lock.unlock();
    std::unique_ptr<EncodedImage> encoded;
    std::exception_ptr failure;
    try {
        encoded = std::make_unique<EncodedImage>(assets, job.file);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    job.failure = failure;
    job.encoded = std::move(encoded);
    job.stage = failure ? Job::Stage::kDone : Job::Stage::kWaitsForMemory;
    budget.WakeAll();
}

void DecodePool::Decode(Lock& lock, Job& job) {
    job.stage = Job::Stage::kDecoding;
    const std::unique_ptr<EncodedImage> encoded = std::move(job.encoded);
    const std::stop_token forgotten = job.forgotten.get_token();
    lock.unlock();
    DecodedImage image;
    std::exception_ptr failure;
    try {
        image = encoded->Decode(forgotten);
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    job.stage = Job::Stage::kDone;
    if (!job.wanted || failure) {
        budget.GiveBack(lock, std::exchange(job.bytes, 0));
        job.failure = failure;
    } else {
        job.image = std::move(image);
    }
    budget.WakeAll();
    // What the frame being drawn needs, it takes.
    if (wake && job.wanted && !job.Now() && !job.failure) {
        lock.unlock();
        wake();
        lock.lock();
    }
}

}  // namespace lexipond
