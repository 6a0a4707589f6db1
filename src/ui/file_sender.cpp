// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_sender.h"

namespace kestrova {

// Sends all picked files as one transfer to the peer in the given row. The finish handler has
// m_files as its context, so it is dropped before this object's list is gone.
void FileSender::sendToDevice(int row) {
    if (!m_scope || m_files.count() == 0)
        return;
    const QList<Device> peers = m_scope->devicesProvider()->devices();
    if (row < 0 || row >= peers.size())
        return;
    const Transfer *transfer =
        m_scope->networkServicesProvider()->send(m_files.entries(), peers.at(row));
    connect(transfer, &Transfer::finished, &m_files, [this](const TransferComplete &outcome) {
        if (outcome.result == TransferResult::Success)
            m_files.clear();
    });
}

} // namespace kestrova
