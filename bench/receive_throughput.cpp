// Throughput of the receiving side over loopback, against references measured in the same run:
// one large file against min(SHA-256 rate, durable write rate), many small files against
// direct create+write+fsync. Exits non-zero only when a file arrives wrong or a transfer fails.

#include "bench_support.h"
#include "download_folder.h"
#include "file_naming.h"
#include "protocol.h"
#include "sha256.h"
#include "transfer_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace bench;
using kestrova::Json;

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

    Json readFrame() {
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

bool isTrue(const Json &frame, const char *key) {
    const auto it = frame.find(key);
    return it != frame.end() && it->is_boolean() && it->get<bool>();
}

// The whole sender's side of one session, hashing what it sends.
SendResult sendSession(quint16 port, const Pattern &pattern, const std::vector<BenchFile> &files) {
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

// Runs one session: the sender on its own thread, the receiver on this thread's event loop
// until the sender is done.
ReceiveRun receive(quint16 port, Observed &observed, const Pattern &pattern,
                   const std::vector<BenchFile> &files) {
    observed = Observed{};
    ReceiveRun run;
    QEventLoop loop;
    const double cpuStart = threadCpuSeconds();
    std::thread sender([&] {
        run.sent = sendSession(port, pattern, files);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    sender.join();
    // The outcome follows the closing frame once the session's disk has settled.
    const auto settleStart = Clock::now();
    while (!observed.complete && secondsSince(settleStart) < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The finished session deletes itself on a later turn: gone before the next run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.receiverCpuSeconds = threadCpuSeconds() - cpuStart;
    run.observed = observed;
    return run;
}

// Reference files carry this prefix; everything else in the folder came from the receiver.
const QLatin1StringView kReferencePrefix("reference-");

// Checks that the session succeeded and that the folder holds exactly the sent files (besides
// reference files), each byte-identical to what was sent. Gives the problems found.
QStringList verify(const ReceiveRun &run, const QString &folder,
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

// The same bytes as the large file, in 1 MiB writes, then fsync; timed up to the close.
double durableWriteRate(const Pattern &pattern, const QString &folder, qint64 size) {
    const QString path = QDir(folder).filePath(kReferencePrefix + QStringLiteral("large.bin"));
    const Clock::time_point start = Clock::now();
    writePatternFile(pattern, path, 0, size, "reference file");
    const double seconds = secondsSince(start);
    QFile::remove(path);
    return static_cast<double>(size) / seconds;
}

void syncFolder(const QString &folder) {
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

// Files per second for the small files written straight into the folder, each created,
// written, fsynced and closed. With withRename, each is also written under a temporary name,
// renamed and followed by a folder fsync, as the receiver does. The files stay until the end:
// on a file system without a journal, deleting them would slow down every later file creation
// (recently freed inodes are skipped one by one), which the receiver would then pay for.
FilesRate directFilesRate(const Pattern &pattern, const QString &folder,
                          const std::vector<BenchFile> &files, bool withRename) {
    const QDir dir(folder);
    const double cpuStart = threadCpuSeconds();
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const QString name =
            QStringLiteral("%1%2%3.bin")
                .arg(kReferencePrefix, withRename ? QStringLiteral("renamed-") : QString(),
                     QString::number(i));
        const QString path = dir.filePath(withRename ? QStringLiteral(".tmp-") + name : name);
        writePatternFile(pattern, path, files[i].seed, files[i].size, "reference file");
        if (withRename) {
            if (::rename(QFile::encodeName(path).constData(),
                         QFile::encodeName(dir.filePath(name)).constData()) != 0)
                throw std::runtime_error(systemError("rename a reference file"));
            syncFolder(folder);
        }
    }
    const auto count = static_cast<double>(files.size());
    return {count / secondsSince(start), (threadCpuSeconds() - cpuStart) / count};
}

double percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

constexpr const char *kVerified = "every file byte-identical (SHA-256 of the stored file)";

const char *verdict(double ratio, double goal) {
    return ratio >= goal ? "goal met" : "goal missed";
}

void printRun(const ReceiveRun &run) {
    std::printf("  receiver thread CPU %.2f s, sender thread CPU %.2f s; %lld progress reports\n",
                run.receiverCpuSeconds, run.sent.cpuSeconds,
                static_cast<long long>(run.observed.progressReports));
}

int runBenchmark(const Options &options, const QString &folder) {
    const qint64 largeSize = options.quick ? 64 * kMiB : 1024 * kMiB;
    const int smallCount = options.quick ? 100 : 1000;
    constexpr qint64 kSmallSize = 4 * 1024;

    const Pattern pattern;
    const std::vector<BenchFile> large{{QStringLiteral("large.bin"), largeSize, 0}};
    std::vector<BenchFile> small;
    for (int i = 0; i < smallCount; ++i)
        small.push_back(
            {QStringLiteral("small-%1.bin").arg(i, 4, 10, QLatin1Char('0')), kSmallSize, i + 1});

    Observed observed;
    kestrova::TransferServer server(0);
    server.onIncoming = [&observed](const kestrova::IncomingRequest &,
                                    kestrova::IncomingReply reply) {
        ++observed.requests;
        reply.answer(true);
    };
    server.onProgress = [&observed](const kestrova::TransferProgress &progress) {
        ++observed.progressReports;
        observed.lastBytesDone = progress.bytesDone;
    };
    server.onComplete = [&observed](const kestrova::TransferComplete &complete) {
        observed.complete = complete;
    };
    if (!server.start()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    const quint16 port = server.serverPort();

    std::printf("Receive throughput over 127.0.0.1:%u%s (MB = 10^6 bytes)\n", port,
                options.quick ? ", quick" : "");
    std::printf("download folder: %s\n\n", qPrintable(folder));
    std::fflush(stdout);

    const double shaBefore = shaRate(pattern, largeSize).bytesPerSecond;
    const double disk = durableWriteRate(pattern, folder, largeSize);
    std::printf("references for (a), %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  SHA-256, one core, 1 MiB chunks from memory: %.1f MB/s\n", shaBefore / kMB);
    std::printf("  durable write, 1 MiB writes + fsync:          %.1f MB/s\n", disk / kMB);
    std::fflush(stdout);

    const double rssBefore = peakRssMiB();
    const ReceiveRun largeRun = receive(port, observed, pattern, large);
    const double rssAfter = peakRssMiB();
    // Measured again so a change in the machine's speed during the run shows up, and the
    // ratio uses the mean of both.
    const double shaAfter = shaRate(pattern, largeSize).bytesPerSecond;
    const double sha = (shaBefore + shaAfter) / 2;
    const double largeRate =
        largeRun.sent.ok ? static_cast<double>(largeSize) / largeRun.sent.seconds : 0.0;
    const double largeRatio = largeRate / std::min(sha, disk);
    std::printf("(a) one file of %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  received in %.2f s: %.1f MB/s\n", largeRun.sent.seconds, largeRate / kMB);
    std::printf("  last byte sent after %.2f s; verdict (file durable and named) %.2f s later\n",
                largeRun.sent.streamSeconds, largeRun.sent.seconds - largeRun.sent.streamSeconds);
    std::printf("  SHA-256 measured again: %.1f MB/s; the ratio uses the mean, %.1f MB/s\n",
                shaAfter / kMB, sha / kMB);
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.8): %s\n",
                largeRatio, verdict(largeRatio, 0.8));
    printRun(largeRun);
    std::printf("  peak RSS before %.1f MiB, after %.1f MiB (+%.1f MiB)\n", rssBefore, rssAfter,
                rssAfter - rssBefore);
    const QStringList largeProblems = verify(largeRun, folder, large);
    QFile::remove(QDir(folder).filePath(large.front().name));
    printProblems("a", largeProblems, kVerified);
    std::fflush(stdout);

    const FilesRate direct = directFilesRate(pattern, folder, small, false);
    const FilesRate renamed = directFilesRate(pattern, folder, small, true);
    std::printf("references for (b), %d files of 4 KiB written directly into the folder\n",
                smallCount);
    std::printf("  create + write + fsync + close per file: %.0f files/s (CPU %.2f ms per file)\n",
                direct.perSecond, direct.cpuSecondsPerFile * 1e3);
    std::printf("  same + rename + folder fsync, as the receiver does (for comparison): %.0f "
                "files/s (CPU %.2f ms per file)\n",
                renamed.perSecond, renamed.cpuSecondsPerFile * 1e3);
    std::fflush(stdout);

    const ReceiveRun smallRun = receive(port, observed, pattern, small);
    const double smallRate =
        smallRun.sent.ok ? static_cast<double>(smallCount) / smallRun.sent.seconds : 0.0;
    const double smallRatio = smallRate / direct.perSecond;
    std::printf("(b) %d files of 4 KiB in one session\n", smallCount);
    std::printf("  received in %.2f s: %.0f files/s\n", smallRun.sent.seconds, smallRate);
    std::printf("  ratio against direct create + write + fsync = %.2f (goal >= 0.5): %s\n",
                smallRatio, verdict(smallRatio, 0.5));
    std::printf("  ratio against the same + rename + folder fsync = %.2f\n",
                smallRate / renamed.perSecond);
    std::printf("  per file, header sent to verdict read: median %.2f ms, p99 %.2f ms, max "
                "%.2f ms; receiver CPU %.2f ms per file\n",
                percentile(smallRun.sent.fileSeconds, 0.5) * 1e3,
                percentile(smallRun.sent.fileSeconds, 0.99) * 1e3,
                percentile(smallRun.sent.fileSeconds, 1.0) * 1e3,
                smallRun.receiverCpuSeconds / smallCount * 1e3);
    printRun(smallRun);
    const QStringList smallProblems = verify(smallRun, folder, small);
    printProblems("b", smallProblems, kVerified);

    std::printf("\nsummary: (a) %.1f MB/s, ratio %.2f, %s; (b) %.0f files/s, ratio %.2f, %s\n",
                largeRate / kMB, largeRatio, verdict(largeRatio, 0.8), smallRate, smallRatio,
                verdict(smallRatio, 0.5));
    std::fflush(stdout);
    return largeProblems.isEmpty() && smallProblems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    Options options;
    if (const std::optional<int> exitCode = parseOptions(
            argc, argv, "64 MiB and 100 files instead of 1 GiB and 1,000 files", options))
        return *exitCode;
    // A receiver closing early must show up as a send error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared first so it is removed last, after the receiver has let go of every file.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/receive-throughput-XXXXXX"));
    if (!useAsHome(home))
        return 1;

    QCoreApplication app(argc, argv);
    const QString folder = makeDownloadFolder(home);
    if (folder.isEmpty())
        return 1;
    try {
        return runBenchmark(options, folder);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "FAILURE: %s\n", error.what());
        return 1;
    }
}
