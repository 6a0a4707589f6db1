// SPDX-License-Identifier: GPL-3.0-or-later
#include "interface_scan.h"
#include "under_wine.h"

#include <QTest>

using namespace kestrova;

namespace {

// Keeps the order of the texts, on which the tests of order rely.
QList<QHostAddress> addressesOf(const QStringList &texts) {
    QList<QHostAddress> addresses;
    for (const QString &text : texts)
        addresses.append(QHostAddress(text));
    return addresses;
}

// Lists of texts compare in one step, covering number, order and content, and a failure shows
// readable addresses.
QStringList targetTexts(const QList<InterfaceTarget> &targets) {
    QStringList texts;
    for (const InterfaceTarget &target : targets)
        texts.append(target.addressText());
    return texts;
}

// Accepts every address, so that the name and address filters are tested alone, without opening a
// socket or depending on the machine's network.
bool bindsAll(const QHostAddress &) {
    return true;
}

} // namespace

// Checks how a list of interfaces becomes the list of addresses worth using. The tests hand
// usableTargets made-up interfaces and a function that says whether an address can be bound, so
// filtering, order and the derived /24 values do not depend on the machine. Only the last test, of
// canBindUdp, uses the real network. The slots ending in _data supply the rows for the slots they
// are named after.
class InterfaceScanTest : public QObject {
    Q_OBJECT

private slots:
    void filtersInterfacesByName_data();
    void filtersInterfacesByName();
    void filtersAddresses_data();
    void filtersAddresses();
    void skipsAddressesThatCannotBind();
    void describesTheSlash24_data();
    void describesTheSlash24();
    void keepsTheListedOrder();
    void canBindUdpTellsLocalAddressesFromOthers_data();
    void canBindUdpTellsLocalAddressesFromOthers();
};

void InterfaceScanTest::filtersInterfacesByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");

    QTest::newRow("eth0") << "eth0" << true;
    QTest::newRow("wlan0") << "wlan0" << true;
    QTest::newRow("Wi-Fi") << "Wi-Fi" << true;
    QTest::newRow("Ethernet 2") << "Ethernet 2" << true;
    // The dash belongs to the pattern: "br-1234abcd" below is dropped, while a name that merely
    // begins with "br" stays.
    QTest::newRow("bridge without dash") << "bridge0" << true;
    // The leading "v" matters, as "Ethernet 2" above has to stay.
    QTest::newRow("Hyper-V switch") << "vEthernet (Default Switch)" << false;
    QTest::newRow("Hyper-V adapter") << "Hyper-V Virtual Ethernet Adapter" << false;
    QTest::newRow("Bluetooth") << "Bluetooth Network Connection" << false;
    QTest::newRow("bluetooth lower case") << "bluetooth-pan" << false;
    QTest::newRow("Loopback") << "Loopback Pseudo-Interface 1" << false;
    QTest::newRow("LOOPBACK") << "LOOPBACK" << false;
    QTest::newRow("docker0") << "docker0" << false;
    QTest::newRow("Docker upper case") << "DockerNAT" << false;
    QTest::newRow("br-") << "br-1234abcd" << false;
    QTest::newRow("virbr0") << "virbr0" << false;
    QTest::newRow("veth pair") << "veth3f2a1b" << false;
    QTest::newRow("wsl") << "vEthernet (WSL)" << false;
    // The row above would be dropped for "vEthernet" already, so this one shows that WSL is enough
    // by itself.
    QTest::newRow("WSL alone") << "WSL" << false;
}

void InterfaceScanTest::filtersInterfacesByName() {
    QFETCH(QString, name);
    QFETCH(bool, kept);

    // The address is one that passes the other filters, so the name alone decides the result.
    const QList<InterfaceTarget> targets =
        usableTargets({{name, {QHostAddress(QStringLiteral("192.168.1.34"))}}}, bindsAll);

    QCOMPARE(targetTexts(targets),
             kept ? QStringList{QStringLiteral("192.168.1.34")} : QStringList{});
}

void InterfaceScanTest::filtersAddresses_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("kept");

    QTest::newRow("private") << "192.168.1.34" << true;
    QTest::newRow("ten") << "10.0.0.5" << true;
    QTest::newRow("loopback") << "127.0.0.1" << false;
    // The whole 127 block is loopback, not just 127.0.0.1.
    QTest::newRow("other loopback") << "127.5.6.7" << false;
    QTest::newRow("link-local") << "169.254.10.20" << false;
    // The tests are on the beginning of the text, not anywhere in it.
    QTest::newRow("127 inside") << "10.0.127.5" << true;
    // Contains "169.254" but begins with 192, so a search anywhere in the text would wrongly drop
    // it.
    QTest::newRow("169.254 inside") << "192.169.254.1" << true;
    // A global IPv6 address is dropped too, not just link-local ones; the /24 values below exist
    // for IPv4 alone.
    QTest::newRow("IPv6") << "2001:db8::1" << false;
    QTest::newRow("IPv6 link-local") << "fe80::1" << false;
}

void InterfaceScanTest::filtersAddresses() {
    QFETCH(QString, address);
    QFETCH(bool, kept);

    const QList<InterfaceTarget> targets =
        usableTargets({{QStringLiteral("eth0"), {QHostAddress(address)}}}, bindsAll);

    QCOMPARE(targetTexts(targets), kept ? QStringList{address} : QStringList{});
}

void InterfaceScanTest::skipsAddressesThatCannotBind() {
    // Refuses the middle one of three addresses, so the scan has to go on after a refusal instead
    // of stopping there.
    const auto canBind = [](const QHostAddress &address) {
        return address != QHostAddress(QStringLiteral("10.0.0.2"));
    };

    const QList<InterfaceTarget> targets = usableTargets(
        {{QStringLiteral("eth0"), addressesOf({"10.0.0.1", "10.0.0.2", "10.0.0.3"})}}, canBind);

    QCOMPARE(targetTexts(targets), (QStringList{"10.0.0.1", "10.0.0.3"}));
}

void InterfaceScanTest::describesTheSlash24_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("host");

    QTest::newRow("home") << "192.168.1.34"
                          << "192.168.1.255"
                          << "192.168.1" << 34;
    QTest::newRow("first host") << "10.0.0.1"
                                << "10.0.0.255"
                                << "10.0.0" << 1;
    QTest::newRow("last host") << "172.16.5.254"
                               << "172.16.5.255"
                               << "172.16.5" << 254;
    // Wider masks are taken as /24 too, so a .0 or .255 address is an ordinary host.
    QTest::newRow("dot zero") << "10.1.2.0"
                              << "10.1.2.255"
                              << "10.1.2" << 0;
    // The address equals its own broadcast address here and is kept all the same.
    QTest::newRow("dot 255") << "10.1.2.255"
                             << "10.1.2.255"
                             << "10.1.2" << 255;
}

void InterfaceScanTest::describesTheSlash24() {
    QFETCH(QString, address);
    QFETCH(QString, broadcast);
    QFETCH(QString, prefix);
    QFETCH(int, host);

    const QList<InterfaceTarget> targets =
        usableTargets({{QStringLiteral("eth0"), {QHostAddress(address)}}}, bindsAll);

    // Has to come first: a failure leaves the test before targets[0] could reach into an empty
    // list.
    QCOMPARE(targets.size(), 1);
    QCOMPARE(targets[0].address, QHostAddress(address));
    QCOMPARE(targets[0].broadcast.toString(), broadcast);
    QCOMPARE(targets[0].prefix, prefix);
    QCOMPARE(targets[0].host, host);
}

void InterfaceScanTest::keepsTheListedOrder() {
    const QList<InterfaceAddresses> interfaces{
        {QStringLiteral("wlan0"), addressesOf({"192.168.1.34", "169.254.3.3", "10.0.0.9"})},
        {QStringLiteral("docker0"), addressesOf({"172.17.0.1"})},
        {QStringLiteral("eth0"), addressesOf({"192.168.10.7", "127.0.0.2", "192.168.1.35"})},
        {QStringLiteral("eth1"), {}},
        {QStringLiteral("eth2"), addressesOf({"172.16.0.4"})}};

    QCOMPARE(
        targetTexts(usableTargets(interfaces, bindsAll)),
        (QStringList{"192.168.1.34", "10.0.0.9", "192.168.10.7", "192.168.1.35", "172.16.0.4"}));
    // No interfaces is an ordinary case and gives an empty list.
    QVERIFY(usableTargets({}, bindsAll).isEmpty());
}

void InterfaceScanTest::canBindUdpTellsLocalAddressesFromOthers_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("bindable");

    QTest::newRow("loopback") << "127.0.0.1" << true;
    // The wildcard belongs to no single interface, yet a socket can be bound to it.
    QTest::newRow("wildcard") << "0.0.0.0" << true;
    // A documentation address that no interface of a test machine holds.
    QTest::newRow("not local") << "192.0.2.1" << false;
}

void InterfaceScanTest::canBindUdpTellsLocalAddressesFromOthers() {
    QFETCH(QString, address);
    QFETCH(bool, bindable);
    // Windows refuses an address no interface holds (WSAEADDRNOTAVAIL); Wine 8 binds it and
    // sends from an address of the system's choosing.
    if (!bindable && test::underWine())
        QSKIP("Wine binds any address");

    QCOMPARE(canBindUdp(QHostAddress(address)), bindable);
}

// The sockets get a core application; nothing here needs a graphical one.
QTEST_GUILESS_MAIN(InterfaceScanTest)
#include "tst_interface_scan.moc"
