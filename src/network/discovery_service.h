#pragma once

#include "interface_scan.h"
#include "models.h"
#include "protocol.h"
#include "udp_senders.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QUdpSocket;

namespace kestrova {

// The outside world, replaceable in tests.
struct DiscoveryEnvironment {
    std::function<QList<InterfaceAddresses>()> interfaces = systemInterfaces;
    std::function<bool(const QHostAddress &)> canBind = canBindUdp;
    std::function<qint64()> now = [] {
        return QDateTime::currentMSecsSinceEpoch();
    };
    quint16 discoveryPort = protocol::kDiscoveryPort;
    quint16 transferPort = protocol::kTransferPort;
};

// Makes this instance visible on the local network and keeps the table of peers it knows:
// announcements by broadcast, answers to newly heard peers, a sweep of every local /24, a
// probe of one typed address, and expiry of peers silent for three minutes. Every change of
// the table is published as a new list.
class DiscoveryService : public QObject {
    Q_OBJECT

public:
    explicit DiscoveryService(std::function<void(const QList<Device> &)> onDevicesChanged,
                              DiscoveryEnvironment environment = {},
                              std::unique_ptr<UdpSenders> senders = std::make_unique<UdpSenders>(),
                              QObject *parent = nullptr);
    ~DiscoveryService() override;

    Q_INVOKABLE void start(const QString &deviceId, const QString &deviceName);
    // Stops every timer and socket and publishes an empty list.
    void stop();

    void addOrUpdatePeer(const Device &device);
    // The next announcement carries the new name.
    Q_INVOKABLE void setDeviceName(const QString &deviceName);
    // Scans the interfaces again, rebuilds the senders, announces and sweeps at once.
    Q_INVOKABLE void rescan();
    // Announces to one typed address and tests its transfer port; text that is no address
    // does nothing.
    Q_INVOKABLE void pingIp(const QString &text);
    // One datagram heard on the discovery port: an announcement joins or refreshes the table,
    // anything else is dropped. The receiving socket hands every datagram here.
    void receiveDatagram(const QByteArray &bytes, const QHostAddress &source);

    [[nodiscard]] QList<Device> peers() const { return m_peers; }
    [[nodiscard]] QList<InterfaceTarget> interfaces() const { return m_interfaces; }
    [[nodiscard]] std::optional<QString> deviceName() const { return m_deviceName; }

private:
    void bindRxSocket();
    void scheduleRebind();
    void initSenders();
    void refreshInterfaces();
    void broadcast();
    void readDatagrams();
    void replyDirectlyToPeer(const QHostAddress &address);
    void reap();
    void triggerSubnetSweep();
    void probeTcpDevice(const QHostAddress &address);
    void onProbeConnected(const QHostAddress &address);
    [[nodiscard]] QByteArray announcementPayload() const;
    void store(const Device &device);
    void publish();

    std::function<void(const QList<Device> &)> m_onDevicesChanged;
    DiscoveryEnvironment m_environment;
    std::unique_ptr<UdpSenders> m_senders;
    std::optional<QString> m_deviceId;
    std::optional<QString> m_deviceName;
    bool m_running = false;
    QUdpSocket *m_rxSocket = nullptr;
    QTimer m_announceTimer;
    QTimer m_reapTimer;
    QTimer m_sweepTimer;
    QList<Device> m_peers;
    QList<InterfaceTarget> m_interfaces;
};

} // namespace kestrova
