// SPDX-License-Identifier: GPL-3.0-or-later
#include "receiver_status.h"

namespace kestrova {

void ReceiverStatus::setListening(int port) {
    m_state = State::Listening;
    m_port = port;
    m_reason.clear();
    emit changed();
}

// The port is left as it was, so it means something only while the state is Listening.
void ReceiverStatus::setFailed(const QString &reason) {
    m_state = State::Failed;
    m_reason = reason;
    emit changed();
}

} // namespace kestrova
