// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_trust.h"
#include "temporary_home.h"

#include <QSettings>
#include <QTest>

using namespace kestrova;

namespace {

// The remaining fields stay at their defaults, because the entries compared below hold no more
// than id, name, address, times and a count.
const Device kPhone{QStringLiteral("a1b2c3d4"), QStringLiteral("Phone"),
                    QStringLiteral("192.168.1.20")};
const Device kTablet{QStringLiteral("e5f6a7b8"), QStringLiteral("Tablet"),
                     QStringLiteral("192.168.1.30")};

} // namespace

// The tests treat DeviceTrust as a view of one settings file. A test builds one object to change
// the list, lets it go out of scope, and builds another, or opens the file through store(), to see
// what was stored. The clock is a lambda over m_now, so a test moves time by adding to that
// member.
class TstDeviceTrust : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theListOutlivesTheProgram();
    void aSettingsFileOfAnOlderVersionLoads();
    void aDamagedEntryCostsOnlyItself_data();
    void aDamagedEntryCostsOnlyItself();
    void aDeviceIsTrustedOrBlockedNotBoth();
    void aChangeThatCannotBeStoredSaysWhy();

private:
    // QSettings can't be copied, so returning it by value works because the language builds the
    // unnamed result straight in the caller's variable. A named local returned here would not
    // compile.
    [[nodiscard]] QSettings store() const {
        return QSettings(m_home->settingsFile(), QSettings::IniFormat);
    }

    std::unique_ptr<test::TemporaryHome> m_home;
    // init() replaces the home but not this clock, so a step made by one test carries over to the
    // next. Expected times are therefore written relative to m_now.
    qint64 m_now = 1'700'000'000'000;
};

void TstDeviceTrust::init() {
    m_home = std::make_unique<test::TemporaryHome>();
}

// The second admit is declined for its address: "new-id" is unknown, but the tablet's attempt just
// before moved the blocked address from .30 to .31. Swapping the two calls would break that link.
void TstDeviceTrust::theListOutlivesTheProgram() {
    {
        DeviceTrust trust([this] { return m_now; });
        QVERIFY(trust.trust(kPhone));
        QVERIFY(trust.block(kTablet));
        m_now += 1000;
        QCOMPARE(trust.admit(kTablet.copyWith(QStringLiteral("192.168.1.31"), 0)),
                 DeviceTrust::Verdict::Decline);
        QCOMPARE(trust.admit({QStringLiteral("new-id"), QStringLiteral("New"),
                              QStringLiteral("192.168.1.31")}),
                 DeviceTrust::Verdict::Decline);
    }
    // A fresh object has nothing but the file to go by. Both entries date from before the clock
    // step, hence m_now - 1000, while the blocked one also has m_now as its latest attempt and 2
    // for the two declined ones.
    const DeviceTrust trust([this] { return m_now; });
    QCOMPARE(trust.trusted(),
             (QList<TrustedDevice>{{kPhone.id, kPhone.name, kPhone.ip, m_now - 1000}}));
    QCOMPARE(trust.blocked(),
             (QList<BlockedDevice>{{kTablet.id, kTablet.name, QStringLiteral("192.168.1.31"),
                                    m_now - 1000, m_now, 2}}));
}

// A store of a version that knew no device list: its settings stay, and the list starts empty.
void TstDeviceTrust::aSettingsFileOfAnOlderVersionLoads() {
    {
        // The braces matter: QSettings writes pending values at the latest in its destructor, so
        // the file is complete before DeviceTrust opens it.
        QSettings older = store();
        older.setValue(QStringLiteral("device_id"), QStringLiteral("1f2e3d4c"));
        older.setValue(QStringLiteral("device_name"), QStringLiteral("Laptop"));
        older.setValue(QStringLiteral("ask_before_receiving"), false);
    }
    DeviceTrust trust([this] { return m_now; });
    QVERIFY(trust.trusted().isEmpty());
    QVERIFY(trust.blocked().isEmpty());
    QCOMPARE(trust.admit(kPhone), DeviceTrust::Verdict::Ask);
    // Storing a device writes to the same file, so the load below shows that the write left the
    // older keys alone.
    QVERIFY(trust.trust(kPhone));

    SettingsStore settings;
    const std::optional<AppSettings> loaded = settings.load();
    QVERIFY(loaded);
    QCOMPARE(loaded->deviceId, QStringLiteral("1f2e3d4c"));
    QCOMPARE(loaded->deviceName, QStringLiteral("Laptop"));
    QCOMPARE(loaded->askBeforeReceiving, false);
}

void TstDeviceTrust::aDamagedEntryCostsOnlyItself_data() {
    QTest::addColumn<QString>("damaged");
    QTest::newRow("cut short") << R"({"trust":"trusted","id":"9)";
    QTest::newRow("not an object") << R"(["trusted","99999999"])";
    QTest::newRow("no id") << R"({"trust":"blocked","name":"X","since":1})";
    QTest::newRow("an id that is no text") << R"({"trust":"trusted","id":7,"since":1})";
    QTest::newRow("an unknown kind") << R"({"trust":"friend","id":"99999999","since":1})";
    QTest::newRow("empty") << "";
}

void TstDeviceTrust::aDamagedEntryCostsOnlyItself() {
    QFETCH(QString, damaged);
    {
        DeviceTrust trust([this] { return m_now; });
        QVERIFY(trust.trust(kPhone));
        QVERIFY(trust.block(kTablet));
    }
    {
        QSettings edited = store();
        QStringList entries = edited.value(QStringLiteral("devices")).toStringList();
        QCOMPARE(entries.size(), 2);
        // Position 1 lies between the two good entries. A reader that gave up at the first bad
        // entry would keep the one before it and lose the one after.
        entries.insert(1, damaged);
        edited.setValue(QStringLiteral("devices"), entries);
    }
    const DeviceTrust trust([this] { return m_now; });
    QCOMPARE(trust.trusted().size(), 1);
    QCOMPARE(trust.trusted().first().id, kPhone.id);
    QCOMPARE(trust.blocked().size(), 1);
    QCOMPARE(trust.blocked().first().id, kTablet.id);
}

void TstDeviceTrust::aDeviceIsTrustedOrBlockedNotBoth() {
    DeviceTrust trust([this] { return m_now; });
    QVERIFY(trust.trust(kPhone));
    QVERIFY(trust.block(kPhone));
    QVERIFY(trust.trusted().isEmpty());
    QCOMPARE(trust.blocked().size(), 1);
    // Trusting again lifts the block and also takes over the new address, so one entry with .21 is
    // left instead of two.
    QVERIFY(trust.trust(kPhone.copyWith(QStringLiteral("192.168.1.21"), 0)));
    QVERIFY(trust.blocked().isEmpty());
    QCOMPARE(trust.trusted().size(), 1);
    QCOMPARE(trust.trusted().first().address, QStringLiteral("192.168.1.21"));
    QVERIFY(trust.remove(kPhone.id));
    QVERIFY(trust.trusted().isEmpty());
    QCOMPARE(trust.admit(kPhone), DeviceTrust::Verdict::Ask);
}

// A directory at the path of the settings file keeps a file from being written there. It is made
// after the constructor, so it is the storing that fails and not the loading.
void TstDeviceTrust::aChangeThatCannotBeStoredSaysWhy() {
    DeviceTrust trust([this] { return m_now; });
    QVERIFY(QDir().mkpath(m_home->settingsFile()));
    QVERIFY(!trust.block(kPhone));
    QVERIFY(!trust.errorString().isEmpty());
}

QTEST_GUILESS_MAIN(TstDeviceTrust)
#include "tst_device_trust.moc"
