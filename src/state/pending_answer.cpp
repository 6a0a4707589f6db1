/*
 * Holds a yes or no that the first complete() fixes for all copies, then posts it to the
 * registered listener through the event loop.
 */
#include "pending_answer.h"

#include <QPointer>

namespace kestrova {

struct PendingAnswer::Shared {
    bool completed = false;
    QPointer<QObject> context;
    std::function<void(bool)> whenCompleted;
};

PendingAnswer::PendingAnswer()
    : m_shared(std::make_shared<Shared>()) {}

bool PendingAnswer::complete(bool yes) const {
    if (m_shared->completed)
        return false;
    m_shared->completed = true;
    // The QPointer turns null when the context is destroyed, and Qt drops a queued call whose
    // context dies before it runs.
    if (m_shared->context && m_shared->whenCompleted)
        QMetaObject::invokeMethod(
            m_shared->context,
            [whenCompleted = m_shared->whenCompleted, yes] { whenCompleted(yes); },
            Qt::QueuedConnection);
    return true;
}

bool PendingAnswer::isCompleted() const {
    return m_shared->completed;
}

void PendingAnswer::onCompleted(QObject *context, std::function<void(bool)> whenCompleted) const {
    m_shared->context = context;
    m_shared->whenCompleted = std::move(whenCompleted);
}

} // namespace kestrova
