// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state_scope.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace kestrova::cli {

// `kestrova-cli peers`: discovery without a window, printing the peer list on every change.
class PeersCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        bool json = false;
        std::optional<int> timeoutSeconds;
        QString probe;
    };

    explicit PeersCommand(Options options, QObject *parent = nullptr);

    bool start();
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void print(const QList<Device> &devices);
    void finish(int exitCode);

    Options m_options;
    StateScope m_scope;
    QMetaObject::Connection m_printing;
    QTimer m_timeout;
};

} // namespace kestrova::cli
