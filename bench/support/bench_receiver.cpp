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
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace bench {

BenchReceiver::BenchReceiver()
    : m_server(0) {
    m_server.setDownloadTarget(benchDownloadTarget);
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
                                              m_observed.complete = complete;
                                          });
                     });
}

bool BenchReceiver::start() {
    if (m_server.start())
        return true;
    std::fprintf(stderr, "cannot listen: %s\n", qPrintable(m_server.errorString()));
    return false;
}

ReceiveRun BenchReceiver::receive(const Pattern &pattern, const std::vector<BenchFile> &files,
                                  const BeforeFile &beforeFile) {
    m_observed = Observed{};
    ReceiveRun run;
    QEventLoop loop;
    const double cpuStart = threadCpuSeconds();
    std::thread sender([&] {
        run.sent = sendSession(port(), pattern, files, beforeFile);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    sender.join();
    // The outcome follows the closing frame once the session's disk has settled.
    const auto settleStart = Clock::now();
    while (!m_observed.complete && secondsSince(settleStart) < 10)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The finished session deletes itself on a later turn: gone before the next run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    run.receiverCpuSeconds = threadCpuSeconds() - cpuStart;
    run.observed = m_observed;
    return run;
}

QStringList verifyReceived(const ReceiveRun &run, const QString &folder,
                           const std::vector<BenchFile> &files) {
    QStringList problems;
    if (!run.sent.ok)
        problems << QStringLiteral("sender failed: %1").arg(QString::fromStdString(run.sent.error));
    if (run.observed.requests != 1)
        problems << QStringLiteral("%1 incoming requests instead of 1").arg(run.observed.requests);
    if (!run.observed.complete)
        problems << QStringLiteral("the receiver reported no completion");
    else if (run.observed.complete->result != kestrova::TransferResult::Success)
        problems << QStringLiteral("the receiver reported %1: %2")
                        .arg(kestrova::transferResultName(run.observed.complete->result),
                             run.observed.complete->reason.value_or(QString()));

    qint64 totalBytes = 0;
    for (const BenchFile &file : files)
        totalBytes += file.size;
    if (run.sent.ok && run.observed.lastBytesDone != totalBytes)
        problems << QStringLiteral("the last progress report counted %1 of %2 bytes")
                        .arg(run.observed.lastBytesDone)
                        .arg(totalBytes);

    const QDir dir(folder);
    QSet<QString> expected;
    for (std::size_t i = 0; i < files.size(); ++i) {
        expected.insert(files[i].name);
        const QFileInfo info(dir.filePath(files[i].name));
        if (!info.exists())
            problems << QStringLiteral("%1 was not stored").arg(files[i].name);
        else if (info.size() != files[i].size)
            problems << QStringLiteral("%1 holds %2 bytes instead of %3")
                            .arg(files[i].name)
                            .arg(info.size())
                            .arg(files[i].size);
        else if (i >= run.sent.digests.size() || fileDigest(info.filePath()) != run.sent.digests[i])
            problems << QStringLiteral("%1 differs from what was sent").arg(files[i].name);
    }
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(kestrova::kPartialFilePrefix))
            problems << QStringLiteral("a partial file was left behind: %1").arg(name);
        else if (!expected.contains(name) && !name.startsWith(kReferencePrefix))
            problems << QStringLiteral("an unexpected file was stored: %1").arg(name);
    }
    return problems;
}

void moveAside(const QString &folder, const std::vector<BenchFile> &files, const QString &aside) {
    if (!QDir().mkpath(aside))
        throw std::runtime_error("cannot make a folder for the received files");
    for (const BenchFile &file : files)
        QDir().rename(QDir(folder).filePath(file.name), QDir(aside).filePath(file.name));
}

} // namespace bench
