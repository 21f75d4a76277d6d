#pragma once

#include <chrono>
#include <cstddef>

namespace lexipond {

// How much uploading ahead fits in what is left of a frame. A new texture costs what the system
// takes to clear its memory, some 5 to 8 ms in software at full-screen sizes whatever its pixels,
// and is judged by what the last large one cost by the byte; until one is measured, by a cautious
// estimate that keeps the first from running past the frame.
class UploadBudget {
public:
    using Clock = std::chrono::steady_clock;

    // The frame budget: what a frame and its uploads ahead may take of the display's interval
    // between frames. The rest is for the next frame's start, and for the system's own whims.
    static Clock::duration FrameBudget(int refreshRate);

    // Whether a new texture of `bytes` is uploaded before `deadline`, if begun now.
    bool Fits(std::size_t bytes, Clock::time_point deadline) const;

    // A new large texture of `bytes` took `took`.
    void Measured(std::size_t bytes, Clock::duration took);

private:
    double secondsPerByte = 2e-9;
};

}  // namespace lexipond
