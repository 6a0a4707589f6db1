// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_assembler.h"
#include "server_fixture.h"
#include "sha256.h"
#include "test_peer.h"
#include "transfer_client.h"
#include "transfer_error.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <memory>
#include <vector>

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

namespace {

// Identity sent with each send in these tests. framesOnTheWire spells out its id, name, port, type
// and timestamp in the expected handshake bytes, so a change here must be repeated there. The name
// has characters outside ASCII to exercise the text encoding on the way to the receiver.
const Device kLocalDevice{QStringLiteral("dev-1"),
                          QStringLiteral("Desk \u00e9\u6f22"),
                          QString(),
                          52526,
                          DeviceType::Desktop,
                          1700000000123};

// Files picked from a folder of their own.
class PickedFiles {
public:
    // Writes the file and describes it as a picker would. The size comes from the content passed
    // in and is not read again, so a later change on disk leaves the entry out of date;
    // pickedFileChanged depends on that. Ids count up from id-1, which framesOnTheWire expects
    // literally.
    FileEntry add(const QString &name, const QByteArray &content) {
        const QString path = writeFile(m_dir.path(), name, content);
        return {QStringLiteral("id-%1").arg(++m_count), name, path, content.size(),
                protocol::mimeFromExtension(name)};
    }

private:
    // Deleted with its files when this object goes, so a PickedFiles has to outlive the send that
    // reads from it.
    QTemporaryDir m_dir;
    int m_count = 0;
};

// A client and everything it reported.
class Sender {
public:
    // A cap of 0 sends at full speed. Limits left out keep the defaults of SendSession.
    explicit Sender(qint64 maxBytesPerSecond = 0, SendSession::Limits limits = {})
        : client(maxBytesPerSecond, limits) {}

    // Starts a send and records what it reports. The signals are connected only after sendFiles
    // has returned the session, so an outcome reported during that call would be lost and the
    // waits below would time out. It can be called again on the same Sender: the lists keep
    // growing across sends.
    void send(const QList<FileEntry> &files, const QString &ip, qint64 port) {
        SendSession *session =
            client.sendFiles(files, kLocalDevice,
                             Device{QStringLiteral("target"), QStringLiteral("Target"), ip, port,
                                    DeviceType::Desktop, 0});
        QObject::connect(session, &SendSession::completed, &client,
                         [this](const TransferComplete &c) { completes.append(c); });
        QObject::connect(session, &SendSession::progressed, &client,
                         [this](const TransferProgress &p) {
                             // Recorded before the hook runs, so a hook that looks at the list
                             // already finds this report in it.
                             progress.append(p);
                             if (whenProgress)
                                 whenProgress(p);
                         });
    }

    // Runs the event loop while waiting, which the client needs to make progress on this same
    // thread. It returns at once if an outcome is already recorded, so after a second send it is
    // the count that must be checked, as cancelMidFile does.
    bool waitForComplete(int timeoutMs = 10000) {
        return QTest::qWaitFor([this] { return !completes.isEmpty(); }, timeoutMs);
    }

    // The number of outcomes once nothing more arrives.
    qsizetype settledCompletes() {
        // Gives the event loop 50 ms more, so that a second outcome for the same send would show
        // up as a count of 2.
        QTest::qWait(50);
        return completes.size();
    }

    TransferClient client;
    QList<TransferComplete> completes;
    QList<TransferProgress> progress;
    // Runs at each report, as the client makes it.
    std::function<void(const TransferProgress &)> whenProgress;
};

// A receiver played by the test frame by frame, on the event loop that the client shares.
class FakeReceiver {
public:
    // Port 0 lets the system choose a free one, to be read back with port(). A failure to listen
    // shows only through isListening(), which tests check before they send.
    explicit FakeReceiver(quint16 port = 0) { m_server.listen(QHostAddress::LocalHost, port); }

    bool isListening() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }

    // Has to succeed before any method that reads, writes or closes is called, because m_socket is
    // null until then.
    bool waitForConnection() {
        if (!QTest::qWaitFor([this] { return m_server.hasPendingConnections(); }, 5000))
            return false;
        m_socket.reset(m_server.nextPendingConnection());
        return true;
    }

    // Once this much is buffered here the receiver takes nothing more from the connection.
    void limitReadBuffer(qint64 bytes) { m_socket->setReadBufferSize(bytes); }

    // The raw payload of the next frame, so that tests can check it byte for byte.
    std::optional<QByteArray> readFramePayload() {
        // Collects one frame while the event loop runs, since a blocking wait on this socket would
        // stop the client that shares the thread. It gives back nothing on a time-out or on a
        // frame the assembler rejects.
        FrameAssembler assembler;
        QByteArray frame;
        try {
            const bool complete = QTest::qWaitFor(
                [&] {
                    // Takes no more than the assembler asks for, and asks again after each piece.
                    // File bytes or a further frame that arrived in the same packet therefore stay
                    // in the socket for the next read.
                    while (assembler.bytesWanted() > 0 && m_socket->bytesAvailable() > 0) {
                        const QByteArray bytes = m_socket->read(
                            std::min(assembler.bytesWanted(), m_socket->bytesAvailable()));
                        frame += bytes;
                        assembler.append(bytes);
                    }
                    return assembler.bytesWanted() == 0;
                },
                5000);
            if (!complete || !assembler.takeFrame())
                return std::nullopt;
        } catch (const TransferError &) {
            return std::nullopt;
        }
        // Drops the four length bytes in front of the payload. A payload of two bytes, for
        // instance, arrives as 00 00 00 02 and then those two bytes.
        return frame.mid(4);
    }

    std::optional<Json> readFrame() {
        const std::optional<QByteArray> payload = readFramePayload();
        if (!payload)
            return std::nullopt;
        return protocol::decodeFramePayload(*payload);
    }

    // After a time-out this returns whatever has come, possibly nothing, so callers compare or
    // check the result. With limitReadBuffer in force, the count must not exceed that limit: the
    // socket would never hold enough and the full five seconds would pass.
    QByteArray readRaw(qint64 count) {
        (void)QTest::qWaitFor([&] { return m_socket->bytesAvailable() >= count; }, 5000);
        return m_socket->read(count);
    }

    // True when the client sends nothing for a while: it must wait for the receiver.
    bool staysSilent() {
        // Bytes that arrived earlier and were not read count as noise too, so a test must first
        // read all it expects up to this point.
        QTest::qWait(100);
        return m_socket->bytesAvailable() == 0;
    }

    // The flush hands the bytes to the system now instead of at the next turn of the event loop,
    // so pieces sent by separate calls are not simply joined in the socket's own buffer.
    void sendRaw(const QByteArray &bytes) {
        m_socket->write(bytes);
        m_socket->flush();
    }
    void sendFrame(const Json &object) { sendRaw(protocol::encodeFrame(object)); }
    // Bytes still waiting to be written go out before the connection ends, so a reply followed
    // directly by close() is still delivered.
    void close() { m_socket->disconnectFromHost(); }

    // Used to see that the client ended the connection, or that a close begun here has finished.
    bool waitForClose() {
        return QTest::qWaitFor(
            [this] { return m_socket->state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

private:
    QTcpServer m_server;
    // Declared after the server, which is its QObject parent, so it is destroyed first and the
    // server does not delete it a second time.
    std::unique_ptr<QTcpSocket> m_socket;
};

// A listener that accepts nothing and whose queue is full, so that a further connection attempt
// is never answered and stays in progress.
class SilentListener {
public:
    // Fills the queue by connecting sockets one at a time until one fails to connect within 200
    // ms. If the first two connect and the third is still connecting, the queue is full and the
    // loop ends there. If all eight connect, or one is refused, m_full stays false and the test
    // that needs this listener fails with a clear message.
    SilentListener() {
        // The backlog takes effect only when set before listen().
        m_server.setListenBacklogSize(0);
        if (!m_server.listen(QHostAddress::LocalHost, 0))
            return;
        // Otherwise the server would accept connections as soon as the event loop runs, and so
        // empty the queue again.
        m_server.pauseAccepting();
        for (int i = 0; i < 8; ++i) {
            auto &filler = m_fillers.emplace_back(std::make_unique<QTcpSocket>());
            filler->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
            if (!QTest::qWaitFor([&] { return filler->state() == QAbstractSocket::ConnectedState; },
                                 200)) {
                m_full = filler->state() == QAbstractSocket::ConnectingState;
                return;
            }
        }
    }

    bool isFull() const { return m_full; }
    quint16 port() const { return m_server.serverPort(); }

private:
    QTcpServer m_server;
    // The sockets are kept because closing them could free the places they hold in the queue.
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
    bool m_full = false;
};

// Rows shared by the tests that run once at full speed and once capped. At 8 MiB per second a file
// of 5 MiB takes a little over half a second, long enough for reports in the middle of it.
void addRateCapRows() {
    QTest::addColumn<qint64>("maxBytesPerSecond");
    QTest::newRow("no cap") << qint64(0);
    // Pauses between chunks, and reports while a file is on its way.
    QTest::newRow("capped") << qint64(8 * 1024 * 1024);
}

// The system picks a free port, and the probe gives it up again as it goes out of scope on return.
// A connection to it is then refused, provided nothing else takes the port in between.
quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

namespace kestrova {

// Readable outcomes in failure messages.
char *toString(TransferResult result) {
    // QCOMPARE finds these overloads through the namespace of their argument, so they have to stay
    // in kestrova and outside the unnamed namespace. The returned text is allocated on the heap
    // and QTest frees it.
    return QTest::toString(transferResultName(result));
}
// The quotes tell an empty reason, shown as a pair of quotes, from an absent one, shown as the
// word none.
char *toString(const TransferComplete &complete) {
    return QTest::toString(
        QStringLiteral("%1, reason %2")
            .arg(transferResultName(complete.result),
                 complete.reason ? u'"' + *complete.reason + u'"' : QStringLiteral("none")));
}

} // namespace kestrova

// Tests that judge the end result send to a ServerFixture; those that need control over single
// frames, timing or malformed replies play the other side with FakeReceiver. Client and receiver
// share one thread and one event loop, so a wait in a test must keep that loop running. A slot
// whose name ends in _data supplies the rows for the slot of the same name, which runs once per
// row with fresh local objects.
class TransferClientTest : public QObject {
    Q_OBJECT

private slots:
    void deliversFilesByteIdentical_data();
    void deliversFilesByteIdentical();
    void serverAnswers_data();
    void serverAnswers();
    void framesOnTheWire();
    void receiverReplies_data();
    void receiverReplies();
    void cancelMidFile();
    void cancelAwaitingVerdict();
    void receiverThatStopsReadingFailsTheSend();
    void receiverThatReadsInBurstsGetsEveryByte_data();
    void receiverThatReadsInBurstsGetsEveryByte();
    void receiverThatClosesMidFileFailsTheSend();
    void connectionFails_data();
    void connectionFails();
    void pickedFileChanged_data();
    void pickedFileChanged();
    void normalisedAddress_data();
    void normalisedAddress();
    void targetWithoutPort_data();
    void targetWithoutPort();
};

void TransferClientTest::deliversFilesByteIdentical_data() {
    addRateCapRows();
}

// Sends a large, an empty and a small file in one session, then checks both ends: the content and
// totals the receiver saw, and the full sequence of progress reports the sender made.
void TransferClientTest::deliversFilesByteIdentical() {
    QFETCH(qint64, maxBytesPerSecond);
    ServerFixture fixture;
    QVERIFY(fixture.start());
    PickedFiles picked;
    // The three odd bytes keep the size from being a round multiple of a chunk. The empty file has
    // no content to send, yet it must still be announced, verified and created.
    const QList<QByteArray> contents{pattern(5 * 1024 * 1024 + 3, 1), QByteArray(), "hello"};
    const QList<FileEntry> files{picked.add(QStringLiteral("big.bin"), contents[0]),
                                 picked.add(QStringLiteral("empty.txt"), contents[1]),
                                 picked.add(QStringLiteral("notes \u00e9.txt"), contents[2])};
    // The empty file adds nothing, so it is left out: 5242883 + 5 = 5242888 bytes.
    const qint64 total = contents[0].size() + contents[2].size();

    Sender sender(maxBytesPerSecond);
    sender.send(files, QStringLiteral("127.0.0.1"), fixture.port());
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    QCOMPARE(sender.completes.first(), (TransferComplete{TransferResult::Success, {}, {}}));

    // The receiver reports its own outcome, which may come after the sender's, hence a check that
    // waits.
    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(fixture.fileContent(files[i].name), contents[i]);
    QCOMPARE(fixture.folderEntries().size(), files.size());
    const IncomingRequest &request = fixture.requests.first();
    QCOMPARE(request.totalBytes, total);
    QCOMPARE(request.senderDevice.id, kLocalDevice.id);
    QCOMPARE(request.senderDevice.name, kLocalDevice.name);

    // Each file opens at 0, shows at most 95% until its verdict and then its full size; bytes
    // done are the earlier files plus this file's share.
    qint64 current = -1;
    // Total size of the files finished so far. It goes 0, 5242883, 5242883 over the three files,
    // and the last report of the 5-byte file then brings bytesDone to 5242888.
    qint64 before = 0;
    bool verified = false;
    for (const TransferProgress &p : std::as_const(sender.progress)) {
        QCOMPARE(p.fileCount, files.size());
        QCOMPARE(p.totalBytes, total);
        // A new index may appear only once the previous file was reported in full, and indexes
        // rise by one, so a skipped or repeated file fails here. While current is -1 there is no
        // previous file to add or check.
        if (p.fileIndex != current) {
            QVERIFY(current < 0 || verified);
            QCOMPARE(p.fileIndex, current + 1);
            QCOMPARE(p.fileBytesDone, 0);
            before += current < 0 ? 0 : files[current].size;
            current = p.fileIndex;
            verified = false;
        } else {
            QVERIFY2(!verified, "a report after the verdict's");
            // The empty file gets through here as well: its opening report takes the branch above,
            // and its second report, 0 of 0, counts as the verified one.
            verified = p.fileBytesDone == p.fileSize;
            // For big.bin the ceiling is 5242883 * 95 / 100 = 4980738 in whole numbers; anything
            // between that and the full size fails.
            QVERIFY(verified || p.fileBytesDone <= p.fileSize * 95 / 100);
        }
        QCOMPARE(p.fileName, files[current].name);
        QCOMPARE(p.fileSize, files[current].size);
        QCOMPARE(p.bytesDone, before + p.fileBytesDone);
    }
    // Catches a send that reported nothing, or stopped reporting early: with no reports current
    // would still be -1.
    QCOMPARE(current, files.size() - 1);
    QVERIFY(verified);
    QCOMPARE(sender.progress.last().bytesDone, total);
    // Checked only with a cap, because at full speed a file may be through before any report falls
    // in the middle of it.
    if (maxBytesPerSecond > 0) {
        QVERIFY(std::any_of(sender.progress.begin(), sender.progress.end(),
                            [](const TransferProgress &p) {
                                return p.fileBytesDone > 0 && p.fileBytesDone < p.fileSize;
                            }));
        QVERIFY(sender.progress.last().bytesPerSecond > 0);
    }
}

void TransferClientTest::serverAnswers_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<TransferComplete>("outcome");
    QTest::addColumn<int>("serverCompletes");

    // With no files there is nothing to verify, yet both sides must still end in success. In the
    // declined row the receiver reports no completion, which the last column states as 0.
    QTest::newRow("empty list accepted")
        << true << 0 << TransferComplete{TransferResult::Success, {}, {}} << 1;
    QTest::newRow("declined") << false << 1
                              << TransferComplete{TransferResult::Declined, "Declined", {}} << 0;
}

void TransferClientTest::serverAnswers() {
    QFETCH(bool, accept);
    QFETCH(int, fileCount);
    QFETCH(TransferComplete, outcome);
    QFETCH(int, serverCompletes);

    ServerFixture fixture;
    fixture.answer = accept;
    QVERIFY(fixture.start());
    PickedFiles picked;
    QList<FileEntry> files;
    for (int i = 0; i < fileCount; ++i)
        files.append(picked.add(QStringLiteral("f%1.txt").arg(i), "content"));

    Sender sender;
    sender.send(files, QStringLiteral("127.0.0.1"), fixture.port());
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    QCOMPARE(sender.completes.first(), outcome);
    // Neither row gets as far as sending a file, so there must be no progress at all.
    QVERIFY(sender.progress.isEmpty());
    QCOMPARE(fixture.requests.size(), 1);
    QCOMPARE(fixture.requests.first().files.size(), fileCount);
    // An expected count of 0 passes here at once. It is the wait in settledCompletes above that
    // gives an unwanted completion time to appear.
    QTRY_COMPARE(fixture.completes.size(), serverCompletes);
    if (serverCompletes > 0)
        QCOMPARE(fixture.completes.first().result, TransferResult::Success);
    QVERIFY(fixture.folderEntries().isEmpty());
}

// Plays a whole session of two files and compares each payload byte for byte, so key order,
// spacing and number format are all fixed by the expected text. A change that still parses as the
// same JSON fails here.
void TransferClientTest::framesOnTheWire() {
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    const QList<FileEntry> files{picked.add(QStringLiteral("a.jpg"), "hello"),
                                 picked.add(QStringLiteral("empty.bin"), QByteArray())};
    Sender sender;
    sender.client.cancel(); // with no send running, nothing to end and nothing to report
    sender.send(files, QStringLiteral("127.0.0.1"), receiver.port());
    QVERIFY(receiver.waitForConnection());

    const std::optional<QByteArray> handshake = receiver.readFramePayload();
    QVERIFY(handshake);
    const Json parsed = protocol::decodeFramePayload(*handshake);
    // The session id differs on each run, so it is taken from the handshake and put into the
    // expected texts of the first and last frames.
    const QString sessionId = QString::fromStdString(parsed.value("sessionId", ""));
    // 36 characters is a UUID with its dashes but without the braces that QUuid adds by default,
    // which would make it 38.
    QCOMPARE(sessionId.size(), 36);
    QCOMPARE(QUuid::fromString(sessionId).version(), QUuid::Random);
    // The device name must travel as UTF-8 and not as escapes. Its two special characters stand in
    // an ordinary literal because a raw one would keep the escape sequences as typed. The local
    // path of a file must not appear, and totalBytes is 5 + 0.
    QCOMPARE(QString::fromUtf8(*handshake),
             QStringLiteral(
                 R"({"sessionId":"%1","senderDevice":{"id":"dev-1","name":"Desk )"
                 "\u00e9\u6f22"
                 R"(","ip":"","port":52526,"deviceType":"DESKTOP","isTrusted":false,)"
                 R"("lastSeenTimestamp":1700000000123},"files":[{"id":"id-1","name":"a.jpg",)"
                 R"("size":5,"mimeType":"image/jpeg"},{"id":"id-2","name":"empty.bin","size":0,)"
                 R"("mimeType":"application/octet-stream"}],"totalBytes":5})")
                 .arg(sessionId));
    // No file header may go out before the receiver has accepted.
    QVERIFY(receiver.staysSilent());

    receiver.sendFrame(protocol::answerToJson(true));
    QCOMPARE(receiver.readFramePayload(),
             QByteArray(R"({"fileId":"id-1","name":"a.jpg","size":5,"offset":0})"));
    // File content follows its header without a length prefix, so it is read by count; the
    // checksum frame then comes without any reply in between.
    QCOMPARE(receiver.readRaw(5), QByteArray("hello"));
    QCOMPARE(receiver.readFramePayload(),
             QByteArray(R"({"fileId":"id-1","sha256":")"
                        R"(2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824"})"));
    QVERIFY(receiver.staysSilent());

    // A verdict that arrives in pieces is acted on only once it is whole.
    const QByteArray verdict = protocol::encodeFrame(protocol::verdictToJson(true));
    // Six bytes are the four of the length and two of the payload: the client knows how much is
    // coming but does not have it yet.
    receiver.sendRaw(verdict.left(6));
    QVERIFY(receiver.staysSilent());
    receiver.sendRaw(verdict.mid(6));
    // For an empty file the header is followed directly by the checksum frame, which holds the
    // SHA-256 of no input.
    QCOMPARE(receiver.readFramePayload(),
             QByteArray(R"({"fileId":"id-2","name":"empty.bin","size":0,"offset":0})"));
    QCOMPARE(receiver.readFramePayload(),
             QByteArray(R"({"fileId":"id-2","sha256":")"
                        R"(e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"})"));
    receiver.sendFrame(protocol::verdictToJson(true));
    QCOMPARE(receiver.readFramePayload(),
             QStringLiteral(R"({"sessionId":"%1","success":true})").arg(sessionId).toUtf8());
    // The receiver has not closed anything, so this shows that the client ends the connection
    // after its final frame.
    QVERIFY(receiver.waitForClose());
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    QCOMPARE(sender.completes.first().result, TransferResult::Success);
}

// Each row is one reply, given either to the handshake or, with atVerdict set, after the first
// file's checksum. The limit of 30000 ms is longer than the test waits for an outcome, so in those
// rows a time-out cannot stand in for the expected result; the 300 ms rows are the ones that test
// the time-out.
void TransferClientTest::receiverReplies_data() {
    QTest::addColumn<bool>("atVerdict");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("closeAfter");
    QTest::addColumn<int>("answerLimitMs");
    QTest::addColumn<TransferComplete>("outcome");

    const auto frame = [](const char *json) {
        return protocol::encodeFrame(Json::parse(json));
    };
    const auto declined = [](const char *reason) {
        return TransferComplete{TransferResult::Declined, QString::fromUtf8(reason), {}};
    };
    const auto error = [](const QString &reason) {
        return TransferComplete{TransferResult::Error, reason, {}};
    };
    const QString integrity = QStringLiteral("State error: Receiver reported integrity failure: ");
    const QString closed = QStringLiteral("The transfer stopped: Target closed the connection");
    const QString badLength = QStringLiteral("Format error: Invalid frame length");
    const QString timeout =
        QStringLiteral("Time-out: No answer from the receiver within 0.3 seconds");

    QTest::newRow("declined with reason") << false << frame(R"({"accepted":false,"reason":"Busy"})")
                                          << false << 30000 << declined("Busy");
    QTest::newRow("declined without reason") << false << frame(R"({"accepted":false})") << false
                                             << 30000 << declined("Transfer declined");
    QTest::newRow("reason not text") << false << frame(R"({"accepted":false,"reason":7})") << false
                                     << 30000 << declined("Transfer declined");
    // An answer without "accepted" counts as a refusal, not as a format error, and its reason is
    // still used.
    QTest::newRow("accepted missing")
        << false << frame(R"({"reason":"Declined"})") << false << 30000 << declined("Declined");
    QTest::newRow("accepted null") << false << frame(R"({"accepted":null,"reason":null})") << false
                                   << 30000 << declined("Transfer declined");
    // The reply and the end of the connection can reach the client together. The reply must win,
    // otherwise the user would read about a closed connection instead of the refusal.
    QTest::newRow("declined, then closed at once")
        << false << frame(R"({"accepted":false,"reason":"Declined"})") << true << 30000
        << declined("Declined");
    // A value that is present but of the wrong type is an error; it is neither converted to true
    // nor taken for a refusal.
    QTest::newRow("accepted as text")
        << false << frame(R"({"accepted":"true"})") << false << 30000
        << error(QStringLiteral("Format error: \"accepted\" must be a truth value"));
    QTest::newRow("answer an array")
        << false << frame("[true]") << false << 30000
        << error(QStringLiteral("Format error: Frame does not hold a JSON object"));
    // Nothing follows the four length bytes and the connection stays open, so the client has to
    // reject the length itself without waiting for a payload.
    QTest::newRow("answer length 0, connection kept")
        << false << QByteArray::fromHex("00000000") << false << 30000 << error(badLength);
    // Hex 00a00001 is 10485761, one more than the 10485760 bytes of 10 MiB.
    QTest::newRow("answer length over 10 MiB, no payload")
        << false << QByteArray::fromHex("00a00001") << false << 30000 << error(badLength);
    QTest::newRow("answer length negative")
        << false << QByteArray::fromHex("80000001") << false << 30000 << error(badLength);
    QTest::newRow("closed before answering")
        << false << QByteArray() << true << 30000 << error(closed);
    // Ten bytes are the length and the first six of a payload of 17, so the frame must not be
    // taken for an answer.
    QTest::newRow("answer cut short")
        << false << frame(R"({"accepted":true})").left(10) << true << 30000 << error(closed);
    QTest::newRow("no answer") << false << QByteArray() << false << 300 << error(timeout);

    QTest::newRow("mismatch") << true << frame(R"({"matched":false,"reason":"SHA-256 mismatch"})")
                              << false << 30000 << error(integrity + "SHA-256 mismatch");
    QTest::newRow("mismatch, then closed at once")
        << true << frame(R"({"matched":false,"reason":"SHA-256 mismatch"})") << true << 30000
        << error(integrity + "SHA-256 mismatch");
    // A missing "matched" counts as a failed check, and the missing reason appears as the word
    // null. A reason that is not text appears as its JSON, as in the next row.
    QTest::newRow("matched missing")
        << true << frame(R"({"fileId":"id-1"})") << false << 30000 << error(integrity + "null");
    QTest::newRow("matched null, reason an object")
        << true << frame(R"({"matched":null,"reason":{"code":3}})") << false << 30000
        << error(integrity + R"({"code":3})");
    QTest::newRow("matched as text")
        << true << frame(R"({"matched":"true"})") << false << 30000
        << error(QStringLiteral("Format error: \"matched\" must be a truth value"));
    QTest::newRow("verdict length over 10 MiB")
        << true << QByteArray::fromHex("7fffffff") << false << 30000 << error(badLength);
    QTest::newRow("closed awaiting verdict")
        << true << QByteArray() << true << 30000 << error(closed);
    QTest::newRow("no verdict") << true << QByteArray() << false << 300 << error(timeout);
}

// Walks the session to the stage the row asks for, sends the reply and expects exactly one
// outcome. The client must also close the connection, including in the rows where the receiver
// keeps it open.
void TransferClientTest::receiverReplies() {
    QFETCH(bool, atVerdict);
    QFETCH(QByteArray, reply);
    QFETCH(bool, closeAfter);
    QFETCH(int, answerLimitMs);
    QFETCH(TransferComplete, outcome);

    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    const QByteArray content = pattern(300000, 7);
    // The second limit covers both waits for the receiver, the one for its answer and the one for
    // its verdict.
    Sender sender(0, {10s, std::chrono::milliseconds(answerLimitMs)});
    sender.send({picked.add(QStringLiteral("a.bin"), content)}, QStringLiteral("127.0.0.1"),
                receiver.port());
    QVERIFY(receiver.waitForConnection());
    QVERIFY(receiver.readFrame());
    // An honest exchange up to the checksum frame, after which the client waits for the verdict
    // that the row supplies.
    if (atVerdict) {
        receiver.sendFrame(protocol::answerToJson(true));
        QVERIFY(receiver.readFrame());
        QCOMPARE(receiver.readRaw(content.size()), content);
        QVERIFY(receiver.readFrame());
    }
    receiver.sendRaw(reply);
    if (closeAfter)
        receiver.close();

    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    QCOMPARE(sender.completes.first(), outcome);
    QVERIFY(receiver.waitForClose());
    // A file shows as complete only after a verdict that confirmed it.
    for (const TransferProgress &p : std::as_const(sender.progress))
        QVERIFY(p.fileBytesDone <= content.size() * 95 / 100);
}

void TransferClientTest::cancelMidFile() {
    ServerFixture fixture;
    QVERIFY(fixture.start());
    PickedFiles picked;
    const QList<FileEntry> files{
        picked.add(QStringLiteral("first.txt"), "verified first"),
        picked.add(QStringLiteral("big.bin"), pattern(4 * 1024 * 1024, 3))};
    // At 1 MiB per second the second file needs about four seconds, which leaves time to cancel in
    // the middle of it.
    Sender sender(1024 * 1024);
    sender.send(files, QStringLiteral("127.0.0.1"), fixture.port());
    // A report above 0 for index 1 means that the first file has been verified and that bytes of
    // the second are on their way, the state this test needs.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return !sender.progress.isEmpty() && sender.progress.last().fileIndex == 1 &&
                   sender.progress.last().fileBytesDone > 0;
        },
        5000));
    QVERIFY(sender.completes.isEmpty());

    sender.client.cancel();
    QCOMPARE(sender.completes.size(), 1); // reported before cancel() returns
    QCOMPARE(sender.completes.first(), (TransferComplete{TransferResult::Cancelled, {}, {}}));
    QCOMPARE(sender.settledCompletes(), 1);

    // The receiver sees its session end, drops the partial file and keeps the verified one.
    QTRY_COMPARE(fixture.completes.size(), 1);
    // The receiver gets no word of a cancel; it only finds the connection gone in the middle of a
    // session, which is an error on its side.
    QCOMPARE(fixture.completes.first().result, TransferResult::Error);
    QCOMPARE(fixture.completes.first().reason,
             QStringLiteral("The transfer stopped: Desk \u00e9\u6f22 closed the connection"));
    QCOMPARE(fixture.folderEntries(), QStringList{"first.txt"});

    // A cancel ends that send only: the next one goes through.
    sender.send({picked.add(QStringLiteral("again.txt"), "again")}, QStringLiteral("127.0.0.1"),
                fixture.port());
    // The list still holds the cancelled outcome, so the new send makes it two.
    QTRY_COMPARE(sender.completes.size(), 2);
    QCOMPARE(sender.completes.last().result, TransferResult::Success);
    QTRY_COMPARE(fixture.completes.size(), 2);
    QCOMPARE(fixture.fileContent(QStringLiteral("again.txt")), QByteArray("again"));
}

void TransferClientTest::cancelAwaitingVerdict() {
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    const QByteArray content = pattern(700000, 5);
    Sender sender(1024 * 1024); // slow enough for reports during the file
    sender.send({picked.add(QStringLiteral("a.bin"), content)}, QStringLiteral("127.0.0.1"),
                receiver.port());
    QVERIFY(receiver.waitForConnection());
    QVERIFY(receiver.readFrame());
    receiver.sendFrame(protocol::answerToJson(true));
    QVERIFY(receiver.readFrame());
    // All content has arrived here and the checksum follows, yet without a verdict the sender must
    // neither finish nor show the file as complete.
    QCOMPARE(receiver.readRaw(content.size()), content);
    QVERIFY(receiver.readFrame());
    QVERIFY(receiver.staysSilent());

    QVERIFY(sender.completes.isEmpty());
    const auto midFile =
        std::count_if(sender.progress.begin(), sender.progress.end(),
                      [](const TransferProgress &p) { return p.fileBytesDone > 0; });
    // Without this the loop below could pass on nothing but opening reports of 0. The ceiling it
    // checks is 665000 of 700000 bytes.
    QVERIFY(midFile > 0);
    for (const TransferProgress &p : std::as_const(sender.progress))
        QVERIFY(p.fileBytesDone <= content.size() * 95 / 100);

    sender.client.cancel();
    QCOMPARE(sender.completes.size(), 1);
    QCOMPARE(sender.completes.first(), (TransferComplete{TransferResult::Cancelled, {}, {}}));
    QVERIFY(receiver.waitForClose());
    QCOMPARE(sender.settledCompletes(), 1);
}

// Accepts the file, reads its header and then takes nothing more, so the sender's writes come to a
// standstill and its stall limit has to end the send.
void TransferClientTest::receiverThatStopsReadingFailsTheSend() {
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    // More than the connection's buffers on both ends hold.
    const QByteArray content(48 * 1024 * 1024, 'x');
    SendSession::Limits limits;
    // Only the stall limit is shortened, so neither of the other limits can be what ends the send.
    // The 500 ms appear as 0.5 seconds in the expected reason.
    limits.stall = std::chrono::milliseconds(500);
    Sender sender(0, limits);
    sender.send({picked.add(QStringLiteral("a.bin"), content)}, QStringLiteral("127.0.0.1"),
                receiver.port());
    QVERIFY(receiver.waitForConnection());
    // Without a limit the socket would go on taking data into memory whenever the event loop runs,
    // and the sender would not be held up at all.
    receiver.limitReadBuffer(64 * 1024);
    QVERIFY(receiver.readFrame());
    receiver.sendFrame(protocol::answerToJson(true));
    QVERIFY(receiver.readFrame());

    QVERIFY(sender.waitForComplete());
    QCOMPARE(
        sender.completes.first(),
        (TransferComplete{TransferResult::Error,
                          QStringLiteral("Time-out: The receiver took no data for 0.5 seconds"),
                          {}}));
}

void TransferClientTest::receiverThatReadsInBurstsGetsEveryByte_data() {
    addRateCapRows();
}

// The connection fills up and drains again many times over: each file's bytes still arrive
// whole and in order, after its header and before its checksum.
void TransferClientTest::receiverThatReadsInBurstsGetsEveryByte() {
    QFETCH(qint64, maxBytesPerSecond);
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    // More than the connection's buffers on both ends hold.
    const QList<QByteArray> contents{pattern(24 * 1024 * 1024 + 5, 3), "tail"};
    const QList<FileEntry> files{picked.add(QStringLiteral("a.bin"), contents[0]),
                                 picked.add(QStringLiteral("b.txt"), contents[1])};
    Sender sender(maxBytesPerSecond, {10s, 30s, 10s});
    sender.send(files, QStringLiteral("127.0.0.1"), receiver.port());
    QVERIFY(receiver.waitForConnection());
    // Serves as both the read buffer and the largest single read. A larger read could not be
    // satisfied, because the socket stops taking data at the limit.
    constexpr qint64 kBurst = 64 * 1024;
    receiver.limitReadBuffer(kBurst);
    QVERIFY(receiver.readFrame());
    receiver.sendFrame(protocol::answerToJson(true));

    for (qsizetype i = 0; i < files.size(); ++i) {
        const std::optional<Json> header = receiver.readFrame();
        QVERIFY(header);
        QCOMPARE(header->value("fileId", ""), files[i].id.toStdString());
        QByteArray body;
        while (body.size() < contents[i].size()) {
            // The large file is 384 full bursts and a last one of 5 bytes. Asking for no more than
            // the rest keeps the checksum frame out of the body.
            const QByteArray burst =
                receiver.readRaw(std::min<qint64>(kBurst, contents[i].size() - body.size()));
            // An empty read means nothing came for five seconds; failing here also keeps the loop
            // from running on without end.
            QVERIFY2(!burst.isEmpty(), qPrintable(QStringLiteral("stuck at %1").arg(body.size())));
            body += burst;
            // True when the total has just reached a multiple of 4 MiB, and again after the short
            // last burst. The first burst leaves a remainder of 65536, which is not below kBurst,
            // so it causes no pause.
            if (body.size() % (4 * 1024 * 1024) < kBurst)
                QTest::qWait(20); // long enough for the sender to find the connection full
        }
        QVERIFY(body == contents[i]);
        const std::optional<Json> checksum = receiver.readFrame();
        QVERIFY(checksum);
        QCOMPARE(checksum->value("sha256", ""), Sha256::hexOf(contents[i]).toStdString());
        receiver.sendFrame(protocol::verdictToJson(true));
    }
    QVERIFY(receiver.readFrame());
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.completes.first().result, TransferResult::Success);
}

// The connection ends while the sender still has most of the file to write.
void TransferClientTest::receiverThatClosesMidFileFailsTheSend() {
    FakeReceiver receiver;
    QVERIFY(receiver.isListening());
    PickedFiles picked;
    const QByteArray content = pattern(24 * 1024 * 1024, 4);
    Sender sender;
    sender.send({picked.add(QStringLiteral("a.bin"), content)}, QStringLiteral("127.0.0.1"),
                receiver.port());
    QVERIFY(receiver.waitForConnection());
    // Keeps this end from buffering the file, so that most of the 24 MiB is still unsent when the
    // connection closes.
    receiver.limitReadBuffer(64 * 1024);
    QVERIFY(receiver.readFrame());
    receiver.sendFrame(protocol::answerToJson(true));
    QVERIFY(receiver.readFrame());
    QCOMPARE(receiver.readRaw(1000), content.left(1000));
    // Received data is still unread here, so the sender may see a reset rather than an orderly
    // end. The reason must be the same wording as for a plain close.
    receiver.close();

    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    QCOMPARE(sender.completes.first(),
             (TransferComplete{TransferResult::Error,
                               QStringLiteral("The transfer stopped: Target closed the connection"),
                               {}}));
}

void TransferClientTest::connectionFails_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<bool>("unanswered");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<TransferResult>("result");
    QTest::addColumn<QString>("reasonStart");

    // With unanswered false the test aims at a port nobody listens on, or at the address given in
    // the next row.
    QTest::newRow("refused") << "127.0.0.1" << false << false << TransferResult::Error
                             << QStringLiteral("Target is not answering. Is Kestrova open on it?");
    // The tests' network has only loopback, so the socket fails before connectToHost returns.
    QTest::newRow("no route")
        << "192.0.2.1" << false << false << TransferResult::Error
        << QStringLiteral("Target can't be reached from here. Is it on the same network?");
    QTest::newRow("no connection in time")
        << "127.0.0.1" << true << false << TransferResult::Error
        << QStringLiteral("Target did not reply within 0.3 seconds. Is it on and on this network?");
    // An empty reasonStart means that the outcome must carry no reason at all.
    QTest::newRow("cancelled while connecting")
        << "127.0.0.1" << true << true << TransferResult::Cancelled << QString();
}

void TransferClientTest::connectionFails() {
    QFETCH(QString, ip);
    QFETCH(bool, unanswered);
    QFETCH(bool, cancel);
    QFETCH(TransferResult, result);
    QFETCH(QString, reasonStart);

    // Built only for the rows that need it, and kept to the end of the test so that the queue
    // stays full while the client tries to connect.
    std::optional<SilentListener> listener;
    if (unanswered) {
        listener.emplace();
        QVERIFY2(listener->isFull(), "the accept queue could not be filled");
    }
    PickedFiles picked;
    // When the test cancels, the connection limit is 10 seconds so that it cannot run out first;
    // otherwise 300 ms, which gives the 0.3 seconds in the expected text.
    Sender sender(0, {cancel ? 10000ms : 300ms, 30s});
    sender.send({picked.add(QStringLiteral("a.txt"), "alpha")}, ip,
                listener ? listener->port() : closedPort());
    // Whoever starts a send hears its outcome only once it holds the session.
    QVERIFY(sender.completes.isEmpty());
    if (cancel) {
        // Shows that the attempt is still in progress, so the cancel that follows really ends a
        // pending connection.
        QVERIFY(sender.settledCompletes() == 0);
        sender.client.cancel();
        QCOMPARE(sender.completes.size(), 1);
    }
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    const TransferComplete &complete = sender.completes.first();
    QCOMPARE(complete.result, result);
    if (reasonStart.isEmpty())
        QCOMPARE(complete.reason, std::nullopt);
    else
        QVERIFY2(complete.reason.value_or(QString()).startsWith(reasonStart),
                 qPrintable(complete.reason.value_or(QString())));
    QVERIFY(sender.progress.isEmpty());
}

void TransferClientTest::pickedFileChanged_data() {
    QTest::addColumn<QByteArray>("onDisk");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("whileSending");
    QTest::addColumn<QString>("reason");

    const QByteArray picked = pattern(1000, 2);
    // The real path is known only once the test has created its folder, so the row holds a
    // placeholder that the test replaces before it compares.
    const QString changed =
        QStringLiteral("File system error: <path> changed since it was picked (1000 bytes then, "
                       "%1 now)");
    QTest::newRow("removed") << QByteArray() << true << false
                             << QStringLiteral("File system error: File does not exist: <path>");
    // The picked size is 1000 bytes: four more give 1004, and the shortened file has 10. Each
    // change is tried before the file is opened and again once it is open.
    for (const bool whileSending : {false, true}) {
        QTest::addRow("grown, %s", whileSending ? "while it is sent" : "before it is sent")
            << picked + "more" << false << whileSending << changed.arg(1004);
        QTest::addRow("shrunk, %s", whileSending ? "while it is sent" : "before it is sent")
            << picked.left(10) << false << whileSending << changed.arg(10);
    }
}

// Whatever changed, the send fails at once, naming the file; the receiver keeps the file it
// verified before and drops the changed one.
void TransferClientTest::pickedFileChanged() {
    QFETCH(QByteArray, onDisk);
    QFETCH(bool, removed);
    QFETCH(bool, whileSending);
    QFETCH(QString, reason);

    ServerFixture fixture;
    QVERIFY(fixture.start());
    PickedFiles picked;
    const FileEntry first = picked.add(QStringLiteral("first.txt"), "verified first");
    const FileEntry changed = picked.add(QStringLiteral("changed.bin"), pattern(1000, 2));
    // Rewrites the file in place instead of replacing it, so a handle the client already holds
    // sees the new size. The bytes are flushed when the QFile goes out of scope, before the lambda
    // returns to its caller.
    const auto change = [&] {
        QFile file(changed.path);
        if (removed)
            return file.remove();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(onDisk) == onDisk.size();
    };

    // The answer limit is longer than the 10 seconds waitForComplete allows, so a send that
    // noticed the change only by running into that limit would fail the test.
    Sender sender(0, {10s, 30s});
    if (whileSending) {
        // The file is open and its header sent; not one of its bytes is read yet.
        sender.whenProgress = [&](const TransferProgress &p) {
            // The report for the second file at 0 bytes is the moment to act, and the change is
            // done before the client continues, because the signal calls this directly. A QVERIFY
            // that fails here leaves only the lambda; the failure is still recorded.
            if (p.fileIndex == 1 && p.fileBytesDone == 0)
                QVERIFY(change());
        };
    } else {
        QVERIFY(change());
    }
    sender.send({first, changed}, QStringLiteral("127.0.0.1"), fixture.port());
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.settledCompletes(), 1);
    const TransferComplete &complete = sender.completes.first();
    QCOMPARE(complete.result, TransferResult::Error);
    QCOMPARE(complete.reason.value_or(QString()), reason.replace("<path>", changed.path));

    QTRY_COMPARE(fixture.completes.size(), 1);
    QCOMPARE(fixture.completes.first().result, TransferResult::Error);
    QCOMPARE(fixture.folderEntries(), QStringList{first.name});
    QCOMPARE(fixture.fileContent(first.name), QByteArray("verified first"));
}

void TransferClientTest::normalisedAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("normalised");

    // Everything at once: blanks around the address, a leading slash, the prefix of a mapped IPv4
    // address and a zone after the percent sign. Only the IPv4 address may remain.
    QTest::newRow("mapped, slash, zone, blanks") << " /::ffff:127.0.0.1%lo "
                                                 << "127.0.0.1";
    QTest::newRow("mapped with zone") << "/::ffff:192.168.1.20%eth0"
                                      << "192.168.1.20";
    QTest::newRow("plain") << "192.168.1.20"
                           << "192.168.1.20";
    QTest::newRow("tabs and newline") << "\t10.0.0.5\n"
                                      << "10.0.0.5";
    QTest::newRow("IPv6 link-local with zone") << "fe80::1%eth0"
                                               << "fe80::1";
    QTest::newRow("IPv6 loopback") << "::1"
                                   << "::1";
    // The groups ::ffff: count as a mapping only at the start of an address, so this one must come
    // back unchanged.
    QTest::newRow("IPv6 holding the mapped groups") << "1::ffff:2"
                                                    << "1::ffff:2";
    QTest::newRow("mapped, upper case") << "::FFFF:10.0.0.5"
                                        << "10.0.0.5";
    QTest::newRow("empty") << ""
                           << "";
}

void TransferClientTest::normalisedAddress() {
    QFETCH(QString, address);
    QFETCH(QString, normalised);
    QCOMPARE(protocol::normalisedAddress(address), normalised);
}

// A port of 0 or below stands for an unknown one, and the client must then use the protocol's
// transfer port. The second row also shows that the address is normalised on the way to the
// connection.
void TransferClientTest::targetWithoutPort_data() {
    QTest::addColumn<QString>("ip");
    QTest::addColumn<qint64>("port");

    QTest::newRow("port 0") << "127.0.0.1" << qint64(0);
    QTest::newRow("negative port, address as seen on a datagram")
        << " /::ffff:127.0.0.1%lo " << qint64(-1);
}

void TransferClientTest::targetWithoutPort() {
    QFETCH(QString, ip);
    QFETCH(qint64, port);

    // Has to listen on the fixed port itself, as that is where the client should turn up. Another
    // program may hold it, in which case the test is skipped.
    FakeReceiver receiver(protocol::kTransferPort);
    if (!receiver.isListening())
        QSKIP("the transfer port is taken");
    PickedFiles picked;
    Sender sender;
    sender.send({picked.add(QStringLiteral("a.txt"), "alpha")}, ip, port);
    QVERIFY(receiver.waitForConnection());
    QVERIFY(receiver.readFrame());
    // A refusal ends the session early; the connection and the handshake have already shown that
    // the right port was used.
    receiver.sendFrame(protocol::answerToJson(false));
    QVERIFY(sender.waitForComplete());
    QCOMPARE(sender.completes.first(),
             (TransferComplete{TransferResult::Declined, "Declined", {}}));
}

// Creates a QCoreApplication without any GUI; the sockets and the waits in these tests need its
// event loop.
QTEST_GUILESS_MAIN(TransferClientTest)
#include "tst_transfer_client.moc"
