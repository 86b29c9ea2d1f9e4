#pragma once

#include "BuildPaths.h"

#include "core/RunLoop.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Runs of the built developer client that print the view tree of the screen
// a link opens, for tests that look at what a start shows.
namespace developer_run {

// A deadline for a loaded machine; a passing run ends long before.
constexpr int64_t kClientMs = 180'000;

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The texts of the views that are shown, under none that is hidden.
inline void collectShownTexts(const nlohmann::json& node, std::vector<std::string>& texts) {
    if (node.value("hidden", false)) return;
    if (node.contains("text")) texts.push_back(node["text"].get<std::string>());
    for (const auto& child : node.value("children", nlohmann::json::array())) collectShownTexts(child, texts);
}

inline bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Starts the client with arguments, with the settings file and with its
// config, data and cache folders under home, with more environment before
// it; its standard output goes to output, its log to log. Answers its process.
inline pid_t startClient(const std::filesystem::path& home, const std::filesystem::path& settings,
                         const std::string& arguments, const std::filesystem::path& output,
                         const std::filesystem::path& log, const std::string& environment = "") {
    const std::string command = environment + "VEXLIN_SETTINGS='" + settings.string() + "' XDG_CONFIG_HOME='" +
                                (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() +
                                "' XDG_CACHE_HOME='" + (home / "cache").string() +
                                "' exec '" VEXLIN_DEVELOPER_EXECUTABLE "' " + arguments + " > '" + output.string() +
                                "' 2> '" + log.string() + "'";
    const pid_t client = fork();
    if (client == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return client;
}

// Turns this process's loop, so that a server of the test can answer, until
// the client ends (killed after kClientMs); expects it to end well, else
// shows its log. Each turn runs between, when given.
inline void waitForEnd(pid_t client, const std::filesystem::path& log, const std::function<void()>& eachTurn = {}) {
    int status = -1;
    // The client's end wakes no loop: look again every few milliseconds.
    const int64_t endMs = core::RunLoop::main().nowMs() + kClientMs;
    bool ended = false;
    while (!(ended = waitpid(client, &status, WNOHANG) == client) && core::RunLoop::main().nowMs() < endMs) {
        core::runUntil([] { return false; }, 2);
        if (eachTurn) eachTurn();
    }
    if (!ended) {
        kill(client, SIGKILL);
        waitpid(client, &status, 0);
    }
    EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << fileText(log);
}

// Runs the client to its end on home (see startClient), opening link; its
// view tree and log go to NAME.json and NAME.txt in home. Answers the texts
// the tree shows once the start has settled.
inline std::vector<std::string> shownTextsAfterOpening(const std::filesystem::path& home,
                                                       const std::filesystem::path& settings,
                                                       const std::string& link, const std::string& name,
                                                       const std::string& environment = "") {
    const auto tree = home / (name + ".json");
    const auto log = home / (name + ".txt");
    waitForEnd(startClient(home, settings, "--hierarchy --open '" + link + "'", tree, log, environment), log);
    std::vector<std::string> texts;
    const auto shown = nlohmann::json::parse(fileText(tree), nullptr, false);
    EXPECT_FALSE(shown.is_discarded()) << fileText(log);
    if (!shown.is_discarded()) {
        for (const auto& window : shown["windows"]) collectShownTexts(window, texts);
    }
    return texts;
}

}  // namespace developer_run
