// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "peer_presence.h"
#include "radar_beacon.h"
#include "receive_location.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QDateTime>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtMath>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <cmath>
#include <limits>

// Checks the receive page from its address and ring calculations up to the loaded window. The
// calculations are compared with tables; the page tests build a WindowFixture, call load(), click
// navReceive and then read texts and properties by object name. Surroundings such as a fake
// interface source, an occupied port or a folder in place of the settings file are set up before
// load(). Results that come on a later turn of the event loop are polled with the QTRY macros,
// since a plain compare would run too early. The interface source is static and outlives a test,
// so it is cleared after each one.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

using Interfaces = QList<InterfaceAddresses>;
using WindowStep = std::function<void(WindowFixture &)>;
// The test tables store and fetch their columns by metatype, so a type used as a column is
// declared here or next to its alias.
Q_DECLARE_METATYPE(Interfaces)
Q_DECLARE_METATYPE(QList<kestrova::Device>)
Q_DECLARE_METATYPE(WindowStep)

namespace {

constexpr int kPlainText = 0; // Text.PlainText
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lets a table row name an interface and list its addresses as text. The order is kept, which
// matters because the first usable address wins.
InterfaceAddresses interface(const QString &name, const QStringList &addresses) {
    InterfaceAddresses entry{name, {}};
    for (const QString &address : addresses)
        entry.addresses.append(QHostAddress(address));
    return entry;
}

// Stands in for the check whether an address can be bound. Accepting everything makes the outcome
// depend on names and addresses alone, not on the machine running the tests.
bool bindsAll(const QHostAddress &) {
    return true;
}

// The list is captured by value: callers pass temporaries, and the source is called later, when
// the page looks up its address.
InterfaceSource fixedInterfaces(const Interfaces &interfaces) {
    return {[interfaces] { return interfaces; }, bindsAll};
}

// The id is derived from the name, so peers in one list need different names to stay distinct. The
// last-seen time is now, which makes the peer count as online; a row that wants a silent peer
// moves the time back afterwards.
Device peer(const QString &name, const QString &ip, DeviceType type) {
    return {name + QStringLiteral("-id"),       name, ip, 52526, type,
            QDateTime::currentMSecsSinceEpoch()};
}

// Native separators are used because the result is compared with the path text as the page shows
// it.
QString savePathUnder(const QString &home) {
    return QDir::toNativeSeparators(QDir(home).filePath(QStringLiteral("Downloads/Kestrova")));
}

// The Tab chain from the focused item round to it again.
QList<QQuickItem *> tabChain(WindowFixture &w) {
    // The starting item is not in the result, because the loop stops when focus comes back to it.
    // With start A and a ring A, B, C the list is B, C after three Tabs, and focus rests on A
    // again. The limit of 30 ends the loop if focus never returns; a longer ring would be cut
    // short there.
    QList<QQuickItem *> items;
    QQuickItem *start = w.window->activeFocusItem();
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(w.window, Qt::Key_Tab);
        QQuickItem *focused = w.window->activeFocusItem();
        if (!focused || focused == start)
            break;
        items.append(focused);
    }
    return items;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, and cleanup() runs after each of those
// runs, also after a failed one.
class TstReceivePage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void displayAddress_data();
    void displayAddress();
    void locationIsWorkedOutOnALaterTurn();

    void radarRings_data();
    void radarRings();
    void radarRingsAreOutlinesAtTheirPlace();
    void radarTurnsOnlyWhileOnScreen_data();
    void radarTurnsOnlyWhileOnScreen();

    void fixedTexts();
    void theStatusFollowsTheServer_data();
    void theStatusFollowsTheServer();
    void nameAndBadgeFollowTheSettings_data();
    void nameAndBadgeFollowTheSettings();
    void noUsableAddressKeepsSearching();
    void theAddressIsCopied();
    void saveLocation_data();
    void saveLocation();
    void aFolderThatCannotBeShownIsNamed();
    void peers_data();
    void peers();
    void keyboardReachesAndWorksEveryControl_data();
    void keyboardReachesAndWorksEveryControl();
};

void TstReceivePage::cleanup() {
    // A source set by one test must not reach the next. The one in
    // locationIsWorkedOutOnALaterTurn() also refers to a local counter that is gone once that test
    // returns, so it may not be called again.
    ReceiveLocation::setInterfaceSource({});
}

void TstReceivePage::displayAddress_data() {
    QTest::addColumn<Interfaces>("interfaces");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a WSL switch before the network card")
        << Interfaces{interface("vEthernet (WSL)", {"172.20.0.1"}),
                      interface("Ethernet", {"192.168.1.20"})}
        << "192.168.1.20";
    // Neither address is usable, and the answer is then an empty string rather than the least bad
    // candidate.
    QTest::newRow("only a shared connection and link-local")
        << Interfaces{interface("Ethernet", {"192.168.137.1"}), interface("Wi-Fi", {"169.254.3.4"})}
        << "";
    QTest::newRow("the shared connection, then another address")
        << Interfaces{interface("Ethernet", {"192.168.137.1", "10.0.0.5"})} << "10.0.0.5";
    QTest::newRow("only that exact address of the shared range is left out")
        << Interfaces{interface("Ethernet", {"192.168.137.20"})} << "192.168.137.20";
    QTest::newRow("skipped names, in any case")
        << Interfaces{interface("Docker0", {"172.17.0.1"}),
                      interface("Loopback Pseudo-Interface 1", {"10.9.9.9"}),
                      interface("VETH12ab", {"10.2.0.1"}), interface("virbr0", {"192.168.122.1"}),
                      interface("eth0", {"192.168.0.7"})}
        << "192.168.0.7";
    QTest::newRow("loopback addresses on a named interface")
        << Interfaces{interface("eth0", {"127.0.1.1"}), interface("wlan0", {"192.168.5.5"})}
        << "192.168.5.5";
    // Two IPv6 addresses stand before the IPv4 one on the same interface; the search has to go on
    // past them instead of giving up on the interface.
    QTest::newRow("IPv6 is passed over")
        << Interfaces{interface("eth0", {"fe80::1", "2001:db8::5", "192.168.2.2"})}
        << "192.168.2.2";
    QTest::newRow("IPv6 only") << Interfaces{interface("eth0", {"2001:db8::5"})} << "";
    // The order of the list decides. Wi-Fi comes first here and is taken, with no preference for a
    // wired interface.
    QTest::newRow("the first interface wins")
        << Interfaces{interface("Wi-Fi", {"192.168.1.50"}), interface("Ethernet", {"10.0.0.2"})}
        << "192.168.1.50";
    // Bridges are left out as discovery leaves them out.
    QTest::newRow("a bridge before the network card")
        << Interfaces{interface("br-5f2a", {"172.18.0.1"}), interface("eth0", {"10.0.0.3"})}
        << "10.0.0.3";
    QTest::newRow("no interfaces") << Interfaces{} << "";
}

void TstReceivePage::displayAddress() {
    QFETCH(Interfaces, interfaces);
    QFETCH(QString, shown);

    // The namespace is spelled out because the test slot has the same name and would hide the
    // function.
    QCOMPARE(kestrova::displayAddress(interfaces, bindsAll), shown);
}

void TstReceivePage::locationIsWorkedOutOnALaterTurn() {
    QTemporaryDir home;
    // The home folder is redirected before DownloadLocation exists, so the folder it makes lands
    // in the temporary directory and not in the real home.
    qunsetenv("USERPROFILE");
    qputenv("HOME", home.path().toUtf8());
    int scans = 0;
    // Counting the calls shows both that constructing the object scans nothing and that one object
    // scans once.
    ReceiveLocation::setInterfaceSource({[&scans] {
                                             ++scans;
                                             return Interfaces{interface("eth0", {"10.0.0.5"})};
                                         },
                                         bindsAll});

    { ReceiveLocation gone; }
    ReceiveLocation location;
    DownloadLocation downloads;
    QSignalSpy addressSpy(&location, &ReceiveLocation::localIpChanged);
    QSignalSpy pathSpy(&downloads, &DownloadLocation::folderChanged);

    // No event loop has run since the construction, so nothing may have been scanned, reported or
    // created on disk yet. These checks must stay ahead of the first QTRY_COMPARE, which processes
    // events.
    QCOMPARE(scans, 0);
    QVERIFY(location.localIp().isEmpty());
    QVERIFY(downloads.folder().isEmpty());
    QVERIFY(!QFileInfo::exists(savePathUnder(home.path())));
    QTRY_COMPARE(location.localIp(), QStringLiteral("10.0.0.5"));
    QTRY_COMPARE(downloads.folder(), savePathUnder(home.path()));
    QVERIFY(QFileInfo(downloads.folder()).isDir());
    QCOMPARE(scans, 1); // not for the one destroyed before its turn
    // One change signal each: the value goes from empty to its result without a step in between.
    QCOMPARE(addressSpy.size(), 1);
    QCOMPARE(pathSpy.size(), 1);
}

// The rows fit three rings a third of a cycle apart. Ring k has the phase (value + k/3) modulo 1
// and the radius 55 + phase × (R − 55), where R is 0.44 of the card's shorter side. The alphas
// follow a half sine of the phase: 0 at the start, 36 at 1/6, 62 at 1/3, 71 at 1/2, and the same
// values back down.
void TstReceivePage::radarRings_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QList<double>>("radii");
    QTest::addColumn<QList<int>>("alphas");

    // R = 0.44 × 400 = 176: the rings run from 55 to 176.
    QTest::newRow("start") << 0.0 << QSizeF(500, 400) << QList<double>{55, 95.3333, 135.6667}
                           << QList<int>{0, 62, 62};
    // The phases are 1/2, 5/6 and 1/6, since the third ring has wrapped past 1. With R = 176 the
    // first radius is 55 + 0.5 × 121 = 115.5 and the third 55 + 121/6 = 75.1667.
    QTest::newRow("halfway") << 0.5 << QSizeF(400, 400) << QList<double>{115.5, 155.8333, 75.1667}
                             << QList<int>{71, 36, 36};
    // A value of 1 must give the same picture as 0, or the rings would jump when the animation
    // repeats. The size is also turned on its side: the shorter side is still 400, so R does not
    // change.
    QTest::newRow("the end wraps to the start")
        << 1.0 << QSizeF(400, 500) << QList<double>{55, 95.3333, 135.6667} << QList<int>{0, 62, 62};
    // R = 0.44 × 80 = 35.2, under 55: the rings shrink instead.
    QTest::newRow("a card smaller than the avatar")
        << 0.5 << QSizeF(100, 80) << QList<double>{45.1, 38.5, 51.7} << QList<int>{71, 36, 36};
    // NaN compares unequal to everything and would spread into every radius, so it has to be
    // caught before the phase is worked out.
    QTest::newRow("not a number draws as the start")
        << kNaN << QSizeF(500, 400) << QList<double>{55, 95.3333, 135.6667}
        << QList<int>{0, 62, 62};
}

void TstReceivePage::radarRings() {
    QFETCH(double, value);
    QFETCH(QSizeF, size);
    QFETCH(QList<double>, radii);
    QFETCH(QList<int>, alphas);

    const auto rings = kestrova::radarRings(value, size);

    for (int k = 0; k < 3; ++k) {
        // The table gives the radii to four decimals, so 95.3333 is about 0.00003 away from the
        // exact third. The tolerance covers that rounding, while the alphas are whole numbers and
        // must match exactly.
        QVERIFY2(std::abs(rings[k].radius - radii[k]) < 1e-3,
                 qPrintable(QStringLiteral("ring %1: %2").arg(k).arg(rings[k].radius)));
        QCOMPARE(rings[k].alpha, alphas[k]);
    }
}

// Each ring is an outline of its radius around the centre, in the accent at its alpha.
void TstReceivePage::radarRingsAreOutlinesAtTheirPlace() {
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");
    auto *radar = qobject_cast<RadarBeacon *>(w.item("receiveRadar"));
    QVERIFY(radar);
    // The clock is stopped before the value is set. While it runs it moves the value on, and the
    // rings would no longer match those worked out below for 0.5.
    radar->setRunning(false);
    radar->setAnimationValue(0.5);
    QVERIFY(w.settle());

    // The expected rings come from the calculation tested above, at the size the layout really
    // gave the radar. This test therefore covers drawing and placement, not the numbers.
    const auto rings = kestrova::radarRings(0.5, radar->size());
    // Both centres are mapped to scene coordinates, so the comparison holds whatever parent the
    // rings have.
    const QPointF centre = radar->mapToScene({radar->width() / 2, radar->height() / 2});
    for (int k = 0; k < 3; ++k) {
        QQuickItem *ring = w.item("radarRing" + QString::number(k));
        QVERIFY(ring);
        QCOMPARE(ring->width(), 2 * rings[k].radius);
        const QPointF middle = ring->mapToScene({ring->width() / 2, ring->height() / 2});
        QVERIFY((middle - centre).manhattanLength() <= 1);            // placed on whole pixels
        QCOMPARE(ring->property("color").value<QColor>().alpha(), 0); // nothing filled
        // The border is a grouped object inside the rectangle, so its colour is reached in two
        // steps through the property system.
        const QColor edge =
            ring->property("border").value<QObject *>()->property("color").value<QColor>();
        QCOMPARE(edge.alpha(), rings[k].alpha);
    }
}

using WindowState = std::function<void(QQuickWindow &)>;
Q_DECLARE_METATYPE(WindowState)

void TstReceivePage::radarTurnsOnlyWhileOnScreen_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<WindowState>("away");
    // Leaves the window as it is. In the row that uses it, going to another page is the sole
    // reason for the radar to stop.
    const WindowState shown = [](QQuickWindow &) {
    };
    QTest::newRow("another page") << "navSettings" << shown;
    // Here and in the next row the click goes to the receive page, which is already open, so it is
    // the state of the window that has to stop the radar.
    QTest::newRow("minimised") << "navReceive"
                               << WindowState([](QQuickWindow &window) { window.showMinimized(); });
    QTest::newRow("hidden") << "navReceive"
                            << WindowState([](QQuickWindow &window) { window.hide(); });
}

// The radar's clock stops whenever nobody can see it, and with it the window's frames.
void TstReceivePage::radarTurnsOnlyWhileOnScreen() {
    QFETCH(QString, page);
    QFETCH(WindowState, away);
    WindowFixture w;
    QVERIFY(w.load());
    auto *radar = qobject_cast<RadarBeacon *>(w.item("receiveRadar"));
    QVERIFY(radar);
    QVERIFY(!radar->isRunning()); // the send page is shown
    w.click("navReceive");
    // Shows that the radar did turn before it is sent away; without this a clock that never starts
    // would pass the checks that follow.
    QTRY_VERIFY(radar->animationValue() > 0);

    w.click(page);
    // Takes the pointer off the tile that was clicked, so that no hover effect keeps the window
    // drawing while frames are counted.
    QTest::mouseMove(w.window, {w.window->width() - 2, w.window->height() - 2});
    away(*w.window);

    QTRY_VERIFY(!radar->isRunning());
    const double stopped = radar->animationValue();
    QTest::qWait(600); // what the click set going (a tile's colour) runs out
    // The spy is made after the wait, so frames from the click's own animation are not counted.
    // From here on any animation left running in the window, not just the radar's, would make the
    // count other than 0.
    QSignalSpy frames(w.window, &QQuickWindow::frameSwapped);
    QTest::qWait(300);
    QCOMPARE(radar->animationValue(), stopped);
    QCOMPARE(frames.size(), 0);
    // Undoes minimising or hiding, and the click brings the page back in the row that left it. The
    // value must then move away from where it stopped.
    w.window->showNormal();
    w.click("navReceive");
    QTRY_VERIFY(radar->animationValue() != stopped);
}

void TstReceivePage::fixedTexts() {
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");

    QCOMPARE(w.text("receiveTitle"), QStringLiteral("Receive Files"));
    QCOMPARE(w.text("receiveSubtitle"),
             QStringLiteral("This device is active and discoverable on your local network"));
    QCOMPARE(w.text("receiveStatus"), QStringLiteral("ONLINE & LISTENING"));
    QVERIFY(w.isShown("receiveRadar"));
}

using ServerSetup = std::function<void(NetworkServicesOptions &, QTcpServer &)>;
Q_DECLARE_METATYPE(ServerSetup)

void TstReceivePage::theStatusFollowsTheServer_data() {
    QTest::addColumn<ServerSetup>("setup");
    QTest::addColumn<bool>("settingsFail");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("badge"); // where receiving is off
    QTest::newRow("listening") << ServerSetup([](NetworkServicesOptions &, QTcpServer &) {})
                               << false << "ONLINE & LISTENING" << QString();
    QTest::newRow("the port is taken")
        << ServerSetup([](NetworkServicesOptions &options, QTcpServer &occupant) {
               // No port is given, so the system picks a free one. The services are then told to
               // use that same port, which makes their own attempt to listen fail while the
               // occupant lives.
               QVERIFY(occupant.listen(QHostAddress::AnyIPv4));
               options.transferPort = occupant.serverPort();
           })
        << false << "NOT LISTENING"
        << "Not receiving: ";
    // The port is free in this row. Receiving is off because of the settings alone, so the badge
    // has a fixed reason instead of the server's error.
    QTest::newRow("no settings") << ServerSetup([](NetworkServicesOptions &, QTcpServer &) {})
                                 << true << "NOT LISTENING"
                                 << "Not receiving: the settings could not be read";
}

void TstReceivePage::theStatusFollowsTheServer() {
    QFETCH(ServerSetup, setup);
    QFETCH(bool, settingsFail);
    QFETCH(QString, status);
    QFETCH(QString, badge);
    QTcpServer occupant;
    NetworkServicesOptions options = isolatedServices();
    // The options are changed before the fixture is built from them, and the occupant is declared
    // outside the lambda so that it holds the port until the test ends.
    setup(options, occupant);
    WindowFixture w(options);
    // A directory where the settings file belongs makes reading it fail. It has to be there before
    // load().
    if (settingsFail)
        QVERIFY(QDir().mkpath(WindowFixture::settingsFile()));
    QVERIFY(w.load());
    w.click("navReceive");

    QCOMPARE(w.text("receiveStatus"), status);
    const TransferServer &server = w.scope.networkServicesProvider()->server();
    // An empty badge column marks the row in which the server listens. The other rows go on to
    // check the reason shown and that the radar is hidden.
    if (badge.isEmpty()) {
        // The port the server really listens on, not the one it was meant to.
        QCOMPARE(w.text("receivePort"), QStringLiteral("Port %1").arg(server.serverPort()));
        QVERIFY(w.text("receiveBadge").startsWith(QStringLiteral("Broadcasting via UDP 52525")));
        QVERIFY(w.isShown("receiveRadar"));
        return;
    }
    QVERIFY(w.text("receiveBadge").startsWith(badge));
    // The table holds just the start of the text for a taken port, because the system's wording
    // varies; the rest must be the error the server itself reports.
    if (!settingsFail)
        QVERIFY(w.text("receiveBadge").endsWith(server.errorString()));
    QVERIFY(!w.isShown("receiveRadar"));
}

void TstReceivePage::nameAndBadgeFollowTheSettings_data() {
    QTest::addColumn<bool>("settingsFail");
    QTest::addColumn<WindowStep>("change");
    QTest::addColumn<QString>("name"); // none: the stored name
    QTest::addColumn<QString>("badge");
    const QString asking =
        QStringLiteral("Broadcasting via UDP 52525 • Asking before each transfer");
    const QString accepting =
        QStringLiteral("Broadcasting via UDP 52525 • Auto-Accepting transfers");

    const WindowStep nothing = [](WindowFixture &) {
    };
    // Wraps a series of switches into one step and applies them in order. With {false, true} the
    // setting ends where it began, so the badge has to follow the second change too and not stick
    // at the first.
    const auto askBefore = [](QList<bool> values) {
        return WindowStep([values](WindowFixture &w) {
            for (bool value : values)
                QVERIFY(w.scope.settingsProvider()->updateAskBefore(value));
        });
    };
    QTest::newRow("asking first, as stored at first") << false << nothing << QString() << asking;
    QTest::newRow("asking switched off") << false << askBefore({false}) << QString() << accepting;
    QTest::newRow("switched off and on again")
        << false << askBefore({false, true}) << QString() << asking;
    QTest::newRow("renamed, with markup shown as typed")
        << false << WindowStep([](WindowFixture &w) {
               QVERIFY(w.scope.settingsProvider()->updateDeviceName("Studio <b>PC</b>"));
           })
        << "Studio <b>PC</b>" << asking;
    // Nothing listens then, and the badge says so.
    QTest::newRow("settings that failed to load")
        << true << nothing << "Kestrova PC"
        << "Not receiving: the settings could not be read";
}

void TstReceivePage::nameAndBadgeFollowTheSettings() {
    QFETCH(bool, settingsFail);
    QFETCH(WindowStep, change);
    QFETCH(QString, name);
    QFETCH(QString, badge);
    WindowFixture w;
    if (settingsFail)
        QVERIFY(QDir().mkpath(WindowFixture::settingsFile())); // a folder where the file should be
    QVERIFY(w.load());
    w.click("navReceive");

    // The change is made with the page already open, so the texts have to follow the settings as
    // they change; reading them once on opening would not be enough.
    change(w);

    // A null name stands for the stored one, which the table cannot know beforehand. It is checked
    // for being non-empty, or two empty texts would compare as equal.
    if (name.isNull()) {
        name = w.scope.settingsProvider()->deviceName();
        QVERIFY(!name.isEmpty());
    }
    QCOMPARE(w.text("receiveDeviceName"), name);
    // The text alone would match even if the label interpreted the markup, so its format is
    // checked as well.
    QCOMPARE(w.object("receiveDeviceName")->property("textFormat").toInt(), kPlainText);
    QCOMPARE(w.text("receiveBadge"), badge);
}

void TstReceivePage::noUsableAddressKeepsSearching() {
    // Asks the same question of the real interfaces as the page will. With a usable address the
    // page would rightly show it, so the test can say nothing on such a machine.
    if (!kestrova::displayAddress(systemInterfaces(), canBindUdp).isEmpty())
        QSKIP("This machine has a usable address; run the tests in a loopback-only namespace.");
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");

    // "Searching IP..." is also the text before the look-up has run, so the test must first wait
    // until the delayed work is done. The save path appearing is one sign of that.
    QTRY_COMPARE(w.text("receiveSaveLocation"), savePathUnder(w.homePath()));
    QTest::qWait(100); // the address look-up has had its turn as well

    QCOMPARE(w.text("receiveAddress"), QStringLiteral("Searching IP..."));
    QVERIFY(!w.isShown("copyAddressButton"));
}

void TstReceivePage::theAddressIsCopied() {
    // The source is in place before the window is built. An unwanted interface comes first, so the
    // page also has to apply the filtering tested in displayAddress().
    ReceiveLocation::setInterfaceSource(fixedInterfaces(
        {interface("vEthernet (WSL)", {"172.20.0.1"}), interface("Ethernet", {"192.168.1.20"})}));
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");

    QTRY_COMPARE(w.text("receiveAddress"), QStringLiteral("192.168.1.20"));
    QVERIFY(w.isShown("copyAddressButton"));
    // The name is read as a screen reader would get it.
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(w.item("copyAddressButton"));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Copy IP address"));

    w.click("receiveAddress"); // the chip itself does not copy
    QVERIFY(w.clipboard.copied.isEmpty());
    w.click("copyAddressButton");

    // The list records each copy, so comparing all of it also shows that a single click copied
    // once.
    QCOMPARE(w.clipboard.copied, QStringList{"192.168.1.20"});
    QTRY_VERIFY(w.isShown("snackbarText"));
    QCOMPARE(w.text("snackbarText"), QStringLiteral("IP address copied to clipboard"));
}

void TstReceivePage::saveLocation_data() {
    QTest::addColumn<bool>("blocked");
    QTest::newRow("made under HOME") << false;
    QTest::newRow("a file where the Downloads folder should be") << true;
}

// When the download folder can't be made, files go to a private folder of the user's data: the
// page shows that one, opens it, and says why.
void TstReceivePage::saveLocation() {
    QFETCH(bool, blocked);
    WindowFixture w;
    // The fixture already has its home folder at this point, though nothing is loaded. That leaves
    // room to put the blocking file there before the page tries to make the folder.
    const QString path = savePathUnder(w.homePath());
    const QString blocker = QDir(w.homePath()).filePath(QStringLiteral("Downloads"));
    // A plain file named Downloads means that Downloads/Kestrova below it cannot be created. The
    // file is closed at the end of the block.
    if (blocked) {
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString shown =
        blocked ? QDir(w.homePath()).filePath(QStringLiteral(".local/share/Kestrova/Received"))
                : path;
    QVERIFY(w.load());
    w.click("navReceive");

    QTRY_COMPARE(w.text("receiveSaveLocation"), shown);
    QCOMPARE(QFileInfo(path).isDir(), !blocked);
    if (blocked) {
        QTRY_VERIFY(w.isShown("snackbarText"));
        // The notice names both the folder now in use and the path that stood in the way, so the
        // user can find the files and the cause.
        QCOMPARE(w.text("snackbarText"),
                 QStringLiteral("Received files go to %1: %2 is not a folder").arg(shown, blocker));
    }
    w.click("openSaveLocationButton");
    QCOMPARE(w.folderOpener.opened, QStringList{shown});
}

// A folder that is gone, or a file manager that does not start, is reported with the path, so
// the user still learns where the files are.
void TstReceivePage::aFolderThatCannotBeShownIsNamed() {
    FolderOpener opener;
    QSignalSpy failed(&opener, &FolderOpener::openFailed);
    // The folder does not exist, and the failure is reported within the call: the signal is
    // counted right after it, without waiting.
    opener.openFolder(QStringLiteral("/nowhere/Downloads/Kestrova"));
    QCOMPARE(failed.size(), 1);

    WindowFixture w;
    QVERIFY(w.load());
    // The signal is sent by hand, so this half covers only what the window does with a failure.
    // The angle brackets in the path must come through unchanged.
    emit w.folderOpener.openFailed(QStringLiteral("/data/in <1>"));

    QTRY_VERIFY(w.isShown("snackbarText"));
    QCOMPARE(w.text("snackbarText"), QStringLiteral("Could not open the folder /data/in <1>"));
}

void TstReceivePage::peers_data() {
    QTest::addColumn<QList<Device>>("before");
    QTest::addColumn<QList<Device>>("devices");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("icons");

    // Sorted neither by name nor by address, so a page that sorted the peers itself would fail the
    // row that expects the order of the list.
    const QList<Device> three{peer("Maya's Phone", "192.168.1.23", DeviceType::Phone),
                              peer("Studio PC", "192.168.1.40", DeviceType::Desktop),
                              peer("Kitchen Tablet", "10.0.0.12", DeviceType::Tablet)};
    QTest::newRow("none") << QList<Device>() << QList<Device>() << "0 Online" << QStringList();
    QTest::newRow("three, in the order of the list")
        << QList<Device>() << three << "3 Online"
        << QStringList{"device-phone", "device-desktop", "device-tablet"};
    QTest::newRow("a server and something else")
        << QList<Device>()
        << QList<Device>{peer("NAS", "192.168.1.2", DeviceType::Server),
                         peer("Printer", "192.168.1.3", DeviceType::Other)}
        << "2 Online" << QStringList{"device-server", "device-other"};
    // Tags and the entity &amp; must both appear literally, in the name and in the address, since
    // both come from the other device.
    QTest::newRow("markup in a name and an address is shown as sent")
        << QList<Device>()
        << QList<Device>{peer("<b>Bob</b> &amp; <i>Co</i>", "<img src=x>", DeviceType::Phone)}
        << "1 Online" << QStringList{"device-phone"};
    // Starts from three peers, so that the rows have to disappear and the waiting text has to come
    // back.
    QTest::newRow("everyone gone again") << three << QList<Device>() << "0 Online" << QStringList();
    Device silent = peer("NAS", "192.168.1.2", DeviceType::Server);
    // One minute back is beyond the limit for silence, so the peer keeps its row and icon but
    // drops out of the count: two are listed and "1 Online" is shown.
    silent.lastSeenTimestamp -= 60000;
    QTest::newRow("a silent peer is listed, not counted")
        << QList<Device>() << QList<Device>{three.first(), silent} << "1 Online"
        << QStringList{"device-phone", "device-server"};
}

void TstReceivePage::peers() {
    QFETCH(QList<Device>, before);
    QFETCH(QList<Device>, devices);
    QFETCH(QString, count);
    QFETCH(QStringList, icons);
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");

    // update() replaces the whole list, so the second call leaves just the peers in devices and
    // not both lists together.
    if (!before.isEmpty())
        w.scope.devicesProvider()->update(before);
    w.scope.devicesProvider()->update(devices);
    QVERIFY(w.settle());

    QCOMPARE(w.text("receivePeersCount"), count);
    // The waiting text and the list exclude each other; checking both catches a page that shows
    // the two at once or neither.
    QCOMPARE(w.isShown("receivePeersEmpty"), devices.isEmpty());
    QCOMPARE(w.isShown("receivePeerList"), !devices.isEmpty());
    if (devices.isEmpty()) {
        QCOMPARE(w.text("receivePeersWaiting"), QStringLiteral("Waiting for nearby devices..."));
        QCOMPARE(w.text("receivePeersHint"),
                 QStringLiteral("Open Kestrova on your other phone or laptop"));
        return;
    }
    QCOMPARE(w.item("receivePeerList")->property("count").toInt(), devices.size());
    for (int i = 0; i < devices.size(); ++i) {
        const QString row = QString::number(i);
        QCOMPARE(w.text("receivePeerName" + row), devices[i].name);
        // Uses the page's own limit instead of a copied number, and measures at the time of the
        // check, because the peers were stamped when the table was built.
        const bool silent = QDateTime::currentMSecsSinceEpoch() - devices[i].lastSeenTimestamp >
                            PeerPresence::kSweptSilentAfterMs;
        // Only the beginning is compared, as the text after "Last seen" depends on how much time
        // has passed.
        QVERIFY2(
            w.text("receivePeerStatus" + row)
                .startsWith(devices[i].ip + (silent ? "  \u2022  Last seen" : "  \u2022  Online")),
            qPrintable(w.text("receivePeerStatus" + row)));
        QCOMPARE(w.object("receivePeerIcon" + row)->property("iconName").toString(), icons[i]);
        for (const QString &label : {"receivePeerName" + row, "receivePeerStatus" + row})
            QCOMPARE(w.object(label)->property("textFormat").toInt(), kPlainText);
        // Each row must lie below the one before it, which shows that the order holds on screen
        // and not just in the numbering of the object names.
        if (i > 0)
            QVERIFY(w.item("receivePeer" + row)->y() >
                    w.item("receivePeer" + QString::number(i - 1))->y());
    }
}

void TstReceivePage::keyboardReachesAndWorksEveryControl_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TstReceivePage::keyboardReachesAndWorksEveryControl() {
    QFETCH(int, key);
    ReceiveLocation::setInterfaceSource(fixedInterfaces({interface("Ethernet", {"10.0.0.5"})}));
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");
    // Both buttons depend on delayed results: one is hidden until there is an address, the other
    // disabled until there is a folder. The Tab chain would miss them if it were walked earlier.
    QTRY_VERIFY(w.isShown("copyAddressButton"));
    QTRY_VERIFY(w.item("openSaveLocationButton")->isEnabled());

    QStringList onThePage;
    const QList<QQuickItem *> chain = tabChain(w);
    // The chain also runs through controls outside the page, such as the sidebar. Keeping the
    // descendants of the receive screen leaves the page's own controls, in Tab order.
    for (QQuickItem *item : chain)
        if (w.item("receiveScreen")->isAncestorOf(item))
            onThePage.append(item->objectName());
    QCOMPARE(onThePage,
             (QStringList{"receiveShareButton", "copyAddressButton", "openSaveLocationButton"}));

    // Round to the copy button again.
    for (qsizetype i = 0; i <= chain.size(); ++i) {
        QTest::keyClick(w.window, Qt::Key_Tab);
        if (w.window->activeFocusItem() == w.item("copyAddressButton"))
            break;
    }
    QCOMPARE(w.window->activeFocusItem(), w.item("copyAddressButton"));
    // visualFocus is true when focus came by the keyboard, which is when a control shows its focus
    // mark.
    QVERIFY(w.item("copyAddressButton")->property("visualFocus").toBool());
    QTest::keyClick(w.window, Qt::Key(key));
    QCOMPARE(w.clipboard.copied, QStringList{"10.0.0.5"});

    QTest::keyClick(w.window, Qt::Key_Tab);
    QCOMPARE(w.window->activeFocusItem(), w.item("openSaveLocationButton"));
    QVERIFY(w.item("openSaveLocationButton")->property("visualFocus").toBool());
    QTest::keyClick(w.window, Qt::Key(key));
    QCOMPARE(w.folderOpener.opened, QStringList{savePathUnder(w.homePath())});
}

QTEST_MAIN(TstReceivePage)
#include "tst_receive_page.moc"
