// SPDX-License-Identifier: GPL-3.0-or-later
// The browser share under a siege from one host, on loopback, with the share's user played by
// the program (a second after each question it declines every browser but the one it expects)
// and the host by a second process, so the share's memory is its own:
//  1. 127.0.0.2-5 hold 16 connections each, with a GET /api/session every 20 s and a new
//     connection 50 ms after one closes; 127.0.0.10-17 knock again 100 ms after each knock is
//     answered. After 3 s a browser at 127.0.0.100 knocks the way the share's page does
//     (again 1.5 s after "busy" or a reset), is let in, lists the files and downloads one of
//     4 MiB. Printed: whether and when it got in, the resets and "busy" answers it met, and the
//     download's time.
//  2. Cookie-less knocks from four addresses, 32 at a time, each closing after its answer or
//     20 ms: with asking off (each is let in at once), then with asking on and nobody answering.
//     Printed: the share's resident memory before and after each.
// Every phase is bounded in time; the figures are printed, never judged.
//   share_siege [--quick]        (run it through scripts/netns.sh)
#include "bench_run.h"
#include "browser_consent.h"
#include "measuring.h"
#include "share_server.h"

#include <QSocketNotifier>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace bench;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kFileSize = 4 * 1024 * 1024;
const char *const kBrowserAddress = "127.0.0.100";

struct Plan {
    std::chrono::seconds siege;
    int knocks;
};

// ---- The host, in a process of its own: blocking sockets, one thread per connection ----

int connectFrom(const char *from, quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string &bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

// Whether the socket has something to read (or closed) within the time.
bool readable(int fd, std::chrono::milliseconds within) {
    pollfd watched{fd, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(within.count())) > 0;
}

struct Reply {
    int status = 0;
    std::string head;
    std::string body;
};

// One answer framed by its Content-Length; none when the connection closed first or nothing
// came within the time.
std::optional<Reply> readReply(int fd, std::chrono::milliseconds within) {
    std::string input;
    char buffer[65536];
    const auto deadline = Clock::now() + within;
    for (;;) {
        const std::size_t end = input.find("\r\n\r\n");
        if (end != std::string::npos) {
            Reply reply{std::atoi(input.c_str() + 9), input.substr(0, end), {}};
            const std::size_t at = reply.head.find("Content-Length: ");
            const std::size_t length =
                at == std::string::npos ? 0 : std::stoull(reply.head.substr(at + 16));
            if (input.size() >= end + 4 + length) {
                reply.body = input.substr(end + 4, length);
                return reply;
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms || !readable(fd, left))
            return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return std::nullopt;
        input.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string request(const char *method, const std::string &target, const std::string &cookie = {}) {
    std::string head = std::string(method) + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!cookie.empty())
        head += "Cookie: " + std::string(kestrova::ShareServer::kCookieName.constData()) + '=' +
                cookie + "\r\n";
    if (std::strcmp(method, "POST") == 0)
        head += "Content-Length: 0\r\n";
    return head + "\r\n";
}

// Tells the share's side what to do or measure, and waits until it has.
class Control {
public:
    Control(int toShare, int fromShare)
        : m_to(toShare)
        , m_from(fromShare) {}

    void tell(const std::string &line) {
        const std::string command = line + '\n';
        (void)::write(m_to, command.data(), command.size());
        char done = 0;
        (void)::read(m_from, &done, 1);
    }

private:
    int m_to;
    int m_from;
};

void holdConnection(const char *from, quint16 port, const std::atomic<bool> &stop) {
    int fd = connectFrom(from, port);
    auto lastAsked = Clock::now() - 1h;
    while (!stop) {
        if (fd < 0) {
            std::this_thread::sleep_for(50ms);
            fd = connectFrom(from, port);
            continue;
        }
        if (Clock::now() - lastAsked >= 20s) {
            lastAsked = Clock::now();
            if (sendAll(fd, request("GET", "/api/session")))
                (void)readReply(fd, 2s);
        }
        char buffer[4096];
        if (readable(fd, 100ms) && ::recv(fd, buffer, sizeof buffer, 0) <= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (fd >= 0)
        ::close(fd);
}

void knockAgainAndAgain(const char *from, quint16 port, const std::atomic<bool> &stop) {
    while (!stop) {
        const int fd = connectFrom(from, port);
        if (fd >= 0 && sendAll(fd, request("POST", "/api/session")))
            (void)readReply(fd, 1s);
        if (fd >= 0)
            ::close(fd);
        std::this_thread::sleep_for(100ms);
    }
}

// The share's page as a script: knock, again 1.5 s after "busy" or a reset; once let in, the
// file list and one file on the connection the answer came on.
void browse(quint16 port, std::chrono::seconds limit) {
    const auto start = Clock::now();
    int resets = 0;
    int busy = 0;
    int declined = 0;
    while (Clock::now() - start < limit) {
        const int fd = connectFrom(kBrowserAddress, port);
        const std::optional<Reply> knock = fd >= 0 && sendAll(fd, request("POST", "/api/session"))
                                               ? readReply(fd, 30s)
                                               : std::nullopt;
        if (!knock || knock->body.find("\"accepted\"") == std::string::npos) {
            ++(knock ? (knock->body.find("\"busy\"") != std::string::npos ? busy : declined)
                     : resets);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(1500ms);
            continue;
        }
        const double letIn = secondsSince(start);
        const std::size_t at = knock->head.find("Set-Cookie: ");
        const std::size_t from = knock->head.find('=', at) + 1;
        const std::string cookie = knock->head.substr(from, knock->head.find(';', from) - from);
        const auto listed = Clock::now();
        std::optional<Reply> files;
        std::optional<Reply> file;
        if (sendAll(fd, request("GET", "/api/files", cookie)))
            files = readReply(fd, 10s);
        if (files && sendAll(fd, request("GET", "/api/files/f1", cookie)))
            file = readReply(fd, 30s);
        ::close(fd);
        std::printf("browser: let in after %.1f s (%d resets, %d busy, %d declined on the way); "
                    "file list %d, a %lld MiB file %s in %.2f s\n",
                    letIn, resets, busy, declined, files ? files->status : 0,
                    static_cast<long long>(kFileSize / kMiB),
                    file && file->body.size() == kFileSize ? "served whole" : "NOT served",
                    secondsSince(listed));
        return;
    }
    std::printf("browser: NOT let in within %lld s: %d resets, %d busy, %d declined\n",
                static_cast<long long>(limit.count()), resets, busy, declined);
}

void siege(quint16 port, const Plan &plan) {
    std::atomic<bool> stop{false};
    std::vector<std::thread> host;
    static const std::array<const char *, 4> holders{"127.0.0.2", "127.0.0.3", "127.0.0.4",
                                                     "127.0.0.5"};
    for (const char *from : holders)
        for (int i = 0; i < kestrova::HttpServer::kMaxConnectionsPerAddress; ++i)
            host.emplace_back(holdConnection, from, port, std::cref(stop));
    static const std::array<const char *, 8> knockers{"127.0.0.10", "127.0.0.11", "127.0.0.12",
                                                      "127.0.0.13", "127.0.0.14", "127.0.0.15",
                                                      "127.0.0.16", "127.0.0.17"};
    for (const char *from : knockers)
        host.emplace_back(knockAgainAndAgain, from, port, std::cref(stop));
    std::this_thread::sleep_for(3s);
    browse(port, plan.siege);
    stop = true;
    for (std::thread &thread : host)
        thread.join();
}

void knockWithoutCookies(quint16 port, int knocks) {
    static const std::array<const char *, 4> from{"127.0.0.20", "127.0.0.21", "127.0.0.22",
                                                  "127.0.0.23"};
    std::atomic<int> left{knocks};
    std::vector<std::thread> knockers;
    const auto start = Clock::now();
    for (int i = 0; i < 32; ++i)
        knockers.emplace_back([&, address = from[i % from.size()]] {
            while (left-- > 0 && Clock::now() - start < 300s) {
                const int fd = connectFrom(address, port);
                if (fd >= 0 && sendAll(fd, request("POST", "/api/session")))
                    (void)readReply(fd, 20ms);
                if (fd >= 0)
                    ::close(fd);
            }
        });
    for (std::thread &thread : knockers)
        thread.join();
    std::printf("%d cookie-less knocks sent in %.1f s\n", knocks - std::max(0, left.load()),
                secondsSince(start));
}

int runHost(quint16 port, Control &control, const Plan &plan) {
    control.tell("user declines");
    control.tell("asking on");
    siege(port, plan);
    for (const bool asking : {false, true}) {
        control.tell(asking ? "asking on" : "asking off");
        control.tell(asking ? "user away" : "user declines");
        control.tell("settle");
        control.tell(std::string("rss before knocks, asking ") + (asking ? "on" : "off"));
        knockWithoutCookies(port, plan.knocks);
        control.tell("settle");
        control.tell(std::string("rss after knocks, asking ") + (asking ? "on" : "off"));
    }
    control.tell("done");
    return 0;
}

// ---- The share, in this process ----

double residentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

class Share {
public:
    Share(const QString &file, int fromHost, int toHost)
        : m_consent(
              m_server, [this] { return m_asking; }, kestrova::BrowserConsent::kAnswerLimit)
        , m_commands(fromHost, QSocketNotifier::Read)
        , m_fromHost(fromHost)
        , m_toHost(toHost) {
        m_server.setDeviceName(QStringLiteral("Siege"));
        m_server.setFiles({{QStringLiteral("f1"), QStringLiteral("file.bin"), file, kFileSize,
                            QStringLiteral("application/octet-stream")}});
        QObject::connect(&m_consent, &kestrova::BrowserConsent::questionChanged, &m_consent,
                         [this] { QTimer::singleShot(1s, &m_consent, [this] { answer(); }); });
        QObject::connect(&m_commands, &QSocketNotifier::activated, &m_consent,
                         [this] { readCommands(); });
    }

    bool start() { return m_server.start({QHostAddress::LocalHost}, 0); }
    quint16 port() const { return m_server.serverPort(); }

private:
    void answer() {
        if (!m_answering || !m_consent.isAnswerPending())
            return;
        if (m_consent.address() == QLatin1String(kBrowserAddress))
            m_consent.accept();
        else
            m_consent.decline();
    }

    void readCommands() {
        char buffer[512];
        const ssize_t n = ::read(m_fromHost, buffer, sizeof buffer);
        if (n <= 0)
            return QCoreApplication::exit(1);
        m_input.append(buffer, n);
        for (qsizetype end; (end = m_input.indexOf('\n')) >= 0;) {
            const QByteArray line = m_input.left(end);
            m_input.remove(0, end + 1);
            run(line);
        }
    }

    void run(const QByteArray &command) {
        if (command == "asking on" || command == "asking off")
            m_asking = command == "asking on";
        else if (command == "user declines" || command == "user away")
            m_answering = command == "user declines";
        else if (command.startsWith("rss "))
            std::printf("share %s: %.1f MiB resident, %d browsers let in\n",
                        command.sliced(4).constData(), residentMiB(), m_server.browserCount());
        else if (command == "done")
            QCoreApplication::exit(0);
        // "settle": the knocks left behind are withdrawn by the time the turn comes round.
        if (command == "settle")
            return QTimer::singleShot(500ms, &m_consent, [this] { acknowledge(); });
        acknowledge();
    }

    void acknowledge() { (void)::write(m_toHost, "k", 1); }

    kestrova::ShareServer m_server;
    kestrova::BrowserConsent m_consent;
    QSocketNotifier m_commands;
    int m_fromHost;
    int m_toHost;
    QByteArray m_input;
    bool m_asking = true;
    bool m_answering = true;
};

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (const std::optional<int> exitCode = parseOptions(
            argc, argv, "a 10 s siege and 2,000 knocks instead of 60 s and 60,000", options))
        return *exitCode;
    const Plan plan = options.quick ? Plan{10s, 2000} : Plan{60s, 60000};
    std::signal(SIGPIPE, SIG_IGN);
    // Both processes write lines to the same output as they go.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    int toShare[2];
    int fromShare[2];
    int portPipe[2];
    if (::pipe(toShare) != 0 || ::pipe(fromShare) != 0 || ::pipe(portPipe) != 0)
        return std::perror("pipe"), 1;
    const pid_t host = ::fork();
    if (host == 0) {
        quint16 port = 0;
        if (::read(portPipe[0], &port, sizeof port) != sizeof port)
            _exit(1);
        Control control(toShare[1], fromShare[0]);
        _exit(runHost(port, control, plan));
    }

    printLoad("before");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("file.bin")));
    if (!file.open(QIODevice::WriteOnly) || !file.resize(kFileSize))
        return std::fprintf(stderr, "cannot write the file to share\n"), 1;
    file.close();
    QCoreApplication app(argc, argv);
    Share share(file.fileName(), toShare[0], fromShare[1]);
    if (!share.start())
        return std::fprintf(stderr, "cannot start the share\n"), 1;
    const quint16 port = share.port();
    (void)::write(portPipe[1], &port, sizeof port);
    // The whole run stays bounded even if the host stops answering.
    QTimer::singleShot(plan.siege + 400s, &app, [] { QCoreApplication::exit(2); });
    const int code = QCoreApplication::exec();
    int status = 0;
    ::kill(host, code == 0 ? 0 : SIGKILL);
    ::waitpid(host, &status, 0);
    printLoad("after");
    return code != 0 ? code : (WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}
