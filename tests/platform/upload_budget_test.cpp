/*
 * Checks how the time for uploads in a frame follows from the display's rate, and how the budget
 * judges whether an upload of a given size will end before a deadline. The estimate adapts to the
 * measured cost of an earlier upload.
 */
#include "platform/sdl/upload_budget.h"

#include <gmock/gmock.h>

namespace lexipond {
namespace {

using Clock = UploadBudget::Clock;
using namespace std::chrono_literals;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// At 60 Hz that is 12 of 16.7 ms, at 120 Hz 6 of 8.3 ms.
TEST(UploadBudget, AFrameBudgetIsItsShareOfTheDisplaysFrameInterval) {
    EXPECT_NEAR(Milliseconds(UploadBudget::FrameBudget(60)), 12, 0.1);
    EXPECT_NEAR(Milliseconds(UploadBudget::FrameBudget(120)), 6, 0.1);
    EXPECT_EQ(UploadBudget::FrameBudget(0), UploadBudget::FrameBudget(60))
        << "a display that says not";
}

TEST(UploadBudget, BoundsEvenTheFirstUploadAndThenGoesByWhatOneCost) {
    constexpr std::size_t kFullScreen = std::size_t{1080} * 2400 * 4;
    UploadBudget uploads;
    EXPECT_FALSE(uploads.Fits(kFullScreen, Clock::now() + UploadBudget::FrameBudget(60)));
    EXPECT_TRUE(
        uploads.Fits(std::size_t{64} * 64 * 4, Clock::now() + UploadBudget::FrameBudget(60)));

    // Ten megabytes in 5 ms now fit 8 ms ahead, not 3.
    uploads.Measured(kFullScreen, 5ms);
    EXPECT_TRUE(uploads.Fits(kFullScreen, Clock::now() + 8ms));
    EXPECT_FALSE(uploads.Fits(kFullScreen, Clock::now() + 3ms));
    EXPECT_TRUE(uploads.Fits(kFullScreen, Clock::time_point::max())) << "a deadline far off";
}

}  // namespace
}  // namespace lexipond
