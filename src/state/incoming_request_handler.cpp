// SPDX-License-Identifier: GPL-3.0-or-later
#include "incoming_request_handler.h"

#include "protocol.h"
#include "receive_session.h"
#include "transfer_error.h"

namespace kestrova {

// The queue takes requests one at a time. The objects passed by reference are kept as references,
// so they must outlive this handler.
IncomingRequestHandler::IncomingRequestHandler(TransferNotifier &transfer, SpaceCheck &spaceCheck,
                                               DeviceTrust &trust, std::function<bool()> asksFirst,
                                               std::chrono::milliseconds answerLimit,
                                               QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_asksFirst(std::move(asksFirst))
    , m_spaceCheck(spaceCheck)
    , m_trust(trust)
    , m_queue(answerLimit, ConsentQueue::Turns::OneByOne) {
    // question() is empty when the queue is not asking, so a change that leaves nothing on show
    // emits no asking().
    connect(&m_queue, &ConsentQueue::questionChanged, this, [this] {
        if (const std::optional<IncomingQuestion> asked = question())
            emit asking(asked->request);
    });
}

// The device's verdict comes first and the asksFirst setting second. Only when neither decides
// does the request wait in the queue, to come back through onReply().
void IncomingRequestHandler::handle(const IncomingRequest &request, const IncomingReply &reply) {
    emit arrived(request);
    switch (m_trust.admit(request.senderDevice)) {
    case DeviceTrust::Verdict::Decline:
        // The sender hears the no a user gives; nothing here is told but the count on its entry.
        reply.decline(protocol::kDeclinedReason);
        // This path goes round settle(), so a blocked request gets no space check and no history
        // record from this class.
        return emit answered(request, false, AnsweredBy::Block, protocol::kDeclinedReason);
    case DeviceTrust::Verdict::Accept:
        return settle(request, reply, true, AnsweredBy::Trust);
    case DeviceTrust::Verdict::Ask:
        break;
    }
    // Consulted only for a device whose verdict is Ask: a trusted one has been settled above,
    // whatever the setting says.
    if (!m_asksFirst())
        return settle(request, reply, true, AnsweredBy::Automatically);
    // Both lambdas copy what they need, because the request may wait long after the references
    // passed to handle() are gone. The shortage is worked out when the queue calls the first
    // lambda, not on arrival.
    const ConsentQueue::Ticket ticket = m_queue.ask(
        [this, request] {
            return QVariant::fromValue(IncomingQuestion{request, m_spaceCheck.shortage(request)});
        },
        [this, request, reply](ConsentQueue::Answer answer) { onReply(request, reply, answer); });
    // The ticket ties the sender's leaving to this one request, so the others in the queue keep
    // their turns.
    reply.onWithdrawn(this, [this, ticket] { m_queue.withdraw(ticket); });
}

std::optional<IncomingQuestion> IncomingRequestHandler::question() const {
    if (!m_queue.isAsking())
        return std::nullopt;
    return m_queue.subject().value<IncomingQuestion>();
}

// Yes, No and a timeout all end in settle(). A withdrawn request gets no reply, as its sender has
// left, and leaves no transfer or history record here.
void IncomingRequestHandler::onReply(const IncomingRequest &request, const IncomingReply &reply,
                                     ConsentQueue::Answer answer) {
    switch (answer) {
    case ConsentQueue::Answer::Yes:
    case ConsentQueue::Answer::No:
        return settle(request, reply, answer == ConsentQueue::Answer::Yes, AnsweredBy::User);
    case ConsentQueue::Answer::TimeRanOut:
        return settle(request, reply, false, AnsweredBy::TimeLimit);
    case ConsentQueue::Answer::Withdrawn:
        emit withdrawn(request);
        return;
    }
}

// The space check outranks the answer: with a shortage, even a No or a timeout is declined and
// recorded for lack of space. It is made afresh here, since the shortage shown with the question
// may be out of date by the time an answer comes.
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
        // accepted is false here even after a Yes, so by tells who answered and not what the
        // answer was.
        return emit answered(request, false, by, shortage);
    }
    if (!accepted) {
        // The sender hears whether someone said no or nobody answered.
        const bool unanswered = by == AnsweredBy::TimeLimit;
        reply.decline(unanswered ? protocol::kUnansweredReason : protocol::kDeclinedReason);
        m_transfer.history()->append(TransferRecord::declined(
            request, unanswered ? std::optional(tr("Nobody answered in time")) : std::nullopt));
        // The reason is the same for a No and for a timeout; listeners tell them apart by the
        // value of by.
        return emit answered(request, false, by, protocol::kDeclinedReason);
    }
    // The transfer is created and connected before the sender is told yes, so it is already
    // listening when the session starts to report.
    begin(request, reply, by);
    reply.answer(true);
    emit answered(request, true, by, QString());
}

// The accepted request becomes a transfer of its own, which its session reports into and which
// cancels the session.
void IncomingRequestHandler::begin(const IncomingRequest &request, const IncomingReply &reply,
                                   AnsweredBy by) {
    Transfer *transfer = m_transfer.start(true, request.senderDevice, request.files);
    if (by == AnsweredBy::Trust)
        transfer->setAcceptedAsTrusted();
    m_spaceCheck.reserve(*transfer);
    ReceiveSession *session = reply.session();
    // With no session left, nothing would ever report an end to this transfer, so it is completed
    // here as closed by the peer.
    if (!session)
        return transfer->setComplete({TransferResult::Error,
                                      TransferError::peerClosed(request.senderDevice.shownName()),
                                      std::nullopt});
    connect(session, &ReceiveSession::progressed, transfer, &Transfer::setProgress);
    connect(session, &ReceiveSession::completed, transfer, &Transfer::setComplete);
    connect(session, &ReceiveSession::fileStored, transfer, &Transfer::setStoredPath);
    transfer->setCanceller(session);
}

} // namespace kestrova
