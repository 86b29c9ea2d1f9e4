// The run command's start-up: scripts/with-test-broker starts the local test
// broker beside the client when the settings point at a loopback port where
// nothing answers, and stops it when the client ends. The client here is a
// small shell command that stands in for vexlin and talks to the broker.
#include "BuildPaths.h"
#include "support/LoopbackAddress.h"
#include "support/TemporaryFolder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kPollGuardMs = 30000;

// A loopback socket bound to a free port, listening when asked.
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address = loopbackAddress(0);
        bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (listening) listen(descriptor_, 4);
    }
    ~LoopbackSocket() { close(); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    uint16_t port() const { return port_; }
    void close() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_;
    uint16_t port_ = 0;
};

// A port nothing listens on (free when the test began).
uint16_t freePort() { return LoopbackSocket(false).port(); }

bool answers(uint16_t port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopbackAddress(port);
    const bool connected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(descriptor);
    return connected;
}

bool processExists(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RunWithTestBrokerTest : public ::testing::Test {
protected:
    // A file of the bundle's settings with these broker addresses, one file a call.
    std::filesystem::path writeSettings(const std::string& frontDomain, const std::string& socketUrl,
                                        const std::string& webDomain) {
        nlohmann::ordered_json settings =
            nlohmann::ordered_json::parse(std::ifstream(std::string(VEXLIN_SOURCE_DIR) + "/resources/settings.json"));
        settings["frontDomain"] = frontDomain;
        settings["market_socketUrl"] = socketUrl;
        settings["webDomain"] = webDomain;
        const auto file = folder.path() / ("settings-" + std::to_string(++settingsWritten_) + ".json");
        std::ofstream(file) << settings.dump(2);
        return file;
    }
    std::filesystem::path loopbackSettings(uint16_t port) {
        const std::string address = "127.0.0.1:" + std::to_string(port);
        return writeSettings("http://" + address, "ws://" + address, "http://" + address + "/");
    }

    // Starts the run command's start-up with client (a bash command) in a
    // process group of its own, as a terminal would, output going to output().
    pid_t start(const std::filesystem::path& settings, const std::string& client) {
        // Everything the child needs is made before fork: the test process has
        // threads, and a child of such a process may only make system calls.
        const std::string script = std::string(VEXLIN_SOURCE_DIR) + "/scripts/with-test-broker";
        const std::string out = output().string();
        std::vector<std::string> environment{"VEXLIN_SETTINGS=" + settings.string()};
        for (char** variable = environ; *variable; ++variable) {
            if (!std::string_view(*variable).starts_with("VEXLIN_SETTINGS=")) environment.emplace_back(*variable);
        }
        std::vector<char*> environmentPointers;
        for (std::string& variable : environment) environmentPointers.push_back(variable.data());
        environmentPointers.push_back(nullptr);
        const char* arguments[] = {"bash", script.c_str(), VEXLIN_TEST_BROKER, "bash", "-c", client.c_str(), nullptr};

        const pid_t process = fork();
        if (process == 0) {
            setpgid(0, 0);
            const int descriptor = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            dup2(descriptor, STDOUT_FILENO);
            dup2(descriptor, STDERR_FILENO);
            execve("/bin/bash", const_cast<char* const*>(arguments), environmentPointers.data());
            _exit(127);
        }
        setpgid(process, process);
        return process;
    }
    // The exit status, or -1 for a process ended by a signal.
    static int finish(pid_t process) {
        int status = 0;
        waitpid(process, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int run(const std::filesystem::path& settings, const std::string& client) {
        return finish(start(settings, client));
    }

    std::filesystem::path output() const { return folder.path() / "output.txt"; }
    // The broker's process as the start-up reported it; 0 when none was started.
    pid_t startedBroker() const {
        std::smatch match;
        const std::string text = readFile(output());
        if (!std::regex_search(text, match, std::regex("started the local test broker \\(process ([0-9]+)\\)"))) {
            return 0;
        }
        return static_cast<pid_t>(std::stol(match[1]));
    }

    TemporaryFolder folder;

private:
    int settingsWritten_ = 0;
};

TEST_F(RunWithTestBrokerTest, StartsTheBrokerForTheClientAndStopsItWhenTheClientEnds) {
    const uint16_t port = freePort();
    const auto reply = folder.path() / "reply.txt";
    // The client asks the broker a sample endpoint, then ends with a status of its own.
    const std::string client = "exec 3<>/dev/tcp/127.0.0.1/" + std::to_string(port) +
                               " && printf 'GET /front/common/update HTTP/1.0\\r\\nHost: 127.0.0.1\\r\\n"
                               "Connection: close\\r\\n\\r\\n' >&3 && cat <&3 > '" +
                               reply.string() + "'; exit 7";

    EXPECT_EQ(run(loopbackSettings(port), client), 7) << readFile(output());

    const std::string answer = readFile(reply);
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << answer;
    EXPECT_NE(answer.find("\"currentVersion\""), std::string::npos) << answer;
    const pid_t broker = startedBroker();
    ASSERT_NE(broker, 0) << readFile(output());
    EXPECT_FALSE(processExists(broker));
    EXPECT_FALSE(answers(port));
}

TEST_F(RunWithTestBrokerTest, CtrlCStopsTheClientAndTheBroker) {
    const uint16_t port = freePort();
    const auto ready = folder.path() / "ready";
    const auto never = folder.path() / "never";
    ASSERT_EQ(mkfifo(ready.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(never.c_str(), 0600), 0);
    // The client says it runs, then waits for a writer that never comes.
    const pid_t process = start(loopbackSettings(port), "echo ready > '" + ready.string() + "'; exec cat '" +
                                                            never.string() + "'");

    const int readyEnd = open(ready.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    pollfd poll{readyEnd, POLLIN, 0};
    const bool running = ::poll(&poll, 1, kPollGuardMs) == 1;
    ::close(readyEnd);
    if (!running) kill(-process, SIGKILL);
    ASSERT_TRUE(running) << readFile(output());
    EXPECT_TRUE(answers(port));

    // A terminal's Ctrl-C reaches the whole foreground process group.
    kill(-process, SIGINT);
    EXPECT_EQ(finish(process), 130) << readFile(output());
    const pid_t broker = startedBroker();
    ASSERT_NE(broker, 0) << readFile(output());
    EXPECT_FALSE(processExists(broker));
    EXPECT_FALSE(answers(port));
}

// Settings whose broker is elsewhere, or a loopback port that already
// answers, start nothing: the client runs at once against what is there.
TEST_F(RunWithTestBrokerTest, StartsNothingWhenTheSettingsNeedNoLocalBroker) {
    LoopbackSocket taken(true);
    struct Case {
        std::filesystem::path settings;
        std::string said;
    };
    const Case cases[] = {
        {writeSettings("https://api.example.com", "wss://feed.example.com", "https://www.example.com/"),
         "the settings name a broker elsewhere"},
        {loopbackSettings(taken.port()), "127.0.0.1:" + std::to_string(taken.port()) + " already answers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        EXPECT_EQ(run(c.settings, "echo client ran with \"$VEXLIN_SETTINGS\""), 0);
        const std::string text = readFile(output());
        EXPECT_NE(text.find("client ran with " + c.settings.string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.said), std::string::npos) << text;
        EXPECT_EQ(startedBroker(), 0) << text;
        EXPECT_EQ(text.find("listening"), std::string::npos) << text;
    }
}

TEST_F(RunWithTestBrokerTest, ABrokerThatCannotStartStopsTheRunWithItsReason) {
    // Loopback, but with no key table to decipher with.
    const uint16_t port = freePort();
    auto settings = nlohmann::ordered_json::parse(std::ifstream(loopbackSettings(port)));
    settings.erase("bodyCipherKeyTable");
    const auto file = folder.path() / "settings.json";
    std::ofstream(file) << settings.dump(2);

    EXPECT_EQ(run(file, "echo client ran"), 1);
    const std::string text = readFile(output());
    EXPECT_NE(text.find("bodyCipherKeyTable"), std::string::npos) << text;
    EXPECT_NE(text.find("the local test broker did not start"), std::string::npos) << text;
    EXPECT_EQ(text.find("client ran"), std::string::npos) << text;
    EXPECT_FALSE(answers(port));
}

}  // namespace
