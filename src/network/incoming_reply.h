// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>

namespace kestrova {

class ReceiveSession;

// The receive session's question to its owner, answerable once, at any later time. Copies
// share the one session; once the session has ended every call is harmless.
class IncomingReply {
public:
    explicit IncomingReply(ReceiveSession *session);

    // Delivered on the next turn of the event loop; only the first answer counts.
    void answer(bool accepted) const;
    // A no that tells the sender why.
    void decline(const QString &reason) const;
    // True until the session has its answer or has ended.
    [[nodiscard]] bool isPending() const;
    // Runs whenWithdrawn once if the sender leaves before it was answered.
    void onWithdrawn(QObject *context, std::function<void()> whenWithdrawn) const;
    // The session itself, to follow and cancel the transfer once it is accepted; none once it
    // has ended.
    [[nodiscard]] ReceiveSession *session() const;

private:
    void deliver(bool accepted, const QString &declineReason) const;

    QPointer<ReceiveSession> m_session;
};

} // namespace kestrova
