// SPDX-License-Identifier: GPL-3.0-or-later
#include "consent_queue.h"

#include <QTimer>

namespace kestrova {

ConsentQueue::ConsentQueue(std::chrono::milliseconds answerLimit, Turns turns, QObject *parent)
    : QObject(parent)
    , m_answerLimit(answerLimit)
    , m_turns(turns) {}

ConsentQueue::~ConsentQueue() = default;

ConsentQueue::Ticket ConsentQueue::ask(std::function<QVariant()> subject, Reply reply) {
    const Ticket ticket = m_nextTicket++;
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, ticket] {
        if (const qsizetype index = indexOf(m_waiting, ticket); index >= 0)
            end(index, Answer::TimeRanOut);
    });
    deadline->start(m_answerLimit);
    m_waiting.append({ticket, std::move(subject), std::move(reply), deadline});
    showNext();
    return ticket;
}

void ConsentQueue::withdraw(Ticket ticket) {
    if (const qsizetype index = indexOf(m_waiting, ticket); index >= 0)
        return end(index, Answer::Withdrawn);
    // Its sender left while the answer was on its way: the answer goes nowhere.
    if (const qsizetype index = indexOf(m_answered, ticket); index >= 0) {
        m_answered.takeAt(index).reply(Answer::Withdrawn);
        showNext();
    }
}

void ConsentQueue::accept() {
    answer(true);
}

void ConsentQueue::decline() {
    answer(false);
}

// An answer given in time wins over a limit that passes before it is heard.
void ConsentQueue::answer(bool yes) {
    if (!isAsking())
        return;
    Question answered = m_waiting.takeFirst();
    delete std::exchange(answered.deadline, nullptr);
    const Ticket ticket = answered.ticket;
    m_answered.append(std::move(answered));
    leaveScreen();
    QMetaObject::invokeMethod(
        this,
        [this, ticket, yes] {
            const qsizetype index = indexOf(m_answered, ticket);
            if (index < 0)
                return;
            m_answered.takeAt(index).reply(yes ? Answer::Yes : Answer::No);
            showNext();
        },
        Qt::QueuedConnection);
}

void ConsentQueue::end(qsizetype index, Answer answer) {
    Question ended = m_waiting.takeAt(index);
    ended.deadline->deleteLater();
    if (index == 0 && isAsking())
        leaveScreen();
    ended.reply(answer);
    showNext();
}

// The question is gone from the state before its asker hears of it.
void ConsentQueue::leaveScreen() {
    m_subject.reset();
    if (m_turns == Turns::Overlapping)
        showNext();
    if (!isAsking())
        emit questionChanged();
}

void ConsentQueue::showNext() {
    if (isAsking() || m_waiting.isEmpty() || (m_turns == Turns::OneByOne && !m_answered.isEmpty()))
        return;
    // Its limit passed while the one before it was answered: no point in asking now.
    if (m_waiting.front().deadline->remainingTime() == 0)
        return end(0, Answer::TimeRanOut);
    m_subject = m_waiting.front().subject();
    emit questionChanged();
}

qsizetype ConsentQueue::indexOf(const QList<Question> &questions, Ticket ticket) {
    for (qsizetype i = 0; i < questions.size(); ++i)
        if (questions[i].ticket == ticket)
            return i;
    return -1;
}

} // namespace kestrova
