#pragma once

#include "discovery_service.h"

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

    Options m_options;
    DiscoveryService m_discovery;
    QTimer m_timeout;
};

} // namespace kestrova::cli
