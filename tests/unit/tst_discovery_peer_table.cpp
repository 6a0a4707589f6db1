// SPDX-License-Identifier: GPL-3.0-or-later
#include "discovery_harness.h"
#include "under_wine.h"

#include <QSignalSpy>

using namespace kestrova;
using namespace kestrova::test;

// Peers enter the table by a datagram through a socket (deliver), by receiveDatagram(), which lets
// a test make up the sender, or by addOrUpdatePeer(). The tests then compare the table, the
// published lists and the replies. Two clocks are in play: ages and the reply budget follow
// h.clock, which a test sets, while publishing and the clean-up tick run on real timers. That is
// why some checks compare at once and others retry.
class DiscoveryPeerTableTest : public QObject {
    Q_OBJECT

private slots:
    void newPeerIsPublishedAndAnsweredOnce();
    void repeatedAnnouncement_data();
    void repeatedAnnouncement();
    void badDatagramChangesNothing_data();
    void badDatagramChangesNothing();

    void addOrUpdatePeerPublishesEveryCallButOwnId();

    void reapsPeersSilentForMoreThanThreeMinutes();
    void fullTableDropsThePeerHeardLeastRecently();
    void floodKeepsTableAndRepliesBoundedAndRecovers();

    void stopPublishesAtOnceAndDropsThePendingList();
};

void DiscoveryPeerTableTest::newPeerIsPublishedAndAnsweredOnce() {
    Harness h;
    h.start();
    h.forget();

    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));

    const QStringList expected{QStringLiteral("peer-1|Anna|127.0.0.1|52526|PHONE|%1").arg(kT0)};
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), expected);
    QCOMPARE(described(h.service.peers()), expected);
    // Answered at the discovery port, not at the port the datagram came from.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QVERIFY(h.allAnnounce(kOwnName));
}

// "changed" decides two things in the test: whether the repeat is published on its own, and
// whether it is answered. The new time kT1 is expected in each row, changed or not.
void DiscoveryPeerTableTest::repeatedAnnouncement_data() {
    QTest::addColumn<QByteArray>("again");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");

    const QString anna = QStringLiteral("peer-1|Anna|127.0.0.1|52526|PHONE|%1").arg(kT1);
    QTest::newRow("identical") << peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna"))
                               << "127.0.0.1" << false << anna;
    // The version is not part of a peer's record, so a different one counts as the same
    // announcement.
    QTest::newRow("only the version differs")
        << QByteArray(R"({"deviceId":"peer-1","deviceName":"Anna","port":52526,)"
                      R"("deviceType":"PHONE","version":2})")
        << "127.0.0.1" << false << anna;
    QTest::newRow("renamed") << peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Bea"))
                             << "127.0.0.1" << true
                             << QStringLiteral("peer-1|Bea|127.0.0.1|52526|PHONE|%1").arg(kT1);
    QTest::newRow("other port") << peerAnnouncement(QStringLiteral("peer-1"),
                                                    QStringLiteral("Anna"), 40000)
                                << "127.0.0.1" << true
                                << QStringLiteral("peer-1|Anna|127.0.0.1|40000|PHONE|%1").arg(kT1);
    QTest::newRow("other kind") << peerAnnouncement(QStringLiteral("peer-1"),
                                                    QStringLiteral("Anna"), 52526,
                                                    QStringLiteral("TABLET"))
                                << "127.0.0.1" << true
                                << QStringLiteral("peer-1|Anna|127.0.0.1|52526|TABLET|%1").arg(kT1);
    // The payload is the one sent before; the new source address alone makes this a change.
    QTest::newRow("other address")
        << peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")) << "127.0.0.2" << true
        << QStringLiteral("peer-1|Anna|127.0.0.2|52526|PHONE|%1").arg(kT1);
}

void DiscoveryPeerTableTest::repeatedAnnouncement() {
    QFETCH(QByteArray, again);
    QFETCH(QString, from);
    QFETCH(bool, changed);
    QFETCH(QString, expected);
    // Wine 8 sends the datagrams of a socket bound to 127.0.0.2 from 127.0.0.1; Windows, like
    // Linux, sends them from the address bound.
    if (from != QLatin1String("127.0.0.1") && test::underWine())
        QSKIP("Wine sends from another loopback address than the one bound");

    Harness h;
    h.start();
    // With two peers in the table, the order checked below shows that a repeat leaves peer-1 in
    // first place instead of moving it to the end.
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    h.deliver(peerAnnouncement(QStringLiteral("peer-2"), QStringLiteral("Carl")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-2")));
    h.forget();
    // Moved after the first two peers were stored, so kT1 in a record proves that the repeat was
    // taken in.
    h.clock = kT1;

    // A later peer from the same socket shows when the repeated datagram has been handled.
    QSignalSpy heard(&h.service, &DiscoveryService::peerHeard);
    h.deliver(again, from);
    h.deliver(peerAnnouncement(QStringLiteral("peer-3"), QStringLiteral("Dora")), from);
    QVERIFY(h.waitForPeer(QStringLiteral("peer-3")));

    const QList<Device> peers = h.service.peers();
    QCOMPARE(idsOf(peers), (QStringList{"peer-1", "peer-2", "peer-3"}));
    QCOMPARE(describe(peers[0]), expected);
    // The change goes out at once; the marker follows at the end of the publish interval.
    QTRY_COMPARE(h.published.size(), changed ? 2 : 1);
    // Whichever list came last must show the table as it stands. An unchanged repeat gives no list
    // of its own, so the marker's list is then the one that carries kT1 for peer-1.
    QCOMPARE(described(h.published.last()), described(peers));
    if (changed)
        QCOMPARE(described(h.published[0]).first(), expected);
    // Heard either way, with its new time.
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard.first(), (QVariantList{"peer-1", kT1}));
    const QString reply = QStringLiteral("*>") + from;
    // A changed peer is answered again like a new one. After an unchanged repeat the one reply
    // belongs to peer-3, which keeps two services from answering each other without end.
    QCOMPARE(h.routes(), changed ? (QStringList{reply, reply}) : (QStringList{reply}));
}

// The rows go from input that is no JSON object, through text that is no valid UTF-8, to objects
// with a field that is absent or of the wrong type. A datagram is dropped whole: a good id doesn't
// save a bad name.
void DiscoveryPeerTableTest::badDatagramChangesNothing_data() {
    QTest::addColumn<QByteArray>("datagram");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("hello");
    QTest::newRow("cut short") << QByteArray(R"({"deviceId":"bad","deviceName":"X")");
    QTest::newRow("array") << QByteArray(R"([{"deviceId":"bad","deviceName":"X","port":1}])");
    QTest::newRow("text") << QByteArray(R"("bad")");
    QTest::newRow("null") << QByteArray("null");
    // Raw strings don't interpret escapes, so the rows with odd bytes use ordinary ones. A hex
    // escape takes in as many hex digits as follow, and the escaped quote after it is what ends it
    // here.
    QTest::newRow("invalid byte") << QByteArray(
        "{\"deviceId\":\"bad\",\"deviceName\":\"X\xff\",\"port\":52526}");
    QTest::newRow("lone continuation byte")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\x80\",\"port\":52526}");
    // The bytes C0 AF spell "/" in two bytes where UTF-8 allows one. A lenient decoder would
    // accept them.
    QTest::newRow("overlong slash")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\xc0\xaf\",\"port\":52526}");
    // ED A0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 forbids.
    QTest::newRow("encoded surrogate")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\xed\xa0\x80\",\"port\":52526}");
    QTest::newRow("no deviceId") << QByteArray(R"({"deviceName":"X","port":52526})");
    QTest::newRow("deviceId null") << QByteArray(R"({"deviceId":null,"deviceName":"X","port":1})");
    QTest::newRow("deviceId number") << QByteArray(R"({"deviceId":7,"deviceName":"X","port":1})");
    QTest::newRow("deviceId object")
        << QByteArray(R"({"deviceId":{"id":"bad"},"deviceName":"X","port":1})");
    // A broadcast can come back to its sender, so the service must not list itself. The next row
    // shows that the id decides this and not the name.
    QTest::newRow("own id") << ownAnnouncement(kOwnName);
    QTest::newRow("own id, other name") << peerAnnouncement(kOwnId, QStringLiteral("Impostor"));
    QTest::newRow("no deviceName") << QByteArray(R"({"deviceId":"bad","port":52526})");
    QTest::newRow("deviceName number")
        << QByteArray(R"({"deviceId":"bad","deviceName":5,"port":52526})");
    QTest::newRow("no port") << QByteArray(R"({"deviceId":"bad","deviceName":"X"})");
    QTest::newRow("port text") << QByteArray(R"({"deviceId":"bad","deviceName":"X","port":"1"})");
    QTest::newRow("deviceType number")
        << QByteArray(R"({"deviceId":"bad","deviceName":"X","port":52526,"deviceType":2})");
}

void DiscoveryPeerTableTest::badDatagramChangesNothing() {
    QFETCH(QByteArray, datagram);

    Harness h;
    h.start();
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));
    h.forget();

    h.deliver(datagram);
    // A rejected datagram leaves no trace to wait for. The marker sent after it does, and once it
    // is in the table the bad one has been dealt with.
    h.deliver(peerAnnouncement(QStringLiteral("marker"), QStringLiteral("Marker")));
    QVERIFY(h.waitForPeer(QStringLiteral("marker")));

    QCOMPARE(idsOf(h.service.peers()), (QStringList{"peer-1", "marker"}));
    QCOMPARE(h.service.peers()[0].lastSeenTimestamp, kT0);
    // The one list and the one reply belong to the marker, so the bad datagram caused neither.
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
}

// Unlike a repeated datagram, a direct call publishes and answers even when the record is the same
// as before.
void DiscoveryPeerTableTest::addOrUpdatePeerPublishesEveryCallButOwnId() {
    Harness h;
    h.start();
    h.forget();
    const Device anna = peer(QStringLiteral("peer-1"), QStringLiteral("10.0.0.9"));
    const Device carl =
        peer(QStringLiteral("peer-2"), QStringLiteral("10.0.0.8"), kT0, QStringLiteral("Carl"));

    h.service.addOrUpdatePeer(anna);
    QCOMPARE(h.published.size(), 1);
    // Unchanged, yet published again: at the end of the publish interval, not at once.
    h.service.addOrUpdatePeer(anna);
    QCOMPARE(h.published.size(), 1);
    QTRY_COMPARE(h.published.size(), 2);
    // Only the list waits for the interval; both replies have gone out.
    QCOMPARE(h.routes(), (QStringList{"*>10.0.0.9", "*>10.0.0.9"}));

    h.forget();
    h.service.addOrUpdatePeer(peer(kOwnId, QStringLiteral("10.0.0.7")));
    // Two intervals are long enough for a delayed list to show up. They also leave the publisher
    // idle, so the list with carl below goes out at once and last() has something to return.
    QTest::qWait(2 * DiscoveryService::kPublishInterval.count());
    QVERIFY(h.published.isEmpty());
    QVERIFY(h.routes().isEmpty());

    // A newer record keeps the peer's place.
    h.service.addOrUpdatePeer(carl);
    const Device renamed = peer(anna.id, anna.ip, kT1, QStringLiteral("Bea"));
    h.service.addOrUpdatePeer(renamed);
    // Retried because the rename falls within the interval opened by carl's list and is published
    // at its end.
    QTRY_COMPARE(described(h.published.last()), (QStringList{describe(renamed), describe(carl)}));
    QCOMPARE(described(h.service.peers()), described(h.published.last()));
}

// The limit is exclusive: at kT0 "stays" is exactly 180000 ms old and is kept, while "goes" at
// 180001 ms is removed. The peers have no address, so no replies are sent.
void DiscoveryPeerTableTest::reapsPeersSilentForMoreThanThreeMinutes() {
    Harness h;
    h.start();
    const Device stays = peer(QStringLiteral("stays"), QString(), kT0 - 180000);
    const Device goes = peer(QStringLiteral("goes"), QString(), kT0 - 180001);
    const Device fresh = peer(QStringLiteral("fresh"), QString(), kT0);
    h.service.addOrUpdatePeer(stays);
    h.service.addOrUpdatePeer(goes);
    h.service.addOrUpdatePeer(fresh);
    h.forget();

    // One tick while nobody is too old: it reads the clock and publishes nothing.
    h.clock = kT0 - 1;
    // A tick that removes nobody has no visible result, so the count of clock reads tells that one
    // has run.
    const int reads = h.clockReads;
    QTRY_VERIFY_WITH_TIMEOUT(h.clockReads > reads, 4000);
    QVERIFY(h.published.isEmpty());
    QCOMPARE(h.service.peers().size(), 3);

    // Now "goes" is over the limit, and the next tick removes it and publishes a single list.
    h.clock = kT0;
    QTRY_COMPARE_WITH_TIMEOUT(h.published.size(), 1, 4000);
    QCOMPARE(idsOf(h.published[0]), (QStringList{"stays", "fresh"}));
    QCOMPARE(idsOf(h.service.peers()), (QStringList{"stays", "fresh"}));

    // A removed peer that comes back goes to the end.
    h.service.addOrUpdatePeer(goes.copyWith(std::nullopt, kT0));
    QCOMPARE(idsOf(h.service.peers()), (QStringList{"stays", "fresh", "goes"}));
}

// The table starts out full, with p0 the oldest and each later peer one millisecond younger. Who
// is dropped depends on the time last heard, not on the place in the table, and the test separates
// the two by refreshing p0.
void DiscoveryPeerTableTest::fullTableDropsThePeerHeardLeastRecently() {
    Harness h;
    h.startQuietly();
    constexpr int kMax = static_cast<int>(DiscoveryService::kMaxPeers);
    for (int i = 0; i < kMax; ++i)
        h.service.addOrUpdatePeer(peer(QStringLiteral("p%1").arg(i), QString(), kT0 + i));
    // The first in the table is heard again, so the second is now the least recently seen.
    h.service.addOrUpdatePeer(peer(QStringLiteral("p0"), QString(), kT1));

    h.service.addOrUpdatePeer(peer(QStringLiteral("newcomer"), QString(), kT1));
    QList<Device> peers = h.service.peers();
    QCOMPARE(peers.size(), kMax);
    QCOMPARE(peers.first().id, QStringLiteral("p0"));
    // p1 was dropped, so p2 moved up to second place. p0 is still first because hearing a peer
    // again doesn't move it.
    QCOMPARE(peers[1].id, QStringLiteral("p2"));
    QCOMPARE(peers.last().id, QStringLiteral("newcomer"));

    // A newcomer always gets in, even when it was seen before everyone else.
    h.service.addOrUpdatePeer(peer(QStringLiteral("old"), QString(), kT0 - 1));
    peers = h.service.peers();
    QCOMPARE(peers.size(), kMax);
    // By its time "old" would be the first to go, yet p2 was dropped: the newcomer itself is left
    // out of the choice.
    QCOMPARE(peers[1].id, QStringLiteral("p3"));
    QCOMPARE(peers.last().id, QStringLiteral("old"));
    QTRY_COMPARE(described(h.published.last()), described(peers));
}

// Anna is known before the flood, is pushed out by it, and must be heard and answered as a new
// peer afterwards.
void DiscoveryPeerTableTest::floodKeepsTableAndRepliesBoundedAndRecovers() {
    Harness h({QStringLiteral("10.0.0.1")});
    h.startQuietly();
    const QHostAddress annaAddress(QStringLiteral("10.0.0.5"));
    const QHostAddress flooder(QStringLiteral("10.0.0.9"));
    h.service.receiveDatagram(peerAnnouncement(QStringLiteral("anna"), QStringLiteral("Anna")),
                              annaAddress);
    h.forget();

    // 20,000 made-up identifiers within 4 seconds of the clock, the event loop turning between
    // batches as it would between the socket's readyRead signals.
    constexpr int kFlood = 20000;
    constexpr qint64 kFloodStart = kT0 + 10000;
    constexpr qint64 kFloodMs = 4000;
    const int maxPeers = static_cast<int>(DiscoveryService::kMaxPeers);
    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < kFlood; ++i) {
        // Spreads the flood evenly, five datagrams to each millisecond: number 5 is stamped 1 ms
        // after the start and number 19999 is stamped 3999 ms after it. kFloodMs is 64 bits wide,
        // so the product is too.
        h.clock = kFloodStart + i * kFloodMs / kFlood;
        h.service.receiveDatagram(
            peerAnnouncement(QStringLiteral("x-%1").arg(i), QStringLiteral("Flood")), flooder);
        if (i % 100 == 99) {
            // Checked during the flood as well, so a table that grew too large and was trimmed
            // later would be caught.
            QVERIFY(h.service.peers().size() <= maxPeers);
            QCoreApplication::processEvents();
        }
    }
    // The last change may still be waiting for its interval, and the time measured next has to
    // include that list.
    QTRY_COMPARE(described(h.published.last()), described(h.service.peers()));
    const qint64 floodRealMs = elapsed.elapsed();

    const QList<Device> peers = h.service.peers();
    QCOMPARE(peers.size(), maxPeers);
    // The newest identifiers remain, up to x-19999. Anna, heard before them, is gone.
    QCOMPARE(peers.first().id, QStringLiteral("x-%1").arg(kFlood - maxPeers));
    QCOMPARE(peers.last().id, QStringLiteral("x-%1").arg(kFlood - 1));
    QVERIFY(std::all_of(h.published.begin(), h.published.end(),
                        [&](const QList<Device> &list) { return list.size() <= maxPeers; }));
    // The first change at once, then at most one list per interval.
    const qint64 publishLimit = floodRealMs / DiscoveryService::kPublishInterval.count() + 2;
    QVERIFY2(
        h.published.size() <= publishLimit,
        qPrintable(QStringLiteral("%1 lists in %2 ms").arg(h.published.size()).arg(floodRealMs)));
    // Replies are budgeted per second of the clock: four or five seconds were touched.
    const qsizetype replies = h.routes().count(QStringLiteral("10.0.0.1>10.0.0.9"));
    // The stamps span 3999 ms. Begun on a whole second that touches four seconds, begun any later
    // it touches five. The lower bound also shows that the budget is refilled, not spent once.
    QVERIFY2(replies >= 4 * DiscoveryService::kRepliesPerSecond &&
                 replies <= 5 * DiscoveryService::kRepliesPerSecond,
             qPrintable(QString::number(replies)));

    // Afterwards a real peer is heard and answered again at once, and the flood expires.
    h.log.sent.clear();
    // The last flood datagram is 1001 ms back, so this one falls in a new second with its own
    // reply budget.
    h.clock = kFloodStart + kFloodMs + 1000;
    h.service.receiveDatagram(peerAnnouncement(QStringLiteral("anna"), QStringLiteral("Anna")),
                              annaAddress);
    // Last place and a reply both show that anna was taken in as a newcomer.
    QCOMPARE(h.service.peers().last().id, QStringLiteral("anna"));
    QCOMPARE(h.routes(), QStringList{QStringLiteral("10.0.0.1>10.0.0.5")});
    // The youngest flood entry, stamped 3999 ms after the start, is now 180002 ms old and expires.
    // Anna, stamped at 5000 ms, is 179001 ms old and stays.
    h.clock = kFloodStart + kFloodMs + 180001;
    QTRY_COMPARE_WITH_TIMEOUT(idsOf(h.service.peers()), QStringList{QStringLiteral("anna")}, 4000);
    QTRY_COMPARE(idsOf(h.published.last()), QStringList{QStringLiteral("anna")});
}

// The first peer is published at once and the second waits for the interval. stop() comes within
// that interval, so it has to drop the waiting list as well as publish its own.
void DiscoveryPeerTableTest::stopPublishesAtOnceAndDropsThePendingList() {
    Harness h;
    h.startQuietly();
    h.service.addOrUpdatePeer(peer(QStringLiteral("peer-1"), QString()));
    h.service.addOrUpdatePeer(peer(QStringLiteral("peer-2"), QString()));
    QCOMPARE(h.published.size(), 1);

    h.service.stop();
    // The empty list doesn't wait for the interval, unlike an ordinary change at this moment.
    QCOMPARE(h.published.size(), 2);
    QVERIFY(h.published.last().isEmpty());
    // The list that was waiting for the end of the interval never follows the empty one.
    QTest::qWait(2 * DiscoveryService::kPublishInterval.count());
    QCOMPARE(h.published.size(), 2);
}

QTEST_GUILESS_MAIN(DiscoveryPeerTableTest)
#include "tst_discovery_peer_table.moc"
