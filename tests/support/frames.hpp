#pragma once
// Reading the frames of a headless run: the one written before a key, the
// last one, and their pixels.

#include <gtest/gtest.h>

#include <string>

#include "engine/console/png.hpp"
#include "tests/support/run.hpp"

namespace nubelia::test {

inline IndexedPng ReadFrame(const HeadlessRun& run, const std::string& file) {
    IndexedPng frame;
    EXPECT_EQ(ReadIndexedPng(run.dir + "/frames/" + file, frame), "") << file;
    return frame;
}

// The frame written right before the n-th key (1-based) was handed over;
// empty, with a failure, when there was none.
inline IndexedPng FrameBeforeKey(const HeadlessRun& run, int n) {
    int seen = 0;
    for (std::size_t i = 1; i < run.trace.size(); ++i)
        if (run.trace[i].at("ev") == "key" && ++seen == n && run.trace[i - 1].at("ev") == "frame")
            return ReadFrame(run, run.trace[i - 1].at("file"));
    ADD_FAILURE() << "no frame before key " << n;
    return {};
}

// The frame written when the run ended.
inline IndexedPng LastFrame(const HeadlessRun& run) {
    const auto frames = EventsOf(run.trace, "frame");
    if (frames.empty()) {
        ADD_FAILURE() << "no frames";
        return {};
    }
    return ReadFrame(run, frames.back().at("file"));
}

// A pixel's colour number; -1 for a frame that could not be read.
inline int Pixel(const IndexedPng& frame, int x, int y) {
    if (frame.pixels.empty()) return -1;
    return frame.pixels[static_cast<std::size_t>(y * frame.width + x)];
}

}  // namespace nubelia::test
