// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer between two hosts whose cable goes down in the middle of a file: the sending and
// the receiving kestrova-cli both end with an error within their 30-second limits, and the
// receiver keeps the file verified before the cut and nothing else. The times to the errors
// are printed.
#include "host_lab.h"
#include "sample_files.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kestrova::hosts;

namespace {

// Set in main before the tests run. A false value does not skip the test: initTestCase just prints
// a note that the namespace names are shared.
bool g_privateNames = false;

// Each side's own limit is 30 seconds; the sender's data still queued in the connection when
// the cable went down adds the time it takes to drain at the capped rate.
constexpr int kReportWithinMs = 45000;

// Overwrites found on each match, so the last event of the kind wins. A line that is not a JSON
// object parses to an empty object and does not match. With no match the result is empty too, and
// its "result" then reads as an empty string, which fails the comparison with "error".
QJsonObject lastEvent(const HostProcess &process, const QString &kind) {
    QJsonObject found;
    for (const HostProcess::Line &line : process.lines()) {
        const QJsonObject event = QJsonDocument::fromJson(line.text).object();
        if (event.value(QStringLiteral("event")).toString() == kind)
            found = event;
    }
    return found;
}

// Searches the raw text, so it depends on the compact spelling with no space after the colon. It
// takes the first match while lastEvent takes the last; the two describe the same event as long as
// a process prints one "complete" line.
qint64 completedAtMs(const HostProcess &process) {
    for (const HostProcess::Line &line : process.lines())
        if (line.text.contains(R"("event":"complete")"))
            return line.atMs;
    return -1;
}

} // namespace

class TstTransferCutHosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cableDownMidFileFailsBothEnds();
};

void TstTransferCutHosts::initTestCase() {
    const QString reason = HostLab::unavailableReason();
    // A skip here in initTestCase makes Qt Test skip the test functions as well, so no lab is
    // built on a machine that cannot hold one.
    if (!reason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Multi-host tests skipped: ") + reason));
    if (!g_privateNames)
        qInfo("namespace names are shared with the machine; each test removes its own");
}

void TstTransferCutHosts::cableDownMidFileFailsBothEnds() {
    HostLab lab;
    const QString sendingHost = lab.addHost(QStringLiteral("cs"));
    const QString receivingHost = lab.addHost(QStringLiteral("cr"));
    // The && chain tries the cable only once both hosts exist. Both addresses lie in the same /24,
    // so the hosts reach each other directly, without a route.
    QVERIFY2(!sendingHost.isEmpty() && !receivingHost.isEmpty() &&
                 lab.connect(sendingHost, QStringLiteral("lan0"), QStringLiteral("10.231.11.1/24"),
                             receivingHost, QStringLiteral("lan0"),
                             QStringLiteral("10.231.11.2/24")),
             qPrintable(lab.lastError()));

    // Declared before the two processes, so it is destroyed after them and the files stay on disk
    // while the sender may still read them.
    QTemporaryDir picked;
    const QByteArray first = kestrova::test::pattern(20000, 'f');
    const QByteArray big = kestrova::test::pattern(16 * 1024 * 1024, 'b');
    QStringList paths;
    // The order matters: big.bin comes second, and the wait for progress below looks for file
    // index 1.
    for (const auto &[name, content] : {std::pair{QStringLiteral("first.txt"), first},
                                        std::pair{QStringLiteral("big.bin"), big}}) {
        QFile file(QDir(picked.path()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        paths.append(file.fileName());
    }

    HostProcess receiver(receivingHost, QStringLiteral("cut-r"), QStringLiteral("Receiver"));
    receiver.startCli(
        {QStringLiteral("receive"), QStringLiteral("--json"), QStringLiteral("--once")});
    // The sender starts once the receiver listens; otherwise its connection could be refused
    // before any transfer begins.
    QVERIFY2(receiver.waitForTcpListener(52526, 10000), qPrintable(receiver.transcript()));
    HostProcess sender(sendingHost, QStringLiteral("cut-s"), QStringLiteral("Sender"));
    // Slow enough that the cable goes down with most of the big file still to come.
    sender.startCli(QStringList{QStringLiteral("send"), QStringLiteral("--to"),
                                QStringLiteral("10.231.11.2"), QStringLiteral("--max-rate"),
                                QStringLiteral("1048576"), QStringLiteral("--json")} +
                    paths);

    QVERIFY2(receiver.waitForLine(
                 [&](const QByteArray &line) {
                     const QJsonObject event = QJsonDocument::fromJson(line).object();
                     // Indexes count from 0, so 1 is big.bin, and first.txt is already behind. The
                     // receiver's progress is watched, not the sender's, because it counts data
                     // that crossed the cable. At just over 1 MiB of 16, nearly 15 MiB are still
                     // to come. Missing numbers read as 0 and do not match.
                     return event.value(QStringLiteral("event")) == QLatin1String("progress") &&
                            event.value(QStringLiteral("fileIndex")).toInt() == 1 &&
                            event.value(QStringLiteral("fileBytesDone")).toInteger() > 1024 * 1024;
                 },
                 30000),
             qPrintable(sender.transcript() + receiver.transcript()));
    // Taken before the command, so an error printed while it runs still gets a time of zero or
    // more. It is subtracted from the lines' atMs, so both must come from the same clock.
    const qint64 cutAtMs = msNow();
    QVERIFY2(lab.ip(sendingHost, {QStringLiteral("link"), QStringLiteral("set"),
                                  QStringLiteral("lan0"), QStringLiteral("down")}),
             qPrintable(lab.lastError()));

    // The extra 5 seconds let a slightly late report still arrive and be printed with its time.
    // The receiver is waited for second and so may get longer, which is why the limits below are
    // checked against the time of the printed line, not the length of these waits.
    QCOMPARE(sender.waitForExit(kReportWithinMs + 5000), 1);
    QCOMPARE(receiver.waitForExit(kReportWithinMs + 5000), 1);
    const QJsonObject sent = lastEvent(sender, QStringLiteral("complete"));
    const QJsonObject received = lastEvent(receiver, QStringLiteral("complete"));
    const qint64 senderMs = completedAtMs(sender) - cutAtMs;
    const qint64 receiverMs = completedAtMs(receiver) - cutAtMs;
    // Printed ahead of the checks, so the times and reasons are in the log even when a check
    // fails.
    qInfo("sender reported after %.1f s: %s", senderMs / 1000.0,
          qPrintable(sent.value(QStringLiteral("reason")).toString()));
    qInfo("receiver reported after %.1f s: %s", receiverMs / 1000.0,
          qPrintable(received.value(QStringLiteral("reason")).toString()));
    QCOMPARE(sent.value(QStringLiteral("result")).toString(), QStringLiteral("error"));
    QCOMPARE(received.value(QStringLiteral("result")).toString(), QStringLiteral("error"));
    // The lower bound also catches a missing event: completedAtMs then gives -1, and subtracting
    // the cut time leaves a negative number.
    QVERIFY(senderMs >= 0 && senderMs <= kReportWithinMs);
    QVERIFY(receiverMs >= 0 && receiverMs <= kReportWithinMs);

    const QDir arrived(QDir(receiver.home()).filePath(QStringLiteral("Downloads/Kestrova")));
    // Compares the whole list with hidden files included, so a partial big.bin or a hidden
    // temporary file left in this folder fails the test.
    QCOMPARE(arrived.entryList(QDir::Files | QDir::Hidden), QStringList{"first.txt"});
    QFile file(arrived.filePath(QStringLiteral("first.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), first);
}

int main(int argc, char *argv[]) {
    g_privateNames = keepNamespacesPrivate();
    QCoreApplication app(argc, argv);
    TstTransferCutHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transfer_cut_hosts.moc"
