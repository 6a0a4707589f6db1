// Measuring tools, generated file contents, references and a sender of our protocol on a
// thread of its own, shared by the benchmarks.

#pragma once

#include "download_target.h"
#include "file_naming.h"
#include "platform.h"
#include "protocol.h"
#include "sha256.h"
#include "transfer_server.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <new>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

constexpr qint64 kMiB = 1024 * 1024;
constexpr double kMB = 1e6;
constexpr qint64 kChunk = kMiB;
// Offsets into the pattern stay below this, so every chunk is a slice of one buffer.
constexpr qint64 kPatternWindow = kMiB;

inline double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// User and system time of this process (RUSAGE_SELF) or of its children that have ended
// (RUSAGE_CHILDREN).
inline double rusageCpuSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

inline double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
#ifdef __APPLE__
    return static_cast<double>(usage.ru_maxrss) / kMiB;
#else
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
#endif
}

// Other work on the machine takes cores from what is measured and from the references alike.
inline void printLoad(const char *when) {
    double load[3] = {0.0, 0.0, 0.0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.2f, %.2f, %.2f (1, 5, 15 min) on %d cores\n", when, load[0],
                    load[1], load[2], QThread::idealThreadCount());
}

// "<what> <object>: <errno text>"; errno is read before anything can allocate.
inline std::string systemError(std::string_view what, std::string_view object = {}) {
    const char *reason = std::strerror(errno);
    std::string text(what);
    if (!object.empty())
        text.append(1, ' ').append(object);
    return text + ": " + reason;
}

// File contents made on the fly: chunk k of the file with seed s is a slice of one fixed
// pseudo-random buffer at an offset depending on s and k, so no two files or neighbouring
// chunks are alike and nothing larger than the buffer is ever held.
class Pattern {
public:
    Pattern()
        : m_bytes(kPatternWindow + kChunk, Qt::Uninitialized) {
        std::mt19937_64 generator(20240611);
        for (qsizetype i = 0; i < m_bytes.size(); i += 8) {
            const quint64 value = generator();
            std::memcpy(m_bytes.data() + i, &value, sizeof value);
        }
    }

    [[nodiscard]] QByteArrayView chunk(qint64 seed, qint64 index, qint64 length) const {
        const qint64 offset = (seed * 1'000'003 + index * 7'919) % kPatternWindow;
        return {m_bytes.constData() + offset, length};
    }

    // Calls use(view) for each chunk of the file, in order.
    template<typename Use> void forEachChunk(qint64 seed, qint64 size, Use use) const {
        for (qint64 index = 0, done = 0; done < size; ++index, done += kChunk)
            use(chunk(seed, index, std::min(kChunk, size - done)));
    }

private:
    QByteArray m_bytes;
};

struct ShaRate {
    double bytesPerSecond = 0.0;
    // Below 1 when other work on the machine kept this thread off the CPU.
    double cpuShare = 0.0;
};

inline ShaRate shaRate(const Pattern &pattern, qint64 size) {
    // The first few hundred milliseconds of hashing run slower (the core is still clocking
    // up), which would flatter every ratio against this rate.
    kestrova::Sha256 hasher;
    const Clock::time_point warmUp = Clock::now();
    for (qint64 index = 0; secondsSince(warmUp) < 0.5; ++index)
        hasher.update(pattern.chunk(0, index, kChunk));
    hasher = kestrova::Sha256();
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    pattern.forEachChunk(0, size, [&](QByteArrayView bytes) { hasher.update(bytes); });
    hasher.finalHex();
    const double seconds = secondsSince(start);
    return {static_cast<double>(size) / seconds, (threadCpuSeconds() - cpuStart) / seconds};
}

// Hex SHA-256 of a stored file; empty when it cannot be read.
inline QByteArray fileDigest(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    kestrova::Sha256 hasher;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return {};
        if (got == 0)
            break;
        hasher.update(QByteArrayView(buffer.constData(), got));
    }
    return hasher.finalHex();
}

enum class WriteMode {
    // Through the page cache.
    Buffered,
    // Around the page cache (O_DIRECT), from a buffer aligned for it; sizes are whole 4 KiB
    // blocks.
    Direct,
};

// A durable write of a new file: create, 1 MiB writes of the pattern, fsync, close. what names
// the file in errors ("reference file"). False, with nothing written, only when the file system
// (or the system, without O_DIRECT) refuses direct writes.
inline bool writePatternFile(const Pattern &pattern, const QString &path, qint64 seed, qint64 size,
                             const char *what, WriteMode mode = WriteMode::Buffered) {
    constexpr std::size_t kBlock = 4096;
    std::unique_ptr<char, decltype(&std::free)> aligned(nullptr, &std::free);
    int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    if (mode == WriteMode::Direct) {
#ifndef O_DIRECT
        return false;
#endif
        if (size % kBlock != 0)
            throw std::invalid_argument("a direct write needs whole 4 KiB blocks");
        aligned.reset(static_cast<char *>(std::aligned_alloc(kBlock, kChunk)));
        if (!aligned)
            throw std::bad_alloc();
#ifdef O_DIRECT
        flags |= O_DIRECT;
#endif
    }
    const int fd = ::open(QFile::encodeName(path).constData(), flags, 0644);
    if (fd < 0 && mode == WriteMode::Direct && errno == EINVAL)
        return false;
    if (fd < 0)
        throw std::runtime_error(systemError("create a", what));
    pattern.forEachChunk(seed, size, [&](QByteArrayView bytes) {
        const char *data = bytes.data();
        if (aligned) {
            std::memcpy(aligned.get(), bytes.data(), static_cast<size_t>(bytes.size()));
            data = aligned.get();
        }
        if (::write(fd, data, static_cast<size_t>(bytes.size())) != bytes.size())
            throw std::runtime_error(systemError("write a", what));
    });
    if (::fsync(fd) != 0)
        throw std::runtime_error(systemError("fsync a", what));
    ::close(fd);
    return true;
}

// The verified line when there are no problems, else the first few problems and how many more.
inline void printProblems(const char *what, const QStringList &problems, const char *verified) {
    if (problems.isEmpty()) {
        std::printf("  verified: %s\n", verified);
        return;
    }
    constexpr qsizetype kShown = 10;
    for (const QString &problem : problems.first(std::min(kShown, problems.size())))
        std::printf("  FAILURE (%s): %s\n", what, qPrintable(problem));
    if (problems.size() > kShown)
        std::printf("  FAILURE (%s): %lld more problems\n", what,
                    static_cast<long long>(problems.size() - kShown));
}

struct Options {
    bool quick = false;
};

// Reads the command line into options; gives the exit code when the run should not go ahead.
inline std::optional<int> parseOptions(int argc, char **argv, const char *quickMeaning,
                                       Options &options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.quick = true;
        } else {
            std::fprintf(stderr, "usage: %s [--quick]\n  --quick  %s\n", argv[0], quickMeaning);
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    return std::nullopt;
}

// Points HOME (and so the download folder) into home; false after a message when home is unusable.
inline bool useAsHome(const QTemporaryDir &home) {
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n",
                     qPrintable(home.errorString()));
        return false;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("USERPROFILE");
    return true;
}

// Downloads/Kestrova under the home folder, where the benchmarks' receivers store files.
inline kestrova::DownloadTarget benchDownloadTarget() {
    return {QDir(kestrova::platform::homeFolder()).filePath(QStringLiteral("Downloads/Kestrova")),
            QString()};
}

// Makes the download folder; empty after a message when it cannot be made or lies outside home,
// so a real user's folder is never written to.
inline QString makeDownloadFolder(const QTemporaryDir &home) {
    const QString folder = benchDownloadTarget().folder;
    if (!QDir(folder).absolutePath().startsWith(QDir(home.path()).absolutePath() + u'/') ||
        !QDir().mkpath(folder)) {
        std::fprintf(stderr, "unexpected download folder: %s\n", qPrintable(folder));
        return {};
    }
    return folder;
}

// The whole of a benchmark's main: reads the options, points HOME at a new temporary folder
// named after the benchmark, makes the download folder in it and gives
// run(options, home folder, download folder). An exception is a failure.
template<typename Run>
int benchMain(int argc, char **argv, const char *name, const char *quickMeaning, Run run) {
    Options options;
    if (const std::optional<int> exitCode = parseOptions(argc, argv, quickMeaning, options))
        return *exitCode;
    // A receiver closing early must show up as a send error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared first so it is removed last, after everything the run made has let go of its
    // files.
    QTemporaryDir home(QDir::tempPath() + u'/' + QLatin1StringView(name) +
                       QStringLiteral("-XXXXXX"));
    if (!useAsHome(home))
        return 1;

    QCoreApplication app(argc, argv);
    const QString folder = makeDownloadFolder(home);
    if (folder.isEmpty())
        return 1;
    try {
        return run(options, home.path(), folder);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "FAILURE: %s\n", error.what());
        return 1;
    }
}

// ---- The receiving side over loopback: our server on this thread, a sender on another ----

// Small writes (frames, small bodies) are coalesced up to this size before a send.
constexpr qsizetype kCoalesceBytes = 64 * 1024;
// A sender that hears nothing for this long gives up instead of hanging the run.
constexpr int kSocketTimeoutSeconds = 120;

struct BenchFile {
    QString name;
    qint64 size = 0;
    qint64 seed = 0;
};

struct SendResult {
    bool ok = false;
    std::string error;
    std::vector<QByteArray> digests;
    // From the first header sent to the last verdict read.
    double seconds = 0.0;
    // Of each file, from its header sent to its verdict read.
    // From the first header sent to the last checksum frame sent.
    double streamSeconds = 0.0;
    std::vector<double> fileSeconds;
    double cpuSeconds = 0.0;
};

// One blocking TCP connection to the receiver on loopback.
class Connection {
public:
    explicit Connection(quint16 port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            throw std::runtime_error(systemError("socket"));
        const int on = 1;
        // Unthrottled: nothing waits for an acknowledgement before leaving.
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const timeval timeout{kSocketTimeoutSeconds, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            const std::string error = systemError("connect to 127.0.0.1");
            ::close(m_fd);
            throw std::runtime_error(error);
        }
    }
    ~Connection() { ::close(m_fd); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void write(QByteArrayView bytes) {
        if (m_pending.size() + bytes.size() > kCoalesceBytes)
            flush();
        if (bytes.size() > kCoalesceBytes)
            sendAll(bytes);
        else
            m_pending.append(bytes);
    }

    void flush() {
        sendAll(m_pending);
        m_pending.clear();
    }

    kestrova::Json readFrame() {
        char lengthBytes[4];
        readExactly(lengthBytes, sizeof lengthBytes);
        const quint32 length = qFromBigEndian<quint32>(lengthBytes);
        if (length > static_cast<quint32>(kestrova::protocol::kMaxFrameLength))
            throw std::runtime_error("the receiver sent a frame of " + std::to_string(length) +
                                     " bytes");
        QByteArray payload(static_cast<qsizetype>(length), Qt::Uninitialized);
        readExactly(payload.data(), length);
        return kestrova::protocol::decodeFramePayload(payload);
    }

    // Ends our side and waits for the receiver to close its own: by then it has handled
    // every frame.
    void closeAndWait() {
        flush();
        ::shutdown(m_fd, SHUT_WR);
        char byte = 0;
        for (;;) {
            const ssize_t got = ::recv(m_fd, &byte, 1, 0);
            if (got == 0)
                return;
            if (got > 0)
                throw std::runtime_error("the receiver sent bytes after the closing frame");
            if (errno != EINTR)
                throw std::runtime_error(systemError("waiting for the receiver to close"));
        }
    }

private:
    void sendAll(QByteArrayView bytes) {
        const char *data = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t sent = ::send(m_fd, data, static_cast<size_t>(left), 0);
            if (sent < 0) {
                if (errno == EINTR)
                    continue;
                throw std::runtime_error(systemError("send"));
            }
            data += sent;
            left -= sent;
        }
    }

    void readExactly(char *data, size_t size) {
        while (size > 0) {
            const ssize_t got = ::recv(m_fd, data, size, 0);
            if (got == 0)
                throw std::runtime_error("the receiver closed the connection");
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw std::runtime_error(systemError("recv"));
            }
            data += got;
            size -= static_cast<size_t>(got);
        }
    }

    int m_fd = -1;
    QByteArray m_pending;
};

inline bool isTrue(const kestrova::Json &frame, const char *key) {
    const auto it = frame.find(key);
    return it != frame.end() && it->is_boolean() && it->get<bool>();
}

// Runs on the sender's thread before file i is sent, outside the file's time.
using BeforeFile = std::function<void(std::size_t i)>;

// The whole sender's side of one session, hashing what it sends.
inline SendResult sendSession(quint16 port, const Pattern &pattern,
                              const std::vector<BenchFile> &files,
                              const BeforeFile &beforeFile = {}) {
    SendResult result;
    const double cpuStart = threadCpuSeconds();
    try {
        Connection connection(port);
        const QString sessionId = QStringLiteral("bench-session");
        QList<kestrova::FileMeta> metas;
        qint64 totalBytes = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            metas.append({QString::number(i), files[i].name, files[i].size,
                          QStringLiteral("application/octet-stream")});
            totalBytes += files[i].size;
        }
        const kestrova::Device self{QStringLiteral("bench-sender"), QStringLiteral("Bench sender"),
                                    QStringLiteral("127.0.0.1"),    0,
                                    kestrova::DeviceType::Desktop,  0};
        connection.write(kestrova::protocol::encodeFrame(
            kestrova::protocol::handshakeRequestToJson(sessionId, self, metas, totalBytes)));
        connection.flush();
        if (!isTrue(connection.readFrame(), "accepted"))
            throw std::runtime_error("the receiver declined");

        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (beforeFile)
                beforeFile(i);
            const Clock::time_point fileStart = Clock::now();
            const BenchFile &file = files[i];
            connection.write(kestrova::protocol::encodeFrame(
                kestrova::protocol::fileHeaderToJson(metas[i].id, file.name, file.size)));
            kestrova::Sha256 hasher;
            pattern.forEachChunk(file.seed, file.size, [&](QByteArrayView bytes) {
                hasher.update(bytes);
                connection.write(bytes);
            });
            const QByteArray digest = hasher.finalHex();
            connection.write(kestrova::protocol::encodeFrame(
                kestrova::protocol::checksumToJson(metas[i].id, QString::fromLatin1(digest))));
            connection.flush();
            result.streamSeconds = secondsSince(start);
            if (!isTrue(connection.readFrame(), "matched"))
                throw std::runtime_error("the receiver reported a checksum mismatch for " +
                                         file.name.toStdString());
            result.digests.push_back(digest);
            result.fileSeconds.push_back(secondsSince(fileStart));
        }
        result.seconds = secondsSince(start);
        connection.write(
            kestrova::protocol::encodeFrame(kestrova::protocol::closingToJson(sessionId)));
        connection.closeAndWait();
        result.ok = true;
    } catch (const std::exception &error) {
        result.error = error.what();
    }
    result.cpuSeconds = threadCpuSeconds() - cpuStart;
    return result;
}

// What the receiver reported during one session.
struct Observed {
    int requests = 0;
    qint64 progressReports = 0;
    qint64 lastBytesDone = 0;
    std::optional<kestrova::TransferComplete> complete;
};

struct ReceiveRun {
    SendResult sent;
    Observed observed;
    double receiverCpuSeconds = 0.0;
};

// Our server on this thread's event loop, answering yes to every request, and sessions sent
// to it by sendSession on a thread of its own.
class BenchReceiver {
public:
    BenchReceiver()
        : m_server(0) {
        m_server.setDownloadTarget(benchDownloadTarget);
        QObject::connect(
            &m_server, &kestrova::TransferServer::sessionStarted, &m_server,
            [this](kestrova::ReceiveSession *session) {
                QObject::connect(session, &kestrova::ReceiveSession::requested, &m_server,
                                 [this](const kestrova::IncomingRequest &,
                                        const kestrova::IncomingReply &reply) {
                                     ++m_observed.requests;
                                     reply.answer(true);
                                 });
                QObject::connect(session, &kestrova::ReceiveSession::progressed, &m_server,
                                 [this](const kestrova::TransferProgress &progress) {
                                     ++m_observed.progressReports;
                                     m_observed.lastBytesDone = progress.bytesDone;
                                 });
                QObject::connect(session, &kestrova::ReceiveSession::completed, &m_server,
                                 [this](const kestrova::TransferComplete &complete) {
                                     m_observed.complete = complete;
                                 });
            });
    }

    // False after a message when the server cannot listen.
    bool start() {
        if (m_server.start())
            return true;
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(m_server.errorString()));
        return false;
    }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    kestrova::TransferServer &server() { return m_server; }

    // Runs one session: the sender on its own thread, the receiver on this thread's event loop
    // until the sender is done and the receiver has reported its outcome.
    ReceiveRun receive(const Pattern &pattern, const std::vector<BenchFile> &files,
                       const BeforeFile &beforeFile = {}) {
        m_observed = Observed{};
        ReceiveRun run;
        QEventLoop loop;
        const double cpuStart = threadCpuSeconds();
        std::thread sender([&] {
            run.sent = sendSession(port(), pattern, files, beforeFile);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        sender.join();
        // The outcome follows the closing frame once the session's disk has settled.
        const auto settleStart = Clock::now();
        while (!m_observed.complete && secondsSince(settleStart) < 10)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // The finished session deletes itself on a later turn: gone before the next run starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        run.receiverCpuSeconds = threadCpuSeconds() - cpuStart;
        run.observed = m_observed;
        return run;
    }

private:
    Observed m_observed;
    kestrova::TransferServer m_server;
};

// Reference files carry this prefix; everything else in the folder came from the receiver.
inline const QLatin1StringView kReferencePrefix("reference-");

// Checks that the session succeeded and that the folder holds exactly the sent files (besides
// reference files), each byte-identical to what was sent. Gives the problems found.
inline QStringList verifyReceived(const ReceiveRun &run, const QString &folder,
                                  const std::vector<BenchFile> &files) {
    QStringList problems;
    if (!run.sent.ok)
        problems << QStringLiteral("sender failed: %1").arg(QString::fromStdString(run.sent.error));
    if (run.observed.requests != 1)
        problems << QStringLiteral("%1 incoming requests instead of 1").arg(run.observed.requests);
    if (!run.observed.complete)
        problems << QStringLiteral("the receiver reported no completion");
    else if (run.observed.complete->result != kestrova::TransferResult::Success)
        problems << QStringLiteral("the receiver reported %1: %2")
                        .arg(kestrova::transferResultName(run.observed.complete->result),
                             run.observed.complete->reason.value_or(QString()));

    qint64 totalBytes = 0;
    for (const BenchFile &file : files)
        totalBytes += file.size;
    if (run.sent.ok && run.observed.lastBytesDone != totalBytes)
        problems << QStringLiteral("the last progress report counted %1 of %2 bytes")
                        .arg(run.observed.lastBytesDone)
                        .arg(totalBytes);

    const QDir dir(folder);
    QSet<QString> expected;
    for (std::size_t i = 0; i < files.size(); ++i) {
        expected.insert(files[i].name);
        const QFileInfo info(dir.filePath(files[i].name));
        if (!info.exists())
            problems << QStringLiteral("%1 was not stored").arg(files[i].name);
        else if (info.size() != files[i].size)
            problems << QStringLiteral("%1 holds %2 bytes instead of %3")
                            .arg(files[i].name)
                            .arg(info.size())
                            .arg(files[i].size);
        else if (i >= run.sent.digests.size() || fileDigest(info.filePath()) != run.sent.digests[i])
            problems << QStringLiteral("%1 differs from what was sent").arg(files[i].name);
    }
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(kestrova::kPartialFilePrefix))
            problems << QStringLiteral("a partial file was left behind: %1").arg(name);
        else if (!expected.contains(name) && !name.startsWith(kReferencePrefix))
            problems << QStringLiteral("an unexpected file was stored: %1").arg(name);
    }
    return problems;
}

// Bytes per second of a durable write of a new file of this size, timed up to the close; the
// file stays. 0 when the file system refuses the mode.
inline double durableWriteRate(const Pattern &pattern, const QString &path, qint64 size,
                               WriteMode mode) {
    const Clock::time_point start = Clock::now();
    const bool written = writePatternFile(pattern, path, 0, size, "reference file", mode);
    return written ? static_cast<double>(size) / secondsSince(start) : 0.0;
}

// This machine's durable write rate: the faster way of writing a new file and making it
// durable, through the page cache with one fsync at the end or around it.
struct DurableWrite {
    double buffered = 0.0;
    double direct = 0.0;

    [[nodiscard]] double best() const { return std::max(buffered, direct); }
    [[nodiscard]] DurableWrite meanWith(const DurableWrite &other) const {
        return {(buffered + other.buffered) / 2, (direct + other.direct) / 2};
    }
};

// Both ways, each into a new reference file in the folder named with tag. The files stay: a
// large delete keeps this kind of file system (online discard) busy for a while, which would
// slow down whatever is measured next.
inline DurableWrite durableWrite(const Pattern &pattern, const QString &folder, qint64 size,
                                 const QString &tag) {
    const auto path = [&](const char *way) {
        return QDir(folder).filePath(
            QStringLiteral("%1%2-%3.bin").arg(kReferencePrefix, tag, QLatin1StringView(way)));
    };
    return {durableWriteRate(pattern, path("buffered"), size, WriteMode::Buffered),
            durableWriteRate(pattern, path("direct"), size, WriteMode::Direct)};
}

inline void printDurableWrite(const DurableWrite &rates) {
    std::printf("  durable write, 1 MiB writes + one fsync:      %.1f MB/s\n",
                rates.buffered / kMB);
    if (rates.direct > 0)
        std::printf("  durable write, O_DIRECT 1 MiB writes + fsync: %.1f MB/s\n",
                    rates.direct / kMB);
    else
        std::printf("  durable write, O_DIRECT: refused by this file system\n");
}

inline void syncFolder(const QString &folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(systemError("open the folder"));
    const bool synced = ::fsync(fd) == 0;
    const std::string error = systemError("fsync the folder");
    ::close(fd);
    if (!synced)
        throw std::runtime_error(error);
}

struct FilesRate {
    double perSecond = 0.0;
    double cpuSecondsPerFile = 0.0;
};

// Writes the file straight into the folder under name: created, written, fsynced and closed.
// With withRename it is committed the crash-safe way, as the receiver does: written under a
// temporary name, fsynced, renamed, then the folder fsynced.
inline void commitDirectly(const Pattern &pattern, const QString &folder, const BenchFile &file,
                           const QString &name, bool withRename) {
    const QDir dir(folder);
    const QString path = dir.filePath(withRename ? QStringLiteral(".tmp-") + name : name);
    writePatternFile(pattern, path, file.seed, file.size, "reference file");
    if (!withRename)
        return;
    if (::rename(QFile::encodeName(path).constData(),
                 QFile::encodeName(dir.filePath(name)).constData()) != 0)
        throw std::runtime_error(systemError("rename a reference file"));
    syncFolder(folder);
}

// The name of reference file i of the measurement tag.
inline QString referenceName(const QString &tag, std::size_t i) {
    return QStringLiteral("%1%2-%3.bin").arg(kReferencePrefix, tag, QString::number(i));
}

// Files per second for the small files written straight into the folder by commitDirectly.
// The files stay until the end: on a file system without a journal, deleting them would slow
// down every later file creation (recently freed inodes are skipped one by one), which the
// receiver would then pay for.
inline FilesRate directFilesRate(const Pattern &pattern, const QString &folder,
                                 const std::vector<BenchFile> &files, bool withRename,
                                 const QString &tag) {
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i)
        commitDirectly(pattern, folder, files[i], referenceName(tag, i), withRename);
    const auto count = static_cast<double>(files.size());
    return {count / secondsSince(start), (threadCpuSeconds() - cpuStart) / count};
}

// Moves the files out of the folder into aside: the folder is left as it was before they
// arrived, and nothing is deleted (see directFilesRate).
inline void moveAside(const QString &folder, const std::vector<BenchFile> &files,
                      const QString &aside) {
    if (!QDir().mkpath(aside))
        throw std::runtime_error("cannot make a folder for the received files");
    for (const BenchFile &file : files)
        QDir().rename(QDir(folder).filePath(file.name), QDir(aside).filePath(file.name));
}

inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

} // namespace bench
