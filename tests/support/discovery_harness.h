// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "discovery_service.h"
#include "protocol.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <map>
#include <memory>

namespace kestrova::test {

inline const QString kOwnId = QStringLiteral("own-id");
inline const QString kOwnName = QStringLiteral("Own Desk");
inline constexpr qint64 kT0 = 1700000000000;
inline constexpr qint64 kT1 = kT0 + 5000;

// Exactly what this instance must put on the wire, written out rather than built by the code
// under test.
inline QByteArray ownAnnouncement(const QString &name) {
    return QStringLiteral(R"({"deviceId":"%1","deviceName":"%2","port":52526,)"
                          R"("deviceType":"DESKTOP","version":1})")
        .arg(kOwnId, name)
        .toUtf8();
}

inline QByteArray peerAnnouncement(const QString &id, const QString &name, qint64 port = 52526,
                                   const QString &type = QStringLiteral("PHONE")) {
    return protocol::encodeJson(Json{{"deviceId", id.toStdString()},
                                     {"deviceName", name.toStdString()},
                                     {"port", port},
                                     {"deviceType", type.toStdString()},
                                     {"version", 1}});
}

// Device compares by id only; this shows every field.
inline QString describe(const Device &d) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(d.id, d.name, d.ip)
        .arg(d.port)
        .arg(protocol::deviceTypeToJson(d.deviceType))
        .arg(d.lastSeenTimestamp);
}

inline QStringList described(const QList<Device> &devices) {
    QStringList texts;
    for (const Device &d : devices)
        texts.append(describe(d));
    return texts;
}

inline QStringList idsOf(const QList<Device> &devices) {
    QStringList ids;
    for (const Device &d : devices)
        ids.append(d.id);
    return ids;
}

inline Device peer(const QString &id, const QString &ip, qint64 lastSeen = kT0,
                   const QString &name = QStringLiteral("Anna")) {
    return Device{id, name, ip, 52526, DeviceType::Phone, lastSeen};
}

inline quint16 unusedUdpPort() {
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

inline quint16 unusedTcpPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Routes are written "from>to"; "*" is the wildcard sender.
inline QStringList broadcastsOf(const QString &address) {
    const QString prefix = address.section(QLatin1Char('.'), 0, 2);
    return {address + QStringLiteral(">") + prefix + QStringLiteral(".255"),
            address + QStringLiteral(">255.255.255.255")};
}

inline QStringList sweepOf(const QString &address) {
    const QString prefix = address.section(QLatin1Char('.'), 0, 2);
    const int own = address.section(QLatin1Char('.'), 3).toInt();
    QStringList routes;
    for (int host = 1; host <= 254; ++host) {
        if (host != own)
            routes.append(QStringLiteral("%1>%2.%3").arg(address, prefix).arg(host));
    }
    return routes;
}

inline const QString kWildcardBroadcast = QStringLiteral("*>255.255.255.255");

struct Sent {
    QString route;
    quint16 port = 0;
    QByteArray payload;
};

// What the senders were asked to do, and which of them "bind" and "send".
struct SendLog {
    QSet<QString> refused; // local addresses whose sender fails to bind
    QSet<QString> failing; // routes whose send fails
    bool allFail = false;
    QList<Sent> sent; // only datagrams that went out
    QList<QStringList> rebinds;
    int closeAlls = 0;
};

class RecordingSenders : public UdpSenders {
public:
    explicit RecordingSenders(SendLog &log)
        : m_log(log) {}

    void rebind(const QList<QHostAddress> &addresses) override {
        QStringList texts;
        m_bound.clear();
        for (const QHostAddress &address : addresses) {
            texts.append(address.toString());
            if (!m_log.refused.contains(texts.last()))
                m_bound.insert(texts.last());
        }
        m_wildcard = true;
        m_log.rebinds.append(texts);
    }

    void closeAll() override {
        ++m_log.closeAlls;
        m_bound.clear();
        m_wildcard = false;
    }

    [[nodiscard]] bool hasSender(const QString &address) const override {
        return m_bound.contains(address);
    }

    bool send(const QString &from, const QByteArray &payload, const QHostAddress &to,
              quint16 port) override {
        const QString route =
            (from.isEmpty() ? QStringLiteral("*") : from) + QLatin1Char('>') + to.toString();
        const bool bound = from.isEmpty() ? m_wildcard : m_bound.contains(from);
        if (!bound || m_log.allFail || m_log.failing.contains(route))
            return false;
        m_log.sent.append({route, port, payload});
        return true;
    }

private:
    SendLog &m_log;
    QSet<QString> m_bound;
    bool m_wildcard = false;
};

// A service with injected interfaces, clock and senders, listening on a free loopback port.
class Harness {
public:
    explicit Harness(const QStringList &addresses = {}, quint16 transferPort = unusedTcpPort())
        : discoveryPort(unusedUdpPort())
        , service(
              [this](const QList<Device> &devices) {
                  published.append(devices);
                  sincePublish.start();
              },
              DiscoveryEnvironment{[this] { return interfaces; },
                                   [](const QHostAddress &) { return true; },
                                   [this] {
                                       ++clockReads;
                                       return clock;
                                   },
                                   discoveryPort, transferPort,
                                   [this] {
                                       return own;
                                   }},
              std::make_unique<RecordingSenders>(log)) {
        setAddresses(addresses);
    }

    void setAddresses(const QStringList &addresses) {
        QList<QHostAddress> list;
        for (const QString &a : addresses)
            list.append(QHostAddress(a));
        interfaces = {{QStringLiteral("eth0"), list}};
    }

    void start() { service.start(kOwnId, kOwnName); }

    // With every send failing, the start's own announcements and sweep (and so its hundreds
    // of connection tests) stay out of tests that look at something else.
    void startQuietly() {
        log.allFail = true;
        start();
        log.allFail = false;
    }

    // Once the table has been published and the publish interval has run out, so that the next
    // change is published at once, forgets what was sent and published.
    void forget() {
        QTRY_VERIFY(described(service.peers()) ==
                    (published.isEmpty() ? QStringList{} : described(published.last())));
        if (sincePublish.isValid())
            QTest::qWait(std::max<qint64>(0, DiscoveryService::kPublishInterval.count() + 25 -
                                                 sincePublish.elapsed()));
        log.sent.clear();
        published.clear();
    }

    [[nodiscard]] QStringList routes() const {
        QStringList list;
        for (const Sent &s : log.sent)
            list.append(s.route);
        return list;
    }

    // Every datagram so far was this instance's announcement to the discovery port.
    [[nodiscard]] bool allAnnounce(const QString &name) const {
        return std::all_of(log.sent.begin(), log.sent.end(), [&](const Sent &s) {
            return s.port == discoveryPort && s.payload == ownAnnouncement(name);
        });
    }

    // A datagram into the service's receive socket from a loopback address.
    void deliver(const QByteArray &bytes, const QString &from = QStringLiteral("127.0.0.1")) {
        std::unique_ptr<QUdpSocket> &socket = m_peerSockets[from];
        if (!socket) {
            socket = std::make_unique<QUdpSocket>();
            QVERIFY(socket->bind(QHostAddress(from), 0));
        }
        QCOMPARE(socket->writeDatagram(bytes, QHostAddress::LocalHost, discoveryPort),
                 bytes.size());
    }

    [[nodiscard]] bool waitForPeer(const QString &id) {
        return QTest::qWaitFor([&] { return idsOf(service.peers()).contains(id); }, 3000);
    }

    SendLog log;
    QList<InterfaceAddresses> interfaces;
    QList<QHostAddress> own; // none: loopback is where the tests' receivers listen
    qint64 clock = kT0;
    int clockReads = 0;
    QList<QList<Device>> published;
    QElapsedTimer sincePublish;
    const quint16 discoveryPort;
    DiscoveryService service;

private:
    std::map<QString, std::unique_ptr<QUdpSocket>> m_peerSockets;
};

} // namespace kestrova::test
