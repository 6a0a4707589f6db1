#include "cli_receiver.h"
#include "file_naming.h"
#include "test_peer.h"

using namespace kestrova;
using namespace kestrova::test;

// A receiver killed at any moment must leave nothing under a final name that is not the
// complete, verified file, and a restarted receiver clears what the killed one left.
class ReceiveCrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedReceiverLeavesOnlyVerifiedFiles_data();
    void killedReceiverLeavesOnlyVerifiedFiles();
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
        peer.sendFrame(
            protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, big.size()));
        peer.sendRaw(big.left(bytesBeforeKill));
        if (checksumBeforeKill)
            peer.sendFrame(protocol::checksumToJson(QStringLiteral("file-1"),
                                                    QString::fromLatin1(Sha256::hexOf(big))));
        // The kill comes once the receiver holds exactly those bytes.
        const QDir folder(receiver.folder());
        const auto partialSize = [&folder] {
            const QFileInfoList partial =
                folder.entryInfoList({kPartialFilePrefix + QLatin1Char('*') + kPartialFileSuffix},
                                     QDir::Files | QDir::Hidden);
            return partial.size() == 1 ? partial.first().size() : qint64(-1);
        };
        if (checksumBeforeKill)
            QTest::qWait(20);
        else
            QTRY_COMPARE(partialSize(), bytesBeforeKill);
        receiver.process().kill();
        QVERIFY(receiver.waitForExit().has_value());

        for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith(kPartialFilePrefix) && name.endsWith(kPartialFileSuffix))
                continue;
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto sent = std::find_if(files.begin(), files.end(),
                                           [&](const OfferedFile &f) { return f.name == name; });
            QVERIFY2(sent != files.end(), qPrintable(name));
            QVERIFY2(file.readAll() == sent->content,
                     qPrintable(name + " is not the verified file"));
        }
        QVERIFY(folder.exists(QStringLiteral("done.txt")));
        if (!checksumBeforeKill)
            QVERIFY(!folder.exists(QStringLiteral("big.bin")));
    }

    CliReceiver restarted(home.path());
    restarted.start({"--accept", "--json"});
    QVERIFY(restarted.waitForEvent("listening"));
    const QStringList leftovers =
        QDir(restarted.folder())
            .entryList({kPartialFilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    QCOMPARE(leftovers, QStringList());
}

QTEST_GUILESS_MAIN(ReceiveCrashTest)
#include "tst_receive_crash.moc"
