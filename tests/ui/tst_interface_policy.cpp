// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_share.h"
#include "discovery_service.h"
#include "receive_location.h"

#include <QTest>

using namespace kestrova;

using Interfaces = QList<InterfaceAddresses>;
// Gives one made-up list of network interfaces to a DiscoveryService, to usableAddresses and to a
// ReceiveLocation, and checks that they agree on it. Each row names the addresses to announce on,
// in order, and the one address to show. The list travels in an InterfaceSource together with the
// test for addresses that can be bound, so the rows need not match the machine they run on.
// AnnouncedOn takes the place of the real senders and notes what discovery hands it.
// ReceiveLocation is given its source through a static call, so it has to be reset between rows.
Q_DECLARE_METATYPE(Interfaces)

namespace {

using Flags = QNetworkInterface::InterfaceFlags;
constexpr Flags kEthernet = QNetworkInterface::IsUp | QNetworkInterface::IsRunning |
                            QNetworkInterface::CanBroadcast | QNetworkInterface::CanMulticast;
constexpr Flags kLoopback =
    QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack;
// Like a tunnel, with neither broadcast nor multicast. The table expects such an interface to
// count all the same.
constexpr Flags kPointToPoint =
    QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsPointToPoint;
// Up but without IsRunning: the address is there before the link is.
constexpr Flags kNoCarrier = QNetworkInterface::IsUp | QNetworkInterface::CanBroadcast;

InterfaceAddresses interface(const QString &name, const QStringList &addresses,
                             Flags flags = kEthernet) {
    // Text that is no address becomes a null QHostAddress without any error, so a slip in a row
    // would quietly test something else.
    InterfaceAddresses entry{name, {}, flags};
    for (const QString &address : addresses)
        entry.addresses.append(QHostAddress(address));
    return entry;
}

// No socket binds to the documentation range 192.0.2.0/24, as to an address that is listed
// but not yet usable.
bool bindsOutsideTestNet(const QHostAddress &address) {
    return !address.isInSubnet(QHostAddress(QStringLiteral("192.0.2.0")), 24);
}

// Keeps the order, so comparing the lists also checks which address comes first, and a failure
// prints readable addresses.
QStringList textsOf(const QList<QHostAddress> &addresses) {
    QStringList texts;
    for (const QHostAddress &address : addresses)
        texts.append(address.toString());
    return texts;
}

// Notes where discovery means to announce, and sends nothing.
class AnnouncedOn : public UdpSenders {
public:
    explicit AnnouncedOn(QList<QHostAddress> &addresses)
        : m_addresses(addresses) {}

    // Replaces the list instead of adding to it, so the test sees the addresses of the latest
    // call.
    void rebind(const QList<QHostAddress> &addresses) override { m_addresses = addresses; }
    void closeAll() override {}
    [[nodiscard]] bool hasSender(const QString &) const override { return false; }
    // Reports each datagram as not sent. The test looks at rebind alone.
    bool send(const QString &, const QByteArray &, const QHostAddress &, quint16) override {
        return false;
    }

private:
    // A reference to the test's own list, as the object itself is handed over to the
    // DiscoveryService. The list must outlive it, and is therefore declared before the service.
    QList<QHostAddress> &m_addresses;
};

} // namespace

// Discovery, the browser share and the receive page read the same interfaces by one rule:
// the page never shows an address that discovery does not announce on.
class TstInterfacePolicy : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void discoveryShareAndPageAgree_data();
    void discoveryShareAndPageAgree();
};

// Qt Test calls this slot by its name after every row, a failed one included, so no made-up list
// carries over to the next.
void TstInterfacePolicy::cleanup() {
    ReceiveLocation::setInterfaceSource({});
}

void TstInterfacePolicy::discoveryShareAndPageAgree_data() {
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<QString>("shown");

    QTest::newRow("loopback") << Interfaces{interface("lo", {"127.0.0.1", "10.1.1.1"}, kLoopback),
                                            interface("Ethernet", {"127.0.1.1", "192.168.1.20"})}
                              << QStringList{"192.168.1.20"} << "192.168.1.20";
    QTest::newRow("link-local") << Interfaces{interface("Wi-Fi", {"169.254.3.4"}),
                                              interface("Ethernet", {"169.254.10.20", "10.0.0.5"})}
                                << QStringList{"10.0.0.5"} << "10.0.0.5";
    QTest::newRow("an interface that is down")
        << Interfaces{interface("Ethernet", {"192.168.1.20"}, {}), interface("Wi-Fi", {"10.0.0.5"})}
        << QStringList{"10.0.0.5"} << "10.0.0.5";
    QTest::newRow("an interface up, its carrier still to come")
        << Interfaces{interface("Ethernet", {"192.168.1.20"}, kNoCarrier),
                      interface("Wi-Fi", {"10.0.0.5"})}
        << QStringList{"192.168.1.20", "10.0.0.5"} << "192.168.1.20";
    // All four entries have the same flags and private addresses. The names are what sets the
    // first three apart.
    QTest::newRow("bridge, Hyper-V and bluetooth adapters")
        << Interfaces{interface("br-5f2a", {"172.18.0.1"}),
                      interface("Hyper-V Virtual Ethernet Adapter", {"172.25.0.1"}),
                      interface("Bluetooth Network Connection", {"192.168.44.1"}),
                      interface("eth0", {"10.0.0.3"})}
        << QStringList{"10.0.0.3"} << "10.0.0.3";
    QTest::newRow("point-to-point, like any other")
        << Interfaces{interface("tun0", {"10.8.0.6"}, kPointToPoint),
                      interface("eth0", {"192.168.1.20"})}
        << QStringList{"10.8.0.6", "192.168.1.20"} << "10.8.0.6";
    // The last address is an IPv4 one in IPv6 form, and it does not count as IPv4 either. With
    // nothing to announce on, the page shows an empty text.
    QTest::newRow("IPv6 only") << Interfaces{interface(
                                      "eth0", {"fe80::1", "2001:db8::5", "::ffff:192.168.1.5"})}
                               << QStringList{} << "";
    // Both are announced on, but the page shows one address: the first.
    QTest::newRow("two addresses on one interface")
        << Interfaces{interface("Ethernet", {"192.168.1.20", "10.0.0.5"})}
        << QStringList{"192.168.1.20", "10.0.0.5"} << "192.168.1.20";
    QTest::newRow("an address no socket binds to")
        << Interfaces{interface("Ethernet", {"192.0.2.7", "10.0.0.5"})} << QStringList{"10.0.0.5"}
        << "10.0.0.5";
    // Only the devices a computer shares its connection with reach it there.
    QTest::newRow("a shared connection is announced on, not shown")
        << Interfaces{interface("Ethernet", {"192.168.137.1"})} << QStringList{"192.168.137.1"}
        << "";
}

void TstInterfacePolicy::discoveryShareAndPageAgree() {
    QFETCH(Interfaces, interfaces);
    QFETCH(QStringList, announced);
    QFETCH(QString, shown);
    // The list is captured by value, since ReceiveLocation keeps the source until cleanup, when
    // the locals of this function are gone.
    const InterfaceSource source{[interfaces] { return interfaces; }, bindsOutsideTestNet};

    DiscoveryEnvironment environment{source};
    environment.discoveryPort = 0;
    QList<QHostAddress> announcedOn;
    DiscoveryService discovery([](const QList<Device> &) {}, environment,
                               std::make_unique<AnnouncedOn>(announcedOn));
    discovery.start(QStringLiteral("own-id"), QStringLiteral("Own Desk"));
    // Read straight after start, with no turn of the event loop between, so start itself has to
    // hand over the addresses.
    QCOMPARE(textsOf(announcedOn), announced);

    QCOMPARE(textsOf(usableAddresses(source)), announced);

    // Set before the object is made, so that its lookup finds the made-up list.
    ReceiveLocation::setInterfaceSource(source);
    ReceiveLocation location;
    QCoreApplication::processEvents(); // the address is looked up on the next turn
    QCOMPARE(location.localIp(), shown);
}

// No window is needed, only the core application whose events are processed above.
QTEST_GUILESS_MAIN(TstInterfacePolicy)
#include "tst_interface_policy.moc"
