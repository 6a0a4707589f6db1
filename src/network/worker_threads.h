// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <chrono>

class QThread;

namespace kestrova {

// A few threads, sized from the cores, that do the disk work of every session beside the
// event loop. Each worker lives on one of them, so the calls queued to it run one at a time in
// the order they were queued; a new worker goes to the thread with the fewest, so the workers
// adopted one after another, as a session's, run side by side. The threads end once this owner
// goes and the work queued to them is done; whatever still runs then is waited for up to
// exitWait, so no file is left half-written or half-named by a disk of usual speed.
class WorkerThreads : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kExitWait = std::chrono::seconds(5);

    // As many threads as the machine runs at once, and never fewer than three: a receive hashes,
    // writes and syncs on one each.
    static int defaultThreadCount();

    explicit WorkerThreads(std::chrono::milliseconds exitWait = kExitWait,
                           int threadCount = defaultThreadCount(), QObject *parent = nullptr);
    ~WorkerThreads() override;

    // Moves the worker, which must have no parent, onto one of the threads.
    void adopt(QObject *worker);
    // The worker is deleted on its thread after everything queued to it.
    static void release(QObject *worker);

    // Queues a call of the worker, call(worker), to run on the worker's thread after everything
    // queued before it.
    template<typename Worker, typename Call> static void post(Worker *worker, Call call) {
        QMetaObject::invokeMethod(
            worker, [worker, call = std::move(call)] { call(*worker); }, Qt::QueuedConnection);
    }

private:
    struct PoolThread {
        QThread *thread;
        // Lives on the thread: what is queued to it runs after the work queued before.
        QObject *anchor;
        int workers = 0;
    };

    qsizetype leastBusy();

    std::chrono::milliseconds m_exitWait;
    int m_threadCount;
    QList<PoolThread> m_threads;
};

} // namespace kestrova
