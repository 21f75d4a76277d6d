#include "platform/sdl/memory_budget.h"

#include <algorithm>

namespace lexipond {
namespace {

constexpr std::size_t kPictureBytes = std::size_t{20} << 20U;

// One full-screen picture or help page.
constexpr std::size_t kLeastAhead = std::size_t{8} << 20U;

}  // namespace

MemoryBudget::Share::~Share() {
    if (budget != nullptr) {
        const Lock lock = budget->Locked();
        budget->GiveBack(lock, bytes);
    }
}

std::size_t MemoryBudget::LimitBeside(std::size_t onShow) {
    return std::max(kLeastAhead, kPictureBytes - std::min(onShow, kPictureBytes));
}

void MemoryBudget::SetLimit(std::size_t bytes) {
    const Lock lock(mutex);
    limit = bytes;
    changed.notify_all();
}

std::size_t MemoryBudget::Held() const {
    const Lock lock(mutex);
    return held;
}

std::size_t MemoryBudget::Shortfall(const Lock& /*lock*/, std::size_t bytes) const {
    return held == 0 || held + bytes <= limit ? 0 : held + bytes - limit;
}

void MemoryBudget::Hold(const Lock& /*lock*/, std::size_t bytes) { held += bytes; }

void MemoryBudget::GiveBack(const Lock& /*lock*/, std::size_t bytes) {
    held -= bytes;
    changed.notify_all();
}

}  // namespace lexipond
