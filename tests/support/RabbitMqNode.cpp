/*
 * Runs a private RabbitMQ broker as child processes on loopback ports, with its files in a
 * temporary folder, and publishes to it over STOMP. The constructor picks the ports and writes the
 * configuration; start() brings up the port mapper, then the node, and polls until the STOMP and
 * WebSocket ports answer. stop() ends the node alone, so a later start() finds the same ports,
 * data and port mapper. The destructor ends both processes before it deletes the folder.
 */
#include "support/RabbitMqNode.h"

#include "support/LoopbackAddress.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// The package's own start script and Erlang's port mapper, not the system
// wrappers under /usr/sbin.
constexpr const char* kStartScript = "/usr/lib/rabbitmq/bin/rabbitmq-server";
constexpr const char* kEpmd = "/usr/lib/erlang/bin/epmd";
// Goes into the node's configuration and into webSocketUrl(), so that the two agree.
constexpr const char* kWebSocketPath = "/webSocket/market";

// A first start creates the node's database; slow machines take their time.
constexpr int kStartTimeoutMs = 120000;
constexpr int kStopTimeoutMs = 30000;
constexpr int kReplyTimeoutMs = 5000;
// The wait loops add this up per round: 120000 / 100 allows 1200 checks of a starting node.
constexpr int kPollMs = 100;
constexpr std::size_t kLogTailLines = 40;

// Sole owner of a descriptor. Copying is deleted because two owners would close the same number
// twice; a negative value from a failed socket() is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Ports free when asked; all held at once so that they differ.
std::vector<uint16_t> freePorts(std::size_t count) {
    std::vector<std::unique_ptr<Descriptor>> held;
    std::vector<uint16_t> ports;
    for (std::size_t i = 0; i < count; ++i) {
        held.push_back(std::make_unique<Descriptor>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)));
        sockaddr_in address = loopbackAddress(0);
        socklen_t length = sizeof address;
        if (bind(held.back()->get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(held.back()->get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no free loopback port");
        }
        ports.push_back(ntohs(address.sin_port));
    }
    // Returning destroys held and closes its sockets, so that the node and the port mapper can
    // bind these ports.
    return ports;
}

std::unique_ptr<Descriptor> connectLoopback(uint16_t port) {
    auto descriptor = std::make_unique<Descriptor>(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address = loopbackAddress(port);
    if (connect(descriptor->get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return nullptr;
    return descriptor;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error result; SIGPIPE would end the whole test process.
        const ssize_t written = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads into received until done() holds, the peer closes or the time is up.
bool readUntil(int fd, std::string& received, const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyTimeoutMs);
    while (!done(received)) {
        // The deadline is set once and each poll gets only what is left of it, so a peer that
        // sends byte by byte cannot stretch the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd waiting{fd, POLLIN, 0};
        if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0) return false;
        char buffer[4096];
        const ssize_t count = ::recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

// A frame written out by hand, so that what the node gets does not depend on
// the client's own frame writer.
std::string connectFrame() {
    // The empty line ends the headers and the NUL ends the frame. The NUL is appended as a char,
    // since inside the literal it would cut the string short. Heart-beat 0,0 turns heart-beats off
    // in both directions.
    return std::string("CONNECT\naccept-version:1.2\nhost:") + RabbitMqNode::kHost + "\nheart-beat:0,0\n\n" + '\0';
}

// Opens a plain STOMP session on the node's virtual host; none when refused.
std::unique_ptr<Descriptor> openSession(uint16_t port) {
    auto descriptor = connectLoopback(port);
    if (!descriptor || !writeAll(descriptor->get(), connectFrame())) return nullptr;
    std::string reply;
    // The reply may arrive in pieces, so it is read up to its closing NUL. An ERROR frame ends the
    // same way; only the first line tells the two apart.
    const bool framed = readUntil(descriptor->get(), reply,
                                  [](const std::string& text) { return text.find('\0') != std::string::npos; });
    if (!framed || !reply.starts_with("CONNECTED\n")) return nullptr;
    return descriptor;
}

// The variables of this process, less those that would steer the node elsewhere.
std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (text.starts_with("RABBITMQ_") || text.starts_with("ERL_") || text.starts_with("HOME=")) continue;
        variables.emplace_back(text);
    }
    return variables;
}

// Starts a program whose output goes to a file. It gets SIGTERM when this
// process dies, so that no node outlives a crashed test.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::filesystem::path& output) {
    // Made before fork: the test process has threads, so that the child may
    // only make system calls.
    std::vector<char*> argumentPointers;
    // The pointers borrow the strings' memory, so arguments and environment must stay unchanged
    // until the fork. execve finds the end of each array by its null pointer.
    for (const auto& argument : arguments) argumentPointers.push_back(const_cast<char*>(argument.c_str()));
    argumentPointers.push_back(nullptr);
    std::vector<char*> environmentPointers;
    for (const auto& variable : environment) environmentPointers.push_back(const_cast<char*>(variable.c_str()));
    environmentPointers.push_back(nullptr);
    const std::string outputPath = output.string();
    const pid_t parent = getpid();

    const pid_t process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Had the parent died before prctl took effect, no signal would come; the changed parent
        // id shows that case.
        if (getppid() != parent) _exit(1);
        const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
        // Appending keeps the output of earlier starts. dup2's copies do not inherit O_CLOEXEC, so
        // the standard streams survive execve while the two opened descriptors close.
        const int written = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        dup2(input, STDIN_FILENO);
        dup2(written, STDOUT_FILENO);
        dup2(written, STDERR_FILENO);
        execve(argumentPointers[0], argumentPointers.data(), environmentPointers.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the test process; 127 is the shell's code for a command not found.
        _exit(127);
    }
    return process;
}

// WNOHANG makes waitpid answer 0 at once while the process runs. The call that sees the end also
// reaps the process, so it answers true just once.
bool hasEnded(pid_t process) { return waitpid(process, nullptr, WNOHANG) == process; }

void waitAMoment() { std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs)); }

// Holds at most kLogTailLines lines at a time, however long the file is. A file that does not
// exist gives an empty text.
std::string lastLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::deque<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        if (lines.size() > kLogTailLines) lines.pop_front();
    }
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

}  // namespace

std::optional<std::string> RabbitMqNode::unavailableReason() {
    for (const char* program : {kStartScript, kEpmd}) {
        if (access(program, X_OK) != 0) {
            return std::string(program) +
                   " is missing: install the Debian package rabbitmq-server (scripts/install-deps)";
        }
    }
    return std::nullopt;
}

RabbitMqNode::RabbitMqNode() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexlin-rabbitmq-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and pattern
    // then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the node's folder");
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "home");
    // The process id keeps the names of test processes running side by side apart: process 4242
    // gives vexlin4242@localhost.
    nodeName_ = "vexlin" + std::to_string(getpid()) + "@localhost";
    const auto ports = freePorts(4);
    stompPort_ = ports[0];
    webStompPort_ = ports[1];
    epmdPort_ = ports[2];
    distributionPort_ = ports[3];
    writeConfiguration();
}

RabbitMqNode::~RabbitMqNode() {
    stopProcess(nodeProcess_);
    stopProcess(epmdProcess_);
    std::error_code ignored;
    // The error_code overload reports a failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(folder_, ignored);
}

void RabbitMqNode::writeConfiguration() const {
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before start() runs. The plain AMQP listener is off; tests reach the node through
    // STOMP alone.
    std::ofstream(folder_ / "rabbitmq.conf")
        << "listeners.tcp = none\n"
        << "stomp.listeners.tcp.1 = " << kHost << ":" << stompPort_ << "\n"
        << "web_stomp.tcp.ip = " << kHost << "\n"
        << "web_stomp.tcp.port = " << webStompPort_ << "\n"
        << "web_stomp.ws_path = " << kWebSocketPath << "\n"
        // Created with the default user's rights on the first start.
        << "default_vhost = " << kHost << "\n"
        << "log.console = false\n"
        << "log.file.level = info\n";
    std::ofstream(folder_ / "enabled_plugins") << "[rabbitmq_stomp,rabbitmq_web_stomp].\n";
    // Stands in for the system's environment file, which must not apply.
    std::ofstream(folder_ / "rabbitmq-env.conf");
}

std::optional<std::string> RabbitMqNode::startEpmd() {
    // A positive id means that an earlier start() left the port mapper running.
    if (epmdProcess_ > 0) return std::nullopt;
    epmdProcess_ = spawn({kEpmd, "-port", std::to_string(epmdPort_), "-address", kHost}, inheritedEnvironment(),
                         folder_ / "epmd.out");
    for (int waited = 0; waited < kStartTimeoutMs; waited += kPollMs) {
        if (connectLoopback(epmdPort_)) return std::nullopt;
        if (hasEnded(epmdProcess_)) break;
        waitAMoment();
    }
    stopProcess(epmdProcess_);
    return "epmd did not start:\n" + lastLines(folder_ / "epmd.out");
}

std::optional<std::string> RabbitMqNode::start() {
    if (running()) return std::nullopt;
    // The node is told not to start a port mapper itself, so one must already be listening on
    // epmdPort_.
    if (auto failure = startEpmd()) return failure;

    auto environment = inheritedEnvironment();
    const auto in = [this](const char* name) { return (folder_ / name).string(); };
    // inheritedEnvironment() has removed HOME and the RABBITMQ_ and ERL_ variables, so none of
    // these appears twice. The paths lead into folder_, away from the system's own node.
    environment.insert(environment.end(), {
        "HOME=" + in("home"),
        "ERL_EPMD_PORT=" + std::to_string(epmdPort_),
        "RABBITMQ_NODENAME=" + nodeName_,
        "RABBITMQ_DIST_PORT=" + std::to_string(distributionPort_),
        "RABBITMQ_MNESIA_BASE=" + in("data"),
        "RABBITMQ_LOG_BASE=" + in("log"),
        "RABBITMQ_CONFIG_FILE=" + in("rabbitmq.conf"),
        "RABBITMQ_ADVANCED_CONFIG_FILE=" + in("advanced.config"),
        "RABBITMQ_ENABLED_PLUGINS_FILE=" + in("enabled_plugins"),
        "RABBITMQ_CONF_ENV_FILE=" + in("rabbitmq-env.conf"),
        "RABBITMQ_PID_FILE=" + in("node.pid"),
        // The script then replaces itself with the Erlang VM, so that the
        // process started here is the node; no shell input all the same.
        "RABBITMQ_ALLOW_INPUT=1",
        "RABBITMQ_SERVER_ADDITIONAL_ERL_ARGS=-noinput -start_epmd false",
    });
    nodeProcess_ = spawn({kStartScript}, environment, folder_ / "node.out");

    for (int waited = 0; waited < kStartTimeoutMs; waited += kPollMs) {
        // Checked before the connection, so that a node that fails early is reported at once with
        // its log. It is already reaped, so only the id is cleared.
        if (hasEnded(nodeProcess_)) {
            nodeProcess_ = 0;
            return "the node ended while starting:\n" + logTail();
        }
        if (takesStompConnections()) return std::nullopt;
        waitAMoment();
    }
    stopProcess(nodeProcess_);
    return "the node did not take STOMP connections in time:\n" + logTail();
}

bool RabbitMqNode::takesStompConnections() const {
    // A full STOMP session shows that the virtual host accepts a login, not just that the port is
    // open. For the WebSocket port a TCP connection is enough. Both close again at the end of the
    // statement.
    return openSession(stompPort_) != nullptr && connectLoopback(webStompPort_) != nullptr;
}

void RabbitMqNode::stop() { stopProcess(nodeProcess_); }

// Takes the member by reference, so that setting it to 0 marks the process as gone for later
// calls.
void RabbitMqNode::stopProcess(pid_t& process) {
    // kill with 0 would signal the test's own process group, and with -1 nearly every process of
    // the user.
    if (process <= 0) return;
    kill(process, SIGTERM);
    for (int waited = 0; waited < kStopTimeoutMs; waited += kPollMs) {
        if (hasEnded(process)) {
            process = 0;
            return;
        }
        waitAMoment();
    }
    // SIGKILL cannot be caught or ignored, so the blocking waitpid after it returns and leaves no
    // zombie.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    process = 0;
}

std::string RabbitMqNode::logTail() const {
    // The first part is what the start script and the VM printed, the second the node's own log,
    // named after the node in RABBITMQ_LOG_BASE.
    return lastLines(folder_ / "node.out") + lastLines(folder_ / "log" / (nodeName_ + ".log"));
}

std::string RabbitMqNode::socketBaseUrl() const {
    return "ws://" + std::string(kHost) + ":" + std::to_string(webStompPort_);
}

std::string RabbitMqNode::webSocketUrl() const { return socketBaseUrl() + kWebSocketPath; }

bool RabbitMqNode::publish(const std::string& destination, const std::string& body) {
    const auto session = openSession(stompPort_);
    if (!session) return false;
    // The counter gives each message its own receipt id, the first being publish-1. The broker
    // sends the receipt once it has processed the frame, so true means more than bytes written.
    const std::string receipt = "publish-" + std::to_string(++receipts_);
    const std::string frame = "SEND\ndestination:" + destination + "\ncontent-type:application/json\ncontent-length:" +
                              std::to_string(body.size()) + "\nreceipt:" + receipt + "\n\n" + body + '\0';
    if (!writeAll(session->get(), frame)) return false;
    std::string reply;
    const bool receipted = readUntil(session->get(), reply, [&receipt](const std::string& text) {
        // The line break is part of the match, so that publish-1 is not found in publish-12.
        return text.find("receipt-id:" + receipt + "\n") != std::string::npos;
    });
    // The result is ignored, as the receipt has already settled the answer.
    writeAll(session->get(), std::string("DISCONNECT\n\n") + '\0');
    return receipted;
}
