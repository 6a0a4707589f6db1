// SPDX-License-Identifier: GPL-3.0-or-later
#include "worker_threads.h"

#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>
#include <numeric>
#include <vector>

using namespace kestrova;

class TstWorkerThreads : public QObject {
    Q_OBJECT

private slots:
    void aDiskThatDoesNotAnswerIsLeftRunning();
    void workersShareAFewThreads_data();
    void workersShareAFewThreads();
    void aThreadAWorkerLeftTakesTheNext();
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

// However many workers there are, they run on at most the threads asked for, each adopted on
// another thread than the one before it, and each worker's calls run in the order queued.
void TstWorkerThreads::workersShareAFewThreads_data() {
    QTest::addColumn<int>("threadCount");
    QTest::addColumn<int>("workerCount");
    QTest::newRow("more workers than threads") << 2 << 9;
    QTest::newRow("fewer workers than threads") << 4 << 3;
}

void TstWorkerThreads::workersShareAFewThreads() {
    QFETCH(int, threadCount);
    QFETCH(int, workerCount);
    constexpr int kCalls = 200;
    WorkerThreads threads(WorkerThreads::kExitWait, threadCount);
    std::vector<QObject *> workers;
    QSet<QThread *> used;
    for (int i = 0; i < workerCount; ++i) {
        workers.push_back(new QObject);
        threads.adopt(workers.back());
        used.insert(workers.back()->thread());
        if (i > 0)
            QVERIFY(workers[i]->thread() != workers[i - 1]->thread());
    }
    QCOMPARE(used.size(), std::min(threadCount, workerCount));

    // Each list is touched only by its worker's calls; the semaphore hands it back here.
    std::vector<std::vector<int>> seen(workers.size());
    QSemaphore done;
    for (int call = 0; call < kCalls; ++call)
        for (std::size_t w = 0; w < workers.size(); ++w)
            WorkerThreads::post(workers[w],
                                [&seen, w, call](QObject &) { seen[w].push_back(call); });
    for (QObject *worker : workers) {
        WorkerThreads::post(worker, [&done](QObject &) { done.release(); });
        WorkerThreads::release(worker);
    }
    QVERIFY(done.tryAcquire(workerCount, 10'000));
    std::vector<int> inOrder(kCalls);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    for (const std::vector<int> &calls : seen)
        QCOMPARE(calls, inOrder);
}

// A thread whose worker has gone takes the next one, rather than a thread more starting.
void TstWorkerThreads::aThreadAWorkerLeftTakesTheNext() {
    WorkerThreads threads(WorkerThreads::kExitWait, 3);
    auto *leaving = new QObject;
    auto *staying = new QObject;
    threads.adopt(leaving);
    threads.adopt(staying);
    QThread *const left = leaving->thread();
    std::atomic<bool> gone = false;
    connect(leaving, &QObject::destroyed, [&gone] { gone = true; }); // on the worker's thread
    WorkerThreads::release(leaving);
    QTRY_VERIFY(gone);
    // The pool hears of it by a call queued before the flag was set.
    QCoreApplication::sendPostedEvents();

    auto *next = new QObject;
    threads.adopt(next);
    QCOMPARE(next->thread(), left);
    WorkerThreads::release(staying);
    WorkerThreads::release(next);
}

QTEST_GUILESS_MAIN(TstWorkerThreads)
#include "tst_worker_threads.moc"
