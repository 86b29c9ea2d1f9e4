/*
 * Adds up processor time and repainted shares between paired frameStarted() and frameEnded()
 * calls, and prints their averages once the interval has passed. Both calls of a pair must come
 * from the same thread, since the processor clock counts the calling thread alone.
 */
#include "host/FrameStatistics.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace host {

namespace {

double secondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

bool FrameStatistics::isAsked() {
    const char* value = std::getenv("VEXLIN_FRAME_STATS");
    return value && std::strcmp(value, "1") == 0;
}

double FrameStatistics::threadSeconds() { return secondsOf(CLOCK_THREAD_CPUTIME_ID); }

double FrameStatistics::wallSeconds() { return secondsOf(CLOCK_MONOTONIC); }

void FrameStatistics::frameStarted() {
    // A negative start means no frame was timed yet, so the first interval begins with the first
    // frame.
    if (intervalStart_ < 0) intervalStart_ = wallSeconds();
    frameStart_ = threadSeconds();
}

void FrameStatistics::frameEnded(double repaintedShare) {
    drawingSeconds_ += threadSeconds() - frameStart_;
    repaintedShares_ += repaintedShare;
    ++frames_;
    // Looked at only when a frame ends, so an interval can run past ten seconds; the rates divide
    // by the real length. 0.4 s of drawing in 10 s prints as 40.0 ms a second.
    const double elapsed = wallSeconds() - intervalStart_;
    if (elapsed < kReportIntervalSeconds) return;
    std::fprintf(stderr,
                 "vexlin: frames: %d in %.1f s, drawing %.1f ms of processor time a second, %.1f %% of the screen a "
                 "frame\n",
                 frames_, elapsed, drawingSeconds_ * 1000 / elapsed, repaintedShares_ * 100 / frames_);
    std::fflush(stderr);
    intervalStart_ = wallSeconds();
    frames_ = 0;
    drawingSeconds_ = 0;
    repaintedShares_ = 0;
}

}  // namespace host
