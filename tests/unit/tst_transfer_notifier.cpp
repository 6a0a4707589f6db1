// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_transfers.h"
#include "transfer_notifier.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

// Runs transfers through a TransferNotifier and checks what they tell the views and what they
// leave in the history. A test gets a transfer from start() or receivedFile(), moves it on with
// its setters, and reads it back through getters, properties, signals and the notifier's history.
// setComplete() ends a transfer and leads to its record. A received text is read from its file
// first, so its record comes later, through the event loop; tests wait for the history in that
// case and read it at once in the others.
class TstTransferNotifier : public QObject {
    Q_OBJECT

private slots:
    void finishedTransfersGoIntoTheHistory();
    void aLongTransferKeepsItsFirstFiles();
    void viewsReadATransferThroughProperties();
    void eachPropertySaysWhenItChanges_data();
    void eachPropertySaysWhenItChanges();
    void aReceivedTextIsReadFromItsFile_data();
    void aReceivedTextIsReadFromItsFile();
    void theHistoryKeepsTheOrderTransfersEndedIn();
};

// Each finished transfer is recorded once, as it ended, and outlives the run.
void TstTransferNotifier::finishedTransfersGoIntoTheHistory() {
    QTemporaryDir folder;
    // The folder named history doesn't exist yet, so writing the file has to create it.
    const QString file = folder.filePath(QStringLiteral("history/history.jsonl"));
    {
        TransferNotifier notifier(file);
        Transfer *received = notifier.start(true, peerNamed(QStringLiteral("a")), kFiles);
        Transfer *sent = notifier.start(false, peerNamed(QStringLiteral("b")), kFiles);
        notifier.start(true, peerNamed(QStringLiteral("c")), kFiles); // still running
        received->setStoredPath(0, QStringLiteral("/d/photo (1).jpg"));
        received->setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/d")});
        sent->setComplete({TransferResult::Declined, QStringLiteral("Declined"), std::nullopt});
        // A transfer ends once. This second outcome is dropped, so the record keeps Declined and
        // no third record appears. The transfer with c never ends and gets no record, not even
        // when the notifier goes.
        sent->setComplete({TransferResult::Error, QStringLiteral("late"), std::nullopt});
        QCOMPARE(notifier.history()->rowCount(), 2);
    }

    TransferHistory reloaded(file);
    const QList<TransferRecord> &records = reloaded.records();
    QCOMPARE(records.size(), 2);
    // Newest first goes by when a transfer ended: b ended after a and so comes at index 0.
    QCOMPARE(records[0].peerName, QStringLiteral("Phone of b"));
    QVERIFY(!records[0].incoming);
    QCOMPARE(records[0].result, TransferResult::Declined);
    QCOMPARE(records[0].folder, std::nullopt);
    QCOMPARE(records[1].peerAddress, QStringLiteral("10.0.0.2"));
    QCOMPARE(records[1].folder, QStringLiteral("/d"));
    // The record keeps the name as offered, photo.jpg, beside the path the file was really stored
    // under, which has another name.
    QCOMPARE(records[1].files,
             (QList<TransferRecord::File>{
                 {"photo.jpg", 2048, QDir::toNativeSeparators("/d/photo (1).jpg")}}));
    QVERIFY(records[1].finishedAt >= records[1].startedAt && records[1].startedAt > 0);
    QCOMPARE(reloaded.data(reloaded.index(1), TransferHistory::ResultRole).value<TransferResult>(),
             TransferResult::Success);
}

// A finished transfer holds no more of a long offer than the history shows of it.
void TstTransferNotifier::aLongTransferKeepsItsFirstFiles() {
    QList<FileMeta> offered;
    for (int i = 0; i < 1000; ++i)
        offered.append({QString::number(i), QStringLiteral("%1.jpg").arg(i), 1, QString()});
    TransferNotifier notifier;
    Transfer *transfer = notifier.start(true, peerNamed(QStringLiteral("a")), offered);
    transfer->setStoredPath(1, QStringLiteral("/d/1.jpg"));
    transfer->setStoredPath(999, QStringLiteral("/e/999.jpg"));
    transfer->setComplete({TransferResult::Error, QStringLiteral("gone"), std::nullopt});

    QCOMPARE(transfer->fileCount(), 1000);
    // Both stored files count, although the list kept is cut to the first kMaxFiles, so the number
    // can't be taken from that list afterwards.
    QCOMPARE(transfer->storedFileCount(), 2);
    const TransferRecord record = notifier.history()->records().first();
    QCOMPARE(record.fileCount, qint64(1000));
    QCOMPARE(record.files.size(), TransferRecord::kMaxFiles);
    // As shown and reported: in the system's own form.
    QCOMPARE(record.files.at(1).storedPath, QDir::toNativeSeparators("/d/1.jpg"));
    // The outcome came without a saved path, so the folder is taken from a stored file: /d of file
    // 1, not /e of file 999.
    QCOMPARE(record.folder, QDir::toNativeSeparators("/d"));
    QCOMPARE(transfer->record(), record);
}

void TstTransferNotifier::viewsReadATransferThroughProperties() {
    TransferNotifier notifier;
    Transfer *transfer = notifier.start(true, peerNamed(QStringLiteral("a")), kFiles);
    QSignalSpy changes(transfer, &Transfer::changed);
    QCOMPARE(transfer->property("phase").value<Transfer::Phase>(), Transfer::Phase::Transferring);
    QVERIFY(!transfer->property("hasProgress").toBool());

    transfer->setProgress(kProgress);
    transfer->setComplete({TransferResult::Error, QStringLiteral("Hash mismatch"), std::nullopt});

    // One signal for each of the two updates, although setComplete() changes the phase, the
    // running state and the result together.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(transfer->property("phase").value<Transfer::Phase>(), Transfer::Phase::Done);
    QVERIFY(transfer->property("isIncoming").toBool());
    QVERIFY(!transfer->property("isRunning").toBool());
    QCOMPARE(transfer->property("peer").value<Device>().name, QStringLiteral("Phone of a"));
    const auto progress = transfer->property("progress").value<TransferProgress>();
    QCOMPARE(progress.fileName, QStringLiteral("photo.jpg"));
    QCOMPARE(progress.fraction(), 0.5);
    QCOMPARE(progress.speedFormatted(), kProgress.speedFormatted());
    const auto result = transfer->property("result").value<TransferComplete>();
    QCOMPARE(result.result, TransferResult::Error);
    QCOMPARE(result.reason, QStringLiteral("Hash mismatch"));
    QVERIFY(!result.savedPath);
    QCOMPARE(notifier.transfers()
                 ->data(notifier.transfers()->index(0), TransferList::TransferRole)
                 .value<Transfer *>(),
             transfer);
}

void TstTransferNotifier::eachPropertySaysWhenItChanges_data() {
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<QStringList>("steps");
    // How often each signal came, and what the transfer read when its phase signal came.
    QTest::addColumn<QString>("heard");

    // The second step changes nothing, so it must not bring a second signal.
    QTest::newRow("the receiver decides") << false << QStringList{"awaiting", "awaiting"}
                                          << "phase 0, awaiting 1, progress 0, result 0, stored 0";
    // Awaiting counts 2 because it is switched on by the first step and off again by the first
    // progress, which also brings the phase signal.
    QTest::newRow("the first progress of a send")
        << false << QStringList{"awaiting", "progress"}
        << "phase 1 (transferring), awaiting 2, progress 1, result 0, stored 0";
    // A received transfer starts out in Transferring, so its progress brings no phase signal. Each
    // progress is signalled, even when it holds the same values as the one before.
    QTest::newRow("later progress leaves the phase")
        << true << QStringList{"progress", "progress"}
        << "phase 0, awaiting 0, progress 2, result 0, stored 0";
    // Progress that comes after the outcome is dropped, so two progress steps count as 1.
    QTest::newRow("the outcome") << true
                                 << QStringList{"progress", "stored", "complete", "progress"}
                                 << "phase 1 (done), awaiting 0, progress 1, result 1, stored 1";
    QTest::newRow("a send ends while the receiver decides")
        << false << QStringList{"awaiting", "complete"}
        << "phase 1 (done), awaiting 2, progress 0, result 1, stored 0";
}

// Views follow each property by its own signal, which comes once the whole update is made.
void TstTransferNotifier::eachPropertySaysWhenItChanges() {
    QFETCH(bool, incoming);
    QFETCH(QStringList, steps);
    QFETCH(QString, heard);
    TransferNotifier notifier;
    Transfer *transfer = notifier.start(incoming, peerNamed(QStringLiteral("a")), kFiles);
    // The spies are made after start(), so they count only what the steps below bring about.
    QSignalSpy awaiting(transfer, &Transfer::awaitingAnswerChanged);
    QSignalSpy progress(transfer, &Transfer::progressed);
    QSignalSpy result(transfer, &Transfer::finished);
    QSignalSpy stored(transfer, &Transfer::storedFileCountChanged);
    QStringList phases;
    connect(transfer, &Transfer::phaseChanged, this, [&] {
        phases.append(transfer->property("isRunning").toBool() ? QStringLiteral("transferring")
                                                               : QStringLiteral("done"));
        // This runs while the phase signal is being sent. A setter that ends the wait and changes
        // the phase has to clear the flag before it emits, or a view would read a transfer that is
        // done and still awaiting.
        QVERIFY(!transfer->isAwaitingAnswer());
    });

    for (const QString &step : steps) {
        if (step == QLatin1String("awaiting"))
            transfer->setAwaitingAnswer();
        else if (step == QLatin1String("progress"))
            transfer->setProgress(kProgress);
        else if (step == QLatin1String("stored"))
            transfer->setStoredPath(0, QStringLiteral("/d/photo.jpg"));
        else
            transfer->setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/d")});
    }

    const QString phase = phases.isEmpty() ? QStringLiteral("phase 0")
                                           : QStringLiteral("phase %1 (%2)")
                                                 .arg(phases.size())
                                                 .arg(phases.join(QStringLiteral(", ")));
    // One text for all the counts shows the whole picture in a single failure message. Each arg()
    // fills the lowest place number left, so the phase text, put in first, must not contain a
    // place marker of its own.
    QCOMPARE(QStringLiteral("%1, awaiting %2, progress %3, result %4, stored %5")
                 .arg(phase)
                 .arg(awaiting.size())
                 .arg(progress.size())
                 .arg(result.size())
                 .arg(stored.size()),
             heard);
}

void TstTransferNotifier::aReceivedTextIsReadFromItsFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mimeType");
    // The size offered, when it is not the content's.
    QTest::addColumn<qint64>("offered");
    // Empty when it is shown as a file.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("firstLine");

    const QString plain = QStringLiteral("text/plain");
    const QString meeting = QStringLiteral("Meeting at 3 pm \u2615\nRoom 4");
    QTest::newRow("a short text") << meeting.toUtf8() << plain << qint64(-1) << meeting
                                  << QStringLiteral("Meeting at 3 pm \u2615");
    // The type is matched without regard to case or to what follows the semicolon. The text keeps
    // its line ends and blank lines as they are, while the first line skips the blank ones and
    // loses the spaces around it.
    QTest::newRow("its first line that holds anything")
        << QByteArray("\r\n  \n  Hello  \r\nworld") << QStringLiteral("Text/Plain; charset=utf-8")
        << qint64(-1) << QStringLiteral("\r\n  \n  Hello  \r\nworld") << QStringLiteral("Hello");
    QTest::newRow("a byte-order mark") << QByteArray("\xEF\xBB\xBFHi") << plain << qint64(-1)
                                       << QStringLiteral("Hi") << QStringLiteral("Hi");
    // Exactly the limit is still shown. The first line is cut to 128 characters: 127 are left
    // beside the ellipsis, a third of them, 42, goes to the end and the other 85 to the start.
    QTest::newRow("64 KiB") << QByteArray(kMaxShownTextBytes, 'a') << plain << qint64(-1)
                            << QString(kMaxShownTextBytes, u'a')
                            << QString(85, u'a') + QChar(0x2026) + QString(42, u'a');
    QTest::newRow("offered a byte larger")
        << QByteArray(kMaxShownTextBytes + 1, 'a') << plain << qint64(-1) << QString() << QString();
    // The offer says 10 bytes, but the file holds one more than the limit. The size offered is not
    // enough to go by; the limit has to hold for what is read as well.
    QTest::newRow("larger than offered")
        << QByteArray(kMaxShownTextBytes + 1, 'a') << plain << qint64(10) << QString() << QString();
    // The byte E9 opens a sequence of three bytes in UTF-8, but the content ends there. Such a
    // text is shown as a file, not with a replacement character.
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << plain << qint64(-1) << QString()
                               << QString();
    // The length 3 is given because a plain C string would end at the zero byte, leaving a valid
    // text of one letter.
    QTest::newRow("a NUL") << QByteArray("a\0b", 3) << plain << qint64(-1) << QString()
                           << QString();
    QTest::newRow("offered as another type")
        << QByteArray("hello") << QStringLiteral("application/octet-stream") << qint64(-1)
        << QString() << QString();
}

void TstTransferNotifier::aReceivedTextIsReadFromItsFile() {
    QFETCH(QByteArray, content);
    QFETCH(QString, mimeType);
    QFETCH(qint64, offered);
    QFETCH(QString, text);
    QFETCH(QString, firstLine);
    QTemporaryDir folder;
    TransferNotifier notifier;

    Transfer *transfer = receivedFile(notifier, folder.path(), content, mimeType,
                                      offered < 0 ? content.size() : offered);
    QVERIFY(transfer);

    // The record is added only once the file has been read, so its arrival also tells that
    // receivedText() can be checked. Rows shown as files pass through the same wait.
    QTRY_COMPARE(notifier.history()->rowCount(), 1);
    QCOMPARE(transfer->receivedText(), text);
    QCOMPARE(notifier.history()->records().first().firstLine.value_or(QString()), firstLine);
    QCOMPARE(notifier.history()->data(notifier.history()->index(0), TransferHistory::FirstLineRole),
             firstLine);
}

// A text is read before it is recorded; what ended after it is recorded after it.
void TstTransferNotifier::theHistoryKeepsTheOrderTransfersEndedIn() {
    QTemporaryDir folder;
    TransferNotifier notifier;
    QVERIFY(receivedFile(notifier, folder.path(), "Hello", QStringLiteral("text/plain"), 5));
    // This send has no text to read and could be recorded at once, but it has to wait for the text
    // that ended before it. Recorded as soon as ready, it would end up at index 1, behind Laptop.
    notifier.start(false, peerNamed(QStringLiteral("b")), kFiles)
        ->setComplete({TransferResult::Success, std::nullopt, std::nullopt});

    QTRY_COMPARE(notifier.history()->rowCount(), 2);
    const QList<TransferRecord> &records = notifier.history()->records();
    QCOMPARE(records[0].peerName, QStringLiteral("Phone of b"));
    QCOMPARE(records[1].peerName, QStringLiteral("Laptop"));
    QCOMPARE(records[1].firstLine, QStringLiteral("Hello"));
}

// Runs the tests with a QCoreApplication, which provides the event loop that QTRY_COMPARE needs,
// without a display. The moc include that follows is needed because a class with Q_OBJECT is
// defined in a source file.
QTEST_GUILESS_MAIN(TstTransferNotifier)
#include "tst_transfer_notifier.moc"
