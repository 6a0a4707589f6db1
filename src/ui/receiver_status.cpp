/*
 * Starts the transfer server and keeps the outcome as state, port and reason, announced through
 * changed; giveUp records a failure without touching the server.
 */
#include "receiver_status.h"

namespace kestrova {

bool ReceiverStatus::start(NetworkServices *services) {
    if (!services)
        return false;
    TransferServer &server = services->server();
    const bool listening = server.start();
    m_state = listening ? State::Listening : State::Failed;
    // A failed start leaves the earlier port value.
    if (listening)
        m_port = server.serverPort();
    m_reason = listening ? QString() : server.errorString();
    emit changed();
    return listening;
}

void ReceiverStatus::giveUp(const QString &reason) {
    m_state = State::Failed;
    m_reason = reason;
    emit changed();
}

} // namespace kestrova
