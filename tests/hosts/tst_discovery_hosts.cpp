// SPDX-License-Identifier: GPL-3.0-or-later
// Peer discovery between hosts that are network namespaces on one machine, each running the
// real kestrova-cli. Figures (time to appear, traffic of a sweep) are printed, never judged.
#include "host_lab.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

using namespace kestrova::hosts;

namespace {

// The captured traffic in sweepTraffic and the JSON payloads in malformedDatagramsChangeNothing
// spell both port numbers out as text, so a change to either constant has to be made there too.
constexpr quint16 kDiscoveryPort = 52525;
constexpr int kTransferPort = 52526;

// Written once in main, before the test object exists, and read only in initTestCase. False does
// not stop the tests; it only adds a message.
bool g_privateNames = false;

// Gives an empty string when the key is absent, when its value is not a JSON string, or when the
// object itself is empty. A comparison with expected text then fails cleanly, but numbers such as
// "port" must be read from the value directly, because here they would come out empty.
QString field(const QJsonObject &device, const char *key) {
    return device.value(QLatin1String(key)).toString();
}

// Searches the raw line instead of parsing it, so it relies on compact JSON: "event":"listening"
// matches, while the same pair with a space after the colon does not. The closing quote is part of
// the search, so asking for "listen" does not match "listening".
bool isEvent(const QByteArray &line, const char *event) {
    return line.contains(QByteArray("\"event\":\"") + event + '"');
}

bool lists(const HostProcess &host, const QString &key, const QString &value) {
    return firstListWith(host, key, value).has_value();
}

// Falls back to an empty object both when no list matches and when value(0) finds no entry.
// Callers can therefore compare fields at once: a missing device shows up as a failed comparison,
// not as access to an empty optional.
QJsonObject firstDevice(const HostProcess &host, const QString &key, const QString &value) {
    const std::optional<PeersList> list = firstListWith(host, key, value);
    return list ? devicesWhere(list->devices, key, value).value(0) : QJsonObject();
}

QString transcripts(std::initializer_list<HostProcess *> processes) {
    QString all;
    for (HostProcess *process : processes)
        all += process->transcript();
    return all;
}

// Connection lines of `host_tool listen`: peer address and bytes it sent.
QList<std::pair<QString, qint64>> connections(const HostProcess &listener) {
    QList<std::pair<QString, qint64>> found;
    for (const HostProcess::Line &line : listener.lines()) {
        const QList<QByteArray> words = line.text.split(' ');
        if (words.size() == 3 && words[0] == "connection")
            found.append({QString::fromUtf8(words[1]), words[2].toLongLong()});
    }
    return found;
}

// Prober 10.231.4.2/24 - router 10.231.4.1/24, 10.231.5.1/24 - target 10.231.5.2/24. The
// prober's sweep covers 10.231.4.0/24 only.
bool makeRoutedLab(HostLab &lab, QString &prober, QString &target) {
    prober = lab.addHost(QStringLiteral("p"));
    const QString router = lab.addHost(QStringLiteral("r"));
    target = lab.addHost(QStringLiteral("t"));
    return !prober.isEmpty() && !router.isEmpty() && !target.isEmpty() &&
           lab.connect(prober, QStringLiteral("lan0"), QStringLiteral("10.231.4.2/24"), router,
                       QStringLiteral("lan0"), QStringLiteral("10.231.4.1/24")) &&
           lab.connect(router, QStringLiteral("lan1"), QStringLiteral("10.231.5.1/24"), target,
                       QStringLiteral("lan0"), QStringLiteral("10.231.5.2/24")) &&
           lab.exec(router, {QStringLiteral("sh"), QStringLiteral("-c"),
                             QStringLiteral("echo 1 > /proc/sys/net/ipv4/ip_forward")}) &&
           lab.ip(prober,
                  {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("10.231.5.0/24"),
                   QStringLiteral("via"), QStringLiteral("10.231.4.1")}) &&
           lab.ip(target,
                  {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("10.231.4.0/24"),
                   QStringLiteral("via"), QStringLiteral("10.231.5.1")});
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with sendByName once for each row
// of sendByName_data. Each networked test builds its own HostLab as a local variable, declared
// before its HostProcess objects, so C++ destroys the processes first and the lab last; keep that
// order in new tests. As Q_OBJECT is used in a .cpp file, the generated .moc has to be included at
// the end.
class DiscoveryHosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hostsOnOneLinkSeeEachOtherByBroadcast();
    void limitedBroadcastReachesHostOfAnotherSubnetOnTheLink();
    void sweepFindsPlainListener();
    void probeAloneFindsListenerBeyondRouter();
    void probedInstanceBeyondRouterAnnouncesItself();
    void sendGoesToDiscoveredAddress();
    void sendByName_data();
    void sendByName();
    void malformedDatagramsChangeNothing();
    void sweepTraffic();
};

void DiscoveryHosts::initTestCase() {
    const QString reason = HostLab::unavailableReason();
    // A skip in initTestCase makes Qt Test skip all the test functions, so a machine that cannot
    // create the namespaces reports a skip and not a row of failures.
    if (!reason.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Multi-host tests skipped: ") + reason));
    if (!g_privateNames)
        qInfo("No private mount namespace: the host namespaces are visible machine-wide until "
              "each test deletes them.");
}

void DiscoveryHosts::hostsOnOneLinkSeeEachOtherByBroadcast() {
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString b = lab.addHost(QStringLiteral("b"));
    QVERIFY2(!a.isEmpty() && !b.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.1.1/24"), b,
                             QStringLiteral("lan0"), QStringLiteral("10.231.1.2/24")),
             qPrintable(lab.lastError()));

    HostProcess hostA(a, QStringLiteral("host-a"), QStringLiteral("Høst A"));
    HostProcess hostB(b, QStringLiteral("host-b"), QStringLiteral("Høst B"));
    hostA.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    // The second host may start only once the first has its discovery port open. Otherwise its
    // first announcements could go unheard, and the printed time would include the first host's
    // start-up.
    QVERIFY2(hostA.waitForUdpPort(kDiscoveryPort, 10000), qPrintable(hostA.transcript()));
    // Lets the first host finish its own start-up sweep, so the figure below is the second
    // host's alone.
    pause(1000);
    hostB.startCli({QStringLiteral("peers"), QStringLiteral("--json")});

    QVERIFY2(waitUntil([&] { return lists(hostA, "id", "host-b"); }, 5000),
             qPrintable(transcripts({&hostA, &hostB})));
    QVERIFY2(waitUntil([&] { return lists(hostB, "id", "host-a"); }, 5000),
             qPrintable(transcripts({&hostA, &hostB})));
    // Both figures count from the second host's start: started at 1000 and listed at 1300 gives
    // 300 ms. The optionals are dereferenced without a check, which holds only because the two
    // waits above have already found these lists; do not move this before them.
    qInfo("Time from the second host's start until it is listed by the first: %lld ms; until "
          "the first is listed by the second: %lld ms",
          firstListWith(hostA, "id", "host-b")->atMs - hostB.startedAtMs(),
          firstListWith(hostB, "id", "host-a")->atMs - hostB.startedAtMs());

    const QJsonObject seenB = firstDevice(hostA, "id", "host-b");
    // The ø in the name is not ASCII, so this also checks that the name survives the trip through
    // the datagram and the JSON output as UTF-8.
    QCOMPARE(field(seenB, "name"), QStringLiteral("Høst B"));
    QCOMPARE(field(seenB, "ip"), QStringLiteral("10.231.1.2"));
    QCOMPARE(seenB.value(QLatin1String("port")).toInt(), kTransferPort);
    QCOMPARE(field(seenB, "deviceType"), QStringLiteral("DESKTOP"));
    // A tolerance of one minute is wide enough for a slow machine, yet it still proves the unit: a
    // time in seconds instead of milliseconds since the epoch would be off by far more than 60000.
    QVERIFY(std::abs(seenB.value(QLatin1String("lastSeenTimestamp")).toInteger() -
                     QDateTime::currentMSecsSinceEpoch()) < 60000);
    const QJsonObject seenA = firstDevice(hostB, "id", "host-a");
    QCOMPARE(field(seenA, "name"), QStringLiteral("Høst A"));
    QCOMPARE(field(seenA, "ip"), QStringLiteral("10.231.1.1"));
    QCOMPARE(field(seenA, "deviceType"), QStringLiteral("DESKTOP"));

    // Each host hears its own broadcasts come back; it must never list itself, and the other
    // host only once.
    pause(1500);
    // Goes through the whole history of printed lists and not just the last one, so an entry for
    // the host itself that appeared briefly and went away still fails. Requiring exactly one
    // device in each list also means that neither host may print an empty list before it has found
    // the other.
    for (const auto &[host, self, other] :
         {std::tuple{&hostA, "host-a", "host-b"}, std::tuple{&hostB, "host-b", "host-a"}}) {
        for (const PeersList &list : peersLists(*host)) {
            QVERIFY2(devicesWhere(list.devices, "id", self).isEmpty(),
                     qPrintable(host->transcript()));
            QCOMPARE(devicesWhere(list.devices, "id", other).size(), qsizetype(1));
            QCOMPARE(list.devices.size(), qsizetype(1));
        }
    }
}

void DiscoveryHosts::limitedBroadcastReachesHostOfAnotherSubnetOnTheLink() {
    // Neither host's /24 holds the other and neither has a route to the other, so only the
    // announcements to 255.255.255.255 can carry them across.
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString b = lab.addHost(QStringLiteral("b"));
    QVERIFY2(!a.isEmpty() && !b.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.2.1/24"), b,
                             QStringLiteral("lan0"), QStringLiteral("10.231.9.2/24")),
             qPrintable(lab.lastError()));
    HostProcess hostA(a, QStringLiteral("host-a"), QStringLiteral("Host A"));
    HostProcess hostB(b, QStringLiteral("host-b"), QStringLiteral("Host B"));
    hostA.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    hostB.startCli({QStringLiteral("peers"), QStringLiteral("--json")});

    // Both directions are waited for together, since each host has to hear the other's
    // announcement for itself. The hosts start without waiting for one another, so whichever comes
    // up later may have missed the other's first announcement.
    QVERIFY2(waitUntil([&] { return lists(hostA, "id", "host-b") && lists(hostB, "id", "host-a"); },
                       5000),
             qPrintable(transcripts({&hostA, &hostB})));
    QCOMPARE(field(firstDevice(hostA, "id", "host-b"), "ip"), QStringLiteral("10.231.9.2"));
    QCOMPARE(field(firstDevice(hostB, "id", "host-a"), "ip"), QStringLiteral("10.231.2.1"));
}

void DiscoveryHosts::sweepFindsPlainListener() {
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString l = lab.addHost(QStringLiteral("l"));
    QVERIFY2(!a.isEmpty() && !l.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.3.1/24"), l,
                             QStringLiteral("lan0"), QStringLiteral("10.231.3.2/24")),
             qPrintable(lab.lastError()));
    HostProcess listener(l, QStringLiteral("listener"), QStringLiteral("Listener"));
    listener.startTool(
        {QStringLiteral("listen"), QString::number(kTransferPort), QStringLiteral("60")});
    // The listener must accept connections before hostA makes its start-up sweep. If that sweep
    // came too early, only the next one, 8 s later, could find the listener, and the 5 s wait
    // below would run out.
    QVERIFY2(listener.waitForLine([](const QByteArray &line) { return line == "ready"; }, 10000),
             qPrintable(listener.transcript()));

    HostProcess hostA(a, QStringLiteral("host-a"), QStringLiteral("Host A"));
    hostA.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    QVERIFY2(waitUntil([&] { return lists(hostA, "id", "tcp-10.231.3.2"); }, 5000),
             qPrintable(transcripts({&hostA, &listener})));
    // A plain TCP listener never says who it is, so its entry is built from the address alone: the
    // id is "tcp-" plus the address, the name is "Device (address)" and the type is PHONE. Compare
    // the DESKTOP entries under their own ids in the tests with two CLI hosts.
    const QJsonObject found = firstDevice(hostA, "id", "tcp-10.231.3.2");
    QCOMPARE(field(found, "name"), QStringLiteral("Device (10.231.3.2)"));
    QCOMPARE(field(found, "ip"), QStringLiteral("10.231.3.2"));
    QCOMPARE(found.value(QLatin1String("port")).toInt(), kTransferPort);
    QCOMPARE(field(found, "deviceType"), QStringLiteral("PHONE"));

    // The next sweep, 8 s on, finds it again: the same entry with a newer time, never a second.
    const qint64 firstSeen = found.value(QLatin1String("lastSeenTimestamp")).toInteger();
    // Half the 8 s between sweeps is the threshold, so only a later sweep can satisfy it and not a
    // second sighting within the first. With firstSeen at 100000 the entry needs a time above
    // 104000, and the next sweep gives about 108000. The 15 s limit leaves room for that sweep on
    // a slow machine.
    QVERIFY2(waitUntil(
                 [&] {
                     // Kept in a variable because begin() and end() must come from the same list;
                     // two separate calls to peersLists would return iterators into different
                     // temporaries.
                     const QList<PeersList> all = peersLists(hostA);
                     return std::any_of(all.begin(), all.end(), [&](const PeersList &list) {
                         const QJsonObject entry =
                             devicesWhere(list.devices, "id", "tcp-10.231.3.2").value(0);
                         // For a list without this entry the object is empty and the time reads as
                         // 0, which never passes the comparison.
                         return entry.value(QLatin1String("lastSeenTimestamp")).toInteger() >
                                firstSeen + 4000;
                     });
                 },
                 15000),
             qPrintable(transcripts({&hostA, &listener})));
    // Checks each list printed so far, so a duplicate added by the second sweep fails here even if
    // it was gone again later.
    for (const PeersList &list : peersLists(hostA)) {
        QCOMPARE(list.devices.size(), qsizetype(1));
        QCOMPARE(field(list.devices.first().toObject(), "id"), QStringLiteral("tcp-10.231.3.2"));
    }

    // The connection test says nothing: every connection closes without a byte sent.
    QVERIFY2(waitUntil([&] { return connections(listener).size() >= 2; }, 5000),
             qPrintable(listener.transcript()));
    for (const auto &[peer, bytes] : connections(listener)) {
        QCOMPARE(peer, QStringLiteral("10.231.3.1"));
        QCOMPARE(bytes, qint64(0));
    }
}

void DiscoveryHosts::probeAloneFindsListenerBeyondRouter() {
    HostLab lab;
    QString p, t;
    QVERIFY2(makeRoutedLab(lab, p, t), qPrintable(lab.lastError()));
    HostProcess listener(t, QStringLiteral("listener"), QStringLiteral("Listener"));
    listener.startTool(
        {QStringLiteral("listen"), QString::number(kTransferPort), QStringLiteral("60")});
    QVERIFY2(listener.waitForLine([](const QByteArray &line) { return line == "ready"; }, 10000),
             qPrintable(listener.transcript()));

    // Without a probe the target lies outside everything the prober sweeps.
    HostProcess sweepOnly(p, QStringLiteral("host-p"), QStringLiteral("Prober"));
    // This run has to come before the one with --probe: the listener is shared, and the check that
    // it has no connections means something only while nothing has probed it.
    sweepOnly.startCli({QStringLiteral("peers"), QStringLiteral("--json"),
                        QStringLiteral("--timeout"), QStringLiteral("3")});
    // waitForExit gives an optional, and an empty one never equals 0, so a process that fails to
    // end in time fails the check just like one with a bad exit code. The run is expected to exit
    // with 0 although it lists no device at the target.
    QVERIFY2(sweepOnly.waitForExit(15000) == 0, qPrintable(sweepOnly.transcript()));
    QVERIFY2(!lists(sweepOnly, "ip", "10.231.5.2"), qPrintable(sweepOnly.transcript()));
    QVERIFY2(connections(listener).isEmpty(), qPrintable(listener.transcript()));

    // Takes the same identity as the run before it. That run has exited by now, so there is one
    // host-p at a time in this namespace.
    HostProcess prober(p, QStringLiteral("host-p"), QStringLiteral("Prober"));
    prober.startCli({QStringLiteral("peers"), QStringLiteral("--json"), QStringLiteral("--probe"),
                     QStringLiteral("10.231.5.2")});
    QVERIFY2(waitUntil([&] { return lists(prober, "id", "tcp-10.231.5.2"); }, 5000),
             qPrintable(transcripts({&prober, &listener})));
    const QJsonObject found = firstDevice(prober, "id", "tcp-10.231.5.2");
    QCOMPARE(field(found, "name"), QStringLiteral("Device (10.231.5.2)"));
    QCOMPARE(field(found, "ip"), QStringLiteral("10.231.5.2"));
    QCOMPARE(found.value(QLatin1String("port")).toInt(), kTransferPort);
    QCOMPARE(field(found, "deviceType"), QStringLiteral("PHONE"));
    QVERIFY2(waitUntil([&] { return !connections(listener).isEmpty(); }, 5000),
             qPrintable(listener.transcript()));
    // The first connection can only be the probe's, as the sweep-only run was shown to leave none.
    // Its source is the prober's own address, so the router passes the packets on without
    // rewriting them.
    QCOMPARE(connections(listener).first().first, QStringLiteral("10.231.4.2"));
    QCOMPARE(connections(listener).first().second, qint64(0));
}

void DiscoveryHosts::probedInstanceBeyondRouterAnnouncesItself() {
    HostLab lab;
    QString p, t;
    QVERIFY2(makeRoutedLab(lab, p, t), qPrintable(lab.lastError()));
    HostProcess target(t, QStringLiteral("host-t"), QStringLiteral("Target"));
    target.startCli(
        {QStringLiteral("receive"), QStringLiteral("--accept"), QStringLiteral("--json")});
    // The target has to be listening before the prober starts, so that the first announcement sent
    // to the probed address is not lost.
    QVERIFY2(target.waitForLine([](const QByteArray &line) { return isEvent(line, "listening"); },
                                10000),
             qPrintable(target.transcript()));

    // The prober's announcements to the probed address reach the target, which records the
    // prober and answers it directly: the target is listed under its own identity.
    HostProcess prober(p, QStringLiteral("host-p"), QStringLiteral("Prober"));
    prober.startCli({QStringLiteral("peers"), QStringLiteral("--json"), QStringLiteral("--probe"),
                     QStringLiteral("10.231.5.2")});
    QVERIFY2(waitUntil([&] { return lists(prober, "id", "host-t"); }, 5000),
             qPrintable(transcripts({&prober, &target})));
    const QJsonObject found = firstDevice(prober, "id", "host-t");
    QCOMPARE(field(found, "name"), QStringLiteral("Target"));
    QCOMPARE(field(found, "ip"), QStringLiteral("10.231.5.2"));
    QCOMPARE(found.value(QLatin1String("port")).toInt(), kTransferPort);
    QCOMPARE(field(found, "deviceType"), QStringLiteral("DESKTOP"));

    // Counts by address because the two possible entries share it but have different ids. Which of
    // them comes first is a race, so one or two entries both pass, and the number is only printed.
    // The call to last() is valid because the wait above has seen a list.
    const qsizetype entries =
        devicesWhere(peersLists(prober).last().devices, "ip", "10.231.5.2").size();
    if (entries > 1)
        qInfo("The probed instance is listed %lld times: its connection test succeeded before "
              "its announcement arrived, so it is also listed as \"Device (10.231.5.2)\".",
              static_cast<long long>(entries));
}

void DiscoveryHosts::sendGoesToDiscoveredAddress() {
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString b = lab.addHost(QStringLiteral("b"));
    QVERIFY2(!a.isEmpty() && !b.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.6.1/24"), b,
                             QStringLiteral("lan0"), QStringLiteral("10.231.6.2/24")),
             qPrintable(lab.lastError()));
    HostProcess receiver(b, QStringLiteral("host-b"), QStringLiteral("Receiver"));
    // With --once the receiver ends by itself after the transfer. The later waitForExit depends on
    // that, since nothing here stops the process.
    receiver.startCli({QStringLiteral("receive"), QStringLiteral("--accept"),
                       QStringLiteral("--json"), QStringLiteral("--once")});
    QVERIFY2(receiver.waitForLine([](const QByteArray &line) { return isEvent(line, "listening"); },
                                  10000),
             qPrintable(receiver.transcript()));

    HostProcess finder(a, QStringLiteral("host-a"), QStringLiteral("Sender"));
    finder.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    QVERIFY2(waitUntil([&] { return lists(finder, "id", "host-b"); }, 5000),
             qPrintable(transcripts({&finder, &receiver})));
    // The address handed to --to is taken from the finder's output and not written out, so the
    // transfer really depends on what discovery reported. The finder is not stopped first and
    // shares its namespace and identity with the sender, so the two run side by side.
    const QString address = field(firstDevice(finder, "id", "host-b"), "ip");
    QCOMPARE(address, QStringLiteral("10.231.6.2"));

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString path = work.filePath(QStringLiteral("hosts payload.bin"));
    // 3 * 1024 * 1024 + 517 is 3146245 bytes, which is not a whole number of KiB, so the last
    // piece is a partial one for any block size of that kind. The fixed seed makes the content the
    // same on each run. The array starts uninitialized, so std::generate has to fill all of it
    // before it is written.
    QByteArray content(3 * 1024 * 1024 + 517, Qt::Uninitialized);
    QRandomGenerator random(52526);
    std::generate(content.begin(), content.end(), [&] { return char(random.bounded(256)); });
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    // Closing flushes what QFile still buffers. The sender is another process and would otherwise
    // read a file that is too short.
    file.close();

    HostProcess sender(a, QStringLiteral("host-a"), QStringLiteral("Sender"));
    sender.startCli(
        {QStringLiteral("send"), QStringLiteral("--to"), address, path, QStringLiteral("--json")});
    QVERIFY2(sender.waitForExit(60000) == 0, qPrintable(sender.transcript()));
    // The sender's success is checked first, then the receiver gets its own time to finish writing
    // and exit. Only after that exit is the file complete and fit to compare.
    const std::optional<int> received = receiver.waitForExit(20000);
    QVERIFY2(received == 0, qPrintable(transcripts({&sender, &receiver})));
    QFile arrived(
        QDir(receiver.home())
            .filePath(QStringLiteral("Downloads/Kestrova/") + QStringLiteral("hosts payload.bin")));
    QVERIFY2(arrived.open(QIODevice::ReadOnly), qPrintable(arrived.fileName()));
    QVERIFY(arrived.readAll() == content);
}

// A sender with a cable to each of two receivers, which it knows by name only.
void DiscoveryHosts::sendByName_data() {
    // The values in each row below must follow the order of these columns, and QFETCH in
    // sendByName refers to the columns by these names and types.
    QTest::addColumn<QString>("nameB");
    QTest::addColumn<QString>("nameC");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("exitCode");
    // Only the start of the message, up to where the list of devices begins. It is empty in the
    // row that succeeds, where it is not looked at.
    QTest::addColumn<QString>("error");

    // "studio" has to find "Studio", so names are matched without regard to case. The last row
    // rests on the same rule: "Studio" then fits both "Studio" and "STUDIO", and the send must be
    // refused instead of picking one.
    QTest::newRow("one device of the name, in another case") << "Studio"
                                                             << "Kitchen"
                                                             << "studio" << 0 << "";
    QTest::newRow("no device of the name")
        << "Studio"
        << "Kitchen"
        << "Garage" << 1 << "no device named \"Garage\"; heard: ";
    QTest::newRow("two devices of the name") << "Studio"
                                             << "STUDIO"
                                             << "Studio" << 1 << "2 devices are named \"Studio\": ";
}

void DiscoveryHosts::sendByName() {
    QFETCH(QString, nameB);
    QFETCH(QString, nameC);
    QFETCH(QString, to);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString b = lab.addHost(QStringLiteral("b"));
    const QString c = lab.addHost(QStringLiteral("c"));
    QVERIFY2(!a.isEmpty() && !b.isEmpty() && !c.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.7.1/24"), b,
                             QStringLiteral("lan0"), QStringLiteral("10.231.7.2/24")) &&
                 lab.connect(a, QStringLiteral("lan1"), QStringLiteral("10.231.8.1/24"), c,
                             QStringLiteral("lan0"), QStringLiteral("10.231.8.2/24")),
             qPrintable(lab.lastError()));
    HostProcess receiverB(b, QStringLiteral("host-b"), nameB);
    HostProcess receiverC(c, QStringLiteral("host-c"), nameC);
    // Both receivers must be listening before the sender starts, because the error messages are
    // expected to name both of them.
    for (HostProcess *receiver : {&receiverB, &receiverC}) {
        receiver->startCli({QStringLiteral("receive"), QStringLiteral("--accept"),
                            QStringLiteral("--json"), QStringLiteral("--once")});
        QVERIFY2(receiver->waitForLine(
                     [](const QByteArray &line) { return isEvent(line, "listening"); }, 10000),
                 qPrintable(receiver->transcript()));
    }
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("by name.txt"));
    QFile file(path);
    // The text is 13 bytes long, so a short write fails here and not later as a puzzling
    // difference in the received file.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("found by name") == 13);
    file.close();

    HostProcess sender(a, QStringLiteral("host-a"), QStringLiteral("Sender"));
    sender.startCli({QStringLiteral("send"), QStringLiteral("--to"), to, path});
    // Comparing with an optional lets a timeout, which is an empty result, fail in every row,
    // including those that expect exit code 1.
    QCOMPARE(sender.waitForExit(20000), std::optional<int>(exitCode));
    const QString errors = QString::fromUtf8(sender.standardError());
    // Only the row with exit code 0 transfers anything, and its match is receiverB. In the other
    // rows nothing is sent, so waiting for a --once receiver to exit would just run into the
    // timeout.
    if (exitCode == 0) {
        QCOMPARE(receiverB.waitForExit(20000), std::optional<int>(0));
        QFile arrived(
            QDir(receiverB.home()).filePath(QStringLiteral("Downloads/Kestrova/by name.txt")));
        QVERIFY(arrived.open(QIODevice::ReadOnly));
        QCOMPARE(arrived.readAll(), QByteArray("found by name"));
        return;
    }
    QVERIFY2(errors.startsWith(QStringLiteral("kestrova-cli: ") + error), qPrintable(errors));
    // Shows that the message lists what was heard. For "Garage" neither name is part of the
    // expected start, so both must come from the list after "heard: ". For the duplicate, "STUDIO"
    // in its own spelling can likewise come only from the list.
    for (const QString &name : {nameB, nameC})
        QVERIFY2(errors.contains(QLatin1Char('"') + name + QLatin1Char('"')), qPrintable(errors));
}

void DiscoveryHosts::malformedDatagramsChangeNothing() {
    HostLab lab;
    const QString a = lab.addHost(QStringLiteral("a"));
    const QString b = lab.addHost(QStringLiteral("b"));
    QVERIFY2(!a.isEmpty() && !b.isEmpty() &&
                 lab.connect(a, QStringLiteral("lan0"), QStringLiteral("10.231.7.1/24"), b,
                             QStringLiteral("lan0"), QStringLiteral("10.231.7.2/24")),
             qPrintable(lab.lastError()));
    HostProcess hostA(a, QStringLiteral("host-a"), QStringLiteral("Host A"));
    HostProcess hostB(b, QStringLiteral("host-b"), QStringLiteral("Host B"));
    hostA.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    hostB.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    QVERIFY2(waitUntil([&] { return lists(hostA, "id", "host-b"); }, 5000),
             qPrintable(transcripts({&hostA, &hostB})));
    // Marks how much had been printed before the bad datagrams. With a baseline of 3, mid(3)
    // further down keeps the fourth list and those after it. It must be taken before badSender
    // starts.
    const qsizetype baseline = peersLists(hostA).size();
    const QJsonObject knownB = devicesWhere(peersLists(hostA).last().devices, "id", "host-b")[0];

    // Had any been taken, it would add a peer or change host-b, and so print a list.
    const QList<QByteArray> bad{
        "",
        "\xff\xfe\xfd\xfc",
        R"({"deviceId":"bad-utf8-)"
        "\xff"
        R"(","deviceName":"x","port":52526})",
        R"({"deviceId":"host-b","deviceName":"B)"
        "\xc3"
        R"(","port":52526,"deviceType":"DESKTOP"})",
        R"({"deviceId":"bad-surrogate","deviceName":"\ud800","port":52526})",
        "hello, is anyone there?",
        R"({"deviceId":"bad-truncated","deviceName":"x","port":52526)",
        R"({"deviceId":"bad-trailing","deviceName":"x","port":52526} x)",
        R"([{"deviceId":"bad-array","deviceName":"x","port":52526,"deviceType":"DESKTOP"}])",
        R"("bad-string")",
        "52526",
        "null",
        "true",
        R"({"deviceId":7,"deviceName":"bad-id-number","port":52526})",
        R"({"deviceId":null,"deviceName":"bad-id-null","port":52526})",
        R"({"deviceId":{"id":"bad-id-object"},"deviceName":"x","port":52526})",
        R"({"deviceId":["bad-id-array"],"deviceName":"x","port":52526})",
        R"({"deviceName":"bad-no-id","port":52526,"deviceType":"DESKTOP","version":1})",
        R"({"deviceId":"bad-name-number","deviceName":42,"port":52526})",
        R"({"deviceId":"host-b","deviceName":null,"port":52526,"deviceType":"DESKTOP"})",
        R"({"deviceId":"host-b","deviceName":["Host B"],"port":52526,"deviceType":"DESKTOP"})",
        R"({"deviceId":"bad-no-name","port":52526,"deviceType":"DESKTOP","version":1})",
        R"({"deviceId":"bad-port-string","deviceName":"x","port":"52526"})",
        R"({"deviceId":"bad-port-null","deviceName":"x","port":null})",
        R"({"deviceId":"bad-port-bool","deviceName":"x","port":true})",
        R"({"deviceId":"bad-port-object","deviceName":"x","port":{"value":52526}})",
        R"({"deviceId":"bad-no-port","deviceName":"x","deviceType":"DESKTOP","version":1})",
        R"({"deviceId":"bad-type-number","deviceName":"x","port":52526,"deviceType":3})",
        R"({"deviceId":"bad-type-array","deviceName":"x","port":52526,"deviceType":["PHONE"]})",
        R"({"deviceId":"host-a","deviceName":"Impostor","port":52526,"deviceType":"DESKTOP","version":1})",
        R"({"deviceId":"host-a","deviceName":"Impostor","port":1,"deviceType":"PHONE"})",
        // Deep nesting kills a recursive parser by stack overflow.
        QByteArray(60000, '['),
        QByteArray(30000, '{') + QByteArray(30000, '}'),
    };
    // Payloads travel as hex because some hold bytes that are not valid UTF-8 and one is empty.
    // The largest, 60000 bytes, fits into a single UDP datagram over IPv4, which can carry 65507,
    // and becomes 120000 hex digits, still below the 128 KiB that Linux allows for one argument.
    // Much longer payloads would break one limit or the other.
    QStringList arguments{QStringLiteral("send-udp"), QStringLiteral("10.231.7.1"),
                          QString::number(kDiscoveryPort)};
    for (const QByteArray &payload : bad)
        arguments.append(QString::fromLatin1(payload.toHex()));
    // Runs in b's namespace, so the datagrams come from host-b's real address. Those that carry
    // host-b's id therefore differ from a genuine announcement only in their content, and those
    // that claim to be host-a test that a host does not list itself.
    HostProcess badSender(b, QStringLiteral("bad-sender"), QStringLiteral("Bad sender"));
    badSender.startTool(arguments);
    QVERIFY2(badSender.waitForExit(30000) == 0, qPrintable(badSender.transcript()));
    // The tool prints one line for each datagram, so this confirms that the whole set went out,
    // the empty one included. Without it, a payload that was never sent would count as ignored.
    QCOMPARE(badSender.lines().size(), bad.size());

    // A good datagram after the bad ones: its list is the first thing printed since they came.
    HostProcess goodSender(b, QStringLiteral("good-sender"), QStringLiteral("Good sender"));
    // Acts as a marker. It is sent only after badSender has exited, so once "sentinel" is listed,
    // hostA has gone on working past the bad datagrams, and the check needs no fixed pause to
    // prove that nothing happened.
    goodSender.startTool(
        {QStringLiteral("send-udp"), QStringLiteral("10.231.7.1"), QString::number(kDiscoveryPort),
         QString::fromLatin1(QByteArray(R"({"deviceId":"sentinel","deviceName":"Sentinel",)"
                                        R"("port":52526,"deviceType":"SERVER","version":1})")
                                 .toHex())});
    QVERIFY2(goodSender.waitForExit(30000) == 0, qPrintable(goodSender.transcript()));
    // The failure text says whether hostA is still running, which tells a crash on one of the
    // payloads from a datagram that was merely not listed.
    QVERIFY2(waitUntil([&] { return lists(hostA, "id", "sentinel"); }, 5000),
             qPrintable(QStringLiteral("still running: %1\n%2")
                            .arg(hostA.isRunning() ? "yes" : "no", hostA.transcript())));
    QVERIFY(hostA.isRunning());

    const QList<PeersList> since = peersLists(hostA).mid(baseline);
    // Exactly one new list may exist, the one caused by the sentinel. A second would mean that
    // something else changed the set of peers, for example a bad datagram that was accepted.
    QVERIFY2(since.size() == 1, qPrintable(hostA.transcript()));
    const QJsonArray devices = since.first().devices;
    QCOMPARE(devices.size(), qsizetype(2));
    // The time of the last sighting is left out on both sides, because genuine announcements from
    // host-b may move it on meanwhile. All other fields must be exactly as before. The check also
    // expects host-b, known first, to come before the sentinel.
    QJsonObject nowB = devices.at(0).toObject();
    nowB.remove(QLatin1String("lastSeenTimestamp"));
    QJsonObject wasB = knownB;
    wasB.remove(QLatin1String("lastSeenTimestamp"));
    QCOMPARE(nowB, wasB);
    const QJsonObject sentinel = devices.at(1).toObject();
    QCOMPARE(field(sentinel, "id"), QStringLiteral("sentinel"));
    // The sentinel's payload holds no address, so the listed one must come from the sender of the
    // datagram.
    QCOMPARE(field(sentinel, "ip"), QStringLiteral("10.231.7.2"));
    QCOMPARE(field(sentinel, "deviceType"), QStringLiteral("SERVER"));
}

void DiscoveryHosts::sweepTraffic() {
    // Every address of the sweeper's /24 is pinned to the observer's MAC address, so each
    // datagram and SYN of a sweep goes on the wire instead of waiting for an ARP answer that
    // never comes; the observer has no address and drops them all unanswered.
    HostLab lab;
    const QString s = lab.addHost(QStringLiteral("s"));
    const QString o = lab.addHost(QStringLiteral("o"));
    const QString observerMac = QStringLiteral("02:6b:68:00:08:fe");
    QVERIFY2(
        !s.isEmpty() && !o.isEmpty() &&
            lab.connect(s, QStringLiteral("lan0"), QStringLiteral("10.231.8.1/24"), o,
                        QStringLiteral("lan0"), QString(), QStringLiteral("02:6b:68:00:08:01"),
                        observerMac) &&
            lab.ip(s, {QStringLiteral("route"), QStringLiteral("add"), QStringLiteral("default"),
                       QStringLiteral("dev"), QStringLiteral("lan0")}),
        qPrintable(lab.lastError()));
    QStringList neighbours;
    // Covers 2 to 254, which is 253 entries: .1 is the sweeper itself, and .0 and .255 are the
    // network and broadcast addresses. Permanent entries do not expire, so no address falls back
    // to ARP during the sweep.
    for (int host = 2; host <= 254; ++host)
        neighbours.append(
            QStringLiteral("neigh replace 10.231.8.%1 lladdr %2 dev lan0 nud permanent")
                .arg(QString::number(host), observerMac));
    QVERIFY2(lab.ipBatch(s, neighbours), qPrintable(lab.lastError()));

    HostProcess observer(o, QStringLiteral("observer"), QStringLiteral("Observer"));
    observer.startTool({QStringLiteral("capture"), QStringLiteral("lan0"), QStringLiteral("6")});
    // The capture must be running before the sweeper starts, or the announcements and the first
    // part of the sweep would be missing from the figures.
    QVERIFY2(observer.waitForLine([](const QByteArray &line) { return line == "ready"; }, 10000),
             qPrintable(observer.transcript()));
    HostProcess sweeper(s, QStringLiteral("host-s"), QStringLiteral("Sweeper"));
    sweeper.startCli({QStringLiteral("peers"), QStringLiteral("--json")});
    // Three announcement ticks (0, 1.2 and 2.4 s) and the sweep made at start.
    pause(3000);
    // Stopped after 3 s, well before the next sweep due at 8 s, so the figures describe a single
    // sweep. The observer is not stopped but ends by itself, and its lines are read after that.
    sweeper.kill();
    QVERIFY2(observer.waitForExit(15000) == 0, qPrintable(observer.transcript()));

    qsizetype sweepDatagrams = 0, syns = 0;
    std::set<QByteArray> datagramTargets, synTargets;
    qint64 firstSweep = -1, lastSweep = -1;
    // Announcement ticks: broadcast datagrams grouped by time.
    QList<std::pair<qint64, std::map<QByteArray, int>>> ticks;
    for (const HostProcess::Line &line : observer.lines()) {
        const QList<QByteArray> words = line.text.split(' ');
        if (words.size() != 4)
            continue;
        const qint64 at = words[0].toLongLong();
        const QByteArray &kind = words[1], &to = words[2], &port = words[3];
        // The test for ".255" is enough because the only subnet on this link is a /24, where the
        // last address is the broadcast address.
        const bool broadcast = to == "255.255.255.255" || to.endsWith(".255");
        if (kind == "udp" && port == "52525" && broadcast) {
            // A new group starts when a datagram comes more than 500 ms after the first one of the
            // current group. Ticks are 1200 ms apart, so times of 10, 12, 1210 and 2410 give three
            // groups: 12 joins 10, while 1210 and 2410 each open a new one. Within a group,
            // datagrams are counted for each destination.
            if (ticks.isEmpty() || at - ticks.last().first > 500)
                ticks.append({at, std::map<QByteArray, int>()});
            ++ticks.last().second[to];
            continue;
        }
        if (kind == "udp" && port == "52525") {
            ++sweepDatagrams;
            // The count and the set answer different questions: how many packets were sent and how
            // many addresses were reached. They can differ for SYNs, because nothing answers them
            // and the kernel may repeat one to the same address.
            datagramTargets.insert(to);
        } else if (kind == "syn" && port == "52526") {
            ++syns;
            synTargets.insert(to);
        } else {
            continue;
        }
        // Here -1 means that no sweep packet has been seen. Broadcasts and unrelated packets have
        // left the loop body by now, so the span runs from the first to the last packet of the
        // sweep alone.
        firstSweep = firstSweep < 0 ? at : firstSweep;
        lastSweep = at;
    }
    qInfo("One sweep of 10.231.8.0/24 from 10.231.8.1: %lld datagrams to port 52525 "
          "(%lld addresses), %lld SYNs to port 52526 (%lld addresses), within %lld ms",
          static_cast<long long>(sweepDatagrams), static_cast<long long>(datagramTargets.size()),
          static_cast<long long>(syns), static_cast<long long>(synTargets.size()),
          lastSweep - firstSweep);
    for (const auto &[at, sent] : std::as_const(ticks)) {
        QStringList parts;
        for (const auto &[to, count] : sent)
            parts.append(QStringLiteral("%1 to %2").arg(count).arg(QString::fromUtf8(to)));
        qInfo("Announcement tick at %lld ms: %s", at, qPrintable(parts.join(QStringLiteral(", "))));
    }
    // Only checks that each of the three kinds of traffic was captured at all, so that the printed
    // figures are not based on an empty capture.
    QVERIFY2(sweepDatagrams > 0 && syns > 0 && !ticks.isEmpty(), qPrintable(observer.transcript()));
}

// Written out instead of using QTEST_MAIN, which would create the application object before any
// code of this program could run. The exit status is the result of qExec, which is 0 when no test
// failed.
int main(int argc, char *argv[]) {
    // While the process has a single thread.
    g_privateNames = keepNamespacesPrivate();
    QCoreApplication app(argc, argv);
    DiscoveryHosts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_discovery_hosts.moc"
