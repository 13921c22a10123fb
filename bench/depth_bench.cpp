// The merge and the flattening of a pair of 640 x 480 depth-camera frames, taken in turns
// in one benchmark with a memcpy of both frames' depths (see alternation.h). The depths are
// camera-like: a tilted floor and a wall within the valid band, noise between the two
// frames, rejected pixels (0) and pixels beyond the far limit. Goal: merge and flatten
// within 5x of the memcpy.
#include <kova/message/depth_camera/depth_camera_frame_utils.h>

#include "alternation.h"
#include "goal_report.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace kova::message::depth_camera;

const int kWidth = 640;
const int kHeight = 480;

DepthCameraFrame header()
{
    DepthCameraFrame frame;
    frame.minDepth = 0.3f;
    frame.maxDepth = 4.0f;
    frame.minAngle = -0.52f;
    frame.maxAngle = 0.52f;
    frame.width = kWidth;
    frame.height = kHeight;
    return frame;
}

struct FramePair
{
    DepthCameraFrame first = header();
    DepthCameraFrame second = header();
};

// The same pair for every benchmark, made once.
const FramePair& framePair()
{
    static const FramePair pair = [] {
        FramePair made;
        std::mt19937 random(11);
        std::normal_distribution<float> noise(0.0f, 0.003f);
        std::uniform_real_distribution<float> chance(0.0f, 1.0f);
        for (int r = 0; r < kHeight; ++r) {
            for (int c = 0; c < kWidth; ++c) {
                // The upper rows see a wall 2.5 m away, the lower rows the floor coming closer.
                float depth = r < kHeight / 2 ? 2.5f + 0.001f * static_cast<float>(c % 50)
                                              : 4.5f - 3.8f * static_cast<float>(r - kHeight / 2) / kHeight * 2.0f;
                const float roll = chance(random);
                if (roll < 0.05f)
                    depth = 0.0f;
                else if (roll < 0.07f)
                    depth = 6.0f;
                made.first.depths.push_back(depth);
                made.second.depths.push_back(depth == 0.0f || chance(random) < 0.03f ? 0.0f : depth + noise(random));
            }
        }
        return made;
    }();
    return pair;
}

// The merge into a fresh copy of the first frame and the flattening of the result, in turns
// with a memcpy of both frames' depths; the copy is made off the clock after every turn.
void MergeAndFlatten(benchmark::State& state)
{
    const FramePair& pair = framePair();
    const DepthCameraFilterOptions options;
    DepthCameraFrame accumulated = pair.first;
    std::vector<FlattenDepthCameraScanPoint> scan;
    std::vector<float> first(pair.first.depths.size());
    std::vector<float> second(pair.second.depths.size());
    const std::size_t bytes = first.size() * sizeof(float);
    kova_bench::Turns turns;
    turns.settle = [&] {
        accumulated = pair.first;
        benchmark::ClobberMemory();
        return true;
    };
    kova_bench::alternate(
        state, turns, "merge_us",
        [&] {
            filterDepthCameraFrame(options, accumulated, pair.second);
            flattenDepthCameraFrame(accumulated, scan);
            benchmark::ClobberMemory();
            return scan.size() == static_cast<std::size_t>(kWidth);
        },
        "memcpy_us",
        [&] {
            std::memcpy(first.data(), pair.first.depths.data(), bytes);
            std::memcpy(second.data(), pair.second.depths.data(), bytes);
            benchmark::DoNotOptimize(first.data());
            benchmark::DoNotOptimize(second.data());
            benchmark::ClobberMemory();
            return first.back() == pair.first.depths.back() && second.back() == pair.second.depths.back();
        });
}

BENCHMARK(MergeAndFlatten)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    kova_bench::GoalReport goals;
    goals.atMost("merge_and_flatten", {"MergeAndFlatten", "merge_us"}, {"MergeAndFlatten", "memcpy_us"}, 5.0);
    return goals.run(argc, argv);
}
