#include "platform/sdl/memory_budget.h"

#include <algorithm>

namespace lexipond {
namespace {

// The pictures on show and those beside them.
constexpr std::size_t kPictureBytes = std::size_t{20} << 20U;

// One full-screen picture or help page: a prefetch may always hold that much.
constexpr std::size_t kPrefetchFloor = std::size_t{8} << 20U;

}  // namespace

MemoryBudget::Share::~Share() {
    if (budget != nullptr) {
        const Lock lock = budget->Locked();
        GiveBack(lock);
    }
}

void MemoryBudget::Share::GiveBack(const Lock& /*lock*/) {
    if (budget != nullptr) {
        budget->held -= std::exchange(bytes, 0);
        std::exchange(budget, nullptr)->changed.notify_all();
    }
}

std::size_t MemoryBudget::LimitBeside(std::size_t onShow) {
    return std::max(kPrefetchFloor, kPictureBytes - std::min(onShow, kPictureBytes));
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

std::size_t MemoryBudget::Missing(const Lock& /*lock*/, std::size_t bytes,
                                  std::size_t givenBack) const {
    const std::size_t left = held - givenBack;
    return left == 0 || left + bytes <= limit ? 0 : left + bytes - limit;
}

MemoryBudget::Share MemoryBudget::Reserve(const Lock& /*lock*/, std::size_t bytes) {
    held += bytes;
    return {*this, bytes};
}

}  // namespace lexipond
