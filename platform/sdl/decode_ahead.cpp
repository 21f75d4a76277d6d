#include "platform/sdl/decode_ahead.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace lexipond {

DecodeAhead::DecodeAhead(const AssetFiles& assets, std::size_t roomBytes, unsigned workerCount,
                         std::function<void()> decoded)
    : assets(assets), roomBytes(roomBytes), decoded(std::move(decoded)) {
    for (unsigned worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

DecodeAhead::~DecodeAhead() {
    for (std::jthread& worker : workers) {
        worker.request_stop();
    }
    changed.notify_all();
}

void DecodeAhead::Request(const std::string& file) {
    const std::scoped_lock lock(mutex);
    Queue(file);
}

void DecodeAhead::NextFrame(std::span<const std::string_view> needed) {
    const std::scoped_lock lock(mutex);
    for (const auto& [file, job] : jobs) {
        job->needed = false;
    }
    for (const std::string_view file : needed) {
        const std::shared_ptr<Job> job = Queue(file);
        job->needed = true;
        if (job->stage == Job::Stage::kWaiting) {
            std::erase(waiting, job);
            waiting.push_front(job);
        }
    }
    ++frame;
    changed.notify_all();
}

// Under the lock.
std::shared_ptr<DecodeAhead::Job> DecodeAhead::Queue(std::string_view file) {
    if (const auto found = jobs.find(file); found != jobs.end()) {
        return found->second;
    }
    auto job = std::make_shared<Job>(Job{.file = std::string(file), .frame = frame});
    jobs.emplace(job->file, job);
    waiting.push_back(job);
    return job;
}

void DecodeAhead::FrameShown() {
    const std::scoped_lock lock(mutex);
    shown = frame;
    changed.notify_all();
}

void DecodeAhead::SetRoom(std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    roomBytes = bytes;
    changed.notify_all();
}

void DecodeAhead::Drop(std::string_view file) {
    const std::scoped_lock lock(mutex);
    if (const auto found = jobs.find(file); found != jobs.end()) {
        Forget(*found->second);
        changed.notify_all();
    }
}

DecodeAhead::Taken DecodeAhead::Take(std::string_view file, const Meanwhile& meanwhile) {
    std::unique_lock lock(mutex);
    const auto found = jobs.find(file);
    if (found == jobs.end() || found->second->stage == Job::Stage::kWaiting ||
        found->second->stage == Job::Stage::kTakenAhead) {
        if (found != jobs.end()) {
            Forget(*found->second);
        }
        lock.unlock();
        // Decoded here, but in the room all the same: a worker waits, rather than hold a third
        // large image while this one is uploaded, and older guesses make way for what is drawn.
        EncodedImage encoded(assets, file);
        lock.lock();
        Taken taken({}, this, encoded.DecodedBytes());
        FitIntoRoom(taken.bytes, frame + 1);
        heldBytes += taken.bytes;
        lock.unlock();
        taken.image = encoded.Decode();
        return taken;
    }
    const std::shared_ptr<Job> job = found->second;
    job->urgent = true;
    changed.notify_all();
    while (true) {
        Job* other = nullptr;
        changed.wait(lock, [&] {
            other = meanwhile ? NeededAndReady() : nullptr;
            return job->stage == Job::Stage::kDone || other != nullptr;
        });
        if (job->stage == Job::Stage::kDone) {
            break;
        }
        const std::string otherFile = other->file;
        Taken pixels = HandOver(*other);
        lock.unlock();
        meanwhile(otherFile, std::move(pixels));
        lock.lock();
    }
    const std::exception_ptr failure = job->failure;
    Taken taken = HandOver(*job);
    lock.unlock();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return taken;
}

// Under the lock. A decoded job's pixels, which keep its room, and the job is forgotten.
DecodeAhead::Taken DecodeAhead::HandOver(Job& job) {
    Taken taken(std::move(job.image), this, std::exchange(job.bytes, 0));
    Forget(job);
    return taken;
}

// Under the lock. One that the frame being drawn needs, decoded and not failed.
DecodeAhead::Job* DecodeAhead::NeededAndReady() const {
    for (const auto& [file, job] : jobs) {
        if (job->needed && job->stage == Job::Stage::kDone && !job->failure) {
            return job.get();
        }
    }
    return nullptr;
}

// Under the lock. A guess that is decoded, and not failed.
DecodeAhead::Job* DecodeAhead::ReadyJob(std::string_view file) const {
    const auto found = jobs.find(file);
    return found != jobs.end() && found->second->stage == Job::Stage::kDone &&
                   !found->second->failure
               ? found->second.get()
               : nullptr;
}

std::optional<DecodeAhead::Shape> DecodeAhead::Ready(std::string_view file) const {
    const std::scoped_lock lock(mutex);
    const Job* const job = ReadyJob(file);
    return job != nullptr ? std::optional(Shape{job->image.width, job->image.height})
                          : std::nullopt;
}

std::optional<DecodedImage> DecodeAhead::TakeAhead(std::string_view file) {
    const std::scoped_lock lock(mutex);
    Job* const job = ReadyJob(file);
    if (job == nullptr) {
        return std::nullopt;
    }
    job->stage = Job::Stage::kTakenAhead;
    return std::exchange(job->image, {});
}

bool DecodeAhead::IsAskedBack(std::string_view file) const {
    const std::scoped_lock lock(mutex);
    const auto found = jobs.find(file);
    return found != jobs.end() && found->second->askedBack;
}

DecodeAhead::Taken::~Taken() {
    if (pool != nullptr) {
        const std::scoped_lock lock(pool->mutex);
        pool->heldBytes -= bytes;
        pool->changed.notify_all();
    }
}

std::size_t DecodeAhead::HeldBytes() const {
    const std::scoped_lock lock(mutex);
    return heldBytes;
}

void DecodeAhead::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] {
        return !waiting.empty() && (waiting.front()->needed || waiting.front()->frame < shown);
    }) && !stop.stop_requested()) {
        const std::shared_ptr<Job> job = waiting.front();
        waiting.pop_front();
        job->stage = Job::Stage::kDecoding;
        // In line for room from now, while its file is read.
        job->waitsForRoom = true;
        job->place = taken++;
        lock.unlock();
        try {
            EncodedImage encoded(assets, job->file);
            const std::size_t bytes = encoded.DecodedBytes();
            lock.lock();
            if (MakeRoom(lock, stop, *job, bytes)) {
                heldBytes += job->bytes = bytes;
                lock.unlock();
                DecodedImage image = encoded.Decode(job->forgotten.get_token());
                lock.lock();
                job->image = std::move(image);
            }
        } catch (...) {
            if (!lock.owns_lock()) {
                lock.lock();
            }
            job->failure = std::current_exception();
        }
        job->waitsForRoom = false;
        job->stage = Job::Stage::kDone;
        if (!job->wanted) {
            Forget(*job);
        }
        changed.notify_all();
        if (decoded && job->wanted && !job->urgent && !job->failure) {
            lock.unlock();
            decoded();
            lock.lock();
        }
    }
    lock.unlock();
    // SDL keeps a thread's last error for it, and lets it go by itself only for its own threads.
    SDL_TLSCleanup();
}

// Under the lock. False if the job is no longer worth doing.
bool DecodeAhead::MakeRoom(std::unique_lock<std::mutex>& lock, const std::stop_token& stop,
                           Job& job, std::size_t bytes) {
    changed.wait(lock, stop, [&] {
        // What the frame being drawn needs is better than any guess that it does not. It makes
        // room even when it need not wait for it.
        const bool now = job.needed || job.urgent;
        return ((now || IsFirstInLine(job)) && FitIntoRoom(bytes, now ? frame + 1 : job.frame)) ||
               job.urgent || !job.wanted;
    });
    job.waitsForRoom = false;
    // The next in line may fit too.
    changed.notify_all();
    return job.wanted && !stop.stop_requested();
}

// Under the lock. The pictures of one guess take room in the order in which they were asked for,
// so that a small one does not fill the room that a larger one before it waits for. A newer guess
// waits for no older one: it may push out what that one waits behind.
bool DecodeAhead::IsFirstInLine(const Job& job) const {
    return std::ranges::none_of(jobs, [&](const auto& entry) {
        const Job& other = *entry.second;
        return other.waitsForRoom && other.wanted && !other.needed && !other.urgent &&
               other.frame == job.frame && other.place < job.place;
    });
}

// Under the lock. Lets go of guesses older than `newerFrame` until `bytes` more fit the room, or
// there are none left; says whether they fit.
bool DecodeAhead::FitIntoRoom(std::size_t bytes, unsigned newerFrame) {
    const auto fits = [&] { return heldBytes == 0 || heldBytes + bytes <= roomBytes; };
    while (!fits() && ForgetStaleGuess(newerFrame)) {
    }
    return fits();
}

// Under the lock. Of two guesses at what will be drawn soon, the newer is the better one. What
// one frame expects is one guess, whose later pictures wait for its earlier ones.
bool DecodeAhead::ForgetStaleGuess(unsigned newerFrame) {
    // Those decoded first, and then those that a worker is filling, whose work is not all done.
    for (const Job::Stage stage : {Job::Stage::kDone, Job::Stage::kDecoding}) {
        const auto stale = std::ranges::find_if(jobs, [&](const auto& entry) {
            const Job& held = *entry.second;
            return held.stage == stage && (stage == Job::Stage::kDone || held.bytes > 0) &&
                   !held.urgent && !held.needed && held.frame < newerFrame;
        });
        if (stale != jobs.end()) {
            Forget(*stale->second);
            return true;
        }
    }
    // One taken ahead is let go by the drawing thread, with what it made of it, at its next frame.
    // One at a time, as each may be enough.
    Job* older = nullptr;
    for (const auto& [file, job] : jobs) {
        if (job->stage == Job::Stage::kTakenAhead) {
            if (job->askedBack) {
                return false;
            }
            older = older == nullptr && job->frame < newerFrame ? job.get() : older;
        }
    }
    if (older != nullptr) {
        older->askedBack = true;
    }
    return false;
}

// Under the lock. A worker that decodes it stops within a row, and its room is free at once.
void DecodeAhead::Forget(Job& job) {
    heldBytes -= std::exchange(job.bytes, 0);
    job.image = {};
    job.wanted = false;
    job.forgotten.request_stop();
    if (const auto found = jobs.find(job.file);
        found != jobs.end() && found->second.get() == &job) {
        jobs.erase(found);
    }
    std::erase_if(waiting, [&](const auto& queued) { return queued.get() == &job; });
}

}  // namespace lexipond
