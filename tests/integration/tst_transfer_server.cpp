// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_naming.h"
#include "receive_session.h"
#include "server_fixture.h"
#include "test_peer.h"
#include "transfer_error.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>

using namespace kestrova;
using namespace kestrova::test;

// Runs a real transfer server on the loopback address and plays the sender against it, checking
// what the peer hears, what the server reports and what lies in the download folder. A fixture
// holds the server and gathers its signals in lists, while a test peer writes frames and raw file
// bytes in protocol order: handshake, answer, then header, content and checksum per file, and a
// closing frame. Because reports arrive asynchronously, tests wait for a list to reach its
// expected size before they read its entries. Later tests hook into the server's disk steps,
// slowing, holding or failing them to prove the order of storing and reporting.
Q_DECLARE_METATYPE(QList<kestrova::test::OfferedFile>)
Q_DECLARE_METATYPE(QList<kestrova::DiskStep>)

namespace {

// Compared byte for byte with the payload the peer receives, so a change in key order or spacing
// of the server's reply fails the tests as surely as a change in meaning.
const QByteArray kMatched = R"({"matched":true,"reason":null})";

// Each content is exactly 4 bytes long. Tests that build a header by hand pass 4 as the size, so a
// change of these contents must be followed there too.
QList<OfferedFile> threeFiles() {
    return {{QStringLiteral("one.txt"), "1111"},
            {QStringLiteral("two.txt"), "2222"},
            {QStringLiteral("three.txt"), "3333"}};
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once per row. A new test has to be declared here to
// run at all. Tests share no state: each builds its own fixture, so rows and tests can be run
// alone.
class TransferServerTest : public QObject {
    Q_OBJECT

private slots:
    void receivesFilesByteIdentical();
    void declinesWithoutReport_data();
    void declinesWithoutReport();
    void failuresAreReported_data();
    void failuresAreReported();
    void silentPeerTimesOutAndLeavesNoFile();
    void probeConnectionChangesNothing_data();
    void probeConnectionChangesNothing();
    void namesNeverOverwrite_data();
    void namesNeverOverwrite();
    void aFileIsHiddenUntilStored();
    void headerNameAndOffset();
    void mismatchOnSecondOfThree();
    void concurrentSessionsGetDistinctNames();
    void startAndStop();
    void largeRequestsWaitForRoom();
    void theDiskSettlesBeforeTheOutcome_data();
    void theDiskSettlesBeforeTheOutcome();
    void namesAreDurableBeforeTheOutcome_data();
    void namesAreDurableBeforeTheOutcome();
    void confirmedFilesTakeTheirNamesOnceDurable_data();
    void confirmedFilesTakeTheirNamesOnceDurable();
};

void TransferServerTest::receivesFilesByteIdentical() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    // The sizes cover three cases: 3145735 bytes, which is no round multiple of a power-of-two
    // buffer, no bytes at all, and 5 bytes under a name with non-ASCII letters. Together they make
    // the 3145740 bytes expected as the total in each progress report.
    const QList<OfferedFile> files{{QStringLiteral("photo.jpg"), pattern(3 * 1024 * 1024 + 7, 1)},
                                   {QStringLiteral("empty.txt"), QByteArray()},
                                   {QStringLiteral("notes \u00e9\u6f22.txt"), "hello"}};
    TestPeer peer(fixture.port());
    QVERIFY(peer.deliver(files));
    QVERIFY(peer.waitForClose());

    // The peer seeing its connection close doesn't mean the report has reached the fixture yet, so
    // the list is polled while events are processed.
    QTRY_COMPARE(fixture.completes.size(), 1);
    const TransferComplete &complete = fixture.completes.first();
    QCOMPARE(complete.result, TransferResult::Success);
    QCOMPARE(complete.reason, std::nullopt);
    // Comparing QDir objects instead of strings lets two spellings of the same folder count as
    // equal. The path can be dereferenced here because the result was checked to be a success
    // first.
    QCOMPARE(QDir(*complete.savedPath), QDir(fixture.folder()));
    for (const OfferedFile &file : files)
        QCOMPARE(fixture.fileContent(file.name), file.content);
    // Equal counts show that no temporary file was left beside the three stored ones.
    QCOMPARE(fixture.folderEntries().size(), files.size());

    QCOMPARE(fixture.peers.size(), 1);
    QCOMPARE(fixture.peers.first().id, QStringLiteral("peer-1"));
    QCOMPARE(fixture.peers.first().ip, QStringLiteral("127.0.0.1"));
    // Whoever decides sees where the request really came from.
    QCOMPARE(fixture.requests.first().senderDevice.ip, QStringLiteral("127.0.0.1"));
    QVERIFY(fixture.peers.first().lastSeenTimestamp > 1);

    // Each file opens with a report at 0 and a non-empty one ends at its full size; the empty
    // file has only its opening report.
    QList<TransferProgress> opening, closing;
    // A report with 0 bytes done goes to the opening list and the rest go to the closing list,
    // reports from the middle of a file included. That is why the closing list is judged by its
    // last entry and not by its size. The empty file can add to the opening list alone, which
    // makes three openings for three files.
    for (const TransferProgress &p : fixture.progress) {
        QCOMPARE(p.fileCount, 3);
        QCOMPARE(p.totalBytes, 3 * 1024 * 1024 + 7 + 5);
        QVERIFY(p.fileBytesDone <= p.fileSize);
        (p.fileBytesDone == 0 ? opening : closing).append(p);
    }
    QCOMPARE(opening.size(), 3);
    // The last report must reach the total of the whole request, so bytesDone counts across files,
    // while fileBytesDone starts again with each one.
    QCOMPARE(closing.last().bytesDone, closing.last().totalBytes);
    QCOMPARE(closing.last().fileName, files[2].name);
    QVERIFY(closing.last().bytesPerSecond > 0);
}

void TransferServerTest::declinesWithoutReport_data() {
    QTest::addColumn<bool>("withHandler");
    QTest::newRow("owner declines") << true;
    QTest::newRow("no one to ask") << false;
}

// Both rows must look the same to the sender: the declining answer and a closed connection. With
// no handler listening the server can't wait for a decision, so it has to decline by itself.
void TransferServerTest::declinesWithoutReport() {
    QFETCH(bool, withHandler);
    ServerFixture fixture;
    fixture.answer = false;
    if (!withHandler)
        fixture.hearsRequests = false;
    QVERIFY(fixture.start());
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.txt"), "abc"}}));
    QCOMPARE(peer.readFramePayload(), kDeclined);
    QVERIFY(peer.waitForClose());
    // Proving that nothing is reported needs some time in the event loop, otherwise a late report
    // would go unnoticed and the checks below would pass too early.
    QTest::qWait(50);
    QVERIFY(fixture.completes.isEmpty());
    QVERIFY(fixture.progress.isEmpty());
    QVERIFY(fixture.folderEntries().isEmpty());
}

// Each row is a script for one broken transfer. The opening bytes go out at once; the second part
// goes out after the server has accepted, and is empty where the failure must come before anyone
// answers. With closeAfter false the peer keeps its side open, so the server itself must end the
// connection. The last column lists the files that must survive the failure.
void TransferServerTest::failuresAreReported_data() {
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<QByteArray>("afterAnswer");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QStringList>("filesLeft");

    const QList<OfferedFile> two{{QStringLiteral("a.txt"), "first"},
                                 {QStringLiteral("b.txt"), "second"}};
    const QByteArray handshake = protocol::encodeFrame(handshakeFor(two));
    const auto frame = [](const char *json) {
        return protocol::encodeFrame(Json::parse(json));
    };
    // One whole, valid file as it appears on the wire: a framed header, the 5 content bytes
    // without a frame, and a framed checksum. A row that starts with it can show that a later
    // failure leaves the finished file in place.
    const QByteArray firstFile =
        frame(R"({"fileId":"file-0","name":"a.txt","size":5,"offset":0})") + "first" +
        protocol::encodeFrame(
            protocol::checksumToJson("file-0", QString::fromLatin1(Sha256::hexOf("first"))));
    const QString lengthError = QStringLiteral("Format error: Invalid frame length");

    QTest::newRow("handshake lacks sessionId")
        << frame(R"({"senderDevice":{"id":"x","name":"y"},"files":[],"totalBytes":0})")
        << QByteArray() << false << QStringLiteral("Format error: Bad handshake") << QStringList();
    QTest::newRow("length 0") << QByteArray::fromHex("00000000") << QByteArray() << false
                              << lengthError << QStringList();
    // The prefix is a big-endian 32-bit number: 0x00a00001 is 10485761, one more than 10 MiB
    // (10485760). Since no payload follows, the error can come from the length alone, before the
    // server waits for or stores such a frame.
    QTest::newRow("length over 10 MiB, no payload sent")
        << QByteArray::fromHex("00a00001") << QByteArray() << false << lengthError << QStringList();
    // With the top bit set this reads as -2147483647 in a signed 32-bit integer, so a check for
    // "too large" alone would let it through if the length were signed.
    QTest::newRow("negative length")
        << QByteArray::fromHex("80000001") << QByteArray() << false << lengthError << QStringList();
    QTest::newRow("payload not JSON")
        << QByteArray::fromHex("00000003") + "{x}" << QByteArray() << false
        << QStringLiteral("Format error: Frame is not valid UTF-8 JSON") << QStringList();
    QTest::newRow("payload invalid UTF-8")
        << QByteArray::fromHex("00000008") + QByteArray("{\"a\":\"\xff\"}", 8) << QByteArray()
        << false << QStringLiteral("Format error: Frame is not valid UTF-8 JSON") << QStringList();
    QTest::newRow("payload an array")
        << frame("[1,2]") << QByteArray() << false
        << QStringLiteral("Format error: Frame does not hold a JSON object") << QStringList();
    // The 20 bytes are the 4-byte length and the first 16 bytes of the payload. Without a complete
    // handshake the reason is a plain connection error; in the rows below, where the handshake is
    // in, it names the peer.
    QTest::newRow("handshake cut short")
        << handshake.left(20) << QByteArray() << true
        << QStringLiteral("Connection error: Connection closed") << QStringList();
    // The second header announces 6 bytes and 3 arrive. The unfinished b.txt has to vanish, while
    // a.txt, verified earlier, stays.
    QTest::newRow("closed mid-file")
        << handshake << firstFile + frame(R"({"fileId":"file-1","name":"b.txt","size":6})") + "sec"
        << true << QStringLiteral("The transfer stopped: Test Peer closed the connection")
        << QStringList{"a.txt"};
    // All 5 bytes are there, but without a checksum they were never verified, so the file may not
    // be kept.
    QTest::newRow("closed before checksum")
        << handshake << frame(R"({"name":"a.txt","size":5})") + "first" << true
        << QStringLiteral("The transfer stopped: Test Peer closed the connection") << QStringList();
    QTest::newRow("header without size")
        << handshake << frame(R"({"name":"a.txt"})") << false
        << QStringLiteral("Format error: File header has no numeric \"size\"") << QStringList();
    QTest::newRow("header size as text")
        << handshake << frame(R"({"name":"a.txt","size":"5"})") << false
        << QStringLiteral("Format error: File header has no numeric \"size\"") << QStringList();
    QTest::newRow("header name a number")
        << handshake << frame(R"({"name":7,"size":5})") << false
        << QStringLiteral("Format error: \"name\" must be text") << QStringList();
    QTest::newRow("checksum of wrong type")
        << handshake << frame(R"({"name":"a.txt","size":5})") + "first" + frame(R"({"sha256":5})")
        << false << QStringLiteral("Format error: \"sha256\" must be text") << QStringList();
    // A digest that is text but too short is judged as a failed integrity check, not as a format
    // error. The row above shows the other side: a digest that isn't text fails while the frame is
    // read.
    QTest::newRow("checksum of wrong length")
        << handshake
        << frame(R"({"name":"a.txt","size":5})") + "first" + frame(R"({"sha256":"abc"})") << false
        << QStringLiteral("State error: Integrity check failed for a.txt") << QStringList();
    // A checksum frame without a digest must not count as "nothing to check": the file is refused
    // as if the digest were wrong.
    QTest::newRow("checksum missing")
        << handshake << frame(R"({"name":"a.txt","size":5})") + "first" + frame(R"({"fileId":"x"})")
        << false << QStringLiteral("State error: Integrity check failed for a.txt")
        << QStringList();
    // A handshake with no files makes the closing frame the next thing the server expects after
    // its answer, so the row reaches that frame without sending a file.
    QTest::newRow("closing success of wrong type")
        << protocol::encodeFrame(handshakeFor({})) << frame(R"({"success":"yes"})") << false
        << QStringLiteral("Format error: \"success\" must be a truth value") << QStringList();
    // A name that can't be stored fails the request before anyone is asked about it.
    const auto offering = [](const QString &name) {
        return protocol::encodeFrame(handshakeFor({{name, "first"}}));
    };
    // The argument is the name as the message shows it, which can differ from the name offered:
    // the control character in the second row below appears as U+FFFD.
    const auto cannotStore = [](const QString &shown) {
        return QStringLiteral("Format error: Cannot store a file named \"%1\"").arg(shown);
    };
    QTest::newRow("name with only dots")
        << offering("..") << QByteArray() << false << cannotStore("..") << QStringList();
    QTest::newRow("name with a control character")
        << offering("a\u0007b.txt") << QByteArray() << false << cannotStore("a\uFFFDb.txt")
        << QStringList();
    // The folder part is dropped before the name is judged. Nothing is left of "dir/" after that,
    // yet the message still shows the name as it was offered.
    QTest::newRow("name empty after its folder")
        << offering("dir/") << QByteArray() << false << cannotStore("dir/") << QStringList();
    QTest::newRow("name of 300 bytes") << offering(QString(300, u'n')) << QByteArray() << false
                                       << cannotStore(QString(300, u'n')) << QStringList();
#ifdef Q_OS_WIN
    // Windows can't hold these, or would open a stream of another file.
    QTest::newRow("name with markup") << offering("<img src=x>.txt") << QByteArray() << false
                                      << cannotStore("<img src=x>.txt") << QStringList();
    QTest::newRow("name with a leading colon") << offering(":notes.txt") << QByteArray() << false
                                               << cannotStore(":notes.txt") << QStringList();
#endif
}

// The outcome must be an error with the exact reason and no saved path, even in the row where one
// file was kept. A second, ordinary transfer then shows that the failed session did not take the
// server down with it.
void TransferServerTest::failuresAreReported() {
    QFETCH(QByteArray, opening);
    QFETCH(QByteArray, afterAnswer);
    QFETCH(bool, closeAfter);
    QFETCH(QString, reason);
    QFETCH(QStringList, filesLeft);

    ServerFixture fixture;
    QVERIFY(fixture.start());
    {
        TestPeer peer(fixture.port());
        QVERIFY(peer.isConnected());
        peer.sendRaw(opening);
        // Waiting for the acceptance first proves that the opening was good and that the failure
        // comes from what is sent next.
        if (!afterAnswer.isEmpty()) {
            QCOMPARE(peer.readFramePayload(), kAccepted);
            peer.sendRaw(afterAnswer);
        }
        if (closeAfter)
            peer.close();
        QTRY_COMPARE(fixture.completes.size(), 1);
        QVERIFY(peer.waitForClose());
    }
    const TransferComplete &complete = fixture.completes.first();
    QCOMPARE(complete.result, TransferResult::Error);
    QCOMPARE(complete.reason.value_or(QString()), reason);
    QCOMPARE(complete.savedPath, std::nullopt);
    QCOMPARE(fixture.folderEntries(), filesLeft);

    // The server goes on serving.
    TestPeer next(fixture.port());
    QVERIFY(next.deliver({{QStringLiteral("after.txt"), "still serving"}}));
    QTRY_COMPARE(fixture.completes.size(), 2);
    QCOMPARE(fixture.completes.last().result, TransferResult::Success);
}

// 40000 of the 100000 announced bytes arrive, then the peer falls silent with its connection open.
// The test waits out the real time limit, so it takes at least 30 seconds; the 40 seconds allowed
// leave a margin above that limit.
void TransferServerTest::silentPeerTimesOutAndLeavesNoFile() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    const QList<OfferedFile> files{{QStringLiteral("big.bin"), pattern(100000, 3)}};
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), files[0].name, 100000));
    peer.sendRaw(files[0].content.left(40000));
    QTRY_VERIFY_WITH_TIMEOUT(!fixture.completes.isEmpty(), 40000);
    QCOMPARE(fixture.completes.first().reason,
             QStringLiteral("Time-out: No data arrived within 30 seconds"));
    QVERIFY(fixture.folderEntries().isEmpty());
    QVERIFY(peer.waitForClose());
}

void TransferServerTest::probeConnectionChangesNothing_data() {
    QTest::addColumn<bool>("reset");
    QTest::newRow("closed") << false;
    QTest::newRow("reset") << true;
}

// A connection that ends before sending a byte is treated as no transfer at all: no outcome, no
// known peer, no request. The handshake cut short after 20 bytes in the failure table is
// different, since it does get reported.
void TransferServerTest::probeConnectionChangesNothing() {
    QFETCH(bool, reset);
    ServerFixture fixture;
    QVERIFY(fixture.start());
    {
        TestPeer peer(fixture.port());
        QVERIFY(peer.isConnected());
        reset ? peer.reset() : peer.close();
    }
    QTest::qWait(200);
    QVERIFY(fixture.completes.isEmpty());
    QVERIFY(fixture.peers.isEmpty());
    QVERIFY(fixture.requests.isEmpty());
    // The folder need not exist at this point, as nothing was received, so either its absence or
    // an empty folder is accepted.
    QVERIFY(!QDir(fixture.folder()).exists() || fixture.folderEntries().isEmpty());
}

// Files in the first column are there before the server starts. The names in the second are sent
// one after another, and the third holds, at the same index, the name each must end up with.
void TransferServerTest::namesNeverOverwrite_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QStringList>("stored");

    QTest::newRow("numbered after an existing file")
        << QStringList{"report.pdf"} << QStringList{"report.pdf", "report.pdf"}
        << QStringList{"report (1).pdf", "report (2).pdf"};
    // The number goes before the last extension alone, so ".tar" counts as part of the base name.
    QTest::newRow("double extension")
        << QStringList{"archive.tar.gz"} << QStringList{"archive.tar.gz"}
        << QStringList{"archive.tar (1).gz"};
    // A leading dot doesn't start an extension. Otherwise the base name would be empty and the
    // result would be " (1).profile".
    QTest::newRow("leading dot only")
        << QStringList{".profile"} << QStringList{".profile"} << QStringList{".profile (1)"};
    // Both slash and backslash separate folders on every platform. "../../x.txt" and "C:\x.txt"
    // therefore both come down to x.txt, and the second one gets the number. The network path ends
    // as y.
    QTest::newRow("folder parts dropped")
        << QStringList{}
        << QStringList{"../../x.txt", "C:\\x.txt", "/etc/passwd", "\\\\server\\share\\y"}
        << QStringList{"x.txt", "x (1).txt", "passwd", "y"};
#ifndef Q_OS_WIN
    QTest::newRow("markup kept as text")
        << QStringList{} << QStringList{"<img src=x>.txt"} << QStringList{"<img src=x>.txt"};
    QTest::newRow("leading colon stays in the folder")
        << QStringList{} << QStringList{":notes.txt", ":notes.txt"}
        << QStringList{":notes.txt", ":notes (1).txt"};
#endif
    // The limit is 255 bytes. The suffix " (1)" takes 4 of them, so the base is cut to 251 letters
    // to stay within it; adding the suffix to the full name would make 259.
    QTest::newRow("longest name numbered within the limit")
        << QStringList{QString(255, u'a')} << QStringList{QString(255, u'a')}
        << QStringList{QString(251, u'a') + " (1)"};
}

// Each file's content is the name it was offered under. That ties a stored file to its offer even
// when several offers come down to the same base name.
void TransferServerTest::namesNeverOverwrite() {
    QFETCH(QStringList, existing);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, stored);

    ServerFixture fixture;
    // The server hasn't run yet, so the folder has to be made here before the existing files can
    // be placed in it.
    QVERIFY(QDir().mkpath(fixture.folder()));
    for (const QString &name : existing) {
        QFile file(QDir(fixture.folder()).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("original");
    }
    QVERIFY(fixture.start());
    for (const QString &name : offered) {
        // A separate connection per name, closed before the next one opens, fixes the order in
        // which names are taken. The numbers expected in the table depend on that order.
        TestPeer peer(fixture.port());
        QVERIFY(peer.deliver({{name, name.toUtf8()}}));
        QVERIFY(peer.waitForClose());
    }
    QTRY_COMPARE(fixture.completes.size(), offered.size());
    for (const QString &name : existing)
        QCOMPARE(fixture.fileContent(name), QByteArray("original"));
    for (qsizetype i = 0; i < stored.size(); ++i)
        QCOMPARE(fixture.fileContent(stored[i]), offered[i].toUtf8());
    // The sum rules out leftovers and duplicates that the checks by name would not see.
    QCOMPARE(fixture.folderEntries().size(), existing.size() + stored.size());
    // Nothing escaped the download folder.
    QVERIFY(!QFile::exists(QDir(fixture.homePath()).filePath(QStringLiteral("Downloads/x.txt"))));
}

// Windows shows a name with a leading dot: there the file is hidden by its attribute, which
// must not stay with it under its final name.
void TransferServerTest::aFileIsHiddenUntilStored() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    const OfferedFile file{QStringLiteral("photo.jpg"), pattern(100000, 4)};
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor({file}));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), file.name, 100000));
    // Stopping at 40000 of 100000 bytes keeps the file unfinished for as long as the test needs to
    // look at it.
    peer.sendRaw(file.content.left(40000));
    // The folder must hold exactly one entry, whatever its temporary name, and the system must
    // regard it as hidden. The same check serves for the stored file, where it must fail because
    // of the attribute and not because of the count, which the comparison before it settles.
    const auto isHidden = [&fixture](const QStringList &entries) {
        return entries.size() == 1 &&
               QFileInfo(QDir(fixture.folder()).filePath(entries.first())).isHidden();
    };
    QTRY_VERIFY(isHidden(fixture.folderEntries()));

    peer.sendRaw(file.content.mid(40000));
    peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"),
                                            QString::fromLatin1(Sha256::hexOf(file.content))));
    QCOMPARE(peer.readFramePayload(), kMatched);
    peer.sendFrame(protocol::closingToJson(QStringLiteral("s")));
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.folderEntries(), QStringList{file.name});
    QVERIFY(!isHidden(fixture.folderEntries()));
}

// The protocol leaves room in what a sender may omit or write differently: a header without a name
// takes the one from the handshake, the offset of 4 skips nothing, and the ten bytes are stored
// from the first.
void TransferServerTest::headerNameAndOffset() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor({{QStringLiteral("from-handshake.txt"), "0123456789"}}));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    // No name in the header, and an offset that must not matter.
    peer.sendFrame(Json{{"fileId", "file-0"}, {"size", 10}, {"offset", 4}});
    peer.sendRaw("0123456789");
    // The digest is sent in upper case, so the comparison has to ignore case.
    peer.sendFrame(protocol::checksumToJson(
        QStringLiteral("file-0"), QString::fromLatin1(Sha256::hexOf("0123456789").toUpper())));
    QCOMPARE(peer.readFramePayload(), kMatched);
    peer.sendFrame(Json{{"sessionId", "s"}}); // "success" missing counts as true
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    QCOMPARE(fixture.fileContent(QStringLiteral("from-handshake.txt")), QByteArray("0123456789"));
}

// The first file is confirmed, the second fails and the third is never sent. The failure ends the
// whole session, but one.txt, already verified, stays in the folder.
void TransferServerTest::mismatchOnSecondOfThree() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    const QList<OfferedFile> files = threeFiles();
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, files[0]);
    QCOMPARE(peer.readFramePayload(), kMatched);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, 4));
    peer.sendRaw(files[1].content);
    peer.sendFrame(
        protocol::checksumToJson(QStringLiteral("file-1"), QString(64, QLatin1Char('0'))));
    // The sender hears of the mismatch before the connection ends.
    QCOMPARE(peer.readFramePayload(),
             QByteArray(R"({"matched":false,"reason":"SHA-256 mismatch"})"));
    QVERIFY(peer.waitForClose());
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().reason,
             QStringLiteral("State error: Integrity check failed for two.txt"));
    QCOMPARE(fixture.folderEntries(), QStringList{"one.txt"});
}

// Two sessions receive a file of the same name at the same time. Neither name is taken when the
// transfers begin, so the clash has to be settled when the files get their final names.
void TransferServerTest::concurrentSessionsGetDistinctNames() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    const QList<OfferedFile> first{{QStringLiteral("same.txt"), pattern(200000, 5)}};
    const QList<OfferedFile> second{{QStringLiteral("same.txt"), pattern(200000, 9)}};
    TestPeer a(fixture.port());
    TestPeer b(fixture.port());
    a.sendFrame(handshakeFor(first));
    b.sendFrame(handshakeFor(second));
    QCOMPARE(a.readFramePayload(), kAccepted);
    QCOMPARE(b.readFramePayload(), kAccepted);
    // Both files are on their way before either is verified.
    a.sendFrame(
        protocol::fileHeaderToJson(QStringLiteral("file-0"), QStringLiteral("same.txt"), 200000));
    b.sendFrame(
        protocol::fileHeaderToJson(QStringLiteral("file-0"), QStringLiteral("same.txt"), 200000));
    a.sendRaw(first[0].content);
    b.sendRaw(second[0].content);
    // The checksums go out in the opposite order to the handshakes, so the test doesn't lean on
    // the first session also finishing first.
    b.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"),
                                         QString::fromLatin1(Sha256::hexOf(second[0].content))));
    a.sendFrame(protocol::checksumToJson(QStringLiteral("file-0"),
                                         QString::fromLatin1(Sha256::hexOf(first[0].content))));
    QCOMPARE(a.readFramePayload(), kMatched);
    QCOMPARE(b.readFramePayload(), kMatched);
    a.sendFrame(protocol::closingToJson(QStringLiteral("a")));
    b.sendFrame(protocol::closingToJson(QStringLiteral("b")));
    QTRY_COMPARE(fixture.completes.size(), 2);
    QCOMPARE(fixture.folderEntries(), (QStringList{"same (1).txt", "same.txt"}));
    // Which session gets the plain name is left open, so the contents are compared as a set. If
    // one file had overwritten the other or both held the same bytes, the set would have a single
    // element and the comparison would fail.
    const QSet<QByteArray> contents{fixture.fileContent(QStringLiteral("same.txt")),
                                    fixture.fileContent(QStringLiteral("same (1).txt"))};
    QCOMPARE(contents, (QSet<QByteArray>{first[0].content, second[0].content}));
}

// Starting a running server succeeds and keeps its port. A second server on that port fails with
// an error that tells why, and can take the port once the first has stopped.
void TransferServerTest::startAndStop() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    const quint16 port = fixture.port();
    QVERIFY(fixture.start());
    QCOMPARE(fixture.port(), port);

    TransferServer rival(port);
    QVERIFY(!rival.start());
    QCOMPARE(rival.error(), QAbstractSocket::AddressInUseError);
    QVERIFY(!rival.isRunning());

    fixture.server().stop();
    QVERIFY(!fixture.server().isRunning());
    QVERIFY(rival.start()); // a failed start may be tried again
    QCOMPARE(rival.serverPort(), port);
}

// A request larger than the small pool is read only once the budget has room for it, so
// connections that announce large frames can't make the receiver hold them all; small
// requests never wait for large ones.
void TransferServerTest::largeRequestsWaitForRoom() {
    QList<OfferedFile> many;
    for (int i = 0; i < 80; ++i)
        many.append({QStringLiteral("a-file-with-a-longer-name-%1.bin").arg(i), "x"});
    const QByteArray large = protocol::encodeFrame(handshakeFor(many));
    // The budget counts payload bytes, so the 4-byte length prefix is taken off.
    const qint64 largeLength = large.size() - 4;

    ServerFixture fixture;
    // Without an answer each request stays pending and keeps its share of the budget, which is
    // what makes the third large one wait.
    fixture.answer = std::nullopt;
    RequestBudget::Limits limits;
    limits.smallFrameBytes = 4096;
    // Guards the test itself: if the handshake shrank below the small-frame limit, it would count
    // as small and the test would prove nothing.
    QVERIFY(largeLength > limits.smallFrameBytes);
    // Room for exactly two of the three large requests.
    limits.large = {2 * largeLength, 2 * largeLength};
    fixture.server().setRequestLimits(limits);
    QVERIFY(fixture.start());

    TestPeer first(fixture.port()), second(fixture.port()), third(fixture.port());
    for (TestPeer *peer : {&first, &second, &third})
        peer->sendRaw(large);
    // This stops waiting as soon as two requests are in. Had the third large one been let in as
    // well, the checks after the small request would show it, by the count or by the number of
    // files in the last request.
    QTRY_COMPARE(fixture.requests.size(), 2);
    TestPeer small(fixture.port());
    small.sendFrame(handshakeFor({{QStringLiteral("small.txt"), "y"}}));
    QTRY_COMPARE(fixture.requests.size(), 3);
    QCOMPARE(fixture.requests.last().files.size(), 1);

    // An answer gives the room back; the waiting request is read and asked in turn.
    fixture.pendingReplies.first().answer(false);
    QTRY_COMPARE(fixture.requests.size(), 4);
    QCOMPARE(fixture.requests.last().files.size(), many.size());
}

// The disk works beside the session, here slowed to a crawl: whatever ends the session, the
// outcome is reported once the file being written is gone, and nothing is said to the peer
// after a cancel.
void TransferServerTest::theDiskSettlesBeforeTheOutcome_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<TransferResult>("result");
    QTest::newRow("cancelled") << "cancel" << TransferResult::Cancelled;
    QTest::newRow("the sender leaves") << "leave" << TransferResult::Error;
    QTest::newRow("a wrong digest") << "mismatch" << TransferResult::Error;
}

void TransferServerTest::theDiskSettlesBeforeTheOutcome() {
    QFETCH(QString, ending);
    QFETCH(TransferResult, result);
    ServerFixture fixture;
    // Each disk step takes 20 ms, so the disk lags behind the network and there is still work
    // under way when the session is ended.
    fixture.server().setWriteThrottle([](DiskStep, qint64) { QThread::msleep(20); });
    QPointer<ReceiveSession> session;
    QStringList entriesAtTheOutcome;
    // The folder is read inside the handler for the session's own signal. Looking later from the
    // test body could miss a partial file that was still there at the moment of the outcome. The
    // connection has to exist before a peer arrives, or the session would start unseen.
    connect(&fixture.server(), &TransferServer::sessionStarted, this, [&](ReceiveSession *started) {
        session = started;
        connect(started, &ReceiveSession::completed, this,
                [&] { entriesAtTheOutcome = fixture.folderEntries(); });
    });
    QVERIFY(fixture.start());
    const QList<OfferedFile> files{{QStringLiteral("kept.txt"), "kept"},
                                   {QStringLiteral("big.bin"), pattern(2 << 20, 'b')}};

    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, files[0]);
    QCOMPARE(peer.readFramePayload(), kMatched);
    // The verdict comes before the file is durable, and a cancel until it has its name removes
    // it: ended once it is stored, the session keeps it.
    QTRY_VERIFY(fixture.folderEntries().contains(files[0].name));
    if (ending == QLatin1String("mismatch")) {
        peer.sendFrame(
            protocol::fileHeaderToJson("file-1", files[1].name, files[1].content.size()));
        peer.sendRaw(files[1].content);
        peer.sendFrame(protocol::checksumToJson("file-1", QString(64, u'0')));
    } else {
        peer.sendFrame(
            protocol::fileHeaderToJson("file-1", files[1].name, files[1].content.size()));
        // 1 MiB of the 2 MiB announced, so the file can't be complete when the session ends.
        peer.sendRaw(files[1].content.left(1 << 20));
        // Its header is in and its file begun; its bytes are on their way to the disk.
        QTRY_VERIFY(!fixture.progress.isEmpty() && fixture.progress.last().fileIndex == 1);
        if (ending == QLatin1String("cancel"))
            session->cancel();
        else
            peer.reset();
    }

    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, result);
    QCOMPARE(entriesAtTheOutcome, QStringList{"kept.txt"});
    // The verdict is read after the outcome has been reported: the sender must still hear of a
    // mismatch, even though the session waits for the disk to settle.
    if (ending == QLatin1String("mismatch"))
        QCOMPARE(peer.readFramePayload(),
                 QByteArray(R"({"matched":false,"reason":"SHA-256 mismatch"})"));
    // Once the connection is closed, a read that finds no frame within 200 ms shows that the
    // cancel was not followed by a reply.
    if (ending == QLatin1String("cancel")) {
        QVERIFY(peer.waitForClose());
        QCOMPARE(peer.readFramePayload(200), std::nullopt);
    }
}

// Each file's bytes are durable before it takes its name, and the names are made durable once,
// after the last one given, before the session reports its outcome: held there, it reports
// nothing. A file's sync may come before or after the name of the one before it; a file
// whose digest is wrong is never made durable.
void TransferServerTest::namesAreDurableBeforeTheOutcome_data() {
    QTest::addColumn<bool>("lastMatches");
    QTest::addColumn<TransferResult>("result");
    QTest::addColumn<QList<DiskStep>>("steps");
    // The list gives the number of each step and the last one. The order shown is one of several
    // allowed, and the test does not compare it entry by entry.
    QTest::newRow("every file stored")
        << true << TransferResult::Success
        << QList<DiskStep>{DiskStep::Sync, DiskStep::Name, DiskStep::Sync,     DiskStep::Name,
                           DiskStep::Sync, DiskStep::Name, DiskStep::SyncNames};
    // The third file adds neither a sync nor a name, but the two names already given must still be
    // made durable, so the failed session ends with that step too.
    QTest::newRow("the last file's digest is wrong")
        << false << TransferResult::Error
        << QList<DiskStep>{DiskStep::Sync, DiskStep::Name, DiskStep::Sync, DiskStep::Name,
                           DiskStep::SyncNames};
}

void TransferServerTest::namesAreDurableBeforeTheOutcome() {
    QFETCH(bool, lastMatches);
    QFETCH(TransferResult, result);
    QFETCH(QList<DiskStep>, steps);
    // The throttle runs beside the test's own thread, so the list needs a lock and the flag is
    // atomic. They are declared before the fixture and so outlive it, since its server may still
    // call the hook during teardown.
    QMutex stepsTaken;
    QList<DiskStep> taken;
    QSemaphore namesMayGo;
    std::atomic<bool> namesHeld = false;
    ServerFixture fixture;
    // Declared after the fixture, so it runs before the fixture is destroyed. If a check fails and
    // returns early, the disk step waiting for the semaphore is let go first. On the normal path
    // the extra release does no harm.
    const auto releaseTheDisk = qScopeGuard([&] { namesMayGo.release(); });
    fixture.server().setWriteThrottle([&](DiskStep step, qint64) {
        // How many writes a file takes is of no interest here, and recording them would upset the
        // counts.
        if (step == DiskStep::Write)
            return;
        // The lock stays held while the step waits below for the semaphore. The test must
        // therefore not touch the list until it has released the names, or both sides would wait
        // for each other.
        const QMutexLocker lock(&stepsTaken);
        taken.append(step);
        if (step == DiskStep::SyncNames) {
            // Set before waiting, so the test can tell that the disk has reached this step and is
            // being held there.
            namesHeld = true;
            namesMayGo.acquire();
        }
    });
    QVERIFY(fixture.start());
    const QList<OfferedFile> files = threeFiles();
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    if (lastMatches) {
        QVERIFY(peer.sendAllFiles(files));
    } else {
        for (qsizetype i = 0; i < 2; ++i) {
            peer.sendFile(i, files[i]);
            QCOMPARE(peer.readFramePayload(), kMatched);
        }
        peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-2"), files[2].name, 4));
        peer.sendRaw(files[2].content);
        peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-2"), QString(64, u'0')));
    }

    QTRY_VERIFY(namesHeld);
    // Nothing may be reported while the names wait: given the time, a report would arrive.
    QVERIFY(!QTest::qWaitFor([&] { return !fixture.completes.isEmpty(); }, 200));
    namesMayGo.release();
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, result);
    const QMutexLocker lock(&stepsTaken);
    QCOMPARE(taken.size(), steps.size());
    QCOMPARE(taken.last(), DiskStep::SyncNames);
    // Counts files that are durable but not yet named. Sync, Sync, Name, Name gives 1, 2, 1, 0 and
    // passes; a Name with no earlier Sync left to match it gives -1 and fails. SyncNames changes
    // nothing.
    qsizetype durable = 0;
    for (const DiskStep step : std::as_const(taken)) {
        durable += step == DiskStep::Sync ? 1 : step == DiskStep::Name ? -1 : 0;
        QVERIFY2(durable >= 0, "a file took its name before it was durable");
    }
    QCOMPARE(taken.count(DiskStep::Sync), steps.count(DiskStep::Sync));
    QCOMPARE(taken.count(DiskStep::Name), steps.count(DiskStep::Name));
}

// A file whose digest matched is confirmed at once, and the next one arrives, while it is made
// durable; until then it keeps its temporary name, and the session its outcome. A sync that
// fails then fails the session and leaves nothing of the files not yet named.
void TransferServerTest::confirmedFilesTakeTheirNamesOnceDurable_data() {
    QTest::addColumn<bool>("syncFails");
    QTest::newRow("the sync succeeds") << false;
    QTest::newRow("the sync fails") << true;
}

void TransferServerTest::confirmedFilesTakeTheirNamesOnceDurable() {
    QFETCH(bool, syncFails);
    const QString syncError = QStringLiteral("Cannot save first.txt: Input/output error");
    // The first sync waits until the test lets it go.
    QSemaphore syncMayGo;
    std::atomic<bool> syncHeld = false;
    ServerFixture fixture;
    const auto releaseTheDisk = qScopeGuard([&] { syncMayGo.release(); });
    fixture.server().setWriteThrottle([&](DiskStep step, qint64) {
        // The exchange sets the flag and returns its old value, so the first sync gets false and
        // goes on to wait, while later ones get true and return at once. Other steps are filtered
        // out before the exchange and can't use up the flag.
        if (step != DiskStep::Sync || syncHeld.exchange(true))
            return;
        syncMayGo.acquire();
        // Throwing from the hook makes the step fail as if the disk had refused it, with a message
        // the test can recognise in the outcome.
        if (syncFails)
            throw TransferError(TransferError::Kind::FileSystem, syncError);
    });
    QVERIFY(fixture.start());
    const QList<OfferedFile> files{{QStringLiteral("first.txt"), "first"},
                                   {QStringLiteral("second.txt"), "second"}};
    TestPeer peer(fixture.port());
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    // Both verdicts arrive although the first sync can't finish yet, which shows that a
    // confirmation waits for the digest and not for the disk.
    for (qsizetype i = 0; i < files.size(); ++i) {
        peer.sendFile(i, files[i]);
        QCOMPARE(peer.readFramePayload(), kMatched);
    }
    // With the closing frame sent, the sender has nothing left to do, so the disk is what holds
    // back the outcome.
    peer.sendFrame(protocol::closingToJson(QStringLiteral("closing")));

    QTRY_VERIFY(syncHeld);
    QVERIFY(!QTest::qWaitFor([&] { return !fixture.completes.isEmpty(); }, 200));
    const QStringList entries = fixture.folderEntries();
    // Both files are present under temporary names. The second one waits too, although its own
    // sync is not held.
    QCOMPARE(entries.size(), 2);
    for (const QString &entry : entries)
        QVERIFY2(entry.startsWith(kPartialFilePrefix), qPrintable(entry));
    syncMayGo.release();

    QTRY_COMPARE(fixture.completes.size(), 1);
    const TransferComplete outcome = fixture.completes.first();
    if (syncFails) {
        QCOMPARE(outcome.result, TransferResult::Error);
        QCOMPARE(outcome.reason, TransferError(TransferError::Kind::FileSystem, syncError).text());
        // second.txt goes as well, even though its digest matched and was confirmed: it had no
        // final name yet when the session failed.
        QCOMPARE(fixture.folderEntries(), QStringList());
    } else {
        QCOMPARE(outcome.result, TransferResult::Success);
        QCOMPARE(fixture.folderEntries(), (QStringList{"first.txt", "second.txt"}));
        QCOMPARE(fixture.fileContent(QStringLiteral("second.txt")), files[1].content);
    }
}

// Runs the tests with a core application, which supplies the event loop the sockets and polling
// need without requiring a display. The moc file included after it is needed because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TransferServerTest)
#include "tst_transfer_server.moc"
