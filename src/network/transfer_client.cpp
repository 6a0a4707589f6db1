// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_client.h"

namespace kestrova {

// Starts each send as a child of this object, so the child list is the only record of what runs:
// cancel() and the destructor both find the sessions there.
TransferClient::TransferClient(qint64 maxBytesPerSecond, SendSession::Limits limits,
                               QObject *parent)
    : QObject(parent)
    , m_maxBytesPerSecond(maxBytesPerSecond)
    , m_limits(limits) {}

TransferClient::~TransferClient() {
    // Left to QObject's destructor, the sessions would outlive m_diskThreads, which they were
    // given.
    qDeleteAll(findChildren<SendSession *>(Qt::FindDirectChildrenOnly));
}

SendSession *TransferClient::sendFiles(QList<FileEntry> files, const Device &localDevice,
                                       const Device &target) {
    auto *session = new SendSession(std::move(files), localDevice, target, m_maxBytesPerSecond,
                                    m_limits, m_diskThreads, this);
    session->start();
    return session;
}

void TransferClient::cancel() {
    // findChildren() returns a list of its own, so sessions leaving the children do not upset the
    // loop.
    for (SendSession *session : findChildren<SendSession *>(Qt::FindDirectChildrenOnly))
        session->cancel();
}

} // namespace kestrova
