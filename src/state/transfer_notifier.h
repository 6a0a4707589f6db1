#pragma once

#include "models.h"
#include "pending_answer.h"
#include "transfer.h"
#include "transfer_history.h"
#include "transfer_list.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <optional>

namespace kestrova {

// The transfers as the window and the terminal tool follow them: every transfer of this run as
// an object of its own, the history of finished ones, which transfer the card shows, and the
// incoming request put to the user with the answer its session waits for.
class TransferNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::TransferList *transfers READ transfers CONSTANT)
    Q_PROPERTY(kestrova::TransferHistory *history READ history CONSTANT)
    // The transfer the card follows: the newest running one, or the one the user chose. None
    // when there is nothing to show.
    Q_PROPERTY(kestrova::Transfer *shown READ shown NOTIFY cardChanged)
    // Whether the card is up; a transfer runs on while its card is closed.
    Q_PROPERTY(bool cardOpen READ isCardOpen NOTIFY cardChanged)
    // True while a request waits for the user's answer; the question is incomingRequest.
    Q_PROPERTY(bool answerPending READ isAnswerPending NOTIFY incomingChanged)
    // An empty map while no request is put to the user.
    Q_PROPERTY(QVariantMap incomingRequest READ incomingRequest NOTIFY incomingChanged)
    // Why the request on show can't be accepted (its files do not fit); empty when it can.
    Q_PROPERTY(QString incomingShortage READ incomingShortage NOTIFY incomingChanged)

public:
    // The history lives in that file; without one, in memory for this run.
    explicit TransferNotifier(const QString &historyFile = QString(), QObject *parent = nullptr);

    // A transfer that has just begun, owned by the list; the card comes up on it unless it
    // shows a running transfer the user chose. Its outcome goes into the history.
    Transfer *start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                    PeerKind peerKind = PeerKind::Device);

    // The card comes up on this transfer, and stays with it until it is dismissed.
    Q_INVOKABLE void show(kestrova::Transfer *transfer);
    // The card comes back: on what it showed while that still runs, else on the newest
    // running transfer. Nothing when nothing runs.
    Q_INVOKABLE void openCard();
    // The card goes; its transfer runs on.
    Q_INVOKABLE void closeCard();
    // "Done" on a finished transfer: the card moves on to the newest running one, or goes.
    Q_INVOKABLE void dismiss();

    // Puts the request to the user; answer replaces any answer stored before.
    void showIncoming(const IncomingRequest &request, const PendingAnswer &answer,
                      const QString &shortage = QString());
    // Yes to the pending answer; nothing when none is pending (the time limit already said no).
    Q_INVOKABLE void acceptIncoming();
    // No to the pending answer, if any; the question goes.
    Q_INVOKABLE void declineIncoming();

    [[nodiscard]] TransferList *transfers() { return &m_transfers; }
    [[nodiscard]] TransferHistory *history() { return &m_history; }
    [[nodiscard]] Transfer *shown() const { return m_shown; }
    [[nodiscard]] bool isCardOpen() const { return m_cardOpen && m_shown; }
    [[nodiscard]] bool isAnswerPending() const;
    [[nodiscard]] const std::optional<IncomingRequest> &question() const { return m_question; }
    [[nodiscard]] QVariantMap incomingRequest() const;
    [[nodiscard]] QString incomingShortage() const;

signals:
    void cardChanged();
    void incomingChanged();

private:
    void follow(Transfer *transfer, bool chosen);
    void endQuestion(bool yes);

    TransferList m_transfers;
    TransferHistory m_history;
    QPointer<Transfer> m_shown;
    bool m_cardOpen = false;
    // The user picked the shown transfer; a newer one does not take its place.
    bool m_chosen = false;

    std::optional<IncomingRequest> m_question;
    std::optional<PendingAnswer> m_pendingAnswer;
    QString m_incomingShortage;
};

} // namespace kestrova
