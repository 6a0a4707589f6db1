// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_threads.h"

#include "kestrova_network_log.h"

#include <QThread>
#include <algorithm>

namespace kestrova {

int WorkerThreads::defaultThreadCount() {
    return std::max(3, QThread::idealThreadCount());
}

WorkerThreads::WorkerThreads(std::chrono::milliseconds exitWait, int threadCount, QObject *parent)
    : QObject(parent)
    , m_exitWait(exitWait)
    , m_threadCount(std::max(1, threadCount)) {}

// Each thread ends after what was queued to it, the deletion of released workers included. A
// disk slower than the wait is left to the system: such a thread still holds its workers and
// the calls queued to them, which own what they touch, and it is not deleted while it runs. It
// deletes itself once it ends, if the event loop still runs; at exit the system ends it.
WorkerThreads::~WorkerThreads() {
    for (const PoolThread &pooled : std::as_const(m_threads))
        QMetaObject::invokeMethod(
            pooled.anchor,
            [anchor = pooled.anchor, thread = pooled.thread] {
                anchor->deleteLater();
                thread->quit();
            },
            Qt::QueuedConnection);
    const QDeadlineTimer deadline(m_exitWait);
    for (const PoolThread &pooled : std::as_const(m_threads)) {
        if (pooled.thread->wait(deadline))
            delete pooled.thread;
        else
            qCWarning(lcNetwork, "a disk thread still busy after %lld ms is left to the system",
                      static_cast<long long>(m_exitWait.count()));
    }
}

void WorkerThreads::adopt(QObject *worker) {
    const qsizetype index = leastBusy();
    ++m_threads[index].workers;
    worker->moveToThread(m_threads[index].thread);
    // Told on this thread, after the worker has gone from its own.
    connect(worker, &QObject::destroyed, this, [this, index] { --m_threads[index].workers; });
}

void WorkerThreads::release(QObject *worker) {
    QMetaObject::invokeMethod(worker, &QObject::deleteLater, Qt::QueuedConnection);
}

// A thread is started only when every running one has a worker, up to the count.
qsizetype WorkerThreads::leastBusy() {
    const auto idle = std::min_element(
        m_threads.cbegin(), m_threads.cend(),
        [](const PoolThread &a, const PoolThread &b) { return a.workers < b.workers; });
    if (idle != m_threads.cend() && (idle->workers == 0 || m_threads.size() >= m_threadCount))
        return idle - m_threads.cbegin();
    auto *thread = new QThread;
    auto *anchor = new QObject;
    anchor->moveToThread(thread);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    m_threads.append({thread, anchor});
    return m_threads.size() - 1;
}

} // namespace kestrova
