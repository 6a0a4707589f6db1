// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_consent.h"

namespace kestrova {

// Turns each knock at the share server into a question in m_queue and carries the reply back.
// onKnocked() either answers at once or keeps a ticket for the knock; onReply() drops that ticket
// and tells the server, unless the browser withdrew. Both recount the crowd.
BrowserConsent::BrowserConsent(ShareServer &server, std::function<bool()> asksFirst,
                               std::chrono::milliseconds answerLimit, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_asksFirst(std::move(asksFirst))
    , m_queue(answerLimit, ConsentQueue::Turns::Overlapping) {
    connect(&server, &ShareServer::knocked, this, &BrowserConsent::onKnocked);
    connect(&server, &ShareServer::knockWithdrawn, this, [this](quint64 knock) {
        // A knock let in unasked, or already replied to, has no ticket here.
        if (const auto ticket = m_tickets.constFind(knock); ticket != m_tickets.cend())
            m_queue.withdraw(*ticket);
    });
    // Connected ahead of the forwarding below, so m_crowded is up to date when listeners hear of
    // the new question.
    connect(&m_queue, &ConsentQueue::questionChanged, this, &BrowserConsent::followCrowd);
    connect(&m_queue, &ConsentQueue::questionChanged, this, &BrowserConsent::questionChanged);
}

BrowserConsent::~BrowserConsent() = default;

void BrowserConsent::accept() {
    m_queue.accept();
}

void BrowserConsent::decline() {
    m_queue.decline();
}

void BrowserConsent::onKnocked(quint64 knock, const QString &address) {
    if (!m_asksFirst()) {
        m_server.answer(knock, true);
        emit answered(address, true, false);
        return;
    }
    m_tickets.insert(knock, m_queue.ask([address] { return QVariant(address); },
                                        [this, knock, address](ConsentQueue::Answer answer) {
                                            onReply(knock, address, answer);
                                        }));
    followCrowd();
}

void BrowserConsent::onReply(quint64 knock, const QString &address, ConsentQueue::Answer answer) {
    m_tickets.remove(knock);
    followCrowd();
    // The browser has gone, so neither the server nor the listeners get an answer.
    if (answer == ConsentQueue::Answer::Withdrawn)
        return;
    const bool accepted = answer == ConsentQueue::Answer::Yes;
    m_server.answer(knock, accepted);
    emit answered(address, accepted, answer != ConsentQueue::Answer::TimeRanOut);
}

// Crowded lasts until the queue is empty: a host that fills it keeps knocking.
void BrowserConsent::followCrowd() {
    // With a limit of 4, say, the fourth browser turns this true; it stays true at 3 and at 1, and
    // only 0 clears it. Climbing back to 3 from there leaves it false.
    const bool crowded = m_queue.waitingCount() >= ShareServer::kMaxWaitingBrowsers ||
                         (m_crowded && m_queue.waitingCount() > 0);
    if (std::exchange(m_crowded, crowded) != crowded)
        emit crowdedChanged();
}

} // namespace kestrova
