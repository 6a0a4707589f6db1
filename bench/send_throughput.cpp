// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of our client sending to our server over loopback, both on this thread's event
// loop as in the product, against references measured in the same run: one large file against
// min(SHA-256 rate, durable write rate), many small files next to direct create+write+fsync,
// one file at the default rate cap against the cap, and the large file again from
// `kestrova-cli send` to `kestrova-cli receive` in two processes against min(SHA-256 rate,
// durable write rate). The durable write rate is the faster of a buffered write with one fsync
// and an O_DIRECT write. Exits non-zero only when a send fails, a file arrives wrong or memory
// grows with the file; never on speed.

#include "bench_run.h"
#include "cli_receiver.h"
#include "file_naming.h"
#include "measuring.h"
#include "pattern.h"
#include "references.h"
#include "sha256.h"
#include "transfer_client.h"
#include "transfer_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace bench;
using kestrova::TransferComplete;
using kestrova::TransferProgress;
using kestrova::TransferResult;

// A send still running after this long is cancelled and counts as failed, instead of
// hanging the run; the slowest expected send (1 GiB) takes well under a minute.
constexpr std::chrono::minutes kSendLimit{20};
constexpr std::chrono::seconds kReceiverGrace{5};
constexpr qint64 kCap = kestrova::TransferClient::kDefaultMaxBytesPerSecond;

struct SourceFile {
    QString name;
    QString path;
    qint64 size = 0;
};

// Writes a source file into the download folder (create, 1 MiB writes, fsync, close), which
// makes the timing a durable write into that very folder, then moves it to the source folder
// on the same file system. Nothing is deleted: large deletes slow this file system down for
// minutes, which would bias whatever runs next. Gives the seconds up to the close.
double writeSource(const Pattern &pattern, const QString &downloadFolder, const SourceFile &file,
                   qint64 seed) {
    const QString staging = QDir(downloadFolder).filePath(QStringLiteral("staging-") + file.name);
    const Clock::time_point start = Clock::now();
    writePatternFile(pattern, staging, seed, file.size, "source file");
    const double seconds = secondsSince(start);
    if (::rename(QFile::encodeName(staging).constData(),
                 QFile::encodeName(file.path).constData()) != 0)
        throw std::runtime_error(systemError("move a source file"));
    return seconds;
}

// Everything both ends reported during one send.
struct SendRun {
    std::optional<TransferComplete> outcome;
    std::optional<TransferProgress> lastProgress;
    qint64 progressReports = 0;
    // From sendFiles to the sender's outcome.
    double seconds = 0.0;
    // This thread's CPU time over the same span: both ends' event loop.
    double cpuSeconds = 0.0;
    // The whole process's: with both ends' disk threads.
    double processCpuSeconds = 0.0;
    bool timedOut = false;

    int requests = 0;
    qint64 receivedBytesDone = 0;
    std::optional<TransferComplete> received;
};

// Our server on this thread, answering yes to every request, and sends to it from our client.
class Harness {
public:
    Harness()
        : m_server(0) {
        m_server.setDownloadTarget(benchDownloadTarget);
        QObject::connect(&m_server, &kestrova::TransferServer::sessionStarted, &m_server,
                         [this](kestrova::ReceiveSession *session) {
                             QObject::connect(session, &kestrova::ReceiveSession::requested,
                                              &m_server,
                                              [this](const kestrova::IncomingRequest &,
                                                     const kestrova::IncomingReply &reply) {
                                                  ++m_run->requests;
                                                  reply.answer(true);
                                              });
                             QObject::connect(session, &kestrova::ReceiveSession::progressed,
                                              &m_server, [this](const TransferProgress &progress) {
                                                  m_run->receivedBytesDone = progress.bytesDone;
                                              });
                             QObject::connect(session, &kestrova::ReceiveSession::completed,
                                              &m_server, [this](const TransferComplete &complete) {
                                                  m_run->received = complete;
                                                  quitWhenDone();
                                              });
                         });
    }

    bool start() { return m_server.start(); }
    [[nodiscard]] QString errorString() const { return m_server.errorString(); }
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }

    SendRun send(qint64 maxBytesPerSecond, const std::vector<SourceFile> &files) {
        QList<kestrova::FileEntry> entries;
        for (std::size_t i = 0; i < files.size(); ++i)
            entries.append({QString::number(i), files[i].name, files[i].path, files[i].size,
                            QStringLiteral("application/octet-stream")});
        const kestrova::Device self{QStringLiteral("bench-sender"), QStringLiteral("Bench sender"),
                                    QStringLiteral("127.0.0.1"),    0,
                                    kestrova::DeviceType::Desktop,  0};
        const kestrova::Device target{
            QStringLiteral("bench-receiver"), QStringLiteral("Bench receiver"),
            QStringLiteral("127.0.0.1"),      port(),
            kestrova::DeviceType::Desktop,    0};

        SendRun run;
        QEventLoop loop;
        m_run = &run;
        m_loop = &loop;
        kestrova::TransferClient client(maxBytesPerSecond);
        QTimer::singleShot(kSendLimit, &loop, [&] {
            run.timedOut = true;
            client.cancel();
            loop.quit();
        });
        const double cpuStart = threadCpuSeconds();
        const double processCpuStart = rusageCpuSeconds(RUSAGE_SELF);
        const Clock::time_point start = Clock::now();
        kestrova::SendSession *session = client.sendFiles(entries, self, target);
        QObject::connect(session, &kestrova::SendSession::completed, &loop,
                         [&](const TransferComplete &outcome) {
                             run.seconds = secondsSince(start);
                             run.cpuSeconds = threadCpuSeconds() - cpuStart;
                             run.processCpuSeconds =
                                 rusageCpuSeconds(RUSAGE_SELF) - processCpuStart;
                             run.outcome = outcome;
                             quitWhenDone();
                         });
        QObject::connect(session, &kestrova::SendSession::progressed, &loop,
                         [&](const TransferProgress &progress) {
                             ++run.progressReports;
                             run.lastProgress = progress;
                         });
        // The receiver reports after the sender: it still reads the closing frame.
        if (!run.outcome || !run.received)
            loop.exec();
        // Finished sessions delete themselves on a later turn: gone before the next send.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_run = &m_idle;
        m_loop = nullptr;
        return run;
    }

private:
    void quitWhenDone() {
        if (!m_loop || !m_run->outcome)
            return;
        if (m_run->received)
            return m_loop->quit();
        // After a failed send the receiver may never report (it never heard of the send); when
        // it does, its report belongs to this send, not to the next.
        if (m_run->outcome->result != TransferResult::Success)
            QTimer::singleShot(kReceiverGrace, m_loop, &QEventLoop::quit);
    }

    kestrova::TransferServer m_server;
    // Takes reports that arrive between sends.
    SendRun m_idle;
    SendRun *m_run = &m_idle;
    QEventLoop *m_loop = nullptr;
};

QString outcomeText(const TransferComplete &outcome) {
    QString text = kestrova::transferResultName(outcome.result);
    if (outcome.reason)
        text += QStringLiteral(": ") + *outcome.reason;
    return text;
}

// Checks that both ends report success and that the download folder holds each sent file
// byte-identical to its source, and nothing else besides the files of earlier sends.
QStringList verify(const SendRun &run, const QString &folder, const std::vector<SourceFile> &files,
                   QSet<QString> &stored) {
    QStringList problems;
    if (run.timedOut)
        problems << QStringLiteral("no outcome within %1 minutes").arg(kSendLimit.count());
    if (!run.outcome)
        problems << QStringLiteral("the sender reported no outcome");
    else if (run.outcome->result != TransferResult::Success)
        problems << QStringLiteral("the sender reported %1").arg(outcomeText(*run.outcome));
    if (run.requests != 1)
        problems << QStringLiteral("%1 incoming requests instead of 1").arg(run.requests);
    if (!run.received)
        problems << QStringLiteral("the receiver reported no outcome");
    else if (run.received->result != TransferResult::Success)
        problems << QStringLiteral("the receiver reported %1").arg(outcomeText(*run.received));

    qint64 totalBytes = 0;
    for (const SourceFile &file : files)
        totalBytes += file.size;
    if (run.outcome && run.outcome->result == TransferResult::Success) {
        const auto lastIndex = static_cast<qint64>(files.size()) - 1;
        if (!run.lastProgress)
            problems << QStringLiteral("the sender made no progress report");
        else if (run.lastProgress->bytesDone != totalBytes ||
                 run.lastProgress->fileIndex != lastIndex ||
                 run.lastProgress->fileBytesDone != files.back().size)
            problems << QStringLiteral("the sender's last progress report shows file %1, %2 of "
                                       "%3 bytes; %4 of %5 in all")
                            .arg(run.lastProgress->fileIndex)
                            .arg(run.lastProgress->fileBytesDone)
                            .arg(files.back().size)
                            .arg(run.lastProgress->bytesDone)
                            .arg(totalBytes);
        if (run.receivedBytesDone != totalBytes)
            problems << QStringLiteral("the receiver's last progress report counted %1 of %2 bytes")
                            .arg(run.receivedBytesDone)
                            .arg(totalBytes);
    }

    const QDir dir(folder);
    for (const SourceFile &file : files) {
        stored.insert(file.name);
        const QFileInfo info(dir.filePath(file.name));
        if (!info.exists())
            problems << QStringLiteral("%1 was not stored").arg(file.name);
        else if (info.size() != file.size)
            problems << QStringLiteral("%1 holds %2 bytes instead of %3")
                            .arg(file.name)
                            .arg(info.size())
                            .arg(file.size);
        else if (fileDigest(info.filePath()) != fileDigest(file.path))
            problems << QStringLiteral("%1 differs from its source").arg(file.name);
    }
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(kestrova::kPartialFilePrefix))
            problems << QStringLiteral("a partial file was left behind: %1").arg(name);
        else if (!stored.contains(name))
            problems << QStringLiteral("an unexpected file was stored: %1").arg(name);
    }
    return problems;
}

constexpr const char *kVerified = "every file byte-identical to its source (SHA-256 of both)";

void printRun(const SendRun &run) {
    std::printf("  this thread's CPU (both ends) %.2f s = %.0f%% of the wall time; %lld sender "
                "progress reports\n",
                run.cpuSeconds, run.seconds > 0 ? 100.0 * run.cpuSeconds / run.seconds : 0.0,
                static_cast<long long>(run.progressReports));
}

// Per second over the send; none when the send did not succeed.
double rateOf(const SendRun &run, double amount) {
    const bool succeeded = run.outcome && run.outcome->result == TransferResult::Success;
    return succeeded && run.seconds > 0 ? amount / run.seconds : 0.0;
}

const char *verdict(bool met) {
    return met ? "goal met" : "goal missed";
}

double lastShownSpeed(const SendRun &run) {
    return run.lastProgress ? run.lastProgress->bytesPerSecond : 0.0;
}

// What a send between two kestrova-cli processes showed.
struct ProcessRun {
    // From starting the sender to its exit.
    double seconds = 0.0;
    // Both processes, over their whole lives.
    double cpuSeconds = 0.0;
    // The sender's alone, as time(1) counted it.
    double senderCpuSeconds = 0.0;
    QStringList problems;
};

// `kestrova-cli send --no-limit` of the file into `kestrova-cli receive --accept` on the fixed
// port of 127.0.0.1, each process with a home, settings and data folder of its own in home.
// Checks that both ends succeed and that the receiver's folder holds the file byte-identical to
// its source and nothing else.
ProcessRun sendBetweenProcesses(const QString &home, const SourceFile &file) {
    ProcessRun run;
    const QString receiverHome = QDir(home).filePath(QStringLiteral("cli-receiver"));
    const QString senderHome = QDir(home).filePath(QStringLiteral("cli-sender"));
    if (!QDir().mkpath(receiverHome) || !QDir().mkpath(senderHome))
        throw std::runtime_error("cannot make the command-line homes");
    const double cpuStart = rusageCpuSeconds(RUSAGE_CHILDREN);

    kestrova::test::CliReceiver receiver(receiverHome);
    receiver.start(
        {QStringLiteral("--accept"), QStringLiteral("--once"), QStringLiteral("--json")});
    if (!receiver.waitForEvent("listening")) {
        run.problems << QStringLiteral("kestrova-cli receive did not listen: %1")
                            .arg(QString::fromLocal8Bit(receiver.standardError()).trimmed());
        return run;
    }

    QProcess sender;
    sender.setProcessEnvironment(kestrova::test::cliEnvironment(senderHome));
    QEventLoop loop;
    QObject::connect(&sender, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&sender, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kSendLimit, &loop, &QEventLoop::quit);
    const Clock::time_point start = Clock::now();
    // Either process may end and be reaped first, so the children's total can't tell the
    // sender's share.
    const QString senderTimes = QDir(home).filePath(QStringLiteral("sender-times"));
    sender.start(QStringLiteral("/usr/bin/time"),
                 {QStringLiteral("--format=%U %S"), QStringLiteral("--output=") + senderTimes,
                  QStringLiteral(KESTROVA_CLI_PATH), QStringLiteral("send"),
                  QStringLiteral("--no-limit"), QStringLiteral("--to"), QStringLiteral("127.0.0.1"),
                  file.path});
    loop.exec();
    run.seconds = secondsSince(start);
    if (QFile times(senderTimes); times.open(QIODevice::ReadOnly)) {
        for (const QByteArray &seconds : times.readAll().simplified().split(' '))
            run.senderCpuSeconds += seconds.toDouble();
    }
    if (sender.state() != QProcess::NotRunning) {
        sender.kill();
        sender.waitForFinished();
        run.problems << QStringLiteral("kestrova-cli send did not end within %1 minutes")
                            .arg(kSendLimit.count());
    } else if (sender.exitStatus() != QProcess::NormalExit || sender.exitCode() != 0) {
        run.problems << QStringLiteral("kestrova-cli send failed (%1): %2")
                            .arg(sender.error() == QProcess::FailedToStart
                                     ? sender.errorString()
                                     : QStringLiteral("exit code %1").arg(sender.exitCode()),
                                 QString::fromLocal8Bit(sender.readAllStandardError()).trimmed());
    }

    const std::optional<int> receiverExit = receiver.waitForExit();
    const kestrova::Json complete = receiver.lastEvent("complete");
    if (!receiverExit)
        run.problems << QStringLiteral("kestrova-cli receive --once did not exit");
    else if (*receiverExit != 0)
        run.problems << QStringLiteral("kestrova-cli receive exited with %1: %2")
                            .arg(*receiverExit)
                            .arg(QString::fromLocal8Bit(receiver.standardError()).trimmed());
    if (!complete.is_object() || complete.value("result", "") != "success")
        run.problems << QStringLiteral("the receiver's outcome: %1")
                            .arg(QString::fromStdString(complete.dump()));
    run.cpuSeconds = rusageCpuSeconds(RUSAGE_CHILDREN) - cpuStart;

    const QDir dir(receiver.folder());
    const QFileInfo stored(dir.filePath(file.name));
    if (!stored.exists())
        run.problems << QStringLiteral("%1 was not stored").arg(file.name);
    else if (stored.size() != file.size || fileDigest(stored.filePath()) != fileDigest(file.path))
        run.problems << QStringLiteral("%1 differs from its source").arg(file.name);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name != file.name)
            run.problems << QStringLiteral("an unexpected file was stored: %1").arg(name);
    return run;
}

int runBenchmark(const Options &options, const QString &home, const QString &folder) {
    // Inside the same temporary folder, so on the same file system as the download folder.
    const QString sourceFolder = QDir(home).filePath(QStringLiteral("source"));
    if (!QDir().mkpath(sourceFolder))
        throw std::runtime_error("cannot make the source folder");
    const qint64 largeSize = options.quick ? 64 * kMiB : 1024 * kMiB;
    const int smallCount = options.quick ? 100 : 1000;
    constexpr qint64 kSmallSize = 4 * 1024;
    const qint64 cappedSize = options.quick ? 3 * kMiB : 30 * kMiB;

    const auto source = [&](const QString &name, qint64 size) {
        return SourceFile{name, QDir(sourceFolder).filePath(name), size};
    };
    const std::vector<SourceFile> large{source(QStringLiteral("large.bin"), largeSize)};
    std::vector<SourceFile> small;
    for (int i = 0; i < smallCount; ++i)
        small.push_back(
            source(QStringLiteral("small-%1.bin").arg(i, 4, 10, QLatin1Char('0')), kSmallSize));
    const std::vector<SourceFile> capped{source(QStringLiteral("capped.bin"), cappedSize)};

    Harness harness;
    if (!harness.start()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(harness.errorString()));
        return 1;
    }
    std::printf("Send throughput, our client to our server over 127.0.0.1:%u%s (MB = 10^6 bytes)\n",
                harness.port(), options.quick ? ", quick" : "");
    std::printf("both ends run on this thread's Qt event loop in one process, as in the product\n");
    std::printf("download folder: %s\nsource folder:   %s\n", qPrintable(folder),
                qPrintable(sourceFolder));
    printLoad("at the start");
    std::printf("\n");
    std::fflush(stdout);

    const Pattern pattern;
    QSet<QString> stored;

    const ShaRate shaBefore = shaRate(pattern, largeSize);
    DurableWrite durable;
    durable.buffered =
        static_cast<double>(largeSize) / writeSource(pattern, folder, large.front(), 0);
    // Kept, as the source files are.
    durable.direct = durableWriteRate(
        pattern, QDir(sourceFolder).filePath(QStringLiteral("reference-direct.bin")), largeSize,
        WriteMode::Direct);
    const double disk = durable.best();
    std::printf("references for (a) and (d), %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  SHA-256, one core, 1 MiB chunks from memory:  %.1f MB/s (on the CPU %.0f%% of "
                "the time)\n",
                shaBefore.bytesPerSecond / kMB, 100.0 * shaBefore.cpuShare);
    printDurableWrite(durable);
    std::printf("  (the buffered write, into the download folder, wrote the source file)\n");
    std::fflush(stdout);

    const double rssBefore = peakRssMiB();
    const SendRun largeRun = harness.send(0, large);
    const double rssAfter = peakRssMiB();
    // Measured again so a change in the machine's speed during the run shows up; the ratio
    // uses the mean of both.
    const ShaRate shaAfter = shaRate(pattern, largeSize);
    const double sha = (shaBefore.bytesPerSecond + shaAfter.bytesPerSecond) / 2;
    const double largeRate = rateOf(largeRun, static_cast<double>(largeSize));
    const double largeRatio = largeRate / std::min(sha, disk);
    std::printf("(a) one file of %lld MiB, no rate cap\n",
                static_cast<long long>(largeSize / kMiB));
    std::printf("  sendFiles to success in %.2f s: %.1f MB/s\n", largeRun.seconds, largeRate / kMB);
    std::printf("  SHA-256 measured again: %.1f MB/s (on the CPU %.0f%% of the time); the ratio "
                "uses the mean, %.1f MB/s\n",
                shaAfter.bytesPerSecond / kMB, 100.0 * shaAfter.cpuShare, sha / kMB);
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.6): %s\n",
                largeRatio, verdict(largeRatio >= 0.6));
    std::printf("  each end hashes every byte on a disk thread of its own; the whole process's "
                "CPU %.2f s = %.0f%% of one core\n",
                largeRun.processCpuSeconds,
                largeRun.seconds > 0 ? 100.0 * largeRun.processCpuSeconds / largeRun.seconds : 0.0);
    std::printf("  speed in the sender's last progress report: %.1f MB/s\n",
                lastShownSpeed(largeRun) / kMB);
    printRun(largeRun);
    std::printf("  peak RSS before %.1f MiB, after %.1f MiB (+%.1f MiB)\n", rssBefore, rssAfter,
                rssAfter - rssBefore);
    QStringList largeProblems = verify(largeRun, folder, large, stored);
    // Chunks of a few hundred KiB are all either end should hold at a time; a quarter of the
    // file leaves ample room for allocator noise and still catches a file held whole.
    if (rssAfter - rssBefore > static_cast<double>(largeSize / 4) / kMiB)
        largeProblems << QStringLiteral("peak RSS grew by %1 MiB while sending %2 MiB")
                             .arg(rssAfter - rssBefore, 0, 'f', 1)
                             .arg(largeSize / kMiB);
    printProblems("a", largeProblems, kVerified);
    std::fflush(stdout);

    double directSeconds = 0.0;
    for (std::size_t i = 0; i < small.size(); ++i)
        directSeconds += writeSource(pattern, folder, small[i], static_cast<qint64>(i) + 1);
    const double directRate = smallCount / directSeconds;
    const SendRun smallRun = harness.send(0, small);
    const double smallRate = rateOf(smallRun, smallCount);
    std::printf("(b) %d files of 4 KiB in one send, no rate cap\n", smallCount);
    std::printf("  sendFiles to success in %.2f s: %.0f files/s (no goal)\n", smallRun.seconds,
                smallRate);
    std::printf("  for context, create + write + fsync + close in the download folder: %.0f "
                "files/s (ratio %.2f)\n",
                directRate, smallRate / directRate);
    printRun(smallRun);
    const QStringList smallProblems = verify(smallRun, folder, small, stored);
    printProblems("b", smallProblems, kVerified);
    std::fflush(stdout);

    writeSource(pattern, folder, capped.front(), 1'000'000);
    const SendRun cappedRun = harness.send(kCap, capped);
    const double cappedRate = rateOf(cappedRun, static_cast<double>(cappedSize));
    const double cappedRatio = cappedRate / static_cast<double>(kCap);
    const bool cappedMet = cappedRatio >= 0.97 && cappedRatio <= 1.0;
    const double shown = lastShownSpeed(cappedRun);
    const double shownRatio = cappedRate > 0 ? shown / cappedRate : 0.0;
    std::printf("(c) one file of %lld MiB at the default cap of %lld B/s\n",
                static_cast<long long>(cappedSize / kMiB), static_cast<long long>(kCap));
    std::printf("  sendFiles to success in %.2f s: %.0f B/s\n", cappedRun.seconds, cappedRate);
    std::printf("  ratio against the cap = %.4f (goal 0.97 to 1.0): %s\n", cappedRatio,
                verdict(cappedMet));
    std::printf("  speed in the sender's last progress report %.0f B/s against the true %.0f "
                "B/s: ratio %.3f\n",
                shown, cappedRate, shownRatio);
    printRun(cappedRun);
    const QStringList cappedProblems = verify(cappedRun, folder, capped, stored);
    printProblems("c", cappedProblems, kVerified);
    std::fflush(stdout);

    const ProcessRun processRun = sendBetweenProcesses(home, large.front());
    const ShaRate shaLastRate = shaRate(pattern, largeSize);
    const double shaLast = shaLastRate.bytesPerSecond;
    // The mean of all three measurements: the machine's speed may have changed since (a).
    const double shaMean = (shaBefore.bytesPerSecond + shaAfter.bytesPerSecond + shaLast) / 3;
    const auto hashCpuSeconds = [&](const ShaRate &rate) {
        return static_cast<double>(largeSize) / rate.bytesPerSecond * rate.cpuShare;
    };
    const double hashCpu =
        (hashCpuSeconds(shaBefore) + hashCpuSeconds(shaAfter) + hashCpuSeconds(shaLastRate)) / 3;
    const double gib = static_cast<double>(largeSize) / (1024.0 * kMiB);
    const double processRate =
        processRun.problems.isEmpty() ? static_cast<double>(largeSize) / processRun.seconds : 0.0;
    const double processRatio = processRate / std::min(shaMean, disk);
    std::printf("(d) one file of %lld MiB, `kestrova-cli send --no-limit` into `kestrova-cli "
                "receive --accept`, two processes\n",
                static_cast<long long>(largeSize / kMiB));
    std::printf("  sender started to sender exited (file durable and named at the receiver) in "
                "%.2f s: %.1f MB/s\n",
                processRun.seconds, processRate / kMB);
    std::printf("  SHA-256 measured again: %.1f MB/s; the ratio uses the mean of the three, %.1f "
                "MB/s\n",
                shaLast / kMB, shaMean / kMB);
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.8): %s\n",
                processRatio, verdict(processRatio >= 0.8));
    std::printf("  CPU of both processes %.2f s = %.0f%% of one core over the send\n",
                processRun.cpuSeconds,
                processRun.seconds > 0 ? 100.0 * processRun.cpuSeconds / processRun.seconds : 0.0);
    std::printf("  the sender's CPU alone %.2f s = %.2f s per GiB, %.2f times that of hashing the "
                "same bytes (%.2f s per GiB, the mean of the three)\n",
                processRun.senderCpuSeconds, processRun.senderCpuSeconds / gib,
                processRun.senderCpuSeconds / hashCpu, hashCpu / gib);
    printProblems("d", processRun.problems, kVerified);

    std::printf("\nsummary: (a) %.1f MB/s, ratio %.2f, %s; (b) %.0f files/s; (c) %.4f of the "
                "cap, %s, shown speed %.3f of true; peak RSS +%.1f MiB over (a); (d) two "
                "processes %.1f MB/s, ratio %.2f, %s, sender CPU %.2f times hashing\n",
                largeRate / kMB, largeRatio, verdict(largeRatio >= 0.6), smallRate, cappedRatio,
                verdict(cappedMet), shownRatio, rssAfter - rssBefore, processRate / kMB,
                processRatio, verdict(processRatio >= 0.8), processRun.senderCpuSeconds / hashCpu);
    printLoad("at the end");
    std::fflush(stdout);
    return largeProblems.isEmpty() && smallProblems.isEmpty() && cappedProblems.isEmpty() &&
                   processRun.problems.isEmpty()
               ? 0
               : 1;
}

} // namespace

int main(int argc, char **argv) {
    return bench::benchMain(
        argc, argv, "send-throughput",
        "64 MiB, 100 files and 3 MiB capped instead of 1 GiB, 1,000 files and "
        "30 MiB capped",
        [](const bench::Options &options, const QString &home, const QString &folder) {
            return runBenchmark(options, home, folder);
        });
}
