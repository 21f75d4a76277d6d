#include "platform/sdl/decode_pool.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>

namespace lexipond {

struct DecodePool::Job {
    // A job that waits for memory has been read, and no worker holds it.
    enum class Stage : std::uint8_t { kQueued, kReading, kWaitsForMemory, kDecoding, kDone };

    std::string file;
    Rank rank{};
    Stage stage = Stage::kQueued;
    MemoryBudget::Share share{};  // From the start of its decode until it is handed over.
    std::unique_ptr<EncodedImage> encoded{};  // Read, and waiting for memory.
    std::stop_source forgotten{};  // Stops its decode, which is no longer worth finishing.
    DecodedImage image{};
    std::exception_ptr failure{};

    bool ForTheFrame() const { return rank.ForTheFrame(); }
    bool Forgotten() const { return forgotten.stop_requested(); }
    bool MayBePushedOut(unsigned askedBefore) const {
        return share && rank.GivesWayTo(askedBefore);
    }
};

bool DecodePool::Rank::operator<(const Rank& other) const {
    const auto key = [](const Rank& rank) {
        return std::tuple(!rank.awaited,
                          rank.drawnAt.value_or(std::numeric_limits<std::size_t>::max()),
                          std::numeric_limits<unsigned>::max() - rank.askedIn, rank.asked);
    };
    return key(*this) < key(other);
}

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
        for (const JobPtr& job : jobs) {
            job->forgotten.request_stop();
        }
    }
    for (std::jthread& worker : workers) {
        worker.request_stop();
    }
    budget.WakeAll();
}

void DecodePool::Prefetch(const std::string& file) {
    const Lock lock = budget.Locked();
    Queue(lock, file);
}

void DecodePool::NextFrame(std::span<const std::string_view> needed) {
    const Lock lock = budget.Locked();
    for (const JobPtr& job : jobs) {
        job->rank.drawnAt.reset();
    }
    for (std::size_t at = 0; at < needed.size(); ++at) {
        Queue(lock, needed[at])->rank.drawnAt = at;
    }
    ++frame;
    budget.WakeAll();
}

void DecodePool::FrameShown() {
    const Lock lock = budget.Locked();
    lastShown = frame;
    budget.WakeAll();
}

void DecodePool::Drop(std::string_view file) {
    const Lock lock = budget.Locked();
    if (const JobPtr job = Find(lock, file)) {
        Forget(lock, *job);
        budget.WakeAll();
    }
}

DecodePool::Decoded DecodePool::Take(std::string_view file, const Meanwhile& meanwhile) {
    Lock lock = budget.Locked();
    const JobPtr job = Find(lock, file);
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
        Decoded decoded{.share = budget.Reserve(lock, bytes),
                        .rank = {.awaited = true, .askedIn = frame, .asked = asked++}};
        lock.unlock();
        decoded.image = encoded->Decode();
        return decoded;
    }
    job->rank.awaited = true;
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
        Decoded decoded = HandOver(lock, *Find(lock, otherFile));
        lock.unlock();
        meanwhile(otherFile, std::move(decoded));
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
    const JobPtr job = ReadyJob(lock, file);
    return job != nullptr ? std::optional(Shape{job->image.width, job->image.height})
                          : std::nullopt;
}

std::optional<DecodePool::Decoded> DecodePool::TakeReady(std::string_view file) {
    const Lock lock = budget.Locked();
    const JobPtr job = ReadyJob(lock, file);
    return job != nullptr ? std::optional(HandOver(lock, *job)) : std::nullopt;
}

std::optional<DecodePool::Shortfall> DecodePool::TakeShortfall() {
    const Lock lock = budget.Locked();
    return std::exchange(shortfall, std::nullopt);
}

bool DecodePool::IsIdle() const {
    const Lock lock = budget.Locked();
    return busy == 0 && Next(lock) == nullptr;
}

// Decoded, and not failed.
DecodePool::JobPtr DecodePool::ReadyJob(const Lock& lock, std::string_view file) const {
    JobPtr job = Find(lock, file);
    return job != nullptr && job->stage == Job::Stage::kDone && !job->failure ? job : nullptr;
}

DecodePool::JobPtr DecodePool::Find(const Lock& /*lock*/, std::string_view file) const {
    const auto found = std::ranges::find(jobs, file, &Job::file);
    return found != jobs.end() ? *found : nullptr;
}

DecodePool::JobPtr DecodePool::Queue(const Lock& lock, std::string_view file) {
    if (JobPtr job = Find(lock, file)) {
        return job;
    }
    return jobs.emplace_back(std::make_shared<Job>(
        Job{.file = std::string(file), .rank = {.askedIn = frame, .asked = asked++}}));
}

// The pixels and their memory leave the pool, and the job is forgotten.
DecodePool::Decoded DecodePool::HandOver(const Lock& lock, Job& job) {
    Decoded decoded{.image = std::move(job.image), .share = std::move(job.share), .rank = job.rank};
    Forget(lock, job);
    return decoded;
}

const DecodePool::Job* DecodePool::NeededAndReady(const Lock& /*lock*/) const {
    const auto ready = std::ranges::find_if(jobs, [](const JobPtr& job) {
        return job->rank.drawnAt && job->stage == Job::Stage::kDone && !job->failure;
    });
    return ready != jobs.end() ? ready->get() : nullptr;
}

void DecodePool::Work(const std::stop_token& stop) {
    Lock lock = budget.Locked();
    JobPtr job;
    // The wait only picks: what the job needs is done once it returns.
    while (budget.Wait(lock, stop, [&] { return (job = Next(lock)) != nullptr; }) &&
           !stop.stop_requested()) {
        ++busy;
        if (job->stage == Job::Stage::kQueued) {
            Read(lock, *job);
        } else {
            Decode(lock, *job);
        }
        --busy;
    }
    lock.unlock();
    // SDL keeps a thread's last error for it, and lets it go by itself only for its own threads.
    SDL_TLSCleanup();
}

// The one order in which jobs are read and given memory: what the drawing thread waits for, the
// frame's pictures as it draws them, the newest prefetch, and within each the order asked.
std::vector<DecodePool::JobPtr> DecodePool::InTurn(const Lock& /*lock*/) const {
    std::vector<JobPtr> ranked = jobs;
    std::ranges::sort(
        ranked, [](const JobPtr& one, const JobPtr& other) { return one->rank < other->rank; });
    return ranked;
}

// The prefetches asked for before the frame `askedBefore` that hold memory, in the order in which
// they give it back: the reverse of the one order. What one job counts as room is what it is given.
std::vector<DecodePool::JobPtr> DecodePool::GivingWay(const Lock& lock,
                                                      unsigned askedBefore) const {
    std::vector<JobPtr> giving = InTurn(lock);
    std::erase_if(giving, [&](const JobPtr& job) { return !job->MayBePushedOut(askedBefore); });
    std::ranges::reverse(giving);
    return giving;
}

// The first job in turn that a worker can move on: one to read whose frame is shown, or one read
// whose memory it can have. A job still being read, or waiting for memory that it cannot have,
// holds up all that come after it.
DecodePool::JobPtr DecodePool::Next(const Lock& lock) const {
    for (const JobPtr& job : InTurn(lock)) {
        if (job->stage == Job::Stage::kQueued &&
            (job->ForTheFrame() || job->rank.askedIn < lastShown)) {
            return job;
        }
        if (job->stage == Job::Stage::kReading) {
            return nullptr;
        }
        if (job->stage == Job::Stage::kWaitsForMemory) {
            return CanHaveMemory(lock, *job) ? job : nullptr;
        }
    }
    return nullptr;
}

bool DecodePool::CanHaveMemory(const Lock& lock, const Job& job) const {
    return job.rank.awaited || MissingMemory(lock, job) == 0;
}

// What the job's memory lacks, once the prefetches that it may push out have gone.
std::size_t DecodePool::MissingMemory(const Lock& lock, const Job& job) const {
    std::size_t room = 0;
    for (const JobPtr& other : GivingWay(lock, PushesOutAskedBefore(job))) {
        room += other->share.Bytes();
    }
    return budget.Missing(lock, job.encoded->DecodedBytes(), room);
}

// The prefetches whose memory the job may push out: what the frame needs pushes out every one
// that it does not draw, and a prefetch pushes out the older ones.
unsigned DecodePool::PushesOutAskedBefore(const Job& job) const {
    return job.ForTheFrame() ? frame + 1 : job.rank.askedIn;
}

// Until `bytes` fit, lets go of the prefetches asked for before the frame `askedBefore` that hold
// memory, as they give way.
void DecodePool::MakeRoom(const Lock& lock, std::size_t bytes, unsigned askedBefore) {
    for (const JobPtr& job : GivingWay(lock, askedBefore)) {
        if (budget.Fits(lock, bytes)) {
            return;
        }
        Forget(lock, *job);
    }
}

// A worker that decodes it stops as soon as its decoder looks, and its memory is given back at
// once.
void DecodePool::Forget(const Lock& lock, Job& job) {
    job.share.GiveBack(lock);
    job.image = {};
    job.encoded.reset();
    job.forgotten.request_stop();
    std::erase_if(jobs, [&](const JobPtr& queued) { return queued.get() == &job; });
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
    // A loop whose director is idle sleeps until it is woken, and its textures uploaded ahead may
    // hold what the prefetch waits for.
    if (!failure && !job.Forgotten() && !job.ForTheFrame() && !CanHaveMemory(lock, job)) {
        shortfall = Shortfall{MissingMemory(lock, job), job.rank.askedIn};
        Wake(lock);
    }
}

void DecodePool::Decode(Lock& lock, Job& job) {
    const std::size_t bytes = job.encoded->DecodedBytes();
    MakeRoom(lock, bytes, PushesOutAskedBefore(job));
    job.share = budget.Reserve(lock, bytes);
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
    if (job.Forgotten()) {
        return;
    }
    job.failure = failure;
    if (failure) {
        job.share.GiveBack(lock);
    } else {
        job.image = std::move(image);
    }
    budget.WakeAll();
    // What the frame being drawn needs, it takes.
    if (!job.ForTheFrame() && !failure) {
        Wake(lock);
    }
}

void DecodePool::Wake(Lock& lock) const {
    if (wake) {
        lock.unlock();
        wake();
        lock.lock();
    }
}

}  // namespace lexipond
