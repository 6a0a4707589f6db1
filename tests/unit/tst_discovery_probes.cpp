// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery_harness.h"

#include <QSignalSpy>
#include <QTcpSocket>

using namespace kestrova;
using namespace kestrova::test;

// The macro specialises a Qt template, so it has to stand outside every namespace and before the
// first addColumn or QFETCH that carries the list through a QVariant.
Q_DECLARE_METATYPE(QList<kestrova::Device>)

namespace {

// Takes one connection and collects what it sends until it closes.
struct AcceptedProbe {
    // nextPendingConnection() hands out a socket parented to its server. Declare the server before
    // the probe, so that the probe goes first and takes the socket out of the parent's children
    // instead of leaving two owners to delete it.
    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
};

} // namespace

class DiscoveryProbesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot with the _data suffix first and then runs its namesake once per row,
    // so the two names must stay in step.
    void probeOfListeningHost_data();
    void probeOfListeningHost();
    void probeThatIsRefusedAddsNothing();
    void announcementTakesThePlaceOfTheSweepsRow_data();
    void announcementTakesThePlaceOfTheSweepsRow();
    void ownAddressesAreNeverProbed_data();
    void ownAddressesAreNeverProbed();
    void pingIpIgnoresTextThatIsNoAddress_data();
    void pingIpIgnoresTextThatIsNoAddress();

    void stopEndsProbesUnderWay();
};

void DiscoveryProbesTest::probeOfListeningHost_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Device>>("known");
    QTest::addColumn<QStringList>("expected");

    // Differs from a row made by a probe in id, name and type. If the probe overwrote the identity
    // instead of just the time, the described text would show it.
    const Device tablet{QStringLiteral("phone-7"),   QStringLiteral("Anna's tablet"),
                        QStringLiteral("127.0.0.1"), 52526,
                        DeviceType::Tablet,          kT0};
    const Device other = peer(QStringLiteral("other"), QStringLiteral("10.0.0.1"));
    // Shares its address with the tablet but stands after it in the table, so the expected list
    // shows that one probe refreshes the first match and leaves this one at kT0.
    const Device twin = peer(QStringLiteral("twin"), QStringLiteral("127.0.0.1"));

    QTest::newRow("unknown host, blanks around")
        << " \t127.0.0.1  " << QList<Device>{}
        << QStringList{QStringLiteral("tcp-127.0.0.1|Device (127.0.0.1)|127.0.0.1|52526|PHONE|%1")
                           .arg(kT1)};
    QTest::newRow("known under its announced id")
        << "127.0.0.1" << QList<Device>{tablet}
        << QStringList{describe(tablet.copyWith(std::nullopt, kT1))};
    QTest::newRow("first of two peers at that address")
        << "127.0.0.1" << QList<Device>{other, tablet, twin}
        << QStringList{describe(other), describe(tablet.copyWith(std::nullopt, kT1)),
                       describe(twin)};
}

void DiscoveryProbesTest::probeOfListeningHost() {
    QFETCH(QString, text);
    QFETCH(QList<Device>, known);
    QFETCH(QStringList, expected);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    AcceptedProbe probe;
    connect(&server, &QTcpServer::newConnection, this, [&] {
        probe.socket.reset(server.nextPendingConnection());
        connect(probe.socket.get(), &QTcpSocket::readyRead, this,
                [&] { probe.received += probe.socket->readAll(); });
    });
    // The port handed over here is the one probed, yet the expected rows say 52526: the port
    // listed for a host comes from elsewhere than this argument.
    Harness h({}, server.serverPort());
    h.start();
    for (const Device &d : known)
        h.service.addOrUpdatePeer(d);
    // Must come before the clock moves: the known peers are then settled with kT0, and a kT1 in
    // the table can only stem from the probe.
    h.forget();
    h.clock = kT1;

    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    QCOMPARE(h.service.pingIp(text), DiscoveryService::PingResult::Probing);
    // The direct announcement leaves at once; the probe's result comes later.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first(), (QVariantList{text.trimmed(), true}));

    QTRY_COMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), expected);
    QCOMPARE(described(h.service.peers()), expected);
    // One datagram went out for the typed address, the second once the open connection had
    // confirmed the host.
    QCOMPARE(h.routes(), (QStringList{"*>127.0.0.1", "*>127.0.0.1"}));
    QVERIFY(h.allAnnounce(kOwnName));

    // The probe closes without a byte, so a receive server takes it for no session.
    QTRY_VERIFY(probe.socket && probe.socket->state() == QAbstractSocket::UnconnectedState);
    QCOMPARE(probe.received, QByteArray());
}

// The sweep finds a host before its first announcement arrives: the host is then listed once,
// under the identity it announced, and later sweeps refresh that row.
void DiscoveryProbesTest::announcementTakesThePlaceOfTheSweepsRow_data() {
    // Qt Test checks the type of each cell against its column, so the rows below need qint64(...)
    // where a bare 52526 would be an int.
    QTest::addColumn<qint64>("announcedPort");
    QTest::addColumn<QStringList>("expected");

    // The last marker stays open for the time. It is filled in with kT0 below, because the later
    // ping at kT1 + 1 must not touch this row.
    const QString sweepRow =
        QStringLiteral("tcp-127.0.0.1|Device (127.0.0.1)|127.0.0.1|52526|PHONE|%1");
    QTest::newRow("at the port the sweep tested")
        << qint64(52526)
        << QStringList{QStringLiteral("anna|Anna|127.0.0.1|52526|PHONE|%1").arg(kT1 + 1)};
    // Another service on the same host: the sweep's row stays, and is no longer refreshed.
    QTest::newRow("at another port")
        << qint64(40000)
        << QStringList{sweepRow.arg(kT0),
                       QStringLiteral("anna|Anna|127.0.0.1|40000|PHONE|%1").arg(kT1 + 1)};
}

void DiscoveryProbesTest::announcementTakesThePlaceOfTheSweepsRow() {
    QFETCH(qint64, announcedPort);
    QFETCH(QStringList, expected);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    // The typed address stands in for the sweep: with no interface address given, there is no
    // subnet to sweep, and a ping leaves the same kind of "tcp-" row.
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    QVERIFY(h.waitForPeer(QStringLiteral("tcp-127.0.0.1")));

    h.clock = kT1;
    h.deliver(peerAnnouncement(QStringLiteral("anna"), QStringLiteral("Anna"), announcedPort));
    QVERIFY(h.waitForPeer(QStringLiteral("anna")));
    h.forget();
    // Three times tell the steps apart: kT0 for the probe's row, kT1 for the announcement, kT1 + 1
    // for the second ping. Seeing kT1 + 1 on "anna" proves that the ping refreshed the announced
    // row.
    h.clock = kT1 + 1;
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(h.published.size(), 1);
    QCOMPARE(described(h.service.peers()), expected);
}

void DiscoveryProbesTest::probeThatIsRefusedAddsNothing() {
    // Nobody listens at this port, so the connection is refused quickly and the outcome arrives as
    // false rather than by timeout.
    Harness h({}, unusedTcpPort());
    h.start();
    h.forget();

    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    // The announcement leaves before the probe's outcome is known, so a refusal does not hold it
    // back; no second one follows.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first(), (QVariantList{"127.0.0.1", false}));
    QVERIFY(h.published.isEmpty());
    QVERIFY(h.service.peers().isEmpty());
}

// This machine answers at its own addresses with its own server: neither a typed address nor
// the sweep lists it, whichever interface the address belongs to.
void DiscoveryProbesTest::ownAddressesAreNeverProbed_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("the interface's address") << "192.168.1.34";
    QTest::newRow("another interface in the same /24") << "192.168.1.77";
    QTest::newRow("a loopback address not listed") << "127.0.0.5";
}

void DiscoveryProbesTest::ownAddressesAreNeverProbed() {
    QFETCH(QString, typed);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::AnyIPv4));
    Harness h({QStringLiteral("192.168.1.34")}, server.serverPort());
    // Has to be set before start(), whose sweep already leaves these addresses out. The address
    // ending in 77 is not among the harness's interfaces; 78 below is the control that the sweep
    // did run.
    h.own = {QHostAddress(QStringLiteral("192.168.1.34")),
             QHostAddress(QStringLiteral("192.168.1.77")), QHostAddress::LocalHost};
    h.start();
    QVERIFY(!h.routes().contains(QStringLiteral("192.168.1.34>192.168.1.77")));
    QVERIFY(h.routes().contains(QStringLiteral("192.168.1.34>192.168.1.78")));
    h.forget();

    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    QCOMPARE(h.service.pingIp(typed), DiscoveryService::PingResult::OwnAddress);
    QCOMPARE(h.routes(), QStringList{});
    QTest::qWait(100); // a loopback probe would have connected by now
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(outcomes.isEmpty());
    QVERIFY(h.published.isEmpty());
}

// Several rows come close to the loopback address at which the test's server listens, so a parser
// that resolved names or cut off the port could reach it and be noticed.
void DiscoveryProbesTest::pingIpIgnoresTextThatIsNoAddress_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("words") << "not an address";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("host name") << "localhost";
    QTest::newRow("octet too large") << "127.0.0.256";
    QTest::newRow("with port") << "127.0.0.1:52526";
}

void DiscoveryProbesTest::pingIpIgnoresTextThatIsNoAddress() {
    QFETCH(QString, text);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    h.forget();

    QCOMPARE(h.service.pingIp(text), DiscoveryService::PingResult::NotAnAddress);
    QCOMPARE(h.routes(), QStringList{});
    // A loopback probe would have connected by now.
    QTest::qWait(100);
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(h.published.isEmpty());
}

void DiscoveryProbesTest::stopEndsProbesUnderWay() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    h.forget();

    // The test runs no event loop between these two calls, so the probe is still open when stop()
    // arrives.
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    h.service.stop();
    // Long enough for a loopback probe to connect had it been left running.
    QTest::qWait(300);
    // The single list is the empty one that stop() publishes. A probe that had survived would have
    // added a row and a further list during the wait.
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.published[0].isEmpty());
    QVERIFY(h.service.peers().isEmpty());
}

// Creates a QCoreApplication, which gives sockets and timers their event loop without needing a
// display. The moc file has to be included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(DiscoveryProbesTest)
#include "tst_discovery_probes.moc"
