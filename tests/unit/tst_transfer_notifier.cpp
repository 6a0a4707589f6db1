#include "transfer_notifier.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

Device peerNamed(const QString &name) {
    return Device{name,
                  QStringLiteral("Phone of ") + name,
                  QStringLiteral("10.0.0.2"),
                  52526,
                  DeviceType::Phone,
                  1};
}

const QList<FileMeta> kFiles{
    {QStringLiteral("f-1"), QStringLiteral("photo.jpg"), 2048, QStringLiteral("image/jpeg")}};

IncomingRequest requestFrom(const QString &sender) {
    return IncomingRequest{peerNamed(sender), kFiles, 2048};
}

const TransferProgress kProgress{0, 1, QStringLiteral("photo.jpg"), 1024, 2048, 1024, 2048, 512.0};

// "name:phase" for each transfer, newest first, with " p" once it has progress, its result once
// done and " awaiting" while a send waits for its answer.
QString describe(const TransferList &transfers) {
    static const QStringList phases{"idle", "connecting", "transferring", "done"};
    QStringList described;
    for (const Transfer *transfer : transfers.transfers()) {
        QString text = transfer->peerDevice().id + QLatin1Char(':') +
                       phases[static_cast<int>(transfer->phase())];
        if (transfer->lastProgress())
            text += QStringLiteral(" p");
        if (transfer->outcome())
            text += QLatin1Char(' ') + transferResultName(transfer->outcome()->result);
        if (transfer->isAwaitingAnswer())
            text += QStringLiteral(" awaiting");
        described.append(text);
    }
    return described.join(QStringLiteral(", "));
}

// The transfer the card follows, and whether the card is up.
QString describeCard(const TransferNotifier &notifier) {
    const QString shown =
        notifier.shown() ? notifier.shown()->peerDevice().id : QStringLiteral("-");
    return shown + (notifier.isCardOpen() ? QStringLiteral(" open") : QStringLiteral(" closed"));
}

} // namespace

class TstTransferNotifier : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void answerReachesItsWaiterAfterTheOperation();
    void finishedTransfersGoIntoTheHistory();
    void aLongTransferKeepsItsFirstFiles();
    void viewsReadATransferThroughProperties();
    void eachPropertySaysWhenItChanges_data();
    void eachPropertySaysWhenItChanges();
};

void TstTransferNotifier::operations_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("transfers");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("answers"); // as the waiters heard them, in order
    QTest::addColumn<bool>("answerPending");

    const auto row = [](const char *name, const QStringList &steps, const char *transfers,
                        const char *card, const char *answers = "", bool pending = false) {
        QTest::newRow(name) << steps << QString::fromUtf8(transfers) << QString::fromUtf8(card)
                            << QString::fromUtf8(answers) << pending;
    };
    row("fresh", {}, "", "- closed");
    row("a send connects and the card follows it", {"send a"}, "a:connecting", "a open");
    row("a receive starts transferring", {"receive a"}, "a:transferring", "a open");
    row("each transfer has its own progress", {"send a", "receive b", "progress a"},
        "b:transferring, a:transferring p", "b open");
    row("each transfer has its own outcome", {"receive a", "receive b", "complete a"},
        "b:transferring, a:done success", "b open");
    row("the card stays on an outcome until Done", {"receive a", "complete a"}, "a:done success",
        "a open");
    row("Done moves on to the newest running transfer",
        {"receive a", "receive b", "receive c", "complete c", "dismiss"},
        "c:done success, b:transferring, a:transferring", "b open");
    row("Done with nothing running puts the card away", {"receive a", "complete a", "dismiss"},
        "a:done success", "- closed");
    row("a closed card leaves its transfer running", {"receive a", "close"}, "a:transferring",
        "a closed");
    row("the card comes back on its transfer",
        {"receive a", "receive b", "show a", "close", "open"}, "b:transferring, a:transferring",
        "a open");
    row("closing a finished card is Done", {"receive a", "receive b", "complete b", "close"},
        "b:done success, a:transferring", "a open");
    row("the card comes back on the newest running one",
        {"receive a", "complete a", "close", "receive b", "close", "open"},
        "b:transferring, a:done success", "b open");
    row("nothing to come back to", {"receive a", "complete a", "dismiss", "open"}, "a:done success",
        "- closed");
    row("a newer transfer does not take the place of the one the user chose",
        {"receive a", "receive b", "show a", "receive c"},
        "c:transferring, b:transferring, a:transferring", "a open");
    row("once the chosen one has ended, the newest takes the card",
        {"receive a", "show a", "complete a", "receive b"}, "b:transferring, a:done success",
        "b open");
    row("cancel ends one transfer and no other", {"receive a", "receive b", "cancel a"},
        "b:transferring, a:done cancelled", "b open");
    row("cancel after the outcome changes nothing", {"receive a", "complete a", "cancel a"},
        "a:done success", "a open");
    row("a report after the outcome changes nothing", {"receive a", "complete a", "progress a"},
        "a:done success", "a open");
    row("the sender waits for the receiver's answer", {"send a", "awaiting a"},
        "a:connecting awaiting", "a open");
    row("the first report ends the wait", {"send a", "awaiting a", "progress a"},
        "a:transferring p", "a open");
    row("a receive does not wait for an answer", {"receive a", "awaiting a"}, "a:transferring",
        "a open");

    row("a request waits for the user", {"question x"}, "", "- closed", "", true);
    row("accept says yes", {"question x", "accept"}, "", "- closed", "x yes");
    row("two accepts answer once", {"question x", "accept", "accept"}, "", "- closed", "x yes");
    row("decline says no", {"question x", "decline"}, "", "- closed", "x no");
    // The time limit said no already; nothing is coming, so nothing changes.
    row("accept after the answer was given", {"question x", "decline", "accept"}, "", "- closed",
        "x no");
    row("a later request takes the place of the first", {"question x", "question y", "accept"}, "",
        "- closed", "y yes");
    row("the card's buttons leave a request alone",
        {"receive a", "question x", "close", "complete a", "open", "dismiss"}, "a:done success",
        "- closed", "", true);
}

void TstTransferNotifier::operations() {
    QFETCH(QStringList, steps);
    QFETCH(QString, transfers);
    QFETCH(QString, card);
    QFETCH(QString, answers);
    QFETCH(bool, answerPending);

    TransferNotifier notifier;
    QMap<QString, Transfer *> named;
    QStringList heard;
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char(' '), 1);
        Transfer *transfer = named.value(name);
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        if (verb == QLatin1String("send") || verb == QLatin1String("receive")) {
            named[name] = notifier.start(verb == QLatin1String("receive"), peerNamed(name), kFiles);
        } else if (verb == QLatin1String("progress")) {
            transfer->setProgress(kProgress);
        } else if (verb == QLatin1String("complete")) {
            transfer->setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/d")});
        } else if (verb == QLatin1String("cancel")) {
            transfer->cancel();
        } else if (verb == QLatin1String("awaiting")) {
            transfer->setAwaitingAnswer();
        } else if (verb == QLatin1String("show")) {
            notifier.show(transfer);
        } else if (verb == QLatin1String("close")) {
            notifier.closeCard();
        } else if (verb == QLatin1String("open")) {
            notifier.openCard();
        } else if (verb == QLatin1String("dismiss")) {
            notifier.dismiss();
        } else if (verb == QLatin1String("question")) {
            PendingAnswer answer;
            answer.onCompleted(&notifier, [&heard, name](bool yes) {
                heard.append(name + (yes ? QStringLiteral(" yes") : QStringLiteral(" no")));
            });
            notifier.showIncoming(requestFrom(name), answer);
        } else if (verb == QLatin1String("accept")) {
            notifier.acceptIncoming();
        } else if (verb == QLatin1String("decline")) {
            notifier.declineIncoming();
        } else {
            QFAIL(qPrintable(step));
        }
    }
    QCoreApplication::processEvents();

    QCOMPARE(describe(*notifier.transfers()), transfers);
    QCOMPARE(describeCard(notifier), card);
    QCOMPARE(heard.join(QStringLiteral(", ")), answers);
    QCOMPARE(notifier.isAnswerPending(), answerPending);
    QCOMPARE(notifier.transfers()->runningCount(),
             static_cast<int>(std::count_if(named.cbegin(), named.cend(),
                                            [](const Transfer *t) { return t->isRunning(); })));
}

void TstTransferNotifier::answerReachesItsWaiterAfterTheOperation() {
    TransferNotifier notifier;
    std::optional<bool> heard;
    PendingAnswer answer;
    answer.onCompleted(&notifier, [&heard](bool yes) { heard = yes; });
    notifier.showIncoming(requestFrom(QStringLiteral("a")), answer);
    QList<bool> pendingWhenNotified;
    connect(&notifier, &TransferNotifier::incomingChanged, this,
            [&] { pendingWhenNotified.append(notifier.isAnswerPending()); });

    notifier.declineIncoming();
    QVERIFY(answer.isCompleted());
    // Views see the question gone in the notification itself.
    QCOMPARE(pendingWhenNotified, QList<bool>{false});
    QVERIFY(notifier.incomingRequest().isEmpty());
    QVERIFY2(!heard, "the waiter resumes on a later turn of the loop");
    QTRY_COMPARE(heard, std::optional<bool>(false));
    QVERIFY(!answer.complete(true)); // given once
}

// Each finished transfer is recorded once, as it ended, and outlives the run.
void TstTransferNotifier::finishedTransfersGoIntoTheHistory() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("history/history.jsonl"));
    {
        TransferNotifier notifier(file);
        Transfer *received = notifier.start(true, peerNamed(QStringLiteral("a")), kFiles);
        Transfer *sent = notifier.start(false, peerNamed(QStringLiteral("b")), kFiles);
        notifier.start(true, peerNamed(QStringLiteral("c")), kFiles); // still running
        received->setStoredPath(0, QStringLiteral("/d/photo (1).jpg"));
        received->setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/d")});
        sent->setComplete({TransferResult::Declined, QStringLiteral("Declined"), std::nullopt});
        sent->setComplete({TransferResult::Error, QStringLiteral("late"), std::nullopt});
        QCOMPARE(notifier.history()->rowCount(), 2);
    }

    TransferHistory reloaded(file);
    const QList<TransferRecord> &records = reloaded.records();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].peerName, QStringLiteral("Phone of b"));
    QVERIFY(!records[0].incoming);
    QCOMPARE(records[0].result, TransferResult::Declined);
    QCOMPARE(records[0].folder, std::nullopt);
    QCOMPARE(records[1].peerAddress, QStringLiteral("10.0.0.2"));
    QCOMPARE(records[1].folder, QStringLiteral("/d"));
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
    QCOMPARE(transfer->storedFileCount(), 2);
    const TransferRecord record = notifier.history()->records().first();
    QCOMPARE(record.fileCount, qint64(1000));
    QCOMPARE(record.files.size(), TransferRecord::kMaxFiles);
    // As shown and reported: in the system's own form.
    QCOMPARE(record.files.at(1).storedPath, QDir::toNativeSeparators("/d/1.jpg"));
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

QTEST_GUILESS_MAIN(TstTransferNotifier)
#include "tst_transfer_notifier.moc"

void TstTransferNotifier::eachPropertySaysWhenItChanges_data() {
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<QStringList>("steps");
    // How often each signal came, and what the transfer read when its phase signal came.
    QTest::addColumn<QString>("heard");

    QTest::newRow("the receiver decides") << false << QStringList{"awaiting", "awaiting"}
                                          << "phase 0, awaiting 1, progress 0, result 0, stored 0";
    QTest::newRow("the first progress of a send")
        << false << QStringList{"awaiting", "progress"}
        << "phase 1 (transferring), awaiting 2, progress 1, result 0, stored 0";
    QTest::newRow("later progress leaves the phase")
        << true << QStringList{"progress", "progress"}
        << "phase 0, awaiting 0, progress 2, result 0, stored 0";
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
    QSignalSpy awaiting(transfer, &Transfer::awaitingAnswerChanged);
    QSignalSpy progress(transfer, &Transfer::progressed);
    QSignalSpy result(transfer, &Transfer::finished);
    QSignalSpy stored(transfer, &Transfer::storedFileCountChanged);
    QStringList phases;
    connect(transfer, &Transfer::phaseChanged, this, [&] {
        phases.append(transfer->property("isRunning").toBool() ? QStringLiteral("transferring")
                                                               : QStringLiteral("done"));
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
    QCOMPARE(QStringLiteral("%1, awaiting %2, progress %3, result %4, stored %5")
                 .arg(phase)
                 .arg(awaiting.size())
                 .arg(progress.size())
                 .arg(result.size())
                 .arg(stored.size()),
             heard);
}
