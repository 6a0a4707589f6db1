// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli_receiver.h"
#include "file_naming.h"
#include "received_file.h"
#include "test_peer.h"

#include <QRandomGenerator>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QByteArray kMatched = R"({"matched":true,"reason":null})";

bool isPartial(const QString &name) {
    return name.startsWith(kPartialFilePrefix) && name.endsWith(kPartialFileSuffix);
}

// The size of the one file being received, or -1 when there is not exactly one.
qint64 partialSize(const QDir &folder) {
    const QFileInfoList partial = folder.entryInfoList(
        {kPartialFilePrefix + QLatin1Char('*') + kPartialFileSuffix}, QDir::Files | QDir::Hidden);
    return partial.size() == 1 ? partial.first().size() : qint64(-1);
}

// The names under which complete files lie in the folder; false when one of them is not the
// file sent under that name.
bool finalFilesAreVerbatim(const QDir &folder, const QList<OfferedFile> &files,
                           QStringList &names) {
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (isPartial(name))
            continue;
        QFile file(folder.filePath(name));
        const auto sent = std::find_if(files.begin(), files.end(),
                                       [&](const OfferedFile &f) { return f.name == name; });
        if (sent == files.end() || !file.open(QIODevice::ReadOnly) ||
            file.readAll() != sent->content) {
            qWarning("%s is not the verified file", qPrintable(name));
            return false;
        }
        names.append(name);
    }
    return true;
}

// A verified file takes its name once it is durable, a little after its verdict: true once all
// of these have theirs.
bool namedInTime(const QDir &folder, const QStringList &names) {
    return QTest::qWaitFor([&] {
        return std::all_of(names.begin(), names.end(),
                           [&](const QString &name) { return folder.exists(name); });
    });
}

// What a receiver started again in the same home finds: no temporary file survives its start.
QStringList leftoversAfterRestart(const QString &home) {
    CliReceiver restarted(home);
    restarted.start({"--accept", "--json"});
    if (!restarted.waitForEvent("listening"))
        return {QStringLiteral("(the receiver did not start again)")};
    return QDir(restarted.folder())
        .entryList({kPartialFilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
}

// The bytes of a whole session as the sender writes them, and where each piece ends.
struct SessionStream {
    QByteArray bytes;
    qint64 handshakeEnd = 0;
    QList<qint64> headerEnds;
    QList<qint64> checksumEnds;
    // Where every frame and every file's bytes end, in order.
    QList<qint64> pieceEnds;

    explicit SessionStream(const QList<OfferedFile> &files) {
        bytes = protocol::encodeFrame(handshakeFor(files));
        handshakeEnd = bytes.size();
        pieceEnds.append(bytes.size());
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString id = QStringLiteral("file-%1").arg(i);
            bytes += protocol::encodeFrame(
                protocol::fileHeaderToJson(id, files[i].name, files[i].content.size()));
            headerEnds.append(bytes.size());
            bytes += files[i].content;
            pieceEnds << headerEnds.last() << bytes.size();
            bytes += protocol::encodeFrame(
                protocol::checksumToJson(id, QString::fromLatin1(Sha256::hexOf(files[i].content))));
            checksumEnds.append(bytes.size());
            pieceEnds.append(bytes.size());
        }
        bytes += protocol::encodeFrame(protocol::closingToJson(QStringLiteral("closing")));
        pieceEnds.append(bytes.size());
    }

    // A point inside a piece the seed picks, each piece as likely as any other however long.
    [[nodiscard]] qint64 cutFor(quint32 seed) const {
        QRandomGenerator random(seed);
        const auto piece = random.bounded(quint32(pieceEnds.size()));
        const qint64 start = piece == 0 ? 0 : pieceEnds[piece - 1];
        return start + random.bounded(quint32(pieceEnds[piece] - start + 1));
    }

    // Files whose checksum is complete within the first `cut` bytes.
    [[nodiscard]] qsizetype checkedBefore(qint64 cut) const {
        return std::count_if(checksumEnds.begin(), checksumEnds.end(),
                             [cut](qint64 end) { return end <= cut; });
    }
};

} // namespace

// A receiver killed at any moment must leave nothing under a final name that is not the
// complete, verified file, and a restarted receiver clears what the killed one left, and only
// that.
class ReceiveCrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedReceiverLeavesOnlyVerifiedFiles_data();
    void killedReceiverLeavesOnlyVerifiedFiles();
    void killedAtASeededPoint_data();
    void killedAtASeededPoint();
    void aStartingReceiverLeavesRunningTransfersAlone();
};

void ReceiveCrashTest::killedReceiverLeavesOnlyVerifiedFiles_data() {
    QTest::addColumn<qint64>("bytesBeforeKill");
    QTest::addColumn<bool>("checksumBeforeKill");

    constexpr qint64 kBig = 8 * 1024 * 1024;
    QTest::newRow("right after the header") << qint64(0) << false;
    QTest::newRow("at a tenth") << kBig / 10 << false;
    QTest::newRow("one byte short") << kBig - 1 << false;
    QTest::newRow("all bytes, no checksum") << kBig << false;
    QTest::newRow("checksum on its way") << kBig << true;
}

void ReceiveCrashTest::killedReceiverLeavesOnlyVerifiedFiles() {
    QFETCH(qint64, bytesBeforeKill);
    QFETCH(bool, checksumBeforeKill);

    QByteArray big(8 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>((i * 7919) >> 3);
    const QList<OfferedFile> files{{QStringLiteral("done.txt"), "verified first"},
                                   {QStringLiteral("big.bin"), big}};

    QTemporaryDir home;
    {
        CliReceiver receiver(home.path());
        receiver.start({"--accept", "--json"});
        QVERIFY(receiver.waitForEvent("listening"));
        TestPeer peer(52526);
        peer.sendFrame(handshakeFor(files));
        QVERIFY(peer.readFramePayload().has_value());
        peer.sendFile(0, files[0]);
        QCOMPARE(peer.readFramePayload(), QByteArray(R"({"matched":true,"reason":null})"));
        const QDir folder(receiver.folder());
        QVERIFY(namedInTime(folder, {files[0].name}));
        peer.sendFrame(
            protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, big.size()));
        peer.sendRaw(big.left(bytesBeforeKill));
        if (checksumBeforeKill)
            peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-1"),
                                                    QString::fromLatin1(Sha256::hexOf(big))));
        // The kill comes once the receiver holds exactly those bytes.
        if (checksumBeforeKill)
            QTest::qWait(20);
        else
            QTRY_COMPARE(partialSize(folder), bytesBeforeKill);
        receiver.process().kill();
        QVERIFY(receiver.waitForExit().has_value());

        QStringList names;
        QVERIFY(finalFilesAreVerbatim(folder, files, names));
        QVERIFY(names.contains(QStringLiteral("done.txt")));
        if (!checksumBeforeKill)
            QVERIFY(!names.contains(QStringLiteral("big.bin")));
    }

    QCOMPARE(leftoversAfterRestart(home.path()), QStringList());
}

void ReceiveCrashTest::killedAtASeededPoint_data() {
    QTest::addColumn<quint32>("seed");
    // A failing seed is rerun alone with `tst_receive_crash killedAtASeededPoint:"seed N"`.
    for (const quint32 seed : {11u, 23u, 37u, 41u, 59u, 73u, 89u, 97u})
        QTest::addRow("seed %u", seed) << seed;
}

// The sender's stream is cut at a point the seed picks, anywhere from the handshake to the
// closing frame, and the receiver killed once it has taken in everything before the cut.
void ReceiveCrashTest::killedAtASeededPoint() {
    QFETCH(quint32, seed);
    const QList<OfferedFile> files{{QStringLiteral("first.txt"), pattern(1000, 'a')},
                                   {QStringLiteral("big.bin"), pattern(3 * 1024 * 1024, 'b')},
                                   {QStringLiteral("last.txt"), pattern(5000, 'c')}};
    const SessionStream stream(files);
    const qint64 cut = stream.cutFor(seed);
    const qsizetype checked = stream.checkedBefore(cut);
    qInfo("cut at byte %lld of %lld: %lld files checked", cut, qint64(stream.bytes.size()),
          qint64(checked));

    QTemporaryDir home;
    {
        CliReceiver receiver(home.path());
        receiver.start({"--accept", "--json"});
        QVERIFY(receiver.waitForEvent("listening"));
        TestPeer peer(protocol::kTransferPort);
        peer.sendRaw(stream.bytes.left(cut));

        // A frame cut short is never acted on, so what the receiver has done by now is known.
        if (cut >= stream.handshakeEnd)
            QCOMPARE(peer.readFramePayload(), kAccepted);
        QStringList verified;
        for (qsizetype i = 0; i < checked; ++i) {
            QCOMPARE(peer.readFramePayload(), kMatched);
            verified.append(files[i].name);
        }
        verified.sort();
        const QDir folder(receiver.folder());
        QVERIFY(namedInTime(folder, verified));
        if (checked < files.size() && cut >= stream.headerEnds[checked])
            QTRY_COMPARE(partialSize(folder), std::min(cut - stream.headerEnds[checked],
                                                       qint64(files[checked].content.size())));
        receiver.process().kill();
        QVERIFY(receiver.waitForExit().has_value());

        QStringList names;
        QVERIFY(finalFilesAreVerbatim(folder, files, names));
        QCOMPARE(names, verified);
    }

    QCOMPARE(leftoversAfterRestart(home.path()), QStringList());
}

// Another program of the same account (the browser share, say) is writing into the folder as
// the receiver starts.
void ReceiveCrashTest::aStartingReceiverLeavesRunningTransfersAlone() {
    QTemporaryDir home;
    const QString folder = QDir(home.path()).filePath(QStringLiteral("Downloads/Kestrova"));
    QVERIFY(QDir().mkpath(folder));
    const QString leftover = QDir(folder).filePath(
        kPartialFilePrefix + QStringLiteral("0123456789abcdef") + kPartialFileSuffix);
    QFile left(leftover);
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    ReceivedFile running(folder, QStringLiteral("upload.bin"), 27);
    running.write("the first half");

    CliReceiver receiver(home.path());
    receiver.start({"--accept", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));
    QVERIFY(!QFile::exists(leftover));

    running.write(" and the rest");
    running.finish();
    running.sync();
    QFile stored(running.commit(QStringLiteral("upload.bin")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("the first half and the rest"));
}

QTEST_GUILESS_MAIN(ReceiveCrashTest)
#include "tst_receive_crash.moc"
