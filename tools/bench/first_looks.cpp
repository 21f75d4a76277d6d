/*
 * Times one story on the real game, frame by frame, and sets each figure beside a floor measured
 * on the same machine. `TimeStory` plays it in a window, while `TimeDecoding` plays it without
 * drawing, to learn which pictures each new screen needs, and then times their plain decoding.
 * `FirstLooks::Add` joins the two by moment, so both stories must reach the same new screens. The
 * printing and reporting methods then only read what has been gathered.
 */
#include "tools/bench/first_looks.h"

#include <SDL_image.h>

#include <chrono>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/sdl/asset_files.h"
#include "tools/bench/bare_sdl.h"
#include "tools/bench/bench_game.h"
#include "tools/headless/headless_game.h"

namespace lexipond {
namespace {

// In seconds, like the measured times; it is the limit behind the "over 16.7 ms" columns.
constexpr double kFrameBudget = 1.0 / 60;

// Draws each frame of the story, and the floor right after each one that was drawn.
class TimedStory final : public Story {
public:
    // The floor's texture is loaded here, before any frame is timed.
    explicit TimedStory(BenchGame& bench)
        : Story(bench.game.director, bench.player),
          bench(bench),
          floor(FullWindowImage(bench.Renderer())) {}

    std::vector<StoryFrame> frames;

private:
    // The order matters: the game's time is read before the floor is drawn, so that the floor does
    // not count towards it, and the pause comes last, so that it counts towards neither. A frame
    // that was not drawn gets no floor.
    void Frame() override {
        const Stopwatch stopwatch;
        bench.Step();
        const bool drawn = bench.Show();
        StoryFrame& frame = frames.emplace_back(StoryFrame{
            .moment = Now(),
            .drawn = drawn,
            .newScreen = ShowsNewScreen(),
            .touchSeconds = TakeTouchSeconds(),
            .gameSeconds = stopwatch.Seconds(),
        });
        if (drawn) {
            const Stopwatch floorStopwatch;
            floor.DrawAndPresent();
            frame.floorSeconds = floorStopwatch.Seconds();
        }
        KeepTime();
    }

    // Frames come on the game's beat, as in the real loop: what the game prepares ahead of need
    // is done between them, in time that a faster clock would not give it.
    void KeepTime() {
        // With a beat due at 116.7 ms, a frame done at 112 ms sleeps for the rest. One done at 130
        // ms starts the beat anew from there; otherwise the frames after it would run without a
        // pause until they had caught up.
        nextFrame += bench.game.director.FrameInterval();
        const auto now = std::chrono::steady_clock::now();
        if (nextFrame > now) {
            std::this_thread::sleep_until(nextFrame);
        } else {
            nextFrame = now;
        }
    }

    BenchGame& bench;
    BareImages floor;
    std::chrono::steady_clock::time_point nextFrame = std::chrono::steady_clock::now();
};

// Draws nothing, and notes the pictures of each new screen's first frame.
class PictureStory final : public Story {
public:
    explicit PictureStory(HeadlessGame& game) : Story(game.director, game), game(game) {}

    // One entry for each new screen, in story order. The set keeps a picture that is drawn several
    // times from being decoded, and counted, more than once.
    std::vector<std::pair<Moment, std::set<std::string>>> firstFrames;

private:
    void Frame() override {
        // No pause follows, since only the names of the pictures matter here and not the time.
        director.Advance(director.FrameInterval());
        if (ShowsNewScreen()) {
            std::set<std::string>& files =
                firstFrames.emplace_back(Now(), std::set<std::string>{}).second;
            for (const DrawnImage& image : game.Images()) {
                files.insert(image.picture->file);
            }
        }
    }

    HeadlessGame& game;
};

// A new screen is built by a tap before its first frame, or by a timeline in that frame.
double UntilFirstFrame(const StoryFrame& first) { return first.touchSeconds + first.gameSeconds; }

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// Takes seconds, as all measured times are: 0.0167 becomes "16.7".
std::string Milliseconds(double seconds) { return Fixed(seconds * 1000, 1); }

std::string Ratio(double ratio) { return Fixed(ratio, 2); }

}  // namespace

std::vector<StoryFrame> TimeStory(Vec2 size, Duration slowerSyncs) {
    // Settings left by an earlier story could change which screens appear, so each story starts
    // without them, as the headless one does with its fresh storage.
    std::filesystem::remove(kBenchSettingsFile);
    BenchGame bench(size, slowerSyncs);
    TimedStory story(bench);
    story.Play();
    // Without the move, the vector would be copied, since it is a member of a local object and not
    // a local itself.
    return std::move(story.frames);
}

std::filesystem::path PlainPictures() {
    std::filesystem::path folder = AssetFiles::DefaultFolder().parent_path() / "plain-pictures";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(folder.string() +
                                 " is missing, and the first frames have no floor without it");
    }
    return folder;
}

std::vector<Decoding> TimeDecoding(Vec2 size) {
    // Looked up first, so that a missing folder is reported before the story is played.
    const std::filesystem::path folder = PlainPictures();
    MemoryStorage neverStored;
    HeadlessGame game(size, neverStored);
    PictureStory story(game);
    story.Play();

    // Loads the decoders ahead, so that the first timed picture does not pay for it.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    std::vector<Decoding> decodings;
    for (const auto& [moment, files] : story.firstFrames) {
        // Keeps the surfaces until the stopwatch has been read, so that freeing them is not part
        // of the decoding time.
        std::vector<SdlPtr<SDL_Surface>> decoded;
        const Stopwatch stopwatch;
        for (const std::string& file : files) {
            decoded.push_back(Own(IMG_Load((folder / file).c_str()), "cannot decode " + file));
        }
        decodings.push_back({moment, stopwatch.Seconds(), static_cast<std::int32_t>(files.size())});
    }
    IMG_Quit();
    return decodings;
}

void FirstLooks::Add(const std::vector<StoryFrame>& story, const std::vector<Decoding>& decodings) {
    // Zero means that this story showed no new screen in that moment. If it showed several, the
    // last one counts.
    std::array<double, kMoments> firstFrameSeconds{};
    for (const StoryFrame& frame : story) {
        const auto moment = static_cast<std::size_t>(frame.moment);
        // Frames that changed nothing are left out, as they cost next to nothing and would pull
        // the game's median down.
        if (frame.drawn) {
            frames.at(moment).Add(frame.gameSeconds, frame.floorSeconds);
        }
        if (frame.newScreen) {
            firstFrameSeconds.at(moment) = UntilFirstFrame(frame);
        }
    }
    for (const Decoding& decoding : decodings) {
        const auto moment = static_cast<std::size_t>(decoding.moment);
        // Without this check, a decoding time would be paired with a first frame of zero seconds,
        // and the ratio would look perfect.
        if (firstFrameSeconds.at(moment) == 0) {
            throw std::runtime_error("the game showed no new screen in \"" +
                                     std::string(NameOf(decoding.moment).text) +
                                     "\", where the headless model did");
        }
        // Each story adds one pair per decoding, so the medians printed later are taken across the
        // stories added.
        firstFrames.at(moment).Add(firstFrameSeconds.at(moment), decoding.seconds);
        pictures.at(moment) = decoding.pictures;
    }
}

std::string FirstLooks::Where() const {
    std::string where = "at " + std::to_string(static_cast<int>(size.x)) + "x" +
                        std::to_string(static_cast<int>(size.y));
    // Named only when a delay was asked for, and rounded to whole milliseconds: 0.02 s reads "20
    // ms".
    if (slowerSyncs > 0s) {
        where +=
            ", every sync of the settings " +
            std::to_string(std::chrono::round<std::chrono::milliseconds>(slowerSyncs).count()) +
            " ms slower,";
    }
    return where;
}

void FirstLooks::Print(std::ostream& out) const {
    PrintFrames(out);
    PrintFirstFrames(out);
}

void FirstLooks::PrintFrames(std::ostream& out) const {
    out << "\nFrames " << Where()
        << " in ms, each beside its floor: bare SDL drawing one full-window image right after it\n"
        << std::left << std::setw(22) << "" << std::right << std::setw(7) << ""
        << "  median             95th percentile    worst              over 16.7 ms\n"
        << std::left << std::setw(22) << "moment" << std::right << std::setw(7) << "frames";
    // One group for each share in the loop below, whose column widths must stay equal to these.
    // The last pair stands apart because it holds counts, which get no ratio.
    for (int figure = 0; figure < 3; ++figure) {
        out << "  " << std::setw(5) << "game" << std::setw(6) << "floor" << std::setw(6) << "ratio"
            << ' ';
    }
    out << "  " << std::setw(5) << "game" << std::setw(6) << "floor" << '\n';
    for (std::size_t moment = 0; moment < kMoments; ++moment) {
        const Comparison& times = frames.at(moment);
        out << std::left << std::setw(22) << kMomentNames.at(moment).text << std::right
            << std::setw(7) << times.game.Count();
        // A moment without drawn frames still gets its row, with a count of 0 and no figures, as
        // there is nothing to take a quantile of.
        if (times.game.Count() > 0) {
            // The median, the 95th percentile and, as the share of 1, the slowest frame.
            for (const double share : {0.5, 0.95, 1.0}) {
                out << "  " << std::setw(5) << Milliseconds(times.game.Quantile(share))
                    << std::setw(6) << Milliseconds(times.floor.Quantile(share)) << std::setw(6)
                    << Ratio(times.Ratio(share)) << ' ';
            }
            out << "  " << std::setw(5) << times.game.CountOver(kFrameBudget) << std::setw(6)
                << times.floor.CountOver(kFrameBudget);
        }
        out << '\n';
    }
}

void FirstLooks::PrintFirstFrames(std::ostream& out) const {
    out << "\nFirst frames " << Where()
        << " in ms, from the tap or frame that builds the screen to the end of its first\n"
           "frame, beside SDL_image decoding its pictures one after another on one thread "
           "(the goal is 0.5 × or less)\n"
        << std::left << std::setw(22) << "moment" << std::right << std::setw(8) << "game"
        << std::setw(8) << "decode" << std::setw(7) << "ratio" << std::setw(10) << "pictures\n";
    for (std::size_t moment = 0; moment < kMoments; ++moment) {
        const Comparison& times = firstFrames.at(moment);
        // Unlike in the table of frames, a moment that brought no new screen gets no row.
        if (times.game.Count() > 0) {
            out << std::left << std::setw(22) << kMomentNames.at(moment).text << std::right
                << std::setw(8) << Milliseconds(times.game.Median()) << std::setw(8)
                << Milliseconds(times.floor.Median()) << std::setw(7) << Ratio(times.Ratio(0.5))
                << std::setw(9) << pictures.at(moment) << '\n';
        }
    }
}

void FirstLooks::Report(benchmark::State& state) const {
    for (std::size_t moment = 0; moment < kMoments; ++moment) {
        const Comparison& times = firstFrames.at(moment);
        // Moments without samples add no counter. The others report the same median ratio as the
        // printed table.
        if (times.game.Count() > 0) {
            state.counters[std::string(kMomentNames.at(moment).key) + "_ratio"] = times.Ratio(0.5);
        }
    }
}

}  // namespace lexipond
