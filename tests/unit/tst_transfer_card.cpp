// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_transfers.h"
#include "transfer_card.h"
#include "transfer_notifier.h"

#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// "name:phase" for each transfer, newest first, with " p" once it has progress, its result once
// done and " awaiting" while a send waits for its answer.
QString describe(const TransferList &transfers) {
    // Indexed by the number of the phase, so the names must stand in the order of the phase enum's
    // values.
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
QString describeCard(const TransferCard &card) {
    // A closed card can still hold a transfer, so both parts are needed: "a closed" can be
    // reopened on a, while "- closed" has nothing to show.
    const QString shown = card.shown() ? card.shown()->peerDevice().id : QStringLiteral("-");
    return shown + (card.isOpen() ? QStringLiteral(" open") : QStringLiteral(" closed"));
}

} // namespace

// Plays short scripts of user actions and transfer events against one TransferNotifier and one
// TransferCard. Each row lists its steps and the final state as text, which describe() and
// describeCard() produce from the real objects.
class TstTransferCard : public QObject {
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
};

void TstTransferCard::operations_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("transfers");
    QTest::addColumn<QString>("card");

    const auto row = [](const char *name, const QStringList &steps, const char *transfers,
                        const char *card) {
        QTest::newRow(name) << steps << QString::fromUtf8(transfers) << QString::fromUtf8(card);
    };
    row("fresh", {}, "", "- closed");
    row("a send connects and the card follows it", {"send a"}, "a:connecting", "a open");
    row("a receive starts transferring", {"receive a"}, "a:transferring", "a open");
    // Nobody chose a card here, so it moved to b when b started; the progress of a doesn't bring
    // it back.
    row("each transfer has its own progress", {"send a", "receive b", "progress a"},
        "b:transferring, a:transferring p", "b open");
    row("each transfer has its own outcome", {"receive a", "receive b", "complete a"},
        "b:transferring, a:done success", "b open");
    row("the card stays on an outcome until Done", {"receive a", "complete a"}, "a:done success",
        "a open");
    // With c dismissed, both a and b still run, and the newer b gets the card. The finished c
    // stays in the list.
    row("Done moves on to the newest running transfer",
        {"receive a", "receive b", "receive c", "complete c", "dismiss"},
        "c:done success, b:transferring, a:transferring", "b open");
    row("Done with nothing running puts the card away", {"receive a", "complete a", "dismiss"},
        "a:done success", "- closed");
    row("a closed card leaves its transfer running", {"receive a", "close"}, "a:transferring",
        "a closed");
    // The choice of a outlives closing: reopening returns to a, although b is newer and also
    // running.
    row("the card comes back on its transfer",
        {"receive a", "receive b", "show a", "close", "open"}, "b:transferring, a:transferring",
        "a open");
    // Closing acts by the state of the transfer shown. On a running one it hides the card; on a
    // finished one it moves on like Done, so the card stays up with a.
    row("closing a finished card is Done", {"receive a", "receive b", "complete b", "close"},
        "b:done success, a:transferring", "a open");
    row("the card comes back on the newest running one",
        {"receive a", "complete a", "close", "receive b", "close", "open"},
        "b:transferring, a:done success", "b open");
    row("nothing to come back to", {"receive a", "complete a", "dismiss", "open"}, "a:done success",
        "- closed");
    // An explicit show holds the card against newer transfers, but only while the chosen one runs,
    // as the next row shows.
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
    // There is no " p" after the result: the late report is dropped and not merely kept from
    // changing the phase.
    row("a report after the outcome changes nothing", {"receive a", "complete a", "progress a"},
        "a:done success", "a open");
    row("the sender waits for the receiver's answer", {"send a", "awaiting a"},
        "a:connecting awaiting", "a open");
    row("the first report ends the wait", {"send a", "awaiting a", "progress a"},
        "a:transferring p", "a open");
    row("a receive does not wait for an answer", {"receive a", "awaiting a"}, "a:transferring",
        "a open");

    // The transfer ends while the card is closed, and its outcome must still be there to reopen
    // and dismiss.
    row("closing, coming back and Done after the transfer ended",
        {"receive a", "close", "complete a", "open", "dismiss"}, "a:done success", "- closed");
}

void TstTransferCard::operations() {
    QFETCH(QStringList, steps);
    QFETCH(QString, transfers);
    QFETCH(QString, card);

    TransferNotifier notifier;
    TransferCard followed;
    // Attached before the first step, so the card sees every transfer start. It is declared after
    // the notifier and so is destroyed before it.
    followed.setTransfers(notifier.transfers());
    QMap<QString, Transfer *> named;
    for (const QString &step : steps) {
        const QString name = step.section(QLatin1Char(' '), 1);
        // Null for steps without a name, such as "close", and for names not started yet. The steps
        // that act on a transfer therefore need an earlier "send" or "receive" of the same name in
        // their row.
        Transfer *transfer = named.value(name);
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        if (verb == QLatin1String("send") || verb == QLatin1String("receive")) {
            // The name becomes the peer's id, which is what the descriptions print. Use a name
            // once per row: a second start would replace the entry here while the list kept both
            // transfers.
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
            followed.show(transfer);
        } else if (verb == QLatin1String("close")) {
            followed.close();
        } else if (verb == QLatin1String("open")) {
            followed.reopen();
        } else if (verb == QLatin1String("dismiss")) {
            followed.dismiss();
        } else {
            // A misspelt step fails its row at once and isn't skipped unnoticed.
            QFAIL(qPrintable(step));
        }
    }

    QCOMPARE(describe(*notifier.transfers()), transfers);
    QCOMPARE(describeCard(followed), card);
    // Counted again from the transfers themselves, so a total that missed an ending shows up. With
    // a, b and c received and c complete, both sides give 2.
    QCOMPARE(notifier.transfers()->runningCount(),
             static_cast<int>(std::count_if(named.cbegin(), named.cend(),
                                            [](const Transfer *t) { return t->isRunning(); })));
}

QTEST_GUILESS_MAIN(TstTransferCard)
#include "tst_transfer_card.moc"
