// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery_service.h"

#include "json_values.h"
#include "kestrova_network_log.h"
#include "protocol.h"

#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUdpSocket>
#include <algorithm>

namespace kestrova {

namespace {

using namespace std::chrono_literals;

constexpr auto kAnnounceInterval = 1200ms;
constexpr auto kReapInterval = 2500ms;
constexpr auto kSweepInterval = 8s;
constexpr auto kRebindDelay = 2s;
constexpr auto kProbeTimeout = 350ms;
// A peer silent for longer than this leaves the table; one exactly this old stays.
constexpr qint64 kPeerLifetimeMs = 180000;
// Datagrams handled per turn of the event loop; the rest wait for the next turn, so a flood
// can't hold up timers and transfers.
constexpr int kDatagramsPerTurn = 64;

bool sameAsSeen(const Device &a, const Device &b) {
    return a.name == b.name && a.ip == b.ip && a.port == b.port && a.deviceType == b.deviceType;
}

const QLatin1StringView kSweepIdPrefix("tcp-");

// A host that accepted the sweep's connection test without ever announcing itself.
bool isSweepFound(const Device &device) {
    return device.id.startsWith(kSweepIdPrefix);
}

} // namespace

DiscoveryService::DiscoveryService(std::function<void(const QList<Device> &)> onDevicesChanged,
                                   DiscoveryEnvironment environment,
                                   std::unique_ptr<UdpSenders> senders, QObject *parent)
    : QObject(parent)
    , m_onDevicesChanged(std::move(onDevicesChanged))
    , m_environment(std::move(environment))
    , m_senders(std::move(senders)) {
    m_announceTimer.setInterval(kAnnounceInterval);
    m_reapTimer.setInterval(kReapInterval);
    m_sweepTimer.setInterval(kSweepInterval);
    connect(&m_announceTimer, &QTimer::timeout, this, &DiscoveryService::broadcast);
    connect(&m_reapTimer, &QTimer::timeout, this, &DiscoveryService::reap);
    connect(&m_sweepTimer, &QTimer::timeout, this, &DiscoveryService::triggerSubnetSweep);
    m_publishTimer.setSingleShot(true);
    // A coarse timer may fire early, which would let lists out more often than promised.
    m_publishTimer.setTimerType(Qt::PreciseTimer);
    m_publishTimer.setInterval(kPublishInterval);
    connect(&m_publishTimer, &QTimer::timeout, this, [this] {
        if (std::exchange(m_publishPending, false))
            publish();
    });
}

DiscoveryService::~DiscoveryService() = default;

void DiscoveryService::start(const QString &deviceId, const QString &deviceName) {
    m_deviceId = deviceId;
    m_deviceName = deviceName;
    m_running = true;
    refreshInterfaces();
    bindRxSocket();
    initSenders();
    m_announceTimer.start();
    m_reapTimer.start();
    m_sweepTimer.start();
    broadcast();
    triggerSubnetSweep();
}

void DiscoveryService::stop() {
    m_running = false;
    m_announceTimer.stop();
    m_reapTimer.stop();
    m_sweepTimer.stop();
    delete std::exchange(m_rxSocket, nullptr);
    m_senders->closeAll();
    // A probe still under way would otherwise add its host after the table was emptied.
    qDeleteAll(findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly));
    m_peers.clear();
    m_publishTimer.stop();
    m_publishPending = false;
    publishNow();
}

void DiscoveryService::setDeviceName(const QString &deviceName) {
    m_deviceName = deviceName;
}

void DiscoveryService::bindRxSocket() {
    delete std::exchange(m_rxSocket, nullptr);
    auto *socket = new QUdpSocket(this);
    if (!socket->bind(QHostAddress::AnyIPv4, m_environment.discoveryPort,
                      QAbstractSocket::ShareAddress)) {
        // Tried again every kRebindDelay: one line tells the port is taken, not one per try.
        if (!std::exchange(m_rxBindFailed, true))
            qCWarning(lcDiscovery, "cannot listen for announcements on UDP port %u: %ls",
                      m_environment.discoveryPort, qUtf16Printable(socket->errorString()));
        delete socket;
        return scheduleRebind();
    }
    qCInfo(lcDiscovery, "listening for announcements on UDP port %u", socket->localPort());
    m_rxBindFailed = false;
    socket->setSocketOption(QAbstractSocket::MulticastTtlOption, 1);
    m_rxSocket = socket;
    connect(socket, &QUdpSocket::readyRead, this, &DiscoveryService::readDatagrams);
    connect(socket, &QUdpSocket::errorOccurred, this, [this, socket] {
        if (m_rxSocket != socket)
            return;
        qCWarning(lcDiscovery, "the announcement socket failed: %ls",
                  qUtf16Printable(socket->errorString()));
        m_rxSocket = nullptr;
        socket->deleteLater();
        scheduleRebind();
    });
}

void DiscoveryService::scheduleRebind() {
    // Nothing is heard until the port is free again; announcing goes on meanwhile.
    QTimer::singleShot(kRebindDelay, this, [this] {
        if (m_running && !m_rxSocket)
            bindRxSocket();
    });
}

void DiscoveryService::refreshInterfaces() {
    m_interfaces = usableTargets(m_environment);
}

void DiscoveryService::initSenders() {
    QList<QHostAddress> addresses;
    for (const InterfaceTarget &target : std::as_const(m_interfaces))
        addresses.append(target.address);
    m_senders->rebind(addresses);
}

QByteArray DiscoveryService::announcementPayload() const {
    return protocol::encodeJson(
        protocol::announcementToJson(m_deviceId.value_or(QStringLiteral("kestrova-pc")),
                                     m_deviceName.value_or(AppSettings::kFallbackDeviceName)));
}

void DiscoveryService::broadcast() {
    if (!m_deviceId)
        return;
    const QByteArray payload = announcementPayload();
    const quint16 port = m_environment.discoveryPort;
    for (const InterfaceTarget &target : std::as_const(m_interfaces)) {
        const QString from = target.addressText();
        if (!m_senders->hasSender(from))
            continue;
        // The limited broadcast is skipped when the subnet's own one already failed.
        if (m_senders->send(from, payload, target.broadcast, port))
            m_senders->send(from, payload, QHostAddress::Broadcast, port);
    }
    m_senders->send(QString(), payload, QHostAddress::Broadcast, port);
}

void DiscoveryService::readDatagrams() {
    // Datagrams left unread raise readyRead again on the next turn of the loop.
    for (int handled = 0;
         handled < kDatagramsPerTurn && m_rxSocket && m_rxSocket->hasPendingDatagrams();
         ++handled) {
        const QNetworkDatagram datagram = m_rxSocket->receiveDatagram();
        receiveDatagram(datagram.data(), datagram.senderAddress());
    }
}

void DiscoveryService::receiveDatagram(const QByteArray &bytes, const QHostAddress &source) {
    // Anything malformed is dropped without a trace: peers are not obliged to make sense.
    const Json object = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!object.is_object())
        return;
    const auto id = object.find("deviceId");
    if (id == object.end() || !id->is_string() ||
        (m_deviceId && json::toQString(id->get_ref<const std::string &>()) == *m_deviceId))
        return;
    const std::optional<Device> announced =
        protocol::deviceFromAnnouncement(object, protocol::normalisedAddress(source.toString()));
    if (!announced)
        return;
    const Device device = announced->copyWith(std::nullopt, m_environment.now());
    const auto previous = std::find(m_peers.cbegin(), m_peers.cend(), device);
    const bool changed = previous == m_peers.cend() || !sameAsSeen(*previous, device);
    store(device);
    emit peerHeard(device.id, device.lastSeenTimestamp);
    if (!changed)
        return;
    publish();
    if (takeReplyAllowance())
        replyDirectlyToPeer(source);
}

bool DiscoveryService::takeReplyAllowance() {
    const qint64 now = m_environment.now();
    if (now < m_replyWindowStart || now - m_replyWindowStart >= 1000) {
        m_replyWindowStart = now;
        m_repliesInWindow = 0;
    }
    return m_repliesInWindow++ < kRepliesPerSecond;
}

void DiscoveryService::replyDirectlyToPeer(const QHostAddress &address) {
    if (!m_deviceId)
        return;
    const QByteArray payload = announcementPayload();
    const QString text = address.toString();
    bool sent = false;
    // Through every local address in the peer's /24: with two of them, the peer gets two.
    for (const InterfaceTarget &target : std::as_const(m_interfaces)) {
        const QString from = target.addressText();
        if (target.covers(text) && m_senders->hasSender(from))
            sent = m_senders->send(from, payload, address, m_environment.discoveryPort) || sent;
    }
    if (!sent)
        m_senders->send(QString(), payload, address, m_environment.discoveryPort);
}

void DiscoveryService::addOrUpdatePeer(const Device &device) {
    if (m_deviceId && device.id == *m_deviceId)
        return;
    store(device);
    publish();
    QHostAddress address;
    if (address.setAddress(device.ip))
        replyDirectlyToPeer(address);
}

void DiscoveryService::store(const Device &device) {
    // A device that speaks for itself takes the place of what the sweep found at its address.
    if (!isSweepFound(device))
        m_peers.removeIf([&device](const Device &peer) {
            return isSweepFound(peer) && peer.ip == device.ip && peer.port == device.port;
        });
    const auto existing = std::find(m_peers.begin(), m_peers.end(), device);
    if (existing != m_peers.end()) {
        *existing = device; // a newer record keeps the peer's place in the list
        return;
    }
    if (m_peers.size() >= kMaxPeers)
        m_peers.erase(
            std::min_element(m_peers.begin(), m_peers.end(), [](const Device &a, const Device &b) {
                return a.lastSeenTimestamp < b.lastSeenTimestamp;
            }));
    m_peers.append(device);
}

void DiscoveryService::reap() {
    const qint64 now = m_environment.now();
    const qsizetype removed = m_peers.removeIf(
        [now](const Device &peer) { return now - peer.lastSeenTimestamp > kPeerLifetimeMs; });
    if (removed > 0)
        publish();
}

void DiscoveryService::triggerSubnetSweep() {
    if (!m_deviceId)
        return;
    const QByteArray payload = announcementPayload();
    // Another interface of this machine may sit in the same /24; its server is this device.
    const QList<QHostAddress> own = m_environment.ownAddresses();
    for (const InterfaceTarget &target : std::as_const(m_interfaces)) {
        const QString from = target.addressText();
        if (!m_senders->hasSender(from))
            continue;
        for (int host = 1; host <= 254; ++host) {
            const QHostAddress address(target.prefix + QLatin1Char('.') + QString::number(host));
            if (host == target.host || isOwn(address, own))
                continue;
            if (m_senders->send(from, payload, address, m_environment.discoveryPort))
                probeTcpDevice(address);
        }
    }
}

DiscoveryService::PingResult DiscoveryService::pingIp(const QString &text) {
    const QString typed = text.trimmed();
    QHostAddress address;
    if (!address.setAddress(typed))
        return PingResult::NotAnAddress;
    if (isOwn(address, m_environment.ownAddresses()))
        return PingResult::OwnAddress;
    replyDirectlyToPeer(address);
    probeTcpDevice(address, [this, typed](bool answered) { emit pingFinished(typed, answered); });
    return PingResult::Probing;
}

bool DiscoveryService::isOwn(const QHostAddress &address, const QList<QHostAddress> &ownAddresses) {
    // Every loopback address reaches this machine, not only the one its interface lists.
    return ownAddresses.contains(address) ||
           (address.isLoopback() &&
            std::any_of(ownAddresses.cbegin(), ownAddresses.cend(),
                        [](const QHostAddress &own) { return own.isLoopback(); }));
}

void DiscoveryService::rescan() {
    refreshInterfaces();
    initSenders();
    broadcast();
    triggerSubnetSweep();
}

void DiscoveryService::probeTcpDevice(const QHostAddress &address,
                                      const std::function<void(bool answered)> &onOutcome) {
    auto *socket = new QTcpSocket(this);
    // A neighbour on the local network is reached directly; looking up a proxy for each of
    // the sweep's hundreds of tests would cost more than the tests themselves.
    socket->setProxy(QNetworkProxy::NoProxy);
    auto *deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    const auto end = [socket] {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    };
    // end() disconnects the socket, so only the first of these reports.
    const auto unanswered = [end, onOutcome] {
        end();
        if (onOutcome)
            onOutcome(false);
    };
    connect(deadline, &QTimer::timeout, socket, unanswered);
    connect(socket, &QTcpSocket::errorOccurred, socket, unanswered);
    connect(socket, &QTcpSocket::connected, this, [this, address, end, onOutcome] {
        // Connect and close at once, saying nothing: the peer's server takes it for a probe.
        end();
        onProbeConnected(address);
        if (onOutcome)
            onOutcome(true);
    });
    deadline->start(kProbeTimeout);
    socket->connectToHost(address, m_environment.transferPort);
}

void DiscoveryService::onProbeConnected(const QHostAddress &address) {
    const QString text = address.toString();
    const auto at = [&text](bool sweepFound) {
        return [&text, sweepFound](const Device &peer) {
            return peer.ip == text && isSweepFound(peer) == sweepFound;
        };
    };
    // A device that announced itself at this address is the one refreshed, never a row the
    // sweep made for it before.
    auto known = std::find_if(m_peers.cbegin(), m_peers.cend(), at(false));
    if (known == m_peers.cend())
        known = std::find_if(m_peers.cbegin(), m_peers.cend(), at(true));
    const qint64 now = m_environment.now();
    const Device found = known != m_peers.cend()
                             ? *known
                             : Device{kSweepIdPrefix + text,   tr("Device (%1)").arg(text), text,
                                      protocol::kTransferPort, DeviceType::Phone,           now};
    addOrUpdatePeer(found.copyWith(std::nullopt, now));
}

void DiscoveryService::publish() {
    if (m_publishTimer.isActive()) {
        m_publishPending = true;
        return;
    }
    publishNow();
    m_publishTimer.start();
}

void DiscoveryService::publishNow() {
    if (m_onDevicesChanged)
        m_onDevicesChanged(m_peers);
}

} // namespace kestrova
