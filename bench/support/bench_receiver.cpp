// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_receiver.h"

#include "bench_run.h"
#include "file_naming.h"
#include "incoming_reply.h"
#include "receive_session.h"
#include "references.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {

// Runs a transfer server on the calling thread's event loop, feeds it from sender threads and
// checks the stored files against what was sent. The handlers connected here accept every request
// and tally requests, progress and outcomes in m_observed, which runSenders clears first and
// receive and receiveAtOnce copy into their results. start has to succeed before either of those
// two is called, because the senders are given port(). verifyReceived then judges the copied tally
// together with the folder, and moveAside takes the files out of it.
BenchReceiver::BenchReceiver()
    : m_server(0) {
    m_server.setDownloadTarget(benchDownloadTarget);
    // m_server is the context object of each connection, so the handlers run on the thread it
    // lives on and the plain counters in m_observed need no lock.
    QObject::connect(&m_server, &kestrova::TransferServer::sessionStarted, &m_server,
                     [this](kestrova::ReceiveSession *session) {
                         QObject::connect(session, &kestrova::ReceiveSession::requested, &m_server,
                                          [this](const kestrova::IncomingRequest &,
                                                 const kestrova::IncomingReply &reply) {
                                              ++m_observed.requests;
                                              reply.answer(true);
                                          });
                         QObject::connect(session, &kestrova::ReceiveSession::progressed, &m_server,
                                          [this](const kestrova::TransferProgress &progress) {
                                              ++m_observed.progressReports;
                                              m_observed.lastBytesDone = progress.bytesDone;
                                          });
                         QObject::connect(session, &kestrova::ReceiveSession::completed, &m_server,
                                          [this](const kestrova::TransferComplete &complete) {
                                              // Each outcome replaces the one before it while the
                                              // counters add up. Once completions is above zero,
                                              // complete therefore holds a value, which
                                              // verifySessions relies on.
                                              m_observed.complete = complete;
                                              ++m_observed.completions;
                                              if (complete.result ==
                                                  kestrova::TransferResult::Success)
                                                  ++m_observed.successes;
                                          });
                     });
}

bool BenchReceiver::start() {
    if (m_server.start())
        return true;
    std::fprintf(stderr, "cannot listen: %s\n", qPrintable(m_server.errorString()));
    return false;
}

void BenchReceiver::runSenders(const std::vector<std::function<void()>> &senders,
                               const std::function<void()> &whileRunning) {
    m_observed = Observed{};
    QEventLoop loop;
    QTimer ticks;
    // whileRunning shares this thread with the receiver, so a slow callback holds up receiving.
    // The timer lives until this function returns, so ticks can also come while the last outcomes
    // are awaited below.
    if (whileRunning) {
        QObject::connect(&ticks, &QTimer::timeout, &loop, whileRunning);
        ticks.start(20);
    }
    // Set to the full count before the first thread starts, so a sender that ends early cannot
    // bring it to zero while others are still being created. There must be at least one sender,
    // since only the last one to end stops the loop.
    std::atomic<std::size_t> running = senders.size();
    std::vector<std::thread> threads;
    for (const std::function<void()> &send : senders)
        threads.emplace_back([&, send] {
            send();
            // The quit is queued because the last sender may end before loop.exec() has begun. A
            // direct quit would be lost then, whereas the posted one waits until the loop runs.
            if (--running == 0)
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
    loop.exec();
    // Joining before loop goes out of scope keeps it alive for the thread that posts to it, and
    // makes the results the senders wrote readable on this thread.
    for (std::thread &thread : threads)
        thread.join();
    // The outcome follows the closing frame once the session's disk has settled.
    const auto settleStart = Clock::now();
    const auto expected = static_cast<int>(senders.size());
    // Outcomes are counted by the handlers, which need events to be processed here. After ten
    // seconds the wait is given up without an error; verifySessions later reports the completions
    // that are lacking.
    while (m_observed.completions < expected && secondsSince(settleStart) < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The finished sessions delete themselves on a later turn: gone before the next run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ReceiveRun BenchReceiver::receive(const Pattern &pattern, const std::vector<BenchFile> &files,
                                  const BeforeFile &beforeFile) {
    ReceiveRun run;
    // The thread clock counts only the calling thread, so both readings must be taken on it.
    const double cpuStart = threadCpuSeconds();
    const double processCpuStart = rusageCpuSeconds(RUSAGE_SELF);
    runSenders({[&] {
                   run.sent = sendSession(port(), pattern, files, beforeFile);
               }},
               {});
    run.receiverCpuSeconds = threadCpuSeconds() - cpuStart;
    // The process total includes the sender's thread, so its own CPU time is taken off: 5 s for
    // the process and 2 s for the sender leave 3 s.
    run.receiverProcessCpuSeconds =
        rusageCpuSeconds(RUSAGE_SELF) - processCpuStart - run.sent.cpuSeconds;
    run.observed = m_observed;
    return run;
}

ManyRun BenchReceiver::receiveAtOnce(const Pattern &pattern,
                                     const std::vector<std::vector<BenchFile>> &sessions,
                                     const std::function<void()> &whileRunning) {
    ManyRun run;
    // Sized before any thread starts, so that each sender writes to its own element and the vector
    // never reallocates under them.
    run.sent.resize(sessions.size());
    std::vector<std::function<void()>> senders;
    // The index is captured by value because the loop variable has moved on by the time the sender
    // runs.
    for (std::size_t i = 0; i < sessions.size(); ++i)
        senders.emplace_back([&, i] { run.sent[i] = sendSession(port(), pattern, sessions[i]); });
    const double processCpuStart = rusageCpuSeconds(RUSAGE_SELF);
    const Clock::time_point start = Clock::now();
    runSenders(senders, whileRunning);
    run.seconds = secondsSince(start);
    run.receiverProcessCpuSeconds = rusageCpuSeconds(RUSAGE_SELF) - processCpuStart;
    for (const SendResult &sent : run.sent)
        run.receiverProcessCpuSeconds -= sent.cpuSeconds;
    run.observed = m_observed;
    return run;
}

namespace {

// Collects problems rather than stopping at the first; an empty list means success. sent[s] must
// belong to sessions[s]. All sessions are looked up in one folder, so a name used twice would be
// checked against the same stored file.
QStringList verifySessions(const Observed &observed, const std::vector<const SendResult *> &sent,
                           const QString &folder,
                           const std::vector<std::vector<BenchFile>> &sessions) {
    QStringList problems;
    for (const SendResult *result : sent)
        if (!result->ok)
            problems
                << QStringLiteral("sender failed: %1").arg(QString::fromStdString(result->error));
    const auto count = static_cast<int>(sessions.size());
    if (observed.requests != count)
        problems << QStringLiteral("%1 incoming requests instead of %2")
                        .arg(observed.requests)
                        .arg(count);
    // Failures are counted only when every outcome arrived: with 4 sessions, 4 completions and 3
    // successes, one is reported as failed. Reaching that branch implies at least one completion,
    // so complete can be dereferenced.
    if (observed.completions != count)
        problems << QStringLiteral("the receiver reported %1 completions instead of %2")
                        .arg(observed.completions)
                        .arg(count);
    else if (observed.successes != count)
        problems << QStringLiteral("the receiver reported %1 failed sessions, the last %2: %3")
                        .arg(count - observed.successes)
                        .arg(kestrova::transferResultName(observed.complete->result),
                             observed.complete->reason.value_or(QString()));

    // With one session, its progress must have counted every byte.
    if (count == 1 && sent.front()->ok) {
        // lastBytesDone is overwritten, not summed, so it can be compared with a total only when a
        // single session ran.
        qint64 totalBytes = 0;
        for (const BenchFile &file : sessions.front())
            totalBytes += file.size;
        if (observed.lastBytesDone != totalBytes)
            problems << QStringLiteral("the last progress report counted %1 of %2 bytes")
                            .arg(observed.lastBytesDone)
                            .arg(totalBytes);
    }

    const QDir dir(folder);
    QSet<QString> expected;
    for (std::size_t s = 0; s < sessions.size(); ++s) {
        const std::vector<BenchFile> &files = sessions[s];
        const std::vector<QByteArray> &digests = sent[s]->digests;
        for (std::size_t i = 0; i < files.size(); ++i) {
            // Inserted even if the file turns out missing or wrong, so the folder scan below does
            // not also call it unexpected.
            expected.insert(files[i].name);
            const QFileInfo info(dir.filePath(files[i].name));
            // The cheap checks come first, and the contents are read only when the size matches. A
            // file without a digest from the sender counts as differing.
            if (!info.exists())
                problems << QStringLiteral("%1 was not stored").arg(files[i].name);
            else if (info.size() != files[i].size)
                problems << QStringLiteral("%1 holds %2 bytes instead of %3")
                                .arg(files[i].name)
                                .arg(info.size())
                                .arg(files[i].size);
            else if (i >= digests.size() || fileDigest(info.filePath()) != digests[i])
                problems << QStringLiteral("%1 differs from what was sent").arg(files[i].name);
        }
    }
    // Without Hidden, names starting with a dot would be left out on Unix. Partial files are
    // tested for first, so they get their own message; subfolders are not searched.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(kestrova::kPartialFilePrefix))
            problems << QStringLiteral("a partial file was left behind: %1").arg(name);
        else if (!expected.contains(name) && !name.startsWith(kReferencePrefix))
            problems << QStringLiteral("an unexpected file was stored: %1").arg(name);
    }
    return problems;
}

} // namespace

QStringList verifyReceived(const ReceiveRun &run, const QString &folder,
                           const std::vector<BenchFile> &files) {
    return verifySessions(run.observed, {&run.sent}, folder, {files});
}

QStringList verifyReceived(const ManyRun &run, const QString &folder,
                           const std::vector<std::vector<BenchFile>> &sessions) {
    // Pointers avoid copying the results and stay valid because run outlives the call. Their order
    // matches sessions.
    std::vector<const SendResult *> sent;
    for (const SendResult &result : run.sent)
        sent.push_back(&result);
    return verifySessions(run.observed, sent, folder, sessions);
}

void moveAside(const QString &folder, const std::vector<BenchFile> &files, const QString &aside) {
    // mkpath also succeeds when the folder already exists, so several calls can share one aside
    // folder.
    if (!QDir().mkpath(aside))
        throw std::runtime_error("cannot make a folder for the received files");
    for (const BenchFile &file : files)
        QDir().rename(QDir(folder).filePath(file.name), QDir(aside).filePath(file.name));
}

} // namespace bench
