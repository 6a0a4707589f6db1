#include "protocol.h"
#include "transfer_history.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

namespace {

TransferRecord recordWith(const QString &peer, qint64 at = 1700000000000) {
    return TransferRecord{true,
                          peer,
                          QStringLiteral("10.0.0.2"),
                          {{QStringLiteral("a.txt"), 5, QStringLiteral("/d/a.txt")}},
                          5,
                          TransferResult::Success,
                          std::nullopt,
                          QStringLiteral("/d"),
                          at,
                          at + 10};
}

QByteArray line(const TransferRecord &record) {
    return protocol::encodeJson(record.toJson()) + '\n';
}

QStringList peersOf(const QList<TransferRecord> &records) {
    QStringList peers;
    for (const TransferRecord &record : records)
        peers.append(record.peerName);
    return peers;
}

} // namespace

class TstTransferHistory : public QObject {
    Q_OBJECT

private slots:
    void damagedLinesAreSkipped_data();
    void damagedLinesAreSkipped();
    void keepsTheNewestAndCutsTheFileBack();
    void historyThatCantBeWrittenStaysInMemory();
};

void TstTransferHistory::damagedLinesAreSkipped_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("newestFirst");

    const QByteArray a = line(recordWith(QStringLiteral("a")));
    const QByteArray b = line(recordWith(QStringLiteral("b")));
    QByteArray wrongResult = a;
    wrongResult.replace("\"success\"", "\"maybe\"");
    QByteArray wrongFile = a;
    wrongFile.replace("\"size\":5", "\"size\":\"5\"");
    QTest::newRow("whole") << a + b << QStringList{"b", "a"};
    QTest::newRow("not JSON") << a + "{oops\n" + b << QStringList{"b", "a"};
    QTest::newRow("a last line cut short") << a + b.left(20) << QStringList{"a"};
    QTest::newRow("empty lines") << "\n" + a + "\n\n" + b << QStringList{"b", "a"};
    QTest::newRow("an unknown result") << wrongResult + b << QStringList{"b"};
    QTest::newRow("a file of the wrong shape") << wrongFile + b << QStringList{"b"};
    QTest::newRow("a JSON array") << "[]\n" + a << QStringList{"a"};
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) + "\n" + a << QStringList{"a"};
}

void TstTransferHistory::damagedLinesAreSkipped() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, newestFirst);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    TransferHistory history(path);
    QCOMPARE(peersOf(history.records()), newestFirst);
    // What is written next comes after what was there.
    history.append(recordWith(QStringLiteral("c")));
    QCOMPARE(peersOf(TransferHistory(path).records()).first(), QStringLiteral("c"));
}

void TstTransferHistory::keepsTheNewestAndCutsTheFileBack() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    TransferHistory history(path);
    constexpr int kWritten = 2 * TransferHistory::kMaxEntries + 50;
    for (int i = 0; i < kWritten; ++i)
        history.append(recordWith(QString::number(i), 1700000000000 + i));

    QCOMPARE(history.rowCount(), TransferHistory::kMaxEntries);
    QCOMPARE(history.records().first().peerName, QString::number(kWritten - 1));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().count('\n') <= 2 * TransferHistory::kMaxEntries);
    const QList<TransferRecord> reloaded = TransferHistory(path).records();
    QCOMPARE(reloaded, history.records());
}

void TstTransferHistory::historyThatCantBeWrittenStaysInMemory() {
    QTemporaryDir folder;
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TransferHistory history(folder.filePath(QStringLiteral("blocked/history.jsonl")));
    history.append(recordWith(QStringLiteral("a")));
    QCOMPARE(peersOf(history.records()), QStringList{"a"});
}

QTEST_GUILESS_MAIN(TstTransferHistory)
#include "tst_transfer_history.moc"
