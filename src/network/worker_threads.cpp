// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_threads.h"

#include "kestrova_network_log.h"

#include <QThread>

namespace kestrova {

WorkerThreads::WorkerThreads(std::chrono::milliseconds exitWait, QObject *parent)
    : QObject(parent)
    , m_exitWait(exitWait) {}

// Each released worker finishes what was queued to it and then ends its thread. A disk slower
// than the wait is left to the system: such a thread still holds its worker and the calls
// queued to it, which own what they touch, and it is not deleted while it runs. It deletes
// itself once it ends, if the event loop still runs; at exit the system ends it.
WorkerThreads::~WorkerThreads() {
    const QDeadlineTimer deadline(m_exitWait);
    for (const QPointer<QThread> &thread : std::as_const(m_threads)) {
        if (!thread)
            continue;
        if (thread->wait(deadline))
            delete thread;
        else
            qCWarning(lcNetwork, "a disk thread still busy after %lld ms is left to the system",
                      static_cast<long long>(m_exitWait.count()));
    }
}

void WorkerThreads::adopt(QObject *worker) {
    auto *thread = new QThread;
    m_threads.removeAll(nullptr);
    m_threads.append(thread);
    worker->moveToThread(thread);
    // The worker goes with its thread's end; the thread itself once it has ended.
    connect(worker, &QObject::destroyed, thread, &QThread::quit, Qt::DirectConnection);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void WorkerThreads::release(QObject *worker) {
    QMetaObject::invokeMethod(worker, &QObject::deleteLater, Qt::QueuedConnection);
}

} // namespace kestrova
