#include "platform/sdl/upload_budget.h"

namespace lexipond {
namespace {

// A display that does not say runs at 60 Hz.
constexpr int kUsualRefreshRate = 60;

// 12 ms of the 16.7 ms at 60 Hz.
constexpr double kShareOfFrame = 0.72;

}  // namespace

UploadBudget::Clock::duration UploadBudget::FrameBudget(int refreshRate) {
    const std::chrono::duration<double> interval(
        1.0 / (refreshRate > 0 ? refreshRate : kUsualRefreshRate));
    return std::chrono::duration_cast<Clock::duration>(interval * kShareOfFrame);
}

bool UploadBudget::Fits(std::size_t bytes, Clock::time_point deadline) const {
    const std::chrono::duration<double> takes(secondsPerByte * static_cast<double>(bytes));
    return takes <= deadline - Clock::now();
}

void UploadBudget::Measured(std::size_t bytes, Clock::duration took) {
    secondsPerByte = std::chrono::duration<double>(took).count() / static_cast<double>(bytes);
}

}  // namespace lexipond
