// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <chrono>

class QThread;

namespace kestrova {

// The threads that do the sessions' disk work beside the event loop, one or two per session. A
// worker handed back ends its thread on its own once the work queued to it is done; whatever
// still runs when this owner goes is waited for up to exitWait, so no file is left
// half-written or half-named by a disk of usual speed.
class WorkerThreads : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kExitWait = std::chrono::seconds(5);

    explicit WorkerThreads(std::chrono::milliseconds exitWait = kExitWait,
                           QObject *parent = nullptr);
    ~WorkerThreads() override;

    // Moves the worker, which must have no parent, onto a thread of its own and starts it.
    void adopt(QObject *worker);
    // The worker is deleted on its thread after everything queued to it, and the thread ends.
    static void release(QObject *worker);

    // Queues a call of the worker, call(worker), to run on the worker's thread after everything
    // queued before it.
    template<typename Worker, typename Call> static void post(Worker *worker, Call call) {
        QMetaObject::invokeMethod(
            worker, [worker, call = std::move(call)] { call(*worker); }, Qt::QueuedConnection);
    }

private:
    std::chrono::milliseconds m_exitWait;
    QList<QPointer<QThread>> m_threads;
};

} // namespace kestrova
