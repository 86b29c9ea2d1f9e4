// Warm starts of the client: `vexlin --headless --exit-when-settled
// --trace-startup` against the local test broker, in a home of its own that
// the first, untimed run fills. The time measured is from the process's start to its first frame
// drawn; settled_ms is when start-up settled on Home.
//
// The broker stands in for the broker's servers, which run on machines of
// their own: it is started once, before the timed starts, on the cores the
// benchmark does not run on, and on a loopback port of its own (the settings
// in use, VEXLIN_SETTINGS or the bundle's, with another port), so that no
// other broker on the machine answers instead. Started beside each client on the client's own core (as
// `taskset -c 14` pins the benchmark), its start-up and its answers took
// that core from the client and were counted as the client's start.
#include "BuildPaths.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

namespace {

// Where in the home the settings naming the benchmark's own port are.
std::filesystem::path settingsIn(const std::filesystem::path& home) { return home / "settings.json"; }

// The variables that give a process the benchmark's home and settings.
std::string homeVariables(const std::filesystem::path& home) {
    const std::string h = home.string();
    return "HOME='" + h + "' XDG_CONFIG_HOME='" + h + "/config' XDG_CACHE_HOME='" + h + "/cache' XDG_DATA_HOME='" + h +
           "/data' GSETTINGS_BACKEND=memory VEXLIN_SETTINGS='" + settingsIn(home).string() + "'";
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

bool portAnswers(int port);

// The settings the benchmark starts from: VEXLIN_SETTINGS when it names a
// file, as for the client and the scripts, else the bundle's.
std::filesystem::path baseSettings() {
    if (const char* named = std::getenv("VEXLIN_SETTINGS"); named && *named) {
        return std::filesystem::absolute(named);
    }
    return std::filesystem::path(VEXLIN_SOURCE_DIR) / "resources/settings.json";
}

// The port the base settings give the broker; 0 when they name none on loopback.
int basePort() {
    const std::string command = "cd '" VEXLIN_SOURCE_DIR "' && '" VEXLIN_TEST_BROKER "' --loopback-port '" +
                                baseSettings().string() + "'";
    FILE* asked = popen(command.c_str(), "r");
    if (!asked) return 0;
    int port = 0;
    if (std::fscanf(asked, "%d", &port) != 1) port = 0;
    pclose(asked);
    return port;
}

// Writes the base settings with a free loopback port in place of theirs
// into the home; answers the port, 0 when there is none.
int writeSettingsOnOwnPort(const std::filesystem::path& home) {
    const int base = basePort();
    if (base <= 0) return 0;
    int port = base + 60;
    while (portAnswers(port)) ++port;
    std::ifstream in(baseSettings());
    std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string from = ":" + std::to_string(base);
    const std::string to = ":" + std::to_string(port);
    settings = replacedAll(replacedAll(settings, "127.0.0.1" + from, "127.0.0.1" + to), "localhost" + from,
                           "localhost" + to);
    std::ofstream(settingsIn(home)) << settings;
    return port;
}

bool portAnswers(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

// The local test broker, running from construction to destruction on the
// cores this process is not on (on all of them when it is on all).
class BrokerOnOtherCores {
public:
    explicit BrokerOnOtherCores(const std::filesystem::path& home) {
        const std::string variables = homeVariables(home);
        const int port = writeSettingsOnOwnPort(home);
        if (port <= 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            placeOnOtherCores();
            execl("/bin/sh", "sh", "-c",
                  ("cd '" VEXLIN_SOURCE_DIR "' && exec env " + variables + " '" VEXLIN_TEST_BROKER "' 2>/dev/null")
                      .c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int tries = 0; pid_ > 0 && tries < 200 && !ready_; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ready_ = portAnswers(port);
        }
    }
    ~BrokerOnOtherCores() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    BrokerOnOtherCores(const BrokerOnOtherCores&) = delete;
    BrokerOnOtherCores& operator=(const BrokerOnOtherCores&) = delete;

    bool ready() const { return ready_; }

private:
    static void placeOnOtherCores() {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        if (sched_getaffinity(0, sizeof mine, &mine) != 0) return;
        cpu_set_t others;
        CPU_ZERO(&others);
        const long cores = sysconf(_SC_NPROCESSORS_ONLN);
        for (long core = 0; core < cores && core < CPU_SETSIZE; ++core) {
            if (!CPU_ISSET(core, &mine)) CPU_SET(core, &others);
        }
        if (CPU_COUNT(&others) > 0) sched_setaffinity(0, sizeof others, &others);
    }

    pid_t pid_ = -1;
    bool ready_ = false;
};

struct StartupFigures {
    std::optional<double> firstFrameMs;
    std::optional<double> settledMs;
};

// The milliseconds of a traced step out of one line of the client's output.
std::optional<double> stepAt(const std::string& line, const std::string& step) {
    const std::string prefix = "vexlin: start-up: " + step + " at ";
    if (!line.starts_with(prefix)) return std::nullopt;
    return std::stod(line.substr(prefix.size()));
}

StartupFigures startClient(const std::filesystem::path& home) {
    const std::string command = "cd '" VEXLIN_SOURCE_DIR "' && " + homeVariables(home) +
                                " '" VEXLIN_EXECUTABLE "' --headless --exit-when-settled --trace-startup 2>&1";
    StartupFigures figures;
    FILE* output = popen(command.c_str(), "r");
    if (!output) return figures;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, output)) {
        const std::string line(buffer);
        if (const auto at = stepAt(line, "first frame drawn")) figures.firstFrameMs = at;
        if (const auto at = stepAt(line, "start-up settled")) figures.settledMs = at;
    }
    pclose(output);
    return figures;
}

void BM_WarmStartToFirstFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-startup-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot make a home for the client");
        return;
    }
    const std::filesystem::path home(pattern);
    for (const char* folder : {"config", "cache", "data"}) std::filesystem::create_directories(home / folder);
    double settled = 0;
    {
        const BrokerOnOtherCores broker(home);
        if (!broker.ready()) state.SkipWithError("the local test broker does not answer");
        // The first start fills the caches and settings: the ones timed are warm.
        if (broker.ready()) startClient(home);
        for (auto _ : state) {
            const StartupFigures figures = startClient(home);
            if (!figures.firstFrameMs || !figures.settledMs) {
                state.SkipWithError("the client did not report its first frame and settling");
                break;
            }
            state.SetIterationTime(*figures.firstFrameMs / 1000);
            settled += *figures.settledMs;
        }
    }
    state.counters["settled_ms"] = settled / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["target_first_frame_ms"] = 300;
    state.counters["target_settled_ms"] = 1000;
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}
BENCHMARK(BM_WarmStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
