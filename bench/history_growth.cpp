// SPDX-License-Identifier: GPL-3.0-or-later
// What a peer's long offers cost the history: `kestrova-cli receive --accept` in a home of its
// own, and requests of many files each, every one closed by the sender right after the answer.
// Prints the history file's size, the receiver's peak memory, and how long `kestrova-cli
// history` and the window's history take to read the file (and the command's peak memory).
// Judges nothing but that each request was answered and ended and that the history reads.
//   history_growth [--quick]
#include "bench_run.h"
#include "cli_receiver.h"
#include "measuring.h"
#include "test_peer.h"
#include "transfer_history.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using bench::Clock;
using bench::kMiB;
using bench::secondsSince;

struct Attack {
    int requests;
    int namesPerRequest;
};

// Names of 36 characters: the request stays under the largest frame.
kestrova::Json longOffer(int names) {
    QList<kestrova::FileMeta> files;
    files.reserve(names);
    for (int i = 0; i < names; ++i)
        files.append(
            {QString::number(i),
             QStringLiteral("holiday-2026-summer-%1-IMG.jpg").arg(i, 8, 10, QLatin1Char('0')), 1,
             QString()});
    const kestrova::Device sender{QStringLiteral("long"),
                                  QStringLiteral("Long Offers"),
                                  QString(),
                                  52526,
                                  kestrova::DeviceType::Phone,
                                  1};
    return kestrova::protocol::handshakeRequestToJson(QStringLiteral("history-growth"), sender,
                                                      files, names);
}

// "VmHWM" of a running process, in MiB; 0 when it can't be read.
double peakRssMiBOf(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0.0;
}

// How many lines of the file contain the text.
qsizetype linesContaining(const QString &path, QByteArrayView text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qsizetype count = 0;
    while (!file.atEnd())
        count += file.readLine().contains(text) ? 1 : 0;
    return count;
}

struct Run {
    double seconds = 0.0;
    double peakRssMiB = 0.0;
    bool succeeded = false;
};

// Role: runs the program with its arguments, its output thrown away, and prints its seconds
// and peak memory (KiB). A child's peak counts what its parent held when it was made, so it is
// made from this small process rather than from the benchmark.
int measureRole(char **program) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program[0], &actions, nullptr, program, environ) != 0)
        return 1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 1;
    std::printf("%f %ld\n", secondsSince(start), usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

Run measured(const QProcessEnvironment &environment, const QStringList &program) {
    QProcess measure;
    measure.setProcessEnvironment(environment);
    measure.start(QCoreApplication::applicationFilePath(), QStringList{"--measure"} + program);
    Run run;
    if (!measure.waitForFinished(120000))
        return run;
    const QList<QByteArray> figures = measure.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return run;
    run.seconds = figures[0].toDouble();
    run.peakRssMiB = figures[1].toDouble() / 1024.0;
    run.succeeded = measure.exitCode() == 0;
    return run;
}

int run(const bench::Options &options, const QString &home, const QString &) {
    const Attack attack = options.quick ? Attack{3, 20000} : Attack{12, 90000};
    const QString receiverHome = QDir(home).filePath(QStringLiteral("receiver"));
    if (!QDir().mkpath(receiverHome))
        throw std::runtime_error("cannot make the receiver's home");
    const QProcessEnvironment environment = kestrova::test::cliEnvironment(receiverHome);
    const QString output = QDir(home).filePath(QStringLiteral("receiver.out"));
    const QString errors = QDir(home).filePath(QStringLiteral("receiver.err"));
    QProcess receiver;
    receiver.setProcessEnvironment(environment);
    receiver.setStandardOutputFile(output);
    receiver.setStandardErrorFile(errors);
    receiver.start(QStringLiteral(KESTROVA_CLI_PATH), {"receive", "--accept"});
    if (!QTest::qWaitFor([&] { return linesContaining(output, "Press Ctrl-C") > 0; }, 10000))
        throw std::runtime_error("kestrova-cli receive did not listen");

    const QByteArray offer = kestrova::protocol::encodeFrame(longOffer(attack.namesPerRequest));
    std::printf("%d requests of %d names each (%.1f MiB a request), %s\n", attack.requests,
                attack.namesPerRequest, static_cast<double>(offer.size()) / kMiB,
                options.quick ? "quick" : "full");
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < attack.requests; ++i) {
        kestrova::test::TestPeer peer(kestrova::protocol::kTransferPort);
        peer.sendRaw(offer);
        if (peer.readFramePayload(60000) != kestrova::test::kAccepted)
            throw std::runtime_error("a request was not accepted");
        // Closing here ends the accepted receive with an error, which the history records.
    }
    if (!QTest::qWaitFor(
            [&] { return linesContaining(errors, "Transfer failed") == attack.requests; }, 120000))
        throw std::runtime_error("not every request ended");
    std::printf("requests answered and ended in %.2f s\n", secondsSince(start));

    const QString historyPath = QDir(kestrova::test::kestrovaFolderIn(receiverHome))
                                    .filePath(QStringLiteral("history.jsonl"));
    // The cut back may still be writing; the size is taken once the file stops changing.
    qint64 historySize = -1;
    (void)QTest::qWaitFor(
        [&] { return std::exchange(historySize, QFileInfo(historyPath).size()) == historySize; },
        5000);
    std::printf("history file: %.2f MiB\n", static_cast<double>(historySize) / kMiB);
    std::printf("receiver peak RSS (VmHWM): %.1f MiB\n", peakRssMiBOf(receiver.processId()));

    const Run baseline = measured(environment, {QStringLiteral("/bin/true")});
    std::printf("a program that does nothing, made the same way: peak RSS %.1f MiB\n",
                baseline.peakRssMiB);
    bool succeeded = baseline.succeeded;
    for (const QStringList &arguments :
         {QStringList{"history"}, QStringList{"history", "--json"}}) {
        const Run history =
            measured(environment, QStringList{QStringLiteral(KESTROVA_CLI_PATH)} + arguments);
        std::printf("kestrova-cli %s: %.2f s, peak RSS %.1f MiB%s\n",
                    qPrintable(arguments.join(u' ')), history.seconds, history.peakRssMiB,
                    history.succeeded ? "" : " (FAILED)");
        succeeded = succeeded && history.succeeded;
    }

    const Clock::time_point load = Clock::now();
    const kestrova::TransferHistory window(historyPath);
    std::printf("the window's history: %d entries read in %.2f s\n", window.rowCount(),
                secondsSince(load));
    receiver.terminate();
    receiver.waitForFinished();
    return succeeded ? 0 : 1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc > 2 && std::strcmp(argv[1], "--measure") == 0)
        return measureRole(argv + 2);
    return bench::benchMain(argc, argv, "history_growth",
                            "3 requests of 20,000 names instead of 12 of 90,000", run);
}
