#pragma once

#include <cstdint>

namespace host {

// What drawing costs a host, for soak and load runs: with VEXLIN_FRAME_STATS=1
// in the environment, a host prints every ten seconds to standard error the
// frames it drew, the main thread's processor time those frames took and
// the share of the screen they repainted:
//
//   vexlin: frames: 412 in 10.0 s, drawing 38.5 ms of processor time a second, 3.1 % of the screen a frame
class FrameStatistics {
public:
    static constexpr double kReportIntervalSeconds = 10;

    // Whether the environment asks for the statistics.
    static bool isAsked();

    // Starts timing a frame on the calling thread's processor clock.
    void frameStarted();
    // Ends the frame, which repainted that share of the screen (0 to 1), and
    // prints the report once its interval has passed.
    void frameEnded(double repaintedShare);

private:
    static double threadSeconds();
    static double wallSeconds();

    double intervalStart_ = -1;
    double frameStart_ = 0;
    int frames_ = 0;
    double drawingSeconds_ = 0;
    double repaintedShares_ = 0;
};

}  // namespace host
