#include "incoming_request_handler.h"

#include "protocol.h"
#include "receive_session.h"
#include "transfer_error.h"

#include <QTimer>

namespace kestrova {

IncomingRequestHandler::IncomingRequestHandler(TransferNotifier &transfer, SpaceCheck &spaceCheck,
                                               std::function<bool()> asksFirst,
                                               std::chrono::milliseconds answerLimit,
                                               QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_asksFirst(std::move(asksFirst))
    , m_answerLimit(answerLimit)
    , m_spaceCheck(spaceCheck) {}

void IncomingRequestHandler::handle(const IncomingRequest &request, const IncomingReply &reply) {
    emit arrived(request);
    if (!m_asksFirst())
        return settle(request, reply, true, AnsweredBy::Automatically);
    const quint64 id = m_nextId++;
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, id] { onDeadline(id); });
    deadline->start(m_answerLimit);
    reply.onWithdrawn(this, [this, id] { onWithdrawn(id); });
    m_waiting.append({id, request, reply, deadline, std::nullopt});
    showNext();
}

void IncomingRequestHandler::showNext() {
    if (m_waiting.isEmpty() || m_waiting.front().answer)
        return;
    Waiting &front = m_waiting.front();
    // Its limit passed while the one before it was answered: no point in asking now.
    if (front.deadline->remainingTime() == 0)
        return onDeadline(front.id);
    front.answer = PendingAnswer();
    front.answer->onCompleted(this, [this, id = front.id](bool yes) { onAnswered(id, yes); });
    m_transfer.showIncoming(front.request, *front.answer, m_spaceCheck.shortage(front.request));
    emit asking(front.request);
}

void IncomingRequestHandler::onAnswered(quint64 id, bool accepted) {
    const qsizetype index = indexOf(id);
    if (index < 0)
        return; // already settled by its time limit or withdrawn
    const Waiting settled = takeAt(index);
    settle(settled.request, settled.reply, accepted, AnsweredBy::User);
    showNext();
}

void IncomingRequestHandler::onDeadline(quint64 id) {
    const qsizetype index = indexOf(id);
    // An answer given in time is on its way; it wins over the limit.
    if (index < 0 || (m_waiting[index].answer && m_waiting[index].answer->isCompleted()))
        return;
    const Waiting expired = takeAt(index);
    if (expired.answer)
        m_transfer.declineIncoming(); // its question is the one on show
    settle(expired.request, expired.reply, false, AnsweredBy::TimeLimit);
    showNext();
}

void IncomingRequestHandler::onWithdrawn(quint64 id) {
    const qsizetype index = indexOf(id);
    if (index < 0)
        return;
    const Waiting gone = takeAt(index);
    if (gone.answer && !gone.answer->isCompleted())
        m_transfer.declineIncoming(); // takes its question off the screen
    emit withdrawn(gone.request);
    showNext();
}

void IncomingRequestHandler::settle(const IncomingRequest &request, const IncomingReply &reply,
                                    bool accepted, AnsweredBy by) {
    const QString shortage = m_spaceCheck.shortage(request);
    if (!shortage.isEmpty()) {
        reply.decline(SpaceCheck::kDeclineReason);
        // The user accepted what no longer fits: the transfer they expect ends here, and says why.
        if (accepted && by == AnsweredBy::User)
            m_transfer.start(true, request.senderDevice, request.files)
                ->setComplete({TransferResult::Declined, shortage, std::nullopt});
        else
            m_transfer.history()->append(TransferRecord::declined(request, shortage));
        return emit answered(request, false, by, shortage);
    }
    if (!accepted) {
        // The sender hears whether someone said no or nobody answered.
        const bool unanswered = by == AnsweredBy::TimeLimit;
        reply.decline(unanswered ? protocol::kUnansweredReason : protocol::kDeclinedReason);
        m_transfer.history()->append(TransferRecord::declined(
            request, unanswered ? std::optional(tr("Nobody answered in time")) : std::nullopt));
        return emit answered(request, false, by, protocol::kDeclinedReason);
    }
    begin(request, reply);
    reply.answer(true);
    emit answered(request, true, by, QString());
}

// The accepted request becomes a transfer of its own, which its session reports into and which
// cancels the session.
void IncomingRequestHandler::begin(const IncomingRequest &request, const IncomingReply &reply) {
    Transfer *transfer = m_transfer.start(true, request.senderDevice, request.files);
    m_spaceCheck.reserve(*transfer);
    ReceiveSession *session = reply.session();
    if (!session)
        return transfer->setComplete({TransferResult::Error,
                                      TransferError::peerClosed(request.senderDevice.shownName()),
                                      std::nullopt});
    connect(session, &ReceiveSession::progressed, transfer, &Transfer::setProgress);
    connect(session, &ReceiveSession::completed, transfer, &Transfer::setComplete);
    connect(session, &ReceiveSession::fileStored, transfer, &Transfer::setStoredPath);
    transfer->setCanceller(session);
}

qsizetype IncomingRequestHandler::indexOf(quint64 id) const {
    for (qsizetype i = 0; i < m_waiting.size(); ++i)
        if (m_waiting[i].id == id)
            return i;
    return -1;
}

IncomingRequestHandler::Waiting IncomingRequestHandler::takeAt(qsizetype index) {
    Waiting waiting = m_waiting.takeAt(index);
    waiting.deadline->deleteLater();
    return waiting;
}

} // namespace kestrova
