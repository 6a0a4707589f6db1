// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "consent_queue.h"
#include "share_server.h"

#include <QHash>
#include <QObject>
#include <chrono>
#include <functional>

namespace kestrova {

// Decides which browsers may use the share, as incoming requests are decided: let in at once
// when the user does not want to be asked, otherwise put to the user through its consent queue,
// whose subjects are the browsers' addresses. The next browser is asked at once, while the one
// before it hears its answer; a browser that leaves is taken off the question.
class BrowserConsent : public QObject {
    Q_OBJECT
    // True while a browser waits for the user's answer; the question is address.
    Q_PROPERTY(bool answerPending READ isAnswerPending NOTIFY questionChanged)
    // "A browser at ADDRESS wants to connect"; empty while nothing is asked.
    Q_PROPERTY(QString address READ address NOTIFY questionChanged)
    // True while as many browsers wait as the share lets wait: a host may be knocking from many
    // addresses to keep others out, and the one to let in may be further back.
    Q_PROPERTY(bool crowded READ isCrowded NOTIFY crowdedChanged)

public:
    static constexpr std::chrono::milliseconds kAnswerLimit{25000};

    // asksFirst is consulted once per browser, when it knocks.
    BrowserConsent(ShareServer &server, std::function<bool()> asksFirst,
                   std::chrono::milliseconds answerLimit = kAnswerLimit, QObject *parent = nullptr);
    ~BrowserConsent() override;

    // Lets in, or turns away, the browser on show; nothing when none is.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();

    [[nodiscard]] bool isAnswerPending() const { return m_queue.isAsking(); }
    [[nodiscard]] QString address() const { return m_queue.subject().toString(); }
    [[nodiscard]] bool isCrowded() const { return m_crowded; }
    // The browsers waiting in order of arrival, the one on show among them.
    [[nodiscard]] qsizetype waitingCount() const { return m_queue.waitingCount(); }

signals:
    void questionChanged();
    void crowdedChanged();
    // byUser is false for the time limit and for browsers let in without asking.
    void answered(const QString &address, bool accepted, bool byUser);

private:
    void onKnocked(quint64 knock, const QString &address);
    void onReply(quint64 knock, const QString &address, ConsentQueue::Answer answer);
    void followCrowd();

    ShareServer &m_server;
    std::function<bool()> m_asksFirst;
    ConsentQueue m_queue;
    // The queue's ticket of each knock that waits.
    QHash<quint64, ConsentQueue::Ticket> m_tickets;
    bool m_crowded = false;
};

} // namespace kestrova
