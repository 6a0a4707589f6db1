// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_receiver.h"
#include "interrupt.h"
#include "test_peer.h"

#include <QMap>
#include <QSet>
#include <QSettings>
#include <QTcpServer>
#include <algorithm>

using namespace kestrova;
using namespace kestrova::test;

// Runs the real kestrova-cli as a child process, plays the sending device against it on port
// 52526, and checks its events, terminal text, exit code, stored files and history. A typical test
// starts a CliReceiver, waits until it listens, lets a TestPeer send a handshake and read the
// answer, sends the files and waits for the exit. The wait for listening matters, since a peer
// that connects earlier finds no open port. The port is fixed, so these tests cannot run side by
// side or next to a running receiver. With --once the program ends after one request, and its exit
// code tells how that went.
class CliReceiveTest : public QObject {
    Q_OBJECT

private slots:
    void eventsOfATransfer();
    void askOnTheTerminal_data();
    void askOnTheTerminal();
    void theDeviceListAnswersWithoutAQuestion_data();
    void theDeviceListAnswersWithoutAQuestion();
    void laterRequestsAreAskedInTurn();
    void failedSessionExitsWithOne();
    void concurrentReceivesAreToldApartById();
    void refusedRequestIsTold();
    void busyPortIsReported();
    void theFolderItStoresIn_data();
    void theFolderItStoresIn();
    void unusableDownloadFolderFallsBack();
    void peerTextCannotSteerTheTerminal();
    void unknownCommandIsAUsageError();
    void historyListsWhatWasReceived();
    void interruptedReceiveIsInTheHistory();
};

namespace {

// Several expected values rest on these sizes: 5 + 300000 = 300005 bytes, which is 293.0 KB when
// divided by 1024. Change a file and those numbers and texts change with it.
const QList<OfferedFile> kFiles{{QStringLiteral("a.txt"), "alpha"},
                                {QStringLiteral("b.bin"), QByteArray(300000, 'b')}};

} // namespace

// Follows one accepted transfer from start to exit and pins the fields of its events, which
// scripts read.
void CliReceiveTest::eventsOfATransfer() {
    CliReceiver receiver;
    receiver.start({"--accept", "--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    const Json listening = receiver.lastEvent("listening");
    QCOMPARE(listening["port"].get<int>(), 52526);
    QCOMPARE(QString::fromStdString(listening["downloadFolder"]), receiver.folder());
    QCOMPARE(listening["deviceId"].get<std::string>().size(), 8u);

    TestPeer peer(52526);
    peer.sendFrame(handshakeFor(kFiles));
    // The answer is compared as raw bytes, so the order of the fields and the explicit null count
    // too.
    QCOMPARE(peer.readFramePayload(), QByteArray(R"({"accepted":true,"reason":null})"));
    QVERIFY(peer.sendAllFiles(kFiles));
    QCOMPARE(receiver.waitForExit(), 0);

    QStringList kinds;
    // How many progress events come depends on timing, so repeats in a row are folded into one
    // before the order is compared.
    for (const Json &event : receiver.events())
        if (kinds.isEmpty() || kinds.last() != QString::fromStdString(event["event"]))
            kinds.append(QString::fromStdString(event["event"]));
    QCOMPARE(kinds, (QStringList{"listening", "request", "answer", "progress", "complete"}));
    const Json request = receiver.lastEvent("request");
    QCOMPARE(QString::fromStdString(request["sender"]["name"]), "Test Peer");
    QCOMPARE(request["files"].size(), 2u);
    QCOMPARE(request["totalBytes"].get<qint64>(), 300005);
    const Json progress = receiver.lastEvent("progress");
    // The last progress event has to reach the full total, not just come close to it.
    QCOMPARE(progress["bytesDone"].get<qint64>(), 300005);
    QVERIFY(progress["transferId"].is_string());
    // Comparing the whole event as text also catches an extra, missing or moved field. The folder
    // goes through Json so that its backslashes on Windows are escaped as in the output, and the
    // id is the one the progress events gave.
    QCOMPARE(
        QString::fromStdString(protocol::encodeJson(receiver.lastEvent("complete")).toStdString()),
        QStringLiteral(
            R"({"event":"complete","result":"success","reason":null,"savedPath":%1,"transferId":%2})")
            .arg(QString::fromStdString(Json(receiver.folder().toStdString()).dump()),
                 QString::fromStdString(progress["transferId"].dump())));
    QFile stored(QDir(receiver.folder()).filePath(QStringLiteral("b.bin")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), kFiles[1].content);
}

void CliReceiveTest::askOnTheTerminal_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("closeInput");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("by");

    QTest::newRow("yes") << QByteArray("y\n") << false << true << "by you";
    QTest::newRow("YES in capitals") << QByteArray("YES\n") << false << true << "by you";
    QTest::newRow("no") << QByteArray("n\n") << false << false << "by you";
    // The capital N in the question marks no as the default, so an empty line declines.
    QTest::newRow("just Enter") << QByteArray("\n") << false << false << "by you";
    // With the input closed nobody can answer. The request is declined instead of waiting for
    // ever, and "by" tells this apart from a typed no.
    QTest::newRow("input closed") << QByteArray() << true << false << "no terminal input";
}

// Lets a request come in, answers the question as the row says, and compares what the peer is told
// with what the events and the exit code say.
void CliReceiveTest::askOnTheTerminal() {
    QFETCH(QByteArray, typed);
    QFETCH(bool, closeInput);
    QFETCH(bool, accepted);
    QFETCH(QString, by);

    CliReceiver receiver;
    receiver.start({"--ask", "--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    TestPeer peer(52526);
    peer.sendFrame(handshakeFor(kFiles));
    QVERIFY(receiver.waitForEvent("request"));
    // The question goes to standard error, which leaves standard output to the JSON lines. It may
    // arrive a little after the request event, so the check is repeated until it is there.
    QTRY_VERIFY(
        receiver.standardError().contains("Accept 2 files (293.0 KB) from Test Peer? [y/N] "));
    receiver.process().write(typed);
    if (closeInput)
        receiver.process().closeWriteChannel();

    const std::optional<QByteArray> answer = peer.readFramePayload();
    QCOMPARE(answer, accepted ? QByteArray(R"({"accepted":true,"reason":null})")
                              : QByteArray(R"({"accepted":false,"reason":"Declined"})"));
    // A declined peer sends no files; the receiver then ends by itself with exit code 1.
    if (accepted)
        QVERIFY(peer.sendAllFiles(kFiles));
    QCOMPARE(receiver.waitForExit(), accepted ? 0 : 1);
    QCOMPARE(receiver.lastEvent("answer")["accepted"].get<bool>(), accepted);
    QCOMPARE(QString::fromStdString(receiver.lastEvent("answer")["by"]), by);
    QCOMPARE(QString::fromStdString(receiver.lastEvent("complete")["result"]),
             accepted ? "success" : "declined");
}

void CliReceiveTest::theDeviceListAnswersWithoutAQuestion_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("by");
    // Each entry is one device as JSON text, in the form the settings keep in their list.
    QTest::newRow("trusted") << R"({"trust":"trusted","id":"peer-1","name":"Test Peer","since":1})"
                             << true << "trusted device";
    QTest::newRow("blocked") << R"({"trust":"blocked","id":"peer-1","name":"Test Peer","since":1})"
                             << false << "blocked device";
}

// With "ask before receiving" on as stored, the list the window keeps answers for itself.
void CliReceiveTest::theDeviceListAnswersWithoutAQuestion() {
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    QFETCH(QString, by);

    CliReceiver receiver;
    // The settings object is a temporary, so it writes its file at the end of this statement,
    // before the program starts and reads it.
    QSettings(settingsFileIn(receiver.home()), QSettings::IniFormat)
        .setValue(QStringLiteral("devices"), QStringList{entry});
    // Neither --accept nor --ask is given, so the stored setting decides; either option could hide
    // what the list does.
    receiver.start({"--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    // Makes sure that asking is switched on. Otherwise an accepted request would prove nothing
    // about the device list.
    QVERIFY(receiver.lastEvent("listening")["askBeforeReceiving"].get<bool>());
    TestPeer peer(52526);
    peer.sendFrame(handshakeFor(kFiles));
    QCOMPARE(peer.readFramePayload(), accepted ? kAccepted : kDeclined);
    if (accepted)
        QVERIFY(peer.sendAllFiles(kFiles));
    QCOMPARE(receiver.waitForExit(), accepted ? 0 : 1);
    QVERIFY(!receiver.standardError().contains("[y/N]"));
    QCOMPARE(receiver.lastEvent("answer")["accepted"].get<bool>(), accepted);
    QCOMPARE(QString::fromStdString(receiver.lastEvent("answer")["by"]), by);
    QCOMPARE(QString::fromStdString(receiver.lastEvent("complete")["result"]),
             accepted ? "success" : "declined");
}

// Two requests are open at once but only one question may stand on the terminal, or a typed y
// could be taken for the wrong sender. There is no --once, as the program has to outlive the first
// result.
void CliReceiveTest::laterRequestsAreAskedInTurn() {
    CliReceiver receiver;
    receiver.start({"--ask", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));
    const QByteArray question = "? [y/N] ";
    TestPeer first(52526);
    first.sendFrame(handshakeFor({kFiles[0]}));
    // The second peer connects only once the first question is shown, which fixes the order of the
    // two.
    QTRY_COMPARE(receiver.standardError().count(question), 1);
    TestPeer second(52526);
    second.sendFrame(handshakeFor(kFiles));
    QTRY_COMPARE(receiver.events().size(), 3); // listening and two requests
    // The second request has been announced as an event by now, yet its question is held back.
    QCOMPARE(receiver.standardError().count(question), 1);

    receiver.process().write("y\n");
    QCOMPARE(first.readFramePayload(), QByteArray(R"({"accepted":true,"reason":null})"));
    // Answering the first question brings up the second. The file count and size show that it is
    // about the other request.
    QTRY_VERIFY(
        receiver.standardError().endsWith("Accept 2 files (293.0 KB) from Test Peer" + question));
    receiver.process().write("n\n");
    QCOMPARE(second.readFramePayload(), QByteArray(R"({"accepted":false,"reason":"Declined"})"));
    QVERIFY(first.sendAllFiles({kFiles[0]}));
    // The declined request ends with a complete event of its own, which may be the last one for a
    // while, so the check waits for the success of the first.
    QTRY_COMPARE(QString::fromStdString(receiver.lastEvent("complete")["result"]), "success");
}

// Sends a file of the right name and size with a wrong checksum, so that the integrity check is
// the only thing left to fail.
void CliReceiveTest::failedSessionExitsWithOne() {
    CliReceiver receiver;
    receiver.start({"--accept", "--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    TestPeer peer(52526);
    peer.sendFrame(handshakeFor(kFiles));
    // The answer has to be read first: files may only follow an accepted handshake.
    QVERIFY(peer.readFramePayload().has_value());
    peer.sendFrame(
        protocol::fileHeaderToJson(QStringLiteral("file-0"), QStringLiteral("a.txt"), 5));
    peer.sendRaw("alpha");
    // A SHA-256 checksum has 64 hex digits, so "00" cannot match any content.
    peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"), QStringLiteral("00")));
    QCOMPARE(receiver.waitForExit(), 1);
    const Json complete = receiver.lastEvent("complete");
    QCOMPARE(QString::fromStdString(complete["result"]), "error");
    QCOMPARE(QString::fromStdString(complete["reason"]),
             "State error: Integrity check failed for a.txt");
    // Nothing arrived whole, so the event names no folder.
    QVERIFY(complete["savedPath"].is_null());
}

// Two senders at once, one of whose files fails its check: each event names its transfer, so a
// reader tells which files arrived and which transfer failed.
void CliReceiveTest::concurrentReceivesAreToldApartById() {
    CliReceiver receiver;
    receiver.start({"--accept", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));
    const OfferedFile good{QStringLiteral("good.txt"), "kept"};
    const OfferedFile bad{QStringLiteral("bad.bin"), QByteArray(1000, 'x')};
    // Counts in the events received so far; the QTRY checks call it again and again until the
    // number fits.
    const auto eventsOfKind = [&receiver](const char *kind) {
        const QList<Json> &events = receiver.events();
        return std::count_if(events.cbegin(), events.cend(),
                             [kind](const Json &e) { return e["event"] == kind; });
    };
    TestPeer first(52526), second(52526);
    first.sendFrame(handshakeFor({good}));
    second.sendFrame(handshakeFor({bad}));
    QCOMPARE(first.readFramePayload(), kAccepted);
    QCOMPARE(second.readFramePayload(), kAccepted);
    first.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), good.name, 4));
    second.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), bad.name, 1000));
    // Both have begun their file before either ends.
    QTRY_COMPARE(eventsOfKind("progress"), 2);
    // The failing transfer is ended first, while the good one is still open, to show that its
    // error does not take the other down.
    second.sendRaw(bad.content);
    // This checksum has the proper length of 64 digits but is not that of the content, so the
    // comparison itself fails rather than the form.
    second.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"), QString(64, u'0')));
    first.sendRaw(good.content);
    first.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"),
                                             QString::fromLatin1(Sha256::hexOf(good.content))));
    QCOMPARE(first.readFramePayload(), QByteArray(R"({"matched":true,"reason":null})"));
    // The sender ends the session with this frame once its file is confirmed; the success is
    // counted after it.
    first.sendFrame(protocol::closingToJson(QStringLiteral("closing")));
    QTRY_COMPARE(eventsOfKind("complete"), 2);

    // Ids as JSON text, so a missing one reads "null".
    QMap<QString, QSet<QString>> idsByFile;
    // Results are kept as a list, not a single value, so that a transfer reported as complete
    // twice would show.
    QMap<QString, QStringList> resultsById;
    for (const Json &event : receiver.events()) {
        const QString id = QString::fromStdString(event.value("transferId", Json()).dump());
        if (event["event"] == "progress")
            idsByFile[QString::fromStdString(event["fileName"])].insert(id);
        else if (event["event"] == "complete")
            resultsById[id].append(QString::fromStdString(event["result"]));
    }
    // QMap gives its keys in sorted order, so the comparison does not depend on which sender was
    // faster.
    QCOMPARE(idsByFile.keys(), (QStringList{"bad.bin", "good.txt"}));
    // A set of size 1 means that the progress events of this file all carried the same id.
    QCOMPARE(idsByFile["good.txt"].size(), 1);
    QCOMPARE(idsByFile["bad.bin"].size(), 1);
    const QString goodId = *idsByFile["good.txt"].cbegin();
    const QString badId = *idsByFile["bad.bin"].cbegin();
    // A JSON string begins with a quote, which rules out the null of a missing id; two nulls would
    // also be caught by the next check.
    QVERIFY(goodId.startsWith(u'"') && badId.startsWith(u'"'));
    QVERIFY(goodId != badId);
    QCOMPARE(resultsById.value(goodId), QStringList{"success"});
    QCOMPARE(resultsById.value(badId), QStringList{"error"});
}

// A request refused before anyone is asked never becomes a transfer; the terminal still says why.
void CliReceiveTest::refusedRequestIsTold() {
    CliReceiver receiver;
    receiver.start({"--accept", "--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    TestPeer peer(52526);
    // ".." names the parent folder, so a file of that name cannot be stored.
    peer.sendFrame(handshakeFor({{QStringLiteral(".."), "x"}}));
    QCOMPARE(receiver.waitForExit(), 1);
    const Json complete = receiver.lastEvent("complete");
    // Has to come before the value() calls below, which throw when the event is not an object. The
    // output is printed to show what came instead.
    QVERIFY2(complete.is_object(), receiver.standardOutput().constData());
    QCOMPARE(QString::fromStdString(complete.value("result", "")), "error");
    QVERIFY2(QString::fromStdString(complete.value("reason", ""))
                 .contains(QLatin1String(R"(Cannot store a file named "..")")),
             complete.dump().c_str());
    QVERIFY(complete["transferId"].is_null());
}

// The port is taken before the program starts and stays taken until the test ends. The program has
// to give up with one plain line instead of waiting.
void CliReceiveTest::busyPortIsReported() {
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4, 52526));
    CliReceiver receiver;
    receiver.start({"--accept"});
    QCOMPARE(receiver.waitForExit(), 1);
    QCOMPARE(receiver.standardError(), QByteArray("kestrova-cli: port 52526 is already in use\n"));
}

// The folder chosen in the settings, unless --folder names another one for this run.
void CliReceiveTest::theFolderItStoresIn_data() {
    // All three paths are relative to the receiver's home folder. An empty stored or option means
    // that it is not set at all.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the default") << QString() << QString() << QStringLiteral("Downloads/Kestrova");
    QTest::newRow("the stored one")
        << QStringLiteral("Inbox") << QString() << QStringLiteral("Inbox");
    QTest::newRow("--folder") << QString() << QStringLiteral("For now")
                              << QStringLiteral("For now");
    QTest::newRow("--folder over the stored one")
        << QStringLiteral("Inbox") << QStringLiteral("For now") << QStringLiteral("For now");
}

void CliReceiveTest::theFolderItStoresIn() {
    QFETCH(QString, stored);
    QFETCH(QString, option);
    QFETCH(QString, expected);
    CliReceiver receiver;
    const QDir home(receiver.home());
    // Rows without a stored folder write no settings file, so they also cover a first start. The
    // folder for the file does not exist yet and has to be made.
    if (!stored.isEmpty()) {
        QVERIFY(QDir().mkpath(receiver.kestrovaFolder()));
        // The file object lives only in this block, so its text is on disk before the program
        // starts.
        QFile store(receiver.settingsFile());
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write("[General]\ndownload_folder=" + home.filePath(stored).toUtf8() + "\n");
    }
    QStringList options{"--accept", "--json", "--once"};
    if (!option.isEmpty())
        options << QStringLiteral("--folder") << home.filePath(option);
    receiver.start(options);
    QVERIFY(receiver.waitForEvent("listening"));
    // The program reports paths with the separators of the platform, while QDir joins them with
    // '/'.
    QCOMPARE(QString::fromStdString(receiver.lastEvent("listening")["downloadFolder"]),
             QDir::toNativeSeparators(home.filePath(expected)));

    TestPeer peer(52526);
    QVERIFY(peer.deliver({{QStringLiteral("a.txt"), "here"}}));
    QCOMPARE(receiver.waitForExit(), 0);
    QFile arrived(QDir(home.filePath(expected)).filePath(QStringLiteral("a.txt")));
    QVERIFY(arrived.open(QIODevice::ReadOnly));
    QCOMPARE(arrived.readAll(), QByteArray("here"));
}

void CliReceiveTest::unusableDownloadFolderFallsBack() {
    CliReceiver receiver;
    // A plain file takes the place of the Downloads folder, so the default Downloads/Kestrova
    // inside it cannot be created.
    QFile blocker(QDir(receiver.home()).filePath(QStringLiteral("Downloads")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    receiver.start({"--accept", "--json", "--once"});
    QVERIFY(receiver.waitForEvent("listening"));
    const QString fallback = QDir::toNativeSeparators(
        QDir(receiver.kestrovaFolder()).filePath(QStringLiteral("Received")));
    QCOMPARE(QString::fromStdString(receiver.lastEvent("listening")["downloadFolder"]), fallback);
    // The warning names both the folder used and the obstacle. It must be all there is on standard
    // error.
    QCOMPARE(receiver.standardError(),
             QStringLiteral("kestrova-cli: received files go to %1: %2 is not a folder\n")
                 .arg(fallback, QDir::toNativeSeparators(blocker.fileName()))
                 .toUtf8());

    TestPeer peer(52526);
    // The process id makes the name differ between runs, so a file left by an earlier run cannot
    // be taken for this one.
    const QString name = QStringLiteral("fallback-%1.txt").arg(QCoreApplication::applicationPid());
    QVERIFY(peer.deliver({{name, "kept"}}));
    QCOMPARE(receiver.waitForExit(), 0);
    QFile stored(QDir(fallback).filePath(name));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("kept"));
#ifndef Q_OS_WIN
    // Windows has no such bits; there the fallback is the user's by where it lies, in
    // Kestrova's own folder, which the listening event names.
    QCOMPARE(QFileInfo(fallback).permissions() & (QFileDevice::ReadOther | QFileDevice::ExeOther |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup),
             0);
#endif
}

// Runs without --json, since the sentences for people are what is checked here. Without events to
// wait for, the hint about Ctrl-C shows that the receiver is ready.
void CliReceiveTest::peerTextCannotSteerTheTerminal() {
    CliReceiver receiver;
    receiver.start({"--accept", "--once"});
    QTRY_VERIFY(receiver.standardOutput().contains("Press Ctrl-C"));
    TestPeer peer(52526);
    Json handshake = handshakeFor({{QStringLiteral("x.txt"), "x"}});
    // The first sequence would set the terminal's title and the second clear its screen. \x1b
    // begins both, and \x07 ends the title.
    handshake["senderDevice"]["name"] = "Evil\x1b]0;pwned\x07\x1b[2J";
    peer.sendFrame(handshake);
    QVERIFY(peer.readFramePayload().has_value());
    // A header naming another file than the one offered fails the session, and names it.
    peer.sendFrame(
        protocol::fileHeaderToJson(QStringLiteral("file-0"), QStringLiteral("x\x1b[2J.txt"), 1));
    QCOMPARE(receiver.waitForExit(), 1);
    // Both streams can end up on the same terminal, so they are searched together.
    const QByteArray output = receiver.standardOutput() + receiver.standardError();
    QVERIFY2(output.contains("Request from Evil"), output.constData());
    // The match stops after the x, because how the escape character is shown instead is left open.
    QVERIFY(output.contains("Transfer failed: Format error: File header names \"x"));
    QVERIFY2(!output.contains('\x1b') && !output.contains('\x07'), output.constData());
}

// Starts the program directly, since the command word itself is what is wrong here.
void CliReceiveTest::unknownCommandIsAUsageError() {
    CliReceiver receiver;
    receiver.process().start(QStringLiteral(KESTROVA_CLI_PATH), {"fly"});
    QCOMPARE(receiver.waitForExit(), 64);
    QVERIFY(receiver.standardError().startsWith("kestrova-cli: unknown command: fly"));
}

// What the receiver recorded, newest first, as JSON lines and as sentences.
void CliReceiveTest::historyListsWhatWasReceived() {
    CliReceiver receiver;
    receiver.start({"--accept", "--once"});
    QTRY_VERIFY(receiver.standardOutput().contains("Press Ctrl-C"));
    TestPeer peer(52526);
    QVERIFY(peer.deliver(kFiles));
    // The history is read only after the receiver has ended, when its record is written.
    QCOMPARE(receiver.waitForExit(), 0);

    QProcess history;
    // The second program gets the same environment, so it looks for the history in the receiver's
    // home and not in the user's.
    history.setProcessEnvironment(receiver.process().processEnvironment());
    history.start(QStringLiteral(KESTROVA_CLI_PATH), {"history", "--json"});
    QVERIFY(history.waitForFinished());
    QCOMPARE(history.exitCode(), 0);
    // The line end is trimmed first, or split would add an empty last element and the count would
    // be 2.
    const QList<QByteArray> lines = history.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    const Json record = Json::parse(lines.first().toStdString());
    QCOMPARE(QString::fromStdString(record["direction"]), "incoming");
    QCOMPARE(QString::fromStdString(record["peerName"]), "Test Peer");
    QCOMPARE(QString::fromStdString(record["result"]), "success");
    // Files are listed in the order they were offered, so index 1 is b.bin.
    QCOMPARE(QString::fromStdString(record["files"][1]["storedPath"]),
             QDir::toNativeSeparators(QDir(receiver.folder()).filePath(QStringLiteral("b.bin"))));

    // A QProcess can be started again once it has finished, and it keeps its environment.
    history.start(QStringLiteral(KESTROVA_CLI_PATH), {"history"});
    QVERIFY(history.waitForFinished());
    const QString sentence = QString::fromUtf8(history.readAllStandardOutput());
    QVERIFY2(sentence.contains(QStringLiteral("2 files (293.0 KB) from Test Peer (127.0.0.1): "
                                              "received, in ") +
                               receiver.folder()),
             qPrintable(sentence));
}

// Ctrl-C in the middle of the second file: the transfer is recorded as cancelled, with the
// file it had stored.
void CliReceiveTest::interruptedReceiveIsInTheHistory() {
    CliReceiver receiver;
    receiver.start({"--accept", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));
    TestPeer peer(52526);
    peer.sendFrame(handshakeFor(kFiles));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, kFiles[0]);
    // The first file's verdict comes once it is verified, and its name once it is durable.
    QVERIFY(peer.readFramePayload().has_value());
    QTRY_VERIFY(QDir(receiver.folder()).exists(kFiles[0].name));
    // The header promises 300000 bytes and only 1000 follow, so the receiver is still waiting for
    // the rest when it is interrupted.
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-1"), kFiles[1].name,
                                              kFiles[1].content.size()));
    peer.sendRaw(kFiles[1].content.left(1000));

    QVERIFY(interrupt(receiver.process()));
    // 130 is the shell's convention for a program ended by Ctrl-C: 128 plus 2, the number of
    // SIGINT.
    QCOMPARE(receiver.waitForExit(), 130);
    QProcess history;
    history.setProcessEnvironment(receiver.process().processEnvironment());
    history.start(QStringLiteral(KESTROVA_CLI_PATH), {"history", "--json"});
    QVERIFY(history.waitForFinished());
    const QByteArray output = history.readAllStandardOutput().trimmed();
    // Splitting empty output still gives one element, so the count below would pass and the parser
    // would fail on an empty text.
    QVERIFY2(!output.isEmpty(), "no history");
    const QList<QByteArray> lines = output.split('\n');
    QCOMPARE(lines.size(), 1);
    const Json record = Json::parse(lines.first().toStdString());
    QCOMPARE(QString::fromStdString(record["result"]), "cancelled");
    // The count covers both offered files, although only the first was stored.
    QCOMPARE(record["fileCount"].get<int>(), 2);
    QCOMPARE(QString::fromStdString(record["files"][0]["storedPath"]),
             QDir::toNativeSeparators(QDir(receiver.folder()).filePath(QStringLiteral("a.txt"))));
}

QTEST_GUILESS_MAIN(CliReceiveTest)
#include "tst_cli_receive.moc"
