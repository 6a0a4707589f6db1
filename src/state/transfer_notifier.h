#pragma once

#include "models.h"
#include "pending_answer.h"

#include <QObject>
#include <QVariantMap>
#include <optional>

namespace kestrova {

// The one transfer state of the program, reported into by both directions: its phase, latest
// progress, outcome, the incoming request on show and whether the transfer is incoming. Also
// keeps the answer that the receiving side waits for while the user is asked.
class TransferNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY transferChanged)
    Q_PROPERTY(bool isIncoming READ isIncoming NOTIFY transferChanged)
    Q_PROPERTY(bool awaitingAnswer READ isAwaitingAnswer NOTIFY transferChanged)
    // True while a request waits for the user's answer; the question is incomingRequest.
    Q_PROPERTY(bool answerPending READ isAnswerPending NOTIFY transferChanged)
    // Each an empty map while the state holds none.
    Q_PROPERTY(QVariantMap progress READ progress NOTIFY transferChanged)
    Q_PROPERTY(QVariantMap result READ result NOTIFY transferChanged)
    Q_PROPERTY(QVariantMap incomingRequest READ incomingRequest NOTIFY transferChanged)
    // Why the request on show can't be accepted (its files do not fit); empty when it can.
    Q_PROPERTY(QString incomingShortage READ incomingShortage NOTIFY transferChanged)

public:
    // TransferPhase as the views name it.
    enum class Phase { Idle, Connecting, Transferring, Done };
    Q_ENUM(Phase)

    explicit TransferNotifier(QObject *parent = nullptr);

    TransferState setPhase(TransferPhase phase);
    TransferState setProgress(const TransferProgress &progress);
    TransferState setComplete(const TransferComplete &complete);
    // The send being connected now waits for the receiver's answer. Ignored unless a send is
    // connecting: an incoming transfer may hold the state meanwhile.
    void setAwaitingAnswer();
    // Puts the request to the user; answer replaces any answer stored before.
    void showIncoming(const IncomingRequest &request, const PendingAnswer &answer,
                      const QString &shortage = QString());
    // Yes to the pending answer. With no answer pending (the time limit already said no) the
    // state stays as it is: nothing is coming to be received.
    Q_INVOKABLE void acceptIncoming();
    // Both go back to the initial state and say no to the pending answer, if any.
    Q_INVOKABLE void declineIncoming();
    Q_INVOKABLE void dismiss();
    // What an acceptance does to the state, for a request nobody was asked about; an answer
    // pending for another request is left alone.
    void acceptAutomatically();

    [[nodiscard]] const TransferState &state() const { return m_state; }
    [[nodiscard]] bool isAnswerPending() const;

    [[nodiscard]] Phase phase() const { return static_cast<Phase>(m_state.phase); }
    [[nodiscard]] bool isIncoming() const { return m_state.isIncoming; }
    [[nodiscard]] bool isAwaitingAnswer() const { return m_state.awaitingAnswer; }
    [[nodiscard]] QVariantMap progress() const;
    [[nodiscard]] QVariantMap result() const;
    [[nodiscard]] QVariantMap incomingRequest() const;
    [[nodiscard]] QString incomingShortage() const;

signals:
    void transferChanged(const kestrova::TransferState &previous,
                         const kestrova::TransferState &next);

private:
    void replace(TransferState next);
    void reset();
    std::optional<PendingAnswer> takePendingAnswer();

    TransferState m_state;
    std::optional<PendingAnswer> m_pendingAnswer;
    QString m_incomingShortage;
};

} // namespace kestrova
