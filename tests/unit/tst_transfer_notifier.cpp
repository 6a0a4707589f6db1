#include "transfer_notifier.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

IncomingRequest requestFrom(const QString &senderId) {
    IncomingRequest request;
    request.senderDevice.id = senderId;
    request.senderDevice.name = QStringLiteral("Phone of ") + senderId;
    request.files = {
        {QStringLiteral("f-1"), QStringLiteral("photo.jpg"), 2048, QStringLiteral("image/jpeg")}};
    request.totalBytes = 2048;
    return request;
}

const TransferProgress kProgress{0, 1, QStringLiteral("photo.jpg"), 1024, 2048, 1024, 2048, 512.0};

// phase|progress|result|request's sender|in or out, then |awaiting while the sender waits
QString describe(const TransferState &state) {
    static const QStringList phases{"idle", "connecting", "transferring", "done"};
    QStringList fields{
        phases[static_cast<int>(state.phase)],
        state.progress ? QStringLiteral("p") : QStringLiteral("-"),
        state.result ? transferResultName(state.result->result) : QStringLiteral("-"),
        state.incomingRequest ? state.incomingRequest->senderDevice.id : QStringLiteral("-"),
        state.isIncoming ? QStringLiteral("in") : QStringLiteral("out")};
    if (state.awaitingAnswer)
        fields.append(QStringLiteral("awaiting"));
    return fields.join(QLatin1Char('|'));
}

} // namespace

class TstTransferNotifier : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void answerReachesItsWaiterAfterTheOperation();
    void notifiesOncePerReplacement();
    void viewsReadTheStateThroughProperties();
};

void TstTransferNotifier::operations_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("answers"); // as the waiters heard them, in order
    QTest::addColumn<bool>("answerPending");

    const QString initial = QStringLiteral("idle|-|-|-|out");
    QTest::newRow("fresh") << QStringList{} << initial << "" << false;
    QTest::newRow("progress while connecting moves to transferring")
        << QStringList{"connecting", "progress"} << "transferring|p|-|-|out"
        << "" << false;
    QTest::newRow("the outcome keeps the last progress")
        << QStringList{"connecting", "progress", "complete"} << "done|p|success|-|out"
        << "" << false;
    QTest::newRow("a report after dismiss brings the transfer back")
        << QStringList{"progress", "dismiss", "progress"} << "transferring|p|-|-|out"
        << "" << false;
    QTest::newRow("a request keeps the phase")
        << QStringList{"connecting", "show a"} << "connecting|-|-|a|in"
        << "" << true;
    QTest::newRow("accept says yes") << QStringList{"show a", "accept"} << "transferring|-|-|a|in"
                                     << "a yes" << false;
    QTest::newRow("two accepts answer once")
        << QStringList{"show a", "accept", "accept"} << "transferring|-|-|a|in"
        << "a yes" << false;
    QTest::newRow("decline says no and resets")
        << QStringList{"show a", "decline"} << initial << "a no" << false;
    QTest::newRow("dismiss says no and resets")
        << QStringList{"connecting", "show a", "dismiss"} << initial << "a no" << false;
    QTest::newRow("decline with nothing pending only resets")
        << QStringList{"connecting", "progress", "decline"} << initial << "" << false;
    // The time limit said no already; nothing is coming, so no transfer is shown.
    QTest::newRow("accept after the answer was given")
        << QStringList{"show a", "decline", "accept"} << initial << "a no" << false;
    QTest::newRow("a later request takes the place of the first")
        << QStringList{"show a", "show b", "accept"} << "transferring|-|-|b|in"
        << "b yes" << false;
    QTest::newRow("automatic acceptance leaves a pending answer alone")
        << QStringList{"show a", "auto"} << "transferring|-|-|a|in"
        << "" << true;
    QTest::newRow("the pending answer survives an automatic acceptance")
        << QStringList{"show a", "auto", "decline"} << initial << "a no" << false;
    QTest::newRow("the sender waits for the receiver's answer")
        << QStringList{"connecting", "awaiting"} << "connecting|-|-|-|out|awaiting"
        << "" << false;
    QTest::newRow("the first report ends the wait")
        << QStringList{"connecting", "awaiting", "progress"} << "transferring|p|-|-|out"
        << "" << false;
    QTest::newRow("the outcome ends the wait")
        << QStringList{"connecting", "awaiting", "complete"} << "done|-|success|-|out"
        << "" << false;
    QTest::newRow("no wait unless a send is connecting")
        << QStringList{"awaiting"} << initial << "" << false;
    QTest::newRow("an incoming transfer is no send waiting")
        << QStringList{"auto", "awaiting"} << "transferring|-|-|-|in"
        << "" << false;
}

void TstTransferNotifier::operations() {
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    QFETCH(QString, answers);
    QFETCH(bool, answerPending);

    TransferNotifier notifier;
    QStringList heard;
    for (const QString &step : steps) {
        if (step == QLatin1String("connecting")) {
            notifier.setPhase(TransferPhase::Connecting);
        } else if (step == QLatin1String("progress")) {
            notifier.setProgress(kProgress);
        } else if (step == QLatin1String("complete")) {
            notifier.setComplete({TransferResult::Success, std::nullopt, QStringLiteral("/d")});
        } else if (step.startsWith(QLatin1String("show "))) {
            const QString sender = step.mid(5);
            PendingAnswer answer;
            answer.onCompleted(&notifier, [&heard, sender](bool yes) {
                heard.append(sender + (yes ? QStringLiteral(" yes") : QStringLiteral(" no")));
            });
            notifier.showIncoming(requestFrom(sender), answer);
        } else if (step == QLatin1String("accept")) {
            notifier.acceptIncoming();
        } else if (step == QLatin1String("decline")) {
            notifier.declineIncoming();
        } else if (step == QLatin1String("dismiss")) {
            notifier.dismiss();
        } else if (step == QLatin1String("auto")) {
            notifier.acceptAutomatically();
        } else if (step == QLatin1String("awaiting")) {
            notifier.setAwaitingAnswer();
        } else {
            QFAIL(qPrintable(step));
        }
    }
    QCoreApplication::processEvents();

    QCOMPARE(describe(notifier.state()), state);
    QCOMPARE(heard.join(QStringLiteral(", ")), answers);
    QCOMPARE(notifier.isAnswerPending(), answerPending);
}

void TstTransferNotifier::answerReachesItsWaiterAfterTheOperation() {
    TransferNotifier notifier;
    std::optional<bool> heard;
    PendingAnswer answer;
    answer.onCompleted(&notifier, [&heard](bool yes) { heard = yes; });
    notifier.showIncoming(requestFrom(QStringLiteral("a")), answer);

    notifier.dismiss();
    QVERIFY(answer.isCompleted());
    QVERIFY2(!heard, "the waiter resumes on a later turn of the loop");
    QTRY_COMPARE(heard, std::optional<bool>(false));
    QVERIFY(!answer.complete(true)); // given once
}

void TstTransferNotifier::notifiesOncePerReplacement() {
    TransferNotifier notifier;
    QSignalSpy changes(&notifier, &TransferNotifier::transferChanged);
    QList<bool> pendingWhenNotified;
    connect(&notifier, &TransferNotifier::transferChanged, this,
            [&] { pendingWhenNotified.append(notifier.isAnswerPending()); });

    const TransferState connecting = notifier.setPhase(TransferPhase::Connecting);
    notifier.showIncoming(requestFrom(QStringLiteral("a")), PendingAnswer());
    notifier.acceptIncoming();

    QCOMPARE(changes.size(), 3);
    QCOMPARE(describe(connecting), QStringLiteral("connecting|-|-|-|out"));
    QCOMPARE(describe(changes[1][0].value<TransferState>()), describe(connecting));
    QCOMPARE(describe(changes[1][1].value<TransferState>()), QStringLiteral("connecting|-|-|a|in"));
    QCOMPARE(describe(changes[2][1].value<TransferState>()),
             QStringLiteral("transferring|-|-|a|in"));
    // Views see the answer come and go in the same notification as the state.
    QCOMPARE(pendingWhenNotified, (QList<bool>{false, true, false}));
}

void TstTransferNotifier::viewsReadTheStateThroughProperties() {
    TransferNotifier notifier;
    QCOMPARE(notifier.property("phase").value<TransferNotifier::Phase>(),
             TransferNotifier::Phase::Idle);
    QVERIFY(notifier.property("progress").toMap().isEmpty());

    notifier.showIncoming(requestFrom(QStringLiteral("a")), PendingAnswer());
    notifier.setProgress(kProgress);
    notifier.setComplete({TransferResult::Error, QStringLiteral("Hash mismatch"), std::nullopt});

    QCOMPARE(notifier.property("phase").value<TransferNotifier::Phase>(),
             TransferNotifier::Phase::Done);
    QVERIFY(notifier.property("isIncoming").toBool());
    QVERIFY(notifier.property("answerPending").toBool());
    const QVariantMap progress = notifier.property("progress").toMap();
    QCOMPARE(progress.value("fileName").toString(), QStringLiteral("photo.jpg"));
    QCOMPARE(progress.value("fraction").toDouble(), 0.5);
    QCOMPARE(progress.value("speedFormatted").toString(), kProgress.speedFormatted());
    const QVariantMap result = notifier.property("result").toMap();
    QCOMPARE(result.value("result").toString(), QStringLiteral("error"));
    QCOMPARE(result.value("reason").toString(), QStringLiteral("Hash mismatch"));
    QVERIFY(!result.contains("savedPath"));
    const QVariantMap request = notifier.property("incomingRequest").toMap();
    QCOMPARE(request.value("senderDevice").toMap().value("name").toString(),
             QStringLiteral("Phone of a"));
    QCOMPARE(request.value("files").toList().first().toMap().value("size").toLongLong(), 2048);
    QCOMPARE(request.value("totalBytes").toLongLong(), 2048);
}

QTEST_GUILESS_MAIN(TstTransferNotifier)
#include "tst_transfer_notifier.moc"
