#include "worker_threads.h"

#include <QThread>

namespace kestrova {

WorkerThreads::WorkerThreads(QObject *parent)
    : QObject(parent) {}

WorkerThreads::~WorkerThreads() {
    using namespace std::chrono_literals;
    for (const QPointer<QThread> &thread : std::as_const(m_threads)) {
        if (!thread)
            continue;
        // Each released worker finishes what was queued to it and then ends its thread; a disk
        // that takes longer than this is left to the system.
        if (!thread->wait(QDeadlineTimer(60s))) {
            thread->quit();
            thread->wait();
        }
        delete thread;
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
