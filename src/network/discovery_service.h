// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "interface_scan.h"
#include "models.h"
#include "protocol.h"
#include "udp_senders.h"

#include <QDateTime>
#include <QNetworkInterface>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QUdpSocket;

namespace kestrova {

// The outside world, replaceable in tests: the interfaces as the interface policy reads them,
// the clock, the ports and this machine's own addresses.
struct DiscoveryEnvironment : InterfaceSource {
    std::function<qint64()> now = [] {
        return QDateTime::currentMSecsSinceEpoch();
    };
    quint16 discoveryPort = protocol::kDiscoveryPort;
    quint16 transferPort = protocol::kTransferPort;
    // This machine's own addresses: a receive server found at one of them is this device.
    std::function<QList<QHostAddress>()> ownAddresses = QNetworkInterface::allAddresses;
};

// Makes this instance visible on the local network and keeps the table of peers it knows:
// announcements by broadcast, answers to newly heard peers, a sweep of every local /24, a
// probe of one typed address, and expiry of peers silent for three minutes. Every change of
// the table is published as a new list.
class DiscoveryService : public QObject {
    Q_OBJECT

public:
    // The table holds at most this many peers; a newcomer beyond it takes the place of the peer
    // heard from least recently, so a flood of made-up identifiers can't exhaust memory.
    static constexpr qsizetype kMaxPeers = 1024;
    // Changes are published at most once per interval: the first at once, those that follow
    // within it merged into one list at its end.
    static constexpr std::chrono::milliseconds kPublishInterval{100};
    // Newly heard peers are answered directly at most this often per second, so forged
    // announcements can't make this instance send datagrams without limit.
    static constexpr int kRepliesPerSecond = 32;

    // How a typed address was taken by pingIp.
    enum class PingResult { Probing, NotAnAddress, OwnAddress };
    Q_ENUM(PingResult)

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
    // Announces to one typed address and tests its transfer port; pingFinished tells the
    // outcome. Text that is no address, and this machine's own addresses, are not probed.
    Q_INVOKABLE kestrova::DiscoveryService::PingResult pingIp(const QString &text);
    // One datagram heard on the discovery port: an announcement joins or refreshes the table,
    // anything else is dropped. The receiving socket hands every datagram here.
    void receiveDatagram(const QByteArray &bytes, const QHostAddress &source);

    [[nodiscard]] QList<Device> peers() const { return m_peers; }
    [[nodiscard]] QList<InterfaceTarget> interfaces() const { return m_interfaces; }
    [[nodiscard]] std::optional<QString> deviceName() const { return m_deviceName; }

signals:
    // A peer announced itself, the repeats that change nothing in the table included; the
    // list is published only when something about a peer changed.
    void peerHeard(const QString &deviceId, qint64 timestamp);
    // The probe of a typed address ended: a receive server answered there (and joined the
    // table), or none did within the connect limit. The address as it was typed.
    void pingFinished(const QString &address, bool answered);

private:
    void bindRxSocket();
    void scheduleRebind();
    void initSenders();
    void refreshInterfaces();
    void broadcast();
    void readDatagrams();
    void replyDirectlyToPeer(const QHostAddress &address);
    [[nodiscard]] bool takeReplyAllowance();
    void reap();
    void triggerSubnetSweep();
    void probeTcpDevice(const QHostAddress &address,
                        const std::function<void(bool answered)> &onOutcome = {});
    [[nodiscard]] static bool isOwn(const QHostAddress &address,
                                    const QList<QHostAddress> &ownAddresses);
    void onProbeConnected(const QHostAddress &address);
    [[nodiscard]] QByteArray announcementPayload() const;
    void store(const Device &device);
    void publish();
    void publishNow();

    std::function<void(const QList<Device> &)> m_onDevicesChanged;
    DiscoveryEnvironment m_environment;
    std::unique_ptr<UdpSenders> m_senders;
    std::optional<QString> m_deviceId;
    std::optional<QString> m_deviceName;
    bool m_running = false;
    QUdpSocket *m_rxSocket = nullptr;
    bool m_rxBindFailed = false;
    QTimer m_announceTimer;
    QTimer m_reapTimer;
    QTimer m_sweepTimer;
    QTimer m_publishTimer;
    bool m_publishPending = false;
    qint64 m_replyWindowStart = 0;
    int m_repliesInWindow = 0;
    QList<Device> m_peers;
    QList<InterfaceTarget> m_interfaces;
};

} // namespace kestrova
