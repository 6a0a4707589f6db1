// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_threads.h"

#include <QPointer>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using namespace kestrova;

class TstWorkerThreads : public QObject {
    Q_OBJECT

private slots:
    void aDiskThatDoesNotAnswerIsLeftRunning();
};

// The owner goes after its wait although the disk has not answered; the thread goes on
// untouched and ends, its worker deleted, once the disk answers.
void TstWorkerThreads::aDiskThatDoesNotAnswerIsLeftRunning() {
    QSemaphore disk;
    std::atomic<bool> workerDeleted = false;
    auto owner = std::make_unique<WorkerThreads>(std::chrono::milliseconds(10));
    auto *worker = new QObject;
    connect(worker, &QObject::destroyed, [&workerDeleted] { workerDeleted = true; });
    owner->adopt(worker);
    const QPointer<QThread> thread = worker->thread();
    WorkerThreads::post(worker, [&disk](QObject &) { disk.acquire(); });
    WorkerThreads::release(worker);

    owner.reset();
    QVERIFY(thread);
    QVERIFY(thread->isRunning());
    disk.release();
    QTRY_VERIFY(!thread);
    QVERIFY(workerDeleted);
}

QTEST_GUILESS_MAIN(TstWorkerThreads)
#include "tst_worker_threads.moc"
