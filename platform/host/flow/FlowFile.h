#pragma once

#include "host/flow/FlowStep.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// A journey read from its YAML file: a list of steps, each a step name
// alone ("- back") or a map of one step name to its value ("- tapOn: Sign
// in", "- tapOn: {text: Sign in, index: 1}"). launchApp comes first and only
// there. runFlow's file (relative to the journey's own) is read with the
// journey, so that its mistakes show before anything runs.
//
// Anything the runner could not do as written (an unknown step or key, a bad
// selector, point, number or direction, a missing file) throws
// std::invalid_argument with a message "FILE:LINE: what is wrong".
class FlowFile {
public:
    static FlowFile read(const std::filesystem::path& path);
    // The same from text, as if read from path.
    static FlowFile parse(const std::string& yaml, const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }
    // The journey's name: its file name without ".yaml".
    std::string name() const { return path_.stem().string(); }
    const std::vector<FlowStep>& steps() const { return steps_; }

private:
    std::filesystem::path path_;
    std::vector<FlowStep> steps_;
};

}  // namespace host
