// SPDX-License-Identifier: GPL-3.0-or-later
#include "network_services.h"
#include "temporary_home.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace kestrova;
using namespace kestrova::test;

namespace {

enum class Settings { Loaded, LoadedLater, Failed };

// Fresh holders in a home of their own, and the services wired to them: receiving on the port
// given, 0 for one the system picks; discovery on a port it picks and with no interface to
// announce on. Nothing is loaded or started yet.
struct Wired {
    explicit Wired(quint16 transferPort = 0)
        : services(settings, transfer, devices, location, trust, [this, transferPort] {
            NetworkServicesOptions options;
            options.transferPort = transferPort;
            options.discovery.discoveryPort = 0;
            options.discovery.interfaces = [this] {
                listeningAtScan.append(services.server().isRunning());
                return QList<InterfaceAddresses>();
            };
            return options;
        }()) {}

    [[nodiscard]] QString announced() {
        return services.discovery().deviceName().value_or(QStringLiteral("<none>"));
    }
    // A folder where the settings file should be: every later write of the store fails.
    [[nodiscard]] bool breakStore() const {
        QFile::remove(home.settingsFile());
        return QDir().mkpath(home.settingsFile());
    }

    TemporaryHome home;
    SettingsNotifier settings;
    TransferNotifier transfer;
    DevicesNotifier devices;
    DownloadLocation location;
    DeviceTrust trust;
    // Discovery scans the interfaces once as it starts: whether the server listened by then.
    QList<bool> listeningAtScan;
    NetworkServices services;
};

} // namespace

Q_DECLARE_METATYPE(Settings)

class TstNetworkServices : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheSettings_data();
    void startsWithTheSettings();
    void discoveryAnnouncesTheNameTheSettingsHold_data();
    void discoveryAnnouncesTheNameTheSettingsHold();
};

void TstNetworkServices::startsWithTheSettings_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("portTaken");
    QTest::addColumn<ReceiverStatus::State>("state");
    QTest::addColumn<QString>("reason"); // "error": the server's own words
    QTest::addColumn<int>("scans");      // discovery runs when the settings are there

    using State = ReceiverStatus::State;
    QTest::newRow("settings loaded")
        << Settings::Loaded << false << State::Listening << QString() << 1;
    QTest::newRow("settings loaded after the call")
        << Settings::LoadedLater << false << State::Listening << QString() << 1;
    QTest::newRow("settings that fail to load")
        << Settings::Failed << false << State::Failed << "the settings could not be read" << 0;
    QTest::newRow("the port is taken") << Settings::Loaded << true << State::Failed << "error" << 1;
}

void TstNetworkServices::startsWithTheSettings() {
    QFETCH(Settings, settings);
    QFETCH(bool, portTaken);
    QFETCH(ReceiverStatus::State, state);
    QFETCH(QString, reason);
    QFETCH(int, scans);
    QTcpServer occupant;
    if (portTaken)
        QVERIFY(occupant.listen(QHostAddress::AnyIPv4));
    Wired w(occupant.serverPort());
    if (settings == Settings::Failed)
        QVERIFY(QDir().mkpath(w.home.settingsFile()));
    if (settings != Settings::LoadedLater)
        w.settings.build();
    QSignalSpy failed(&w.services, &NetworkServices::listenFailed);
    const ReceiverStatus &receiver = *w.services.receiver();
    const TransferServer &server = w.services.server();

    w.services.startWithSettings();
    if (settings == Settings::LoadedLater) {
        QCOMPARE(receiver.state(), ReceiverStatus::State::Starting);
        QVERIFY(!server.isRunning());
        QVERIFY(w.listeningAtScan.isEmpty());
        w.settings.build();
    }

    QCOMPARE(receiver.state(), state);
    QCOMPARE(server.isRunning(), state == ReceiverStatus::State::Listening);
    QCOMPARE(w.listeningAtScan.size(), scans);
    if (state == ReceiverStatus::State::Listening) {
        QCOMPARE(receiver.port(), int(server.serverPort()));
        QVERIFY(receiver.reason().isEmpty());
        // Nothing announces a receiver that does not listen yet.
        QCOMPARE(w.listeningAtScan, QList<bool>{true});
    } else {
        QCOMPARE(receiver.reason(), reason == "error" ? server.errorString() : reason);
    }
    QCOMPARE(failed.count(), portTaken ? 1 : 0);
    if (portTaken)
        QCOMPARE(failed.first().first().toString(), server.errorString());

    // Neither another call nor a change of the settings starts anything again.
    const quint16 port = server.serverPort();
    w.services.startWithSettings();
    if (settings != Settings::Failed)
        QVERIFY(w.settings.updateAskBefore(false));
    QCOMPARE(w.listeningAtScan.size(), scans);
    QCOMPARE(server.serverPort(), port);
    QCOMPARE(failed.count(), portTaken ? 1 : 0);
}

using ServicesStep = std::function<void(NetworkServices &, SettingsNotifier &)>;
Q_DECLARE_METATYPE(ServicesStep)

void TstNetworkServices::discoveryAnnouncesTheNameTheSettingsHold_data() {
    QTest::addColumn<bool>("storeBroken");
    QTest::addColumn<ServicesStep>("change");
    QTest::addColumn<QString>("announced");
    QTest::addColumn<QString>("stored"); // empty: the name stored as the services started

    QTest::newRow("renamed in the settings")
        << false << ServicesStep([](NetworkServices &, SettingsNotifier &settings) {
               QVERIFY(settings.updateDeviceName(QStringLiteral("Studio")));
           })
        << "Studio"
        << "Studio";
    QTest::newRow("renamed through the services")
        << false << ServicesStep([](NetworkServices &services, SettingsNotifier &) {
               QVERIFY(services.renameDevice(QStringLiteral("Studio")));
           })
        << "Studio"
        << "Studio";
    QTest::newRow("another setting changed")
        << false << ServicesStep([](NetworkServices &, SettingsNotifier &settings) {
               QVERIFY(settings.updateAskBefore(false));
           })
        << QString() << QString();
    QTest::newRow("a name that can't be stored")
        << true << ServicesStep([](NetworkServices &services, SettingsNotifier &) {
               QVERIFY(!services.renameDevice(QStringLiteral("Unsaved")));
           })
        << "Unsaved" << QString();
}

void TstNetworkServices::discoveryAnnouncesTheNameTheSettingsHold() {
    QFETCH(bool, storeBroken);
    QFETCH(ServicesStep, change);
    QFETCH(QString, announced);
    QFETCH(QString, stored);
    Wired w;
    w.settings.build();
    w.services.startWithSettings();
    const QString before = w.settings.deviceName();
    QCOMPARE(w.announced(), before);
    if (storeBroken)
        QVERIFY(w.breakStore());

    change(w.services, w.settings);

    QCOMPARE(w.announced(), announced.isEmpty() ? before : announced);
    QCOMPARE(w.settings.deviceName(), stored.isEmpty() ? before : stored);
    if (!storeBroken)
        return;
    // Once the store works again, a change of another setting leaves the name the user asked for.
    QVERIFY(QDir().rmdir(w.home.settingsFile()));
    QVERIFY(w.settings.updateAskBefore(false));
    QCOMPARE(w.announced(), announced);
}

QTEST_GUILESS_MAIN(TstNetworkServices)
#include "tst_network_services.moc"
