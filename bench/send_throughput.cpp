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
#include "rounds.h"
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

// What every section of a round works on.
struct Context {
    const Options &options;
    const Pattern &pattern;
    Harness &harness;
    RoundFigures &figures;
    QString home;
    QString folder;
    qint64 largeSize = 0;
    std::vector<SourceFile> large;
    std::vector<SourceFile> small;
    std::vector<SourceFile> capped;
    // This round's durable write rate, measured at its start.
    double disk = 0.0;
    // The files of this round's sends in the download folder.
    QSet<QString> stored;
};

QStringList largeFile(Context &run) {
    const Pattern &pattern = run.pattern;
    const qint64 largeSize = run.largeSize;
    const ShaRate shaBefore = shaRate(pattern, largeSize);
    std::printf("references for (a), %lld MiB\n", static_cast<long long>(largeSize / kMiB));
    std::printf("  SHA-256, one core, 1 MiB chunks from memory:  %.1f MB/s (on the CPU %.0f%% of "
                "the time)\n",
                shaBefore.bytesPerSecond / kMB, 100.0 * shaBefore.cpuShare);
    std::fflush(stdout);

    const double rssBefore = peakRssMiB();
    const SendRun largeRun = run.harness.send(0, run.large);
    const double rssAfter = peakRssMiB();
    // Measured again so a change in the machine's speed during the run shows up; the ratio
    // uses the mean of both.
    const ShaRate shaAfter = shaRate(pattern, largeSize);
    const double sha = (shaBefore.bytesPerSecond + shaAfter.bytesPerSecond) / 2;
    const double largeRate = rateOf(largeRun, static_cast<double>(largeSize));
    const double largeRatio = largeRate / std::min(sha, run.disk);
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
    QStringList largeProblems = verify(largeRun, run.folder, run.large, run.stored);
    // Chunks of a few hundred KiB are all either end should hold at a time; a quarter of the
    // file leaves ample room for allocator noise and still catches a file held whole.
    if (rssAfter - rssBefore > static_cast<double>(largeSize / 4) / kMiB)
        largeProblems << QStringLiteral("peak RSS grew by %1 MiB while sending %2 MiB")
                             .arg(rssAfter - rssBefore, 0, 'f', 1)
                             .arg(largeSize / kMiB);
    printProblems("a", largeProblems, kVerified);
    std::fflush(stdout);
    if (largeProblems.isEmpty()) {
        run.figures.record("(a) MB/s", largeRate / kMB);
        run.figures.record("(a) / min(SHA-256, durable write)", largeRatio);
        run.figures.record("(a) both ends' CPU per GiB, s",
                           perGiB(largeRun.processCpuSeconds, largeSize));
    }
    return largeProblems;
}

QStringList smallFiles(Context &run) {
    const auto smallCount = static_cast<int>(run.small.size());
    double directSeconds = 0.0;
    for (std::size_t i = 0; i < run.small.size(); ++i)
        directSeconds +=
            writeSource(run.pattern, run.folder, run.small[i], static_cast<qint64>(i) + 1);
    const double directRate = smallCount / directSeconds;
    settle(run.options);
    const SendRun smallRun = run.harness.send(0, run.small);
    const double smallRate = rateOf(smallRun, smallCount);
    std::printf("(b) %d files of 4 KiB in one send, no rate cap\n", smallCount);
    std::printf("  sendFiles to success in %.2f s: %.0f files/s (no goal)\n", smallRun.seconds,
                smallRate);
    std::printf("  for context, create + write + fsync + close in the download folder: %.0f "
                "files/s (ratio %.2f)\n",
                directRate, smallRate / directRate);
    printRun(smallRun);
    const QStringList smallProblems = verify(smallRun, run.folder, run.small, run.stored);
    printProblems("b", smallProblems, kVerified);
    std::fflush(stdout);
    if (smallProblems.isEmpty()) {
        run.figures.record("(b) files/s", smallRate);
        run.figures.record("(b) / direct create + write + fsync", smallRate / directRate);
    }
    return smallProblems;
}

QStringList cappedFile(Context &run) {
    const qint64 cappedSize = run.capped.front().size;
    const SendRun cappedRun = run.harness.send(kCap, run.capped);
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
    const QStringList cappedProblems = verify(cappedRun, run.folder, run.capped, run.stored);
    printProblems("c", cappedProblems, kVerified);
    std::fflush(stdout);
    if (cappedProblems.isEmpty()) {
        run.figures.record("(c) / the cap", cappedRatio);
        run.figures.record("(c) shown speed / true", shownRatio);
    }
    return cappedProblems;
}

QStringList betweenProcesses(Context &run) {
    const qint64 largeSize = run.largeSize;
    const ShaRate shaBefore = shaRate(run.pattern, largeSize);
    const ProcessRun processRun = sendBetweenProcesses(run.home, run.large.front());
    const ShaRate shaAfter = shaRate(run.pattern, largeSize);
    const double sha = (shaBefore.bytesPerSecond + shaAfter.bytesPerSecond) / 2;
    const double hashCpu = (shaBefore.cpuSecondsPerGiB() + shaAfter.cpuSecondsPerGiB()) / 2;
    const double senderCpu = perGiB(processRun.senderCpuSeconds, largeSize);
    const double processRate =
        processRun.problems.isEmpty() ? static_cast<double>(largeSize) / processRun.seconds : 0.0;
    const double processRatio = processRate / std::min(sha, run.disk);
    std::printf("(d) one file of %lld MiB, `kestrova-cli send --no-limit` into `kestrova-cli "
                "receive --accept`, two processes\n",
                static_cast<long long>(largeSize / kMiB));
    std::printf("  sender started to sender exited (file durable and named at the receiver) in "
                "%.2f s: %.1f MB/s\n",
                processRun.seconds, processRate / kMB);
    std::printf("  SHA-256 before and after: %.1f and %.1f MB/s; the ratio uses the mean, %.1f "
                "MB/s\n",
                shaBefore.bytesPerSecond / kMB, shaAfter.bytesPerSecond / kMB, sha / kMB);
    std::printf("  ratio against min(SHA-256, durable write) = %.2f (goal >= 0.8): %s\n",
                processRatio, verdict(processRatio >= 0.8));
    std::printf("  CPU of both processes %.2f s = %.0f%% of one core over the send\n",
                processRun.cpuSeconds,
                processRun.seconds > 0 ? 100.0 * processRun.cpuSeconds / processRun.seconds : 0.0);
    std::printf("  the sender's CPU alone %.2f s = %.2f s per GiB, %.2f times that of hashing the "
                "same bytes (%.2f s per GiB, the mean of before and after)\n",
                processRun.senderCpuSeconds, senderCpu, senderCpu / hashCpu, hashCpu);
    printProblems("d", processRun.problems, kVerified);
    std::fflush(stdout);
    if (processRun.problems.isEmpty()) {
        run.figures.record("(d) two processes, MB/s", processRate / kMB);
        run.figures.record("(d) / min(SHA-256, durable write)", processRatio);
        run.figures.record("(d) sender CPU per GiB / hashing's", senderCpu / hashCpu);
    }
    return processRun.problems;
}

// What an earlier round received, at both ends' folders; each round starts without it.
void clearEarlierRound(Context &run) {
    QDir downloads(run.folder);
    for (const QString &name : run.stored)
        downloads.remove(name);
    run.stored.clear();
    for (const char *home : {"cli-receiver", "cli-sender"})
        QDir(QDir(run.home).filePath(QLatin1StringView(home))).removeRecursively();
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
    std::vector<SourceFile> small;
    for (int i = 0; i < smallCount; ++i)
        small.push_back(
            source(QStringLiteral("small-%1.bin").arg(i, 4, 10, QLatin1Char('0')), kSmallSize));

    Harness harness;
    if (!harness.start()) {
        std::fprintf(stderr, "cannot listen: %s\n", qPrintable(harness.errorString()));
        return 1;
    }
    std::printf("Send throughput, our client to our server over 127.0.0.1:%u%s, %d round(s) (MB "
                "= 10^6 bytes)\n",
                harness.port(), options.quick ? ", quick" : "", options.rounds);
    std::printf("both ends run on this thread's Qt event loop in one process, as in the product\n");
    std::printf("download folder: %s\nsource folder:   %s\n", qPrintable(folder),
                qPrintable(sourceFolder));
    printLoad("at the start");
    std::fflush(stdout);

    const Pattern pattern;
    RoundFigures figures;
    Context context{options,   pattern,
                    harness,   figures,
                    home,      folder,
                    largeSize, {source(QStringLiteral("large.bin"), largeSize)},
                    small,     {source(QStringLiteral("capped.bin"), cappedSize)},
                    0.0,       {}};
    writeSource(pattern, folder, context.capped.front(), 1'000'000);
    const QString directReference =
        QDir(sourceFolder).filePath(QStringLiteral("reference-direct.bin"));
    QStringList problems;
    using Section = QStringList (*)(Context &);
    forEachRound(options, figures, [&](int round) {
        clearEarlierRound(context);
        settle(options);
        DurableWrite durable;
        durable.buffered =
            static_cast<double>(largeSize) / writeSource(pattern, folder, context.large.front(), 0);
        // Replaced each round, as the source files are.
        QFile::remove(directReference);
        durable.direct = durableWriteRate(pattern, directReference, largeSize, WriteMode::Direct);
        context.disk = durable.best();
        std::printf("the round's durable write rate, %lld MiB\n",
                    static_cast<long long>(largeSize / kMiB));
        printDurableWrite(durable);
        std::printf("  (the buffered write, into the download folder, wrote the source file)\n");
        for (const Section section :
             inRoundOrder<Section>({largeFile, smallFiles, cappedFile, betweenProcesses}, round)) {
            settle(options, {context.large.front().path, context.capped.front().path});
            problems += section(context);
        }
    });
    printLoad("at the end");
    std::fflush(stdout);
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    return bench::benchMain(
        argc, argv, "send-throughput",
        "64 MiB, 100 files and 3 MiB capped in one round instead of 1 GiB, 1,000 files and "
        "30 MiB capped in three",
        bench::kTakesRounds,
        [](const bench::Options &options, const QString &home, const QString &folder) {
            return runBenchmark(options, home, folder);
        });
}
