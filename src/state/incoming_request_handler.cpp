#include "incoming_request_handler.h"

#include <QTimer>

namespace kestrova {

IncomingRequestHandler::IncomingRequestHandler(TransferNotifier &transfer,
                                               std::function<bool()> asksFirst,
                                               std::chrono::milliseconds answerLimit,
                                               QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_asksFirst(std::move(asksFirst))
    , m_answerLimit(answerLimit) {}

void IncomingRequestHandler::handle(const IncomingRequest &request, const IncomingReply &reply) {
    emit arrived(request);
    if (!m_asksFirst()) {
        m_transfer.acceptAutomatically();
        reply.answer(true);
        emit answered(request, true, AnsweredBy::Automatically);
        return;
    }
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
    m_transfer.showIncoming(front.request, *front.answer);
    emit asking(front.request);
}

void IncomingRequestHandler::onAnswered(quint64 id, bool accepted) {
    const qsizetype index = indexOf(id);
    if (index < 0)
        return; // already settled by its time limit or withdrawn
    const Waiting settled = takeAt(index);
    settled.reply.answer(accepted);
    emit answered(settled.request, accepted, AnsweredBy::User);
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
    expired.reply.answer(false);
    emit answered(expired.request, false, AnsweredBy::TimeLimit);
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
