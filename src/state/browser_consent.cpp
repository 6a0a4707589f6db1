#include "browser_consent.h"

#include <QTimer>

namespace kestrova {

BrowserConsent::BrowserConsent(ShareServer &server, std::function<bool()> asksFirst,
                               std::chrono::milliseconds answerLimit, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_asksFirst(std::move(asksFirst))
    , m_answerLimit(answerLimit) {
    connect(&server, &ShareServer::knocked, this, &BrowserConsent::onKnocked);
    connect(&server, &ShareServer::knockWithdrawn, this, [this](quint64 knock) {
        if (const qsizetype index = indexOf(knock); index >= 0)
            remove(index);
    });
}

BrowserConsent::~BrowserConsent() = default;

QString BrowserConsent::address() const {
    return m_waiting.isEmpty() ? QString() : m_waiting.front().address;
}

void BrowserConsent::accept() {
    if (!m_waiting.isEmpty())
        settle(0, true, true);
}

void BrowserConsent::decline() {
    if (!m_waiting.isEmpty())
        settle(0, false, true);
}

void BrowserConsent::onKnocked(quint64 knock, const QString &address) {
    if (!m_asksFirst()) {
        m_server.answer(knock, true);
        emit answered(address, true, false);
        return;
    }
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this, [this, knock] {
        if (const qsizetype index = indexOf(knock); index >= 0)
            settle(index, false, false);
    });
    deadline->start(m_answerLimit);
    m_waiting.append({knock, address, deadline});
    if (m_waiting.size() == 1)
        emit questionChanged();
    if (!m_crowded && m_waiting.size() >= ShareServer::kMaxWaitingBrowsers) {
        m_crowded = true;
        emit crowdedChanged();
    }
}

// The question is gone from the state before the browser hears its answer.
void BrowserConsent::settle(qsizetype index, bool accepted, bool byUser) {
    const Waiting settled = m_waiting.at(index);
    remove(index);
    m_server.answer(settled.knock, accepted);
    emit answered(settled.address, accepted, byUser);
}

void BrowserConsent::remove(qsizetype index) {
    m_waiting.takeAt(index).deadline->deleteLater();
    if (index == 0)
        emit questionChanged();
    // Crowded lasts until the queue is empty: a host that fills it keeps knocking.
    if (m_waiting.isEmpty() && std::exchange(m_crowded, false))
        emit crowdedChanged();
}

qsizetype BrowserConsent::indexOf(quint64 knock) const {
    for (qsizetype i = 0; i < m_waiting.size(); ++i)
        if (m_waiting[i].knock == knock)
            return i;
    return -1;
}

} // namespace kestrova
