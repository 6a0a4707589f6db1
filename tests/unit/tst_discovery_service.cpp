/*
 * Checks DiscoveryService from the outside: what it sends, which peers it keeps and in what order,
 * and when it publishes its list. Harness builds the service around injected interfaces, own
 * addresses, clock and senders; what it sends ends up in a SendLog by way of RecordingSenders,
 * while incoming datagrams and TCP probes mostly use real loopback sockets. A typical test starts
 * the service, calls forget() to let the table settle and empty the records, acts, and then
 * compares routes, peers and published lists. The clock moves only when a test sets it, but the
 * publish interval and the periodic work run in real time, which is why some checks wait.
 */
#include "discovery_service.h"
#include "protocol.h"
#include "under_wine.h"

#include <QElapsedTimer>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <algorithm>
#include <map>
#include <memory>

using namespace kestrova;

// Needed at global scope for the data tables that have a column of this type, since addColumn and
// QFETCH pass the value through a QVariant.
Q_DECLARE_METATYPE(QList<kestrova::Device>)

namespace {

const QString kOwnId = QStringLiteral("own-id");
const QString kOwnName = QStringLiteral("Own Desk");
// The harness's clock starts here, in milliseconds. A row that still shows this value has not been
// touched since a test moved the clock on.
constexpr qint64 kT0 = 1700000000000;
constexpr qint64 kT1 = kT0 + 5000;

// Exactly what this instance must put on the wire, written out rather than built by the code
// under test.
QByteArray ownAnnouncement(const QString &name) {
    // The result is compared byte for byte, so key order and the absence of blanks count. The name
    // is inserted without JSON escaping; use names without quotes or backslashes. Passing both
    // values to one arg() call replaces them in a single pass, so a percent sign in the first
    // cannot disturb the second.
    return QStringLiteral(R"({"deviceId":"%1","deviceName":"%2","port":52526,)"
                          R"("deviceType":"DESKTOP","version":1})")
        .arg(kOwnId, name)
        .toUtf8();
}

// Uses the protocol's own encoder, because these bytes are input to the service and not the
// expected result. The defaults match peer(), so a test names only what differs.
QByteArray peerAnnouncement(const QString &id, const QString &name, qint64 port = 52526,
                            const QString &type = QStringLiteral("PHONE")) {
    return protocol::encodeJson(Json{{"deviceId", id.toStdString()},
                                     {"deviceName", name.toStdString()},
                                     {"port", port},
                                     {"deviceType", type.toStdString()},
                                     {"version", 1}});
}

// Device compares by id only; this shows every field.
QString describe(const Device &d) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(d.id, d.name, d.ip)
        .arg(d.port)
        .arg(protocol::deviceTypeToJson(d.deviceType))
        .arg(d.lastSeenTimestamp);
}

QStringList described(const QList<Device> &devices) {
    QStringList texts;
    for (const Device &d : devices)
        texts.append(describe(d));
    return texts;
}

// Keeps the order of the list, so a comparison also checks each peer's place in the table, not
// just its presence.
QStringList idsOf(const QList<Device> &devices) {
    QStringList ids;
    for (const Device &d : devices)
        ids.append(d.id);
    return ids;
}

// An empty ip is useful for tests of the table alone: the peer is stored and published, but no
// reply can be addressed to it.
Device peer(const QString &id, const QString &ip, qint64 lastSeen = kT0,
            const QString &name = QStringLiteral("Anna")) {
    return Device{id, name, ip, 52526, DeviceType::Phone, lastSeen};
}

// Binding to port 0 lets the system choose. The socket closes on return, which frees the port for
// the service to bind; take the number right before use, since nothing reserves it afterwards.
quint16 unusedUdpPort() {
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

// The server stops listening when it goes out of scope, so a connection to the returned port is
// refused. Tests rely on this for probes that must fail.
quint16 unusedTcpPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Routes are written "from>to"; "*" is the wildcard sender.
QStringList broadcastsOf(const QString &address) {
    const QString prefix = address.section(QLatin1Char('.'), 0, 2);
    return {address + QStringLiteral(">") + prefix + QStringLiteral(".255"),
            address + QStringLiteral(">255.255.255.255")};
}

QStringList sweepOf(const QString &address) {
    const QString prefix = address.section(QLatin1Char('.'), 0, 2);
    const int own = address.section(QLatin1Char('.'), 3).toInt();
    QStringList routes;
    for (int host = 1; host <= 254; ++host) {
        if (host != own)
            routes.append(QStringLiteral("%1>%2.%3").arg(address, prefix).arg(host));
    }
    return routes;
}

// Sent from the unbound sender, so it is expected even when no interface has an address.
const QString kWildcardBroadcast = QStringLiteral("*>255.255.255.255");

struct Sent {
    QString route;
    quint16 port = 0;
    QByteArray payload;
};

// What the senders were asked to do, and which of them "bind" and "send".
struct SendLog {
    QSet<QString> refused; // local addresses whose sender fails to bind
    QSet<QString> failing; // routes whose send fails
    // Makes sends fail whatever the route, but leaves binding alone: senders bound meanwhile work
    // as soon as this is false again.
    bool allFail = false;
    QList<Sent> sent; // only datagrams that went out
    // One entry per rebind() call, holding the addresses asked for, including those that were then
    // refused.
    QList<QStringList> rebinds;
    int closeAlls = 0;
};

// Stands in for real UDP sockets: it keeps the bound state as they would but writes to the log
// instead of the network. It holds the log by reference, so the log must outlive the service that
// owns this object.
class RecordingSenders : public UdpSenders {
public:
    explicit RecordingSenders(SendLog &log)
        : m_log(log) {}

    // Replaces the whole set of senders: addresses missing from the new list lose theirs. Refused
    // ones are left out of m_bound, which is how a failed bind shows in hasSender(). The wildcard
    // sender succeeds regardless, even for an empty list.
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

    // Afterwards send() fails for every sender, the wildcard included, until the next rebind().
    void closeAll() override {
        ++m_log.closeAlls;
        m_bound.clear();
        m_wildcard = false;
    }

    [[nodiscard]] bool hasSender(const QString &address) const override {
        return m_bound.contains(address);
    }

    // An empty "from" selects the wildcard sender, written "*" in the route. Failed sends return
    // false and leave no trace in the log, so routes() shows only what went out.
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
    // The lambdas read the fields when the service calls them, not now, so a test may change
    // interfaces, own or clock at a later point. They capture this, so a Harness must stay where
    // it was built. The default transfer port has no listener, which makes probes fail unless a
    // test passes the port of its own server.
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
                                       // The count lets a test notice that a periodic tick has run
                                       // even when the tick changes nothing.
                                       ++clockReads;
                                       return clock;
                                   },
                                   discoveryPort, transferPort,
                                   [this] {
                                       return own;
                                   }},
              std::make_unique<RecordingSenders>(log)) {
        // Runs after the service is constructed, which is early enough because the addresses are
        // asked for through the lambda once start() is called.
        setAddresses(addresses);
    }

    void setAddresses(const QStringList &addresses) {
        QList<QHostAddress> list;
        for (const QString &a : addresses)
            list.append(QHostAddress(a));
        // Replaces the earlier list with one interface holding all the addresses. The service is
        // not told; it picks up the change when it next asks, for example in rescan().
        interfaces = {{QStringLiteral("eth0"), list}};
    }

    void start() { service.start(kOwnId, kOwnName); }

    // With every send failing, the start's own announcements and sweep (and so its hundreds
    // of connection tests) stay out of tests that look at something else.
    void startQuietly() {
        // Works because start() sends before it returns. Later periodic announcements are not held
        // back, so tests that compare routes exactly do so soon after this call.
        log.allFail = true;
        start();
        log.allFail = false;
    }

    // Once the table has been published and the publish interval has run out, so that the next
    // change is published at once, forgets what was sent and published.
    void forget() {
        // If nothing has been published yet, the table must be empty too. When the wait fails, the
        // macro records the failure and returns from this helper only; the calling test carries
        // on.
        QTRY_VERIFY(described(service.peers()) ==
                    (published.isEmpty() ? QStringList{} : described(published.last())));
        // The timer is invalid until the first list is published, and then there is no interval to
        // sit out. Otherwise the remainder is waited for, plus 25 ms of slack for timers; a
        // negative remainder becomes 0.
        if (sincePublish.isValid())
            QTest::qWait(std::max<qint64>(0, DiscoveryService::kPublishInterval.count() + 25 -
                                                 sincePublish.elapsed()));
        // Only datagrams and lists are dropped. Rebinds, closeAlls and clockReads go on counting,
        // so tests compare those with an earlier value or look at the last entry.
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
        // An empty log passes as well, so this says something only beside a check of routes(). The
        // port compared is the discovery port, which shows that replies do not go to a peer's
        // sending port.
        return std::all_of(log.sent.begin(), log.sent.end(), [&](const Sent &s) {
            return s.port == discoveryPort && s.payload == ownAnnouncement(name);
        });
    }

    // A datagram into the service's receive socket from a loopback address.
    void deliver(const QByteArray &bytes, const QString &from = QStringLiteral("127.0.0.1")) {
        // One socket per source address, created on first use and kept, so that successive
        // datagrams from an address leave the same socket. Tests count on this when a later marker
        // shows that an earlier datagram has been handled.
        std::unique_ptr<QUdpSocket> &socket = m_peerSockets[from];
        if (!socket) {
            socket = std::make_unique<QUdpSocket>();
            QVERIFY(socket->bind(QHostAddress(from), 0));
        }
        // Compares with the length rather than testing for more than 0, because an empty datagram
        // is valid here and returns 0; an error returns -1.
        QCOMPARE(socket->writeDatagram(bytes, QHostAddress::LocalHost, discoveryPort),
                 bytes.size());
    }

    [[nodiscard]] bool waitForPeer(const QString &id) {
        // Turns the event loop while waiting, which is what lets the service read its socket.
        // Returns false after 3 seconds, so callers wrap it in QVERIFY.
        return QTest::qWaitFor([&] { return idsOf(service.peers()).contains(id); }, 3000);
    }

    // This and the fields down to discoveryPort must stay declared above service: they are then
    // built before it and destroyed after it, while its callbacks and senders still refer to them.
    SendLog log;
    QList<InterfaceAddresses> interfaces;
    QList<QHostAddress> own; // none: loopback is where the tests' receivers listen
    qint64 clock = kT0;
    int clockReads = 0;
    QList<QList<Device>> published;
    // Restarted with every published list; forget() uses it to tell how much of the publish
    // interval is left.
    QElapsedTimer sincePublish;
    const quint16 discoveryPort;
    DiscoveryService service;

private:
    std::map<QString, std::unique_ptr<QUdpSocket>> m_peerSockets;
};

// Takes one connection and collects what it sends until it closes.
struct AcceptedProbe {
    // The server is the parent of the socket it hands out, so the probe has to be destroyed before
    // the server. Declaring it after the server in the test does that.
    std::unique_ptr<QTcpSocket> socket;
    QByteArray received;
};

} // namespace

// Each row and each plain slot builds its own Harness, so tests share no table, log or clock and
// can run singly or in another order.
class DiscoveryServiceTest : public QObject {
    Q_OBJECT

private slots:
    void startAnnouncesAndSweeps_data();
    void startAnnouncesAndSweeps();
    void rescanUsesTheNewInterfaces();
    void nextAnnouncementCarriesNewName();

    void newPeerIsPublishedAndAnsweredOnce();
    void repeatedAnnouncement_data();
    void repeatedAnnouncement();
    void badDatagramChangesNothing_data();
    void badDatagramChangesNothing();

    void directReplyRoutes_data();
    void directReplyRoutes();
    void addOrUpdatePeerPublishesEveryCallButOwnId();

    void reapsPeersSilentForMoreThanThreeMinutes();
    void fullTableDropsThePeerHeardLeastRecently();
    void floodKeepsTableAndRepliesBoundedAndRecovers();

    void probeOfListeningHost_data();
    void probeOfListeningHost();
    void probeThatIsRefusedAddsNothing();
    void announcementTakesThePlaceOfTheSweepsRow_data();
    void announcementTakesThePlaceOfTheSweepsRow();
    void ownAddressesAreNeverProbed_data();
    void ownAddressesAreNeverProbed();
    void pingIpIgnoresTextThatIsNoAddress_data();
    void pingIpIgnoresTextThatIsNoAddress();

    void stopPublishesEmptyListAndFallsSilent();
    void stopEndsProbesUnderWay();
    void stopPublishesAtOnceAndDropsThePendingList();
};

// The expected order is part of the rule: the broadcasts of every address, then the wildcard, then
// the sweeps. One address gives 2 + 1 + 253 = 256 datagrams, two in different subnets give 4 + 1 +
// 506 = 511.
void DiscoveryServiceTest::startAnnouncesAndSweeps_data() {
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("expected");

    const QString a = QStringLiteral("192.168.1.34");
    const QString b = QStringLiteral("10.0.0.1");

    QTest::newRow("no address") << QStringList{} << QStringList{} << QStringList{}
                                << QStringList{kWildcardBroadcast};
    QTest::newRow("one address") << QStringList{a} << QStringList{} << QStringList{}
                                 << broadcastsOf(a) + QStringList{kWildcardBroadcast} + sweepOf(a);
    QTest::newRow("two subnets in listed order")
        << QStringList{a, b} << QStringList{} << QStringList{}
        << broadcastsOf(a) + broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(a) +
               sweepOf(b);
    // The refused address is skipped entirely rather than served by the wildcard sender, which
    // sends its one broadcast either way.
    QTest::newRow("sender not bound: neither announced on nor swept")
        << QStringList{a, b} << QStringList{a} << QStringList{}
        << broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(b);
    // The limited broadcast goes out only after the subnet's own one did.
    QTest::newRow("subnet broadcast fails")
        << QStringList{a, b} << QStringList{} << QStringList{broadcastsOf(a)[0]}
        << broadcastsOf(b) + QStringList{kWildcardBroadcast} + sweepOf(a) + sweepOf(b);
    // Index 1 is the limited broadcast. Its failure costs that single datagram: the subnet
    // broadcast before it and the sweep of the same address still go out.
    QTest::newRow("limited broadcast fails")
        << QStringList{a, b} << QStringList{} << QStringList{broadcastsOf(a)[1]}
        << QStringList{broadcastsOf(a)[0]} + broadcastsOf(b) + QStringList{kWildcardBroadcast} +
               sweepOf(a) + sweepOf(b);
}

void DiscoveryServiceTest::startAnnouncesAndSweeps() {
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, expected);

    Harness h(addresses);
    // Both sets must be filled before start(), which binds the senders and sends in the same call.
    h.log.refused = QSet<QString>(refused.begin(), refused.end());
    h.log.failing = QSet<QString>(failing.begin(), failing.end());
    h.start();

    // Exactly one rebind, asking for every address in order, even for one that will be refused.
    QCOMPARE(h.log.rebinds, QList<QStringList>{addresses});
    // Compared without waiting, so this also pins down that start() announces and sweeps before it
    // returns.
    QCOMPARE(h.routes(), expected);
    QVERIFY(h.allAnnounce(kOwnName));
    QVERIFY(h.published.isEmpty());
}

void DiscoveryServiceTest::rescanUsesTheNewInterfaces() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.start();
    h.forget();

    h.setAddresses({QStringLiteral("10.0.0.1")});
    // setAddresses() alone has no effect on the senders; this call makes the service read the
    // interfaces again, rebind, and repeat announcement and sweep for the new subnet.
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

void DiscoveryServiceTest::nextAnnouncementCarriesNewName() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.startQuietly();

    // Renaming sends nothing by itself: the route check below finds just the reply to the peer,
    // which already has the new name.
    h.service.setDeviceName(QStringLiteral("Renamed Desk"));
    h.service.addOrUpdatePeer(peer(QStringLiteral("p"), QStringLiteral("192.168.1.20")));
    QCOMPARE(h.routes(), QStringList{QStringLiteral("192.168.1.34>192.168.1.20")});

    // The periodic announcement, not only replies, carries the new name.
    QTRY_VERIFY_WITH_TIMEOUT(h.routes().contains(kWildcardBroadcast), 3000);
    QVERIFY(h.routes().contains(broadcastsOf(QStringLiteral("192.168.1.34"))[0]));
    QVERIFY(h.allAnnounce(QStringLiteral("Renamed Desk")));
}

void DiscoveryServiceTest::newPeerIsPublishedAndAnsweredOnce() {
    Harness h;
    h.start();
    h.forget();

    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));

    // The time is the service's clock at reception, still kT0; the announcement carries no time of
    // its own.
    const QStringList expected{QStringLiteral("peer-1|Anna|127.0.0.1|52526|PHONE|%1").arg(kT0)};
    // No waiting is needed: forget() let the publish interval run out, so the list came out
    // together with the change.
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), expected);
    QCOMPARE(described(h.service.peers()), expected);
    // Answered at the discovery port, not at the port the datagram came from.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QVERIFY(h.allAnnounce(kOwnName));
}

// "changed" means that a field shown to the user differs. Time alone does not count: in every row
// the expected text has kT1, but only changed rows lead to a list at once and another reply.
void DiscoveryServiceTest::repeatedAnnouncement_data() {
    QTest::addColumn<QByteArray>("again");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("expected");

    const QString anna = QStringLiteral("peer-1|Anna|127.0.0.1|52526|PHONE|%1").arg(kT1);
    QTest::newRow("identical") << peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna"))
                               << "127.0.0.1" << false << anna;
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
    // Same content from another source address. The ip in the table is taken from the datagram's
    // sender, so this counts as a change, and the reply goes to 127.0.0.2.
    QTest::newRow("other address")
        << peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")) << "127.0.0.2" << true
        << QStringLiteral("peer-1|Anna|127.0.0.2|52526|PHONE|%1").arg(kT1);
}

void DiscoveryServiceTest::repeatedAnnouncement() {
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
    // Two peers are in place before the repeat, so that an update which moved peer-1 to the end
    // would show in the order.
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    h.deliver(peerAnnouncement(QStringLiteral("peer-2"), QStringLiteral("Carl")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-2")));
    h.forget();
    h.clock = kT1;

    // A later peer from the same socket shows when the repeated datagram has been handled.
    QSignalSpy heard(&h.service, &DiscoveryService::peerHeard);
    h.deliver(again, from);
    h.deliver(peerAnnouncement(QStringLiteral("peer-3"), QStringLiteral("Dora")), from);
    QVERIFY(h.waitForPeer(QStringLiteral("peer-3")));

    // A changed row gives two lists, one at once for peer-1 and one at the end of the interval for
    // the marker peer-3. An unchanged row gives only the marker's list, which by then also has the
    // new time of peer-1.
    const QList<Device> peers = h.service.peers();
    QCOMPARE(idsOf(peers), (QStringList{"peer-1", "peer-2", "peer-3"}));
    QCOMPARE(describe(peers[0]), expected);
    // The change goes out at once; the marker follows at the end of the publish interval.
    QTRY_COMPARE(h.published.size(), changed ? 2 : 1);
    QCOMPARE(described(h.published.last()), described(peers));
    if (changed)
        QCOMPARE(described(h.published[0]).first(), expected);
    // Heard either way, with its new time.
    QCOMPARE(heard.size(), 2);
    // Two signals in all: the repeat and the marker. This one arrives even for an identical
    // datagram, so a listener can follow the time without a new list.
    QCOMPARE(heard.first(), (QVariantList{"peer-1", kT1}));
    const QString reply = QStringLiteral("*>") + from;
    // The marker is new and is answered in either case; peer-1 gets a reply of its own only if
    // something about it changed.
    QCOMPARE(h.routes(), changed ? (QStringList{reply, reply}) : (QStringList{reply}));
}

void DiscoveryServiceTest::badDatagramChangesNothing_data() {
    QTest::addColumn<QByteArray>("datagram");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("hello");
    QTest::newRow("cut short") << QByteArray(R"({"deviceId":"bad","deviceName":"X")");
    QTest::newRow("array") << QByteArray(R"([{"deviceId":"bad","deviceName":"X","port":1}])");
    QTest::newRow("text") << QByteArray(R"("bad")");
    QTest::newRow("null") << QByteArray("null");
    // These rows need ordinary string literals, since a raw one would keep the hex escapes as
    // text. The byte ff cannot occur in UTF-8 at all.
    QTest::newRow("invalid byte") << QByteArray(
        "{\"deviceId\":\"bad\",\"deviceName\":\"X\xff\",\"port\":52526}");
    QTest::newRow("lone continuation byte")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\x80\",\"port\":52526}");
    // The two bytes c0 af carry the bits of 2f, a plain slash, which UTF-8 allows only as a single
    // byte.
    QTest::newRow("overlong slash")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\xc0\xaf\",\"port\":52526}");
    // The bytes ed a0 80 would decode to U+D800, half of a surrogate pair, which UTF-8 does not
    // permit.
    QTest::newRow("encoded surrogate")
        << QByteArray("{\"deviceId\":\"bad\",\"deviceName\":\"X\xed\xa0\x80\",\"port\":52526}");
    QTest::newRow("no deviceId") << QByteArray(R"({"deviceName":"X","port":52526})");
    QTest::newRow("deviceId null") << QByteArray(R"({"deviceId":null,"deviceName":"X","port":1})");
    QTest::newRow("deviceId number") << QByteArray(R"({"deviceId":7,"deviceName":"X","port":1})");
    QTest::newRow("deviceId object")
        << QByteArray(R"({"deviceId":{"id":"bad"},"deviceName":"X","port":1})");
    // A well-formed message, dropped for its id: an instance can hear its own broadcasts and must
    // not list itself. The next row shows that the id alone decides, whatever the name.
    QTest::newRow("own id") << ownAnnouncement(kOwnName);
    QTest::newRow("own id, other name") << peerAnnouncement(kOwnId, QStringLiteral("Impostor"));
    QTest::newRow("no deviceName") << QByteArray(R"({"deviceId":"bad","port":52526})");
    QTest::newRow("deviceName number")
        << QByteArray(R"({"deviceId":"bad","deviceName":5,"port":52526})");
    QTest::newRow("no port") << QByteArray(R"({"deviceId":"bad","deviceName":"X"})");
    QTest::newRow("port text") << QByteArray(R"({"deviceId":"bad","deviceName":"X","port":"1"})");
    // A wrong kind of value rejects the whole message; it does not fall back to a default type.
    QTest::newRow("deviceType number")
        << QByteArray(R"({"deviceId":"bad","deviceName":"X","port":52526,"deviceType":2})");
}

void DiscoveryServiceTest::badDatagramChangesNothing() {
    QFETCH(QByteArray, datagram);

    Harness h;
    h.start();
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));
    h.forget();

    h.deliver(datagram);
    // Both datagrams leave the same socket, so once the marker is listed, the bad one has been
    // read as well. Without it the test could pass merely by looking too early.
    h.deliver(peerAnnouncement(QStringLiteral("marker"), QStringLiteral("Marker")));
    QVERIFY(h.waitForPeer(QStringLiteral("marker")));

    QCOMPARE(idsOf(h.service.peers()), (QStringList{"peer-1", "marker"}));
    QCOMPARE(h.service.peers()[0].lastSeenTimestamp, kT0);
    // The one list and the one reply below belong to the marker; a bad datagram must produce
    // neither.
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
}

// The rule behind the rows: every bound sender in the peer's /24 sends, and the wildcard steps in
// only if none of them succeeded. An ip that does not parse gets no reply.
void DiscoveryServiceTest::directReplyRoutes_data() {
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
    QTest::newRow("two addresses in one /24")
        << oneSubnet << QStringList{} << QStringList{} << "192.168.1.20"
        << QStringList{"192.168.1.34>192.168.1.20", "192.168.1.35>192.168.1.20"};
    QTest::newRow("outside every /24")
        << twoSubnets << QStringList{} << QStringList{} << "10.0.0.9" << QStringList{"*>10.0.0.9"};
    QTest::newRow("sender of the /24 not bound")
        << twoSubnets << QStringList{"192.168.10.7"} << QStringList{} << "192.168.10.5"
        << QStringList{"*>192.168.10.5"};
    QTest::newRow("send through the /24 fails")
        << twoSubnets << QStringList{} << QStringList{"192.168.10.7>192.168.10.5"} << "192.168.10.5"
        << QStringList{"*>192.168.10.5"};
    // One success is enough: the wildcard is not used in addition to 192.168.1.35.
    QTest::newRow("one of two sends fails")
        << oneSubnet << QStringList{} << QStringList{"192.168.1.34>192.168.1.20"} << "192.168.1.20"
        << QStringList{"192.168.1.35>192.168.1.20"};
    QTest::newRow("unparsable ip")
        << twoSubnets << QStringList{} << QStringList{} << "not-an-ip" << QStringList{};
    QTest::newRow("empty ip") << twoSubnets << QStringList{} << QStringList{} << ""
                              << QStringList{};
}

void DiscoveryServiceTest::directReplyRoutes() {
    QFETCH(QStringList, addresses);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, failing);
    QFETCH(QString, ip);
    QFETCH(QStringList, expected);

    Harness h(addresses);
    h.log.refused = QSet<QString>(refused.begin(), refused.end());
    h.log.failing = QSet<QString>(failing.begin(), failing.end());
    // The sets are filled first because senders are bound in here. Keeping the start quiet leaves
    // the reply as the only datagram in the log.
    h.startQuietly();

    const Device device = peer(QStringLiteral("peer-1"), ip);
    h.service.addOrUpdatePeer(device);

    QCOMPARE(h.routes(), expected);
    QVERIFY(h.allAnnounce(kOwnName));
    // Stored and published whether or not the address could be answered.
    QCOMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), QStringList{describe(device)});
}

void DiscoveryServiceTest::addOrUpdatePeerPublishesEveryCallButOwnId() {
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
    // Every direct call is answered, even an unchanged one, unlike a repeated datagram, which gets
    // a reply only when something differs.
    QCOMPARE(h.routes(), (QStringList{"*>10.0.0.9", "*>10.0.0.9"}));

    h.forget();
    h.service.addOrUpdatePeer(peer(kOwnId, QStringLiteral("10.0.0.7")));
    // Twice the interval, so that a list put off to its end would have come out by now.
    QTest::qWait(2 * DiscoveryService::kPublishInterval.count());
    QVERIFY(h.published.isEmpty());
    QVERIFY(h.routes().isEmpty());

    // A newer record keeps the peer's place.
    h.service.addOrUpdatePeer(carl);
    // Same id as anna, who is still in the table ahead of carl from the first part. The record is
    // replaced in place, so "Bea" comes first although it was added last.
    const Device renamed = peer(anna.id, anna.ip, kT1, QStringLiteral("Bea"));
    h.service.addOrUpdatePeer(renamed);
    QTRY_COMPARE(described(h.published.last()), (QStringList{describe(renamed), describe(carl)}));
    QCOMPARE(described(h.service.peers()), described(h.published.last()));
}

void DiscoveryServiceTest::reapsPeersSilentForMoreThanThreeMinutes() {
    Harness h;
    h.start();
    // The two times sit on either side of the limit: at kT0, an age of 180000 ms stays and 180001
    // ms goes. The empty ip keeps replies out of the picture.
    const Device stays = peer(QStringLiteral("stays"), QString(), kT0 - 180000);
    const Device goes = peer(QStringLiteral("goes"), QString(), kT0 - 180001);
    const Device fresh = peer(QStringLiteral("fresh"), QString(), kT0);
    h.service.addOrUpdatePeer(stays);
    h.service.addOrUpdatePeer(goes);
    h.service.addOrUpdatePeer(fresh);
    h.forget();

    // One tick while nobody is too old: it reads the clock and publishes nothing.
    h.clock = kT0 - 1;
    // Setting the clock back by 1 ms makes the oldest peer exactly 180000 ms old, which is still
    // allowed. A higher read count then shows that a tick has looked at the table and left it
    // alone.
    const int reads = h.clockReads;
    QTRY_VERIFY_WITH_TIMEOUT(h.clockReads > reads, 4000);
    QVERIFY(h.published.isEmpty());
    QCOMPARE(h.service.peers().size(), 3);

    // One millisecond on, "goes" is 180001 ms old and the next tick removes it. A single list is
    // expected, with the other two in their old order.
    h.clock = kT0;
    QTRY_COMPARE_WITH_TIMEOUT(h.published.size(), 1, 4000);
    QCOMPARE(idsOf(h.published[0]), (QStringList{"stays", "fresh"}));
    QCOMPARE(idsOf(h.service.peers()), (QStringList{"stays", "fresh"}));

    // A removed peer that comes back goes to the end.
    h.service.addOrUpdatePeer(goes.copyWith(std::nullopt, kT0));
    QCOMPARE(idsOf(h.service.peers()), (QStringList{"stays", "fresh", "goes"}));
}

void DiscoveryServiceTest::fullTableDropsThePeerHeardLeastRecently() {
    Harness h;
    h.startQuietly();
    // Cast once, because the sizes compared below and the loop counter are signed.
    constexpr int kMax = static_cast<int>(DiscoveryService::kMaxPeers);
    for (int i = 0; i < kMax; ++i)
        h.service.addOrUpdatePeer(peer(QStringLiteral("p%1").arg(i), QString(), kT0 + i));
    // The first in the table is heard again, so the second is now the least recently seen.
    h.service.addOrUpdatePeer(peer(QStringLiteral("p0"), QString(), kT1));

    // The table is full, so one peer must go. By time, p1 with kT0 + 1 is the oldest now that p0
    // has moved to kT1, although p0 still stands first.
    h.service.addOrUpdatePeer(peer(QStringLiteral("newcomer"), QString(), kT1));
    QList<Device> peers = h.service.peers();
    QCOMPARE(peers.size(), kMax);
    QCOMPARE(peers.first().id, QStringLiteral("p0"));
    QCOMPARE(peers[1].id, QStringLiteral("p2"));
    QCOMPARE(peers.last().id, QStringLiteral("newcomer"));

    // A newcomer always gets in, even when it was seen before everyone else.
    h.service.addOrUpdatePeer(peer(QStringLiteral("old"), QString(), kT0 - 1));
    peers = h.service.peers();
    QCOMPARE(peers.size(), kMax);
    // The victim was p2, the oldest of those already present. "old" has the earliest time of all,
    // but the choice is made among the others, and it is appended at the end.
    QCOMPARE(peers[1].id, QStringLiteral("p3"));
    QCOMPARE(peers.last().id, QStringLiteral("old"));
    // The table is current at once, but the lists lag behind by up to one interval, so the last
    // one is waited for.
    QTRY_COMPARE(described(h.published.last()), described(peers));
}

void DiscoveryServiceTest::floodKeepsTableAndRepliesBoundedAndRecovers() {
    Harness h({QStringLiteral("10.0.0.1")});
    h.startQuietly();
    const QHostAddress annaAddress(QStringLiteral("10.0.0.5"));
    const QHostAddress flooder(QStringLiteral("10.0.0.9"));
    // Handed straight to the service rather than through a socket, which allows source addresses
    // outside loopback and a flood that loses no datagram on the way.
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
        // Spreads the flood evenly over the clock: five datagrams share each millisecond, and the
        // last one, i = 19999, falls at kFloodStart + 3999.
        h.clock = kFloodStart + i * kFloodMs / kFlood;
        h.service.receiveDatagram(
            peerAnnouncement(QStringLiteral("x-%1").arg(i), QStringLiteral("Flood")), flooder);
        if (i % 100 == 99) {
            QVERIFY(h.service.peers().size() <= maxPeers);
            QCoreApplication::processEvents();
        }
    }
    QTRY_COMPARE(described(h.published.last()), described(h.service.peers()));
    // Taken after the last list has arrived, so the real time measured covers every list counted
    // below.
    const qint64 floodRealMs = elapsed.elapsed();

    const QList<Device> peers = h.service.peers();
    QCOMPARE(peers.size(), maxPeers);
    // Only the newest identifiers remain, in order of arrival. The table ends exactly with the
    // last one sent, and "anna", older than all of them, has been pushed out.
    QCOMPARE(peers.first().id, QStringLiteral("x-%1").arg(kFlood - maxPeers));
    QCOMPARE(peers.last().id, QStringLiteral("x-%1").arg(kFlood - 1));
    QVERIFY(std::all_of(h.published.begin(), h.published.end(),
                        [&](const QList<Device> &list) { return list.size() <= maxPeers; }));
    // The first change at once, then at most one list per interval.
    const qint64 publishLimit = floodRealMs / DiscoveryService::kPublishInterval.count() + 2;
    // The limit is whole intervals of real time plus 2: one for the list published at once at the
    // start, one for the interval lost in the integer division.
    QVERIFY2(
        h.published.size() <= publishLimit,
        qPrintable(QStringLiteral("%1 lists in %2 ms").arg(h.published.size()).arg(floodRealMs)));
    // Replies are budgeted per second of the clock: four or five seconds were touched.
    const qsizetype replies = h.routes().count(QStringLiteral("10.0.0.1>10.0.0.9"));
    // The clock covers 4000 ms, so four full budgets are used up. A fifth is allowed for in case
    // the seconds do not begin at kFloodStart. With 5000 new identifiers per second, replies to
    // all would be 20000.
    QVERIFY2(replies >= 4 * DiscoveryService::kRepliesPerSecond &&
                 replies <= 5 * DiscoveryService::kRepliesPerSecond,
             qPrintable(QString::number(replies)));

    // Afterwards a real peer is heard and answered again at once, and the flood expires.
    h.log.sent.clear();
    // A second after the flood's end, so the reply budget is fresh and anna can be answered
    // without delay.
    h.clock = kFloodStart + kFloodMs + 1000;
    h.service.receiveDatagram(peerAnnouncement(QStringLiteral("anna"), QStringLiteral("Anna")),
                              annaAddress);
    QCOMPARE(h.service.peers().last().id, QStringLiteral("anna"));
    QCOMPARE(h.routes(), QStringList{QStringLiteral("10.0.0.1>10.0.0.5")});
    // Flood entries were last seen at kFloodStart + 3999 at the latest and are now at least 180002
    // ms old, over the limit. Anna was heard at kFloodStart + 5000, 179001 ms ago, and stays.
    h.clock = kFloodStart + kFloodMs + 180001;
    QTRY_COMPARE_WITH_TIMEOUT(idsOf(h.service.peers()), QStringList{QStringLiteral("anna")}, 4000);
    QTRY_COMPARE(idsOf(h.published.last()), QStringList{QStringLiteral("anna")});
}

void DiscoveryServiceTest::probeOfListeningHost_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Device>>("known");
    QTest::addColumn<QStringList>("expected");

    // A tablet with a name of its own, unlike the phone named after its address that a probe would
    // add. A probe must renew the time and leave the rest as announced.
    const Device tablet{QStringLiteral("phone-7"),   QStringLiteral("Anna's tablet"),
                        QStringLiteral("127.0.0.1"), 52526,
                        DeviceType::Tablet,          kT0};
    const Device other = peer(QStringLiteral("other"), QStringLiteral("10.0.0.1"));
    const Device twin = peer(QStringLiteral("twin"), QStringLiteral("127.0.0.1"));

    // The blanks are stripped before parsing: id and name are built from the bare address, and the
    // outcome signal below reports the trimmed text too.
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

void DiscoveryServiceTest::probeOfListeningHost() {
    QFETCH(QString, text);
    QFETCH(QList<Device>, known);
    QFETCH(QStringList, expected);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    AcceptedProbe probe;
    // The connection is accepted only when the event loop turns, inside the QTRY checks. The
    // lambda refers to locals of the test, so the server must not signal after they are gone.
    connect(&server, &QTcpServer::newConnection, this, [&] {
        probe.socket.reset(server.nextPendingConnection());
        connect(probe.socket.get(), &QTcpSocket::readyRead, this,
                [&] { probe.received += probe.socket->readAll(); });
    });
    Harness h({}, server.serverPort());
    h.start();
    for (const Device &d : known)
        h.service.addOrUpdatePeer(d);
    // Known peers cause lists and replies of their own; with those cleared, every list and route
    // counted below belongs to the ping.
    h.forget();
    h.clock = kT1;

    // The spy has to exist before the ping, since it records only signals emitted after its
    // creation.
    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    QCOMPARE(h.service.pingIp(text), DiscoveryService::PingResult::Probing);
    // The direct announcement leaves at once; the probe's result comes later.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first(), (QVariantList{text.trimmed(), true}));

    QTRY_COMPARE(h.published.size(), 1);
    QCOMPARE(described(h.published[0]), expected);
    QCOMPARE(described(h.service.peers()), expected);
    // First the announcement made when the address was typed, then the one made when the probe
    // found the host.
    QCOMPARE(h.routes(), (QStringList{"*>127.0.0.1", "*>127.0.0.1"}));
    QVERIFY(h.allAnnounce(kOwnName));

    // The probe closes without a byte, so a receive server takes it for no session.
    QTRY_VERIFY(probe.socket && probe.socket->state() == QAbstractSocket::UnconnectedState);
    QCOMPARE(probe.received, QByteArray());
}

// The sweep finds a host before its first announcement arrives: the host is then listed once,
// under the identity it announced, and later sweeps refresh that row.
void DiscoveryServiceTest::announcementTakesThePlaceOfTheSweepsRow_data() {
    QTest::addColumn<qint64>("announcedPort");
    QTest::addColumn<QStringList>("expected");

    const QString sweepRow =
        QStringLiteral("tcp-127.0.0.1|Device (127.0.0.1)|127.0.0.1|52526|PHONE|%1");
    // Address and port both agree with the probed row, so "anna" replaces it instead of standing
    // beside it, and the next ping renews "anna".
    QTest::newRow("at the port the sweep tested")
        << qint64(52526)
        << QStringList{QStringLiteral("anna|Anna|127.0.0.1|52526|PHONE|%1").arg(kT1 + 1)};
    // Another service on the same host: the sweep's row stays, and is no longer refreshed.
    QTest::newRow("at another port")
        << qint64(40000)
        << QStringList{sweepRow.arg(kT0),
                       QStringLiteral("anna|Anna|127.0.0.1|40000|PHONE|%1").arg(kT1 + 1)};
}

void DiscoveryServiceTest::announcementTakesThePlaceOfTheSweepsRow() {
    QFETCH(qint64, announcedPort);
    QFETCH(QStringList, expected);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    // Produces the row that a sweep would leave. This harness has no interface address, so start()
    // sweeps nothing and cannot add it.
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    QVERIFY(h.waitForPeer(QStringLiteral("tcp-127.0.0.1")));

    h.clock = kT1;
    h.deliver(peerAnnouncement(QStringLiteral("anna"), QStringLiteral("Anna"), announcedPort));
    QVERIFY(h.waitForPeer(QStringLiteral("anna")));
    h.forget();
    // A time of its own for the second ping: the expected rows thus tell which entry was
    // refreshed, kT1 + 1 on "anna" and kT0 on a row left behind.
    h.clock = kT1 + 1;
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    QTRY_COMPARE(h.published.size(), 1);
    QCOMPARE(described(h.service.peers()), expected);
}

void DiscoveryServiceTest::probeThatIsRefusedAddsNothing() {
    Harness h({}, unusedTcpPort());
    h.start();
    h.forget();

    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    h.service.pingIp(QStringLiteral("127.0.0.1"));
    // The address is announced to regardless of the probe. On refusal the second datagram, which a
    // found host would get, does not follow.
    QCOMPARE(h.routes(), QStringList{QStringLiteral("*>127.0.0.1")});
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first(), (QVariantList{"127.0.0.1", false}));
    QVERIFY(h.published.isEmpty());
    QVERIFY(h.service.peers().isEmpty());
}

// This machine answers at its own addresses with its own server: neither a typed address nor
// the sweep lists it, whichever interface the address belongs to.
void DiscoveryServiceTest::ownAddressesAreNeverProbed_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("the interface's address") << "192.168.1.34";
    QTest::newRow("another interface in the same /24") << "192.168.1.77";
    QTest::newRow("a loopback address not listed") << "127.0.0.5";
}

void DiscoveryServiceTest::ownAddressesAreNeverProbed() {
    QFETCH(QString, typed);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::AnyIPv4));
    Harness h({QStringLiteral("192.168.1.34")}, server.serverPort());
    h.own = {QHostAddress(QStringLiteral("192.168.1.34")),
             QHostAddress(QStringLiteral("192.168.1.77")), QHostAddress::LocalHost};
    h.start();
    QVERIFY(!h.routes().contains(QStringLiteral("192.168.1.34>192.168.1.77")));
    // The neighbouring address shows that the sweep took place, so the missing 77 is due to the
    // exclusion.
    QVERIFY(h.routes().contains(QStringLiteral("192.168.1.34>192.168.1.78")));
    h.forget();

    QSignalSpy outcomes(&h.service, &DiscoveryService::pingFinished);
    QCOMPARE(h.service.pingIp(typed), DiscoveryService::PingResult::OwnAddress);
    QCOMPARE(h.routes(), QStringList{});
    QTest::qWait(100); // a loopback probe would have connected by now
    QVERIFY(!server.hasPendingConnections());
    // An own address is reported through the return value alone; no pingFinished follows, so a
    // caller must not wait for one.
    QVERIFY(outcomes.isEmpty());
    QVERIFY(h.published.isEmpty());
}

void DiscoveryServiceTest::pingIpIgnoresTextThatIsNoAddress_data() {
    QTest::addColumn<QString>("text");

    QTest::newRow("words") << "not an address";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    // Names are not resolved. With a lookup this would reach the test's server on loopback and
    // leave a pending connection.
    QTest::newRow("host name") << "localhost";
    QTest::newRow("octet too large") << "127.0.0.256";
    QTest::newRow("with port") << "127.0.0.1:52526";
}

void DiscoveryServiceTest::pingIpIgnoresTextThatIsNoAddress() {
    QFETCH(QString, text);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    h.forget();

    // The refusal comes back at once, and no announcement is sent, unlike for a valid address
    // whose probe fails.
    QCOMPARE(h.service.pingIp(text), DiscoveryService::PingResult::NotAnAddress);
    QCOMPARE(h.routes(), QStringList{});
    // A loopback probe would have connected by now.
    QTest::qWait(100);
    QVERIFY(!server.hasPendingConnections());
    QVERIFY(h.published.isEmpty());
}

void DiscoveryServiceTest::stopPublishesEmptyListAndFallsSilent() {
    Harness h({QStringLiteral("192.168.1.34")});
    h.startQuietly();
    h.deliver(peerAnnouncement(QStringLiteral("peer-1"), QStringLiteral("Anna")));
    QVERIFY(h.waitForPeer(QStringLiteral("peer-1")));
    h.forget();
    // forget() does not reset this count, and starting may have closed senders too, so the check
    // below compares with the value just before stop().
    const int closesBefore = h.log.closeAlls;

    h.service.stop();
    // Checked without waiting: the empty list is published within stop(), so listeners clear their
    // view before it returns.
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.published[0].isEmpty());
    QVERIFY(h.service.peers().isEmpty());
    QVERIFY(h.log.closeAlls > closesBefore);

    // No more announcements, and nothing heard: longer than one announcement interval.
    h.deliver(peerAnnouncement(QStringLiteral("peer-2"), QStringLiteral("Carl")));
    // The wait also gives the datagram for peer-2 time to arrive, so an unchanged table shows that
    // nobody was listening any more.
    QTest::qWait(1300);
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.service.peers().isEmpty());
    QCOMPARE(h.routes(), QStringList{});
}

void DiscoveryServiceTest::stopEndsProbesUnderWay() {
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    Harness h({}, server.serverPort());
    h.start();
    h.forget();

    h.service.pingIp(QStringLiteral("127.0.0.1"));
    // Follows the ping without a turn of the event loop in the test, so the probe has had no
    // chance to report its result.
    h.service.stop();
    // Long enough for a loopback probe to connect had it been left running.
    QTest::qWait(300);
    QCOMPARE(h.published.size(), 1);
    QVERIFY(h.published[0].isEmpty());
    QVERIFY(h.service.peers().isEmpty());
}

void DiscoveryServiceTest::stopPublishesAtOnceAndDropsThePendingList() {
    Harness h;
    h.startQuietly();
    h.service.addOrUpdatePeer(peer(QStringLiteral("peer-1"), QString()));
    h.service.addOrUpdatePeer(peer(QStringLiteral("peer-2"), QString()));
    // Two peers were added but one list came out: the first change is published at once, the
    // second waits for the interval to end.
    QCOMPARE(h.published.size(), 1);

    h.service.stop();
    // The empty list does not wait for the interval, although one is still running from the first
    // change.
    QCOMPARE(h.published.size(), 2);
    QVERIFY(h.published.last().isEmpty());
    // The list that was waiting for the end of the interval never follows the empty one.
    QTest::qWait(2 * DiscoveryService::kPublishInterval.count());
    QCOMPARE(h.published.size(), 2);
}

// Supplies main() with a QCoreApplication, enough for timers and sockets. The moc include has to
// follow because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(DiscoveryServiceTest)
#include "tst_discovery_service.moc"
