// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery_harness.h"

using namespace kestrova;
using namespace kestrova::test;

// Each test builds a Harness around the service, starts it and compares the recorded routes,
// written "sender>target", with "*" for a sender bound to no particular address. forget() or
// startQuietly() comes before the step under test, so the routes of the start don't mix with those
// of that step. Lists are compared in order, which makes the order of sending part of what is
// tested.
class DiscoveryAnnouncementsTest : public QObject {
    Q_OBJECT

private slots:
    void startAnnouncesAndSweeps_data();
    void startAnnouncesAndSweeps();
    void rescanUsesTheNewInterfaces();
    void nextAnnouncementCarriesNewName();

    void directReplyRoutes_data();
    void directReplyRoutes();

    void stopPublishesEmptyListAndFallsSilent();
};

// An address in "refused" can't be bound as a sender, while an entry in "failing" is a single
// route whose send fails. "expected" lists the routes that went out, in order.
void DiscoveryAnnouncementsTest::startAnnouncesAndSweeps_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("192.168.1.34");
    const QString b = QStringLiteral("10.0.0.1");

    // Without any address there is no subnet to announce on or to sweep, and the wildcard
    // broadcast is still sent.
    QTest::newRow("no address") << QStringList{} << QStringList{} << QStringList{}
                                << QStringList{kWildcardBroadcast};
    // Broadcasts come before the sweep. With two subnets, as in the next row, both are announced
    // on before either is swept.
    QTest::newRow("one address") << QStringList{a} << QStringList{} << QStringList{}
                                 << broadcastsOf(a) + QStringList{kWildcardBroadcast} + sweepOf(a);
    QTest::newRow("two subnets in listed order")
        << QStringList{a, b} << QStringList{} << QStringList{}
        << broadcastsOf(a) + broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(a) +
               sweepOf(b);
    QTest::newRow("sender not bound: neither announced on nor swept")
        << QStringList{a, b} << QStringList{a} << QStringList{}
        << broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(b);
    // The limited broadcast goes out only after the subnet's own one did.
    QTest::newRow("subnet broadcast fails")
        << QStringList{a, b} << QStringList{} << QStringList{broadcastsOf(a)[0]}
        << broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(a) + sweepOf(b);
    // Index 0 is the subnet's own broadcast and index 1 the limited one. Losing the second doesn't
    // take back the first, and the address is still swept.
    QTest::newRow("limited broadcast fails")
        << QStringList{a, b} << QStringList{} << QStringList{broadcastsOf(a)[1]}
        << QStringList{broadcastsOf(a)[0]} + broadcastsOf(b) + QStringList{kWildcardBroadcast} +
               sweepOf(a) + sweepOf(b);
}

void DiscoveryAnnouncementsTest::startAnnouncesAndSweeps() {
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, expected);

    Harness h(addresses);
    // Both sets must be filled before start(), which binds the senders and sends at once.
    h.log.refused = QSet<QString>(refused.begin(), refused.end());
    h.log.failing = QSet<QString>(failing.begin(), failing.end());
    h.start();

    // The full list is asked for in one call, including an address that is then refused.
    QCOMPARE(h.log.rebinds, QList<QStringList>{addresses});
    QCOMPARE(h.routes(), expected);
    QVERIFY(h.allAnnounce(kOwnName));
    // Starting finds nobody yet, and no empty list is published for it.
    QVERIFY(h.published.isEmpty());
}

void DiscoveryAnnouncementsTest::rescanUsesTheNewInterfaces() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.start();
    h.forget();

    // Changing the addresses has no effect on the service by itself; rescan() makes it read them
    // and bind again.
    h.setAddresses({QStringLiteral("10.0.0.1")});
    h.service.rescan();

    QCOMPARE(h.log.rebinds.last(), QStringList{QStringLiteral("10.0.0.1")});
    QCOMPARE(h.routes(), broadcastsOf(QStringLiteral("10.0.0.1")) +
                             QStringList{kWildcardBroadcast} + sweepOf(QStringLiteral("10.0.0.1")));
    QVERIFY(h.allAnnounce(kOwnName));

    // The old address no longer answers its /24.
    h.forget();
    h.service.addOrUpdatePeer(peer(QStringLiteral("p"), QStringLiteral("192.168.1.20")));
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>192.168.1.20")});
}

// Setting the name sends nothing: the single route recorded afterwards is the reply to the added
// peer.
void DiscoveryAnnouncementsTest::nextAnnouncementCarriesNewName() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.startQuietly();

    h.service.setDeviceName(QStringLiteral("Renamed Desk"));
    h.service.addOrUpdatePeer(peer(QStringLiteral("p"), QStringLiteral("192.168.1.20")));
    QCOMPARE(h.routes(), QStringList{QStringLiteral("192.168.1.34>192.168.1.20")});

    // The periodic announcement, not only replies, carries the new name.
    QTRY_VERIFY_WITH_TIMEOUT(h.routes().contains(kWildcardBroadcast), 3000);
    QVERIFY(h.routes().contains(broadcastsOf(QStringLiteral("192.168.1.34"))[0]));
    // The log wasn't cleared after the rename, so this covers the reply as well as the periodic
    // announcement.
    QVERIFY(h.allAnnounce(QStringLiteral("Renamed Desk")));
}

void DiscoveryAnnouncementsTest::directReplyRoutes_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QStringList>("expected");

    const QStringList twoSubnets{"192.168.1.34", "192.168.10.7"};
    const QStringList oneSubnet{"192.168.1.34", "192.168.1.35"};

    QTest::newRow("only the peer's /24")
        << twoSubnets << QStringList{} << QStringList{} << "192.168.10.5"
        << QStringList{"192.168.10.7>192.168.10.5"};
    QTest::newRow("the other /24") << twoSubnets << QStringList{} << QStringList{} << "192.168.1.5"
                                   << QStringList{"192.168.1.34>192.168.1.5"};
    // Both senders of the peer's /24 answer, so the peer gets two replies.
    QTest::newRow("two addresses in one /24")
        << oneSubnet << QStringList{} << QStringList{} << "192.168.1.20"
        << QStringList{"192.168.1.34>192.168.1.20", "192.168.1.35>192.168.1.20"};
    QTest::newRow("outside every /24")
        << twoSubnets << QStringList{} << QStringList{} << "10.0.0.9" << QStringList{"*>10.0.0.9"};
    QTest::newRow("sender of the /24 not bound")
        << twoSubnets << QStringList{"192.168.10.7"} << QStringList{} << "192.168.10.5"
        << QStringList{"*>192.168.10.5"};
    // The unbound sender "*" steps in when no send through the peer's /24 succeeded. In the next
    // row one of two still works, so "*" is not used.
    QTest::newRow("send through the /24 fails")
        << twoSubnets << QStringList{} << QStringList{"192.168.10.7>192.168.10.5"} << "192.168.10.5"
        << QStringList{"*>192.168.10.5"};
    QTest::newRow("one of two sends fails")
        << oneSubnet << QStringList{} << QStringList{"192.168.1.34>192.168.1.20"} << "192.168.1.20"
        << QStringList{"192.168.1.35>192.168.1.20"};
    // An address that can't be parsed gets no reply, not even through "*".
    QTest::newRow("unparsable ip")
        << twoSubnets << QStringList{} << QStringList{} << "not-an-ip" << QStringList{};
    QTest::newRow("empty ip") << twoSubnets << QStringList{} << QStringList{} << ""
                              << QStringList{};
}

void DiscoveryAnnouncementsTest::directReplyRoutes() {
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, failing);
    QFETCH(QString, ip);
    QFETCH(QStringList, expected);

    Harness h(addresses);
    h.log.refused = QSet<QString>(refused.begin(), refused.end());
    h.log.failing = QSet<QString>(failing.begin(), failing.end());
    h.startQuietly();

    const Device device = peer(QStringLiteral("peer-1"), ip);
    // Adding the peer sends the reply within the call, so the routes can be compared without
    // waiting.
    h.service.addOrUpdatePeer(device);

    QCOMPARE(h.routes(), expected);
    QVERIFY(h.allAnnounce(kOwnName));
    // Stored and published whether or not the address could be answered.
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), QStringList{describe(device)});
}

void DiscoveryAnnouncementsTest::stopPublishesEmptyListAndFallsSilent() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.startQuietly();
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));
    h.forget();
    // Starting may already have closed senders, so the check below looks for an increase and not
    // for a fixed count.
    const int closesBefore = h.log.closeAlls;

    // The empty list is published inside stop(), before the event loop runs again.
    h.service.stop();
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.published[0].isEmpty());
    QVERIFY(h.service.peers().isEmpty());
    QVERIFY(h.log.closeAlls > closesBefore);

    // No more announcements, and nothing heard: longer than one announcement interval.
    h.deliver(peerAnnouncement(QStringLiteral("peer-2"), QStringLiteral("Carl")));
    // The wait also runs the event loop, so a socket still open would have delivered peer-2 by
    // now.
    QTest::qWait(1300);
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.service.peers().isEmpty());
    QCOMPARE(h.routes(), QStringList{});
}

// These tests need an event loop but no windows, so a main with QCoreApplication is enough. The
// include below is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DiscoveryAnnouncementsTest)
#include "tst_discovery_announcements.moc"
