// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol.h"

#include <QObject>

namespace kestrova {

// Whether this device is receiving, as the window shows it: the receive server's state after
// the one start of the run, with the port it listens on or the reason it does not.
class ReceiverStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(int port READ port NOTIFY changed)
    Q_PROPERTY(QString reason READ reason NOTIFY changed)

public:
    enum class State { Starting, Listening, Failed };
    Q_ENUM(State)

    using QObject::QObject;

    void setListening(int port);
    void setFailed(const QString &reason);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] int port() const { return m_port; }
    [[nodiscard]] QString reason() const { return m_reason; }

signals:
    void changed();

private:
    State m_state = State::Starting;
    int m_port = protocol::kTransferPort;
    QString m_reason;
};

} // namespace kestrova
