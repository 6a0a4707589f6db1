// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "send_session.h"
#include "worker_threads.h"

#include <QObject>

namespace kestrova {

// The sending end of transfers. Sends run side by side, each reporting exactly one outcome.
class TransferClient : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytesPerSecond = AppSettings::kDefaultMaxSendRate;

    // maxBytesPerSecond 0 sends as fast as the connection takes it.
    explicit TransferClient(qint64 maxBytesPerSecond = kDefaultMaxBytesPerSecond,
                            SendSession::Limits limits = {}, QObject *parent = nullptr);
    // Sends still running are ended first; their disks are waited for.
    ~TransferClient() override;

    // The send, to follow through its signals and to cancel; it reports nothing before the
    // caller is back in the event loop, and deletes itself once it has reported its outcome.
    SendSession *sendFiles(QList<FileEntry> files, const Device &localDevice, const Device &target);
    // Applies from the next send on; 0 lifts the cap.
    void setMaxBytesPerSecond(qint64 maxBytesPerSecond) { m_maxBytesPerSecond = maxBytesPerSecond; }
    // Ends every send in progress; each reports cancelled before this returns.
    Q_INVOKABLE void cancel();

private:
    qint64 m_maxBytesPerSecond;
    SendSession::Limits m_limits;
    WorkerThreads m_diskThreads;
};

} // namespace kestrova
