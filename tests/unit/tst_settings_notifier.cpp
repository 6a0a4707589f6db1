// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_notifier.h"
#include "temporary_home.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

// Runs SettingsNotifier against a real INI store and checks three things together: what the
// notifier reports, how often it signals a change, and what ends up in the store. A test first
// puts values or damage into the store if it needs them, then calls build(), which loads the
// settings once, and then tries updates. Later runs are played by a second notifier on the same
// store. The tests share nothing but the home in m_home, which init() replaces before each of
// them.
void verifyIdentifier(const QString &id) {
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(id).hasMatch(),
             qPrintable(id));
}

} // namespace

class TstSettingsNotifier : public QObject {
    Q_OBJECT

private slots:
    void init();

    void firstRun();
    void laterRunsReadWhatWasStored();
    void storedValues_data();
    void storedValues();
    void updatesKeepTheOtherFields();
    void updateWhileLoadingIsStoredOnly();
    void unreadableStore_data();
    void unreadableStore();
    void failedUpdateLeavesTheSettings();
    void aNegativeRateIsRefused();
    void aRateSetByHandIsOfferedInItsPlace_data();
    void aRateSetByHandIsOfferedInItsPlace();
    void runInBackgroundFollowsTheDefaultUntilChosen_data();
    void runInBackgroundFollowsTheDefaultUntilChosen();

    // Qt Test runs the slots in the order they are declared, so as the last one this can change
    // the process's environment and QSettings path without the other tests seeing it.
    void theStoreIsTheSystemsUnlessKestrovaHomeIsSet_data();
    void theStoreIsTheSystemsUnlessKestrovaHomeIsSet();

private:
    // The store of this test, in its home.
    [[nodiscard]] QSettings store() const {
        // QSettings can't be copied; returning it unnamed builds it directly in the caller. Used
        // as a temporary, it writes its changes out when the statement ends, so a notifier built
        // on the next line finds them.
        return QSettings(m_home->settingsFile(), QSettings::IniFormat);
    }
    [[nodiscard]] QString storeFile() const { return m_home->settingsFile(); }

    std::unique_ptr<test::TemporaryHome> m_home;
};

// Called before every test function and every data row, so a row never finds what an earlier one
// stored.
void TstSettingsNotifier::init() {
    m_home = std::make_unique<test::TemporaryHome>();
}

void TstSettingsNotifier::firstRun() {
    SettingsNotifier notifier;
    // Watches from before build(), because loading itself is announced and is counted below.
    QSignalSpy changes(&notifier, &SettingsNotifier::settingsChanged);
    QCOMPARE(notifier.status(), SettingsNotifier::Status::Loading);
    QVERIFY(!notifier.settings());

    notifier.build();

    QCOMPARE(notifier.status(), SettingsNotifier::Status::Loaded);
    const AppSettings settings = notifier.settings().value();
    verifyIdentifier(settings.deviceId);
    QCOMPARE(store().value(QStringLiteral("device_id")).toString(), settings.deviceId);
    QCOMPARE(settings.deviceName, SettingsStore::defaultDeviceName());
    // An absent name reads as defaultDeviceName(), so leaving it out lets a later run take the
    // default of that time.
    QVERIFY2(!store().contains(QStringLiteral("device_name")), "the default name is not stored");
    QVERIFY(settings.askBeforeReceiving);
    QCOMPARE(settings.maxSendRate, AppSettings::kDefaultMaxSendRate);

    QCOMPARE(changes.size(), 1);
    // The signal carries the settings before and after the change; before the first load there are
    // none.
    QVERIFY(!changes[0][0].value<std::optional<AppSettings>>());
    QCOMPARE(changes[0][1].value<std::optional<AppSettings>>(), notifier.settings());

    notifier.build();
    QCOMPARE(changes.size(), 1); // built once
}

void TstSettingsNotifier::laterRunsReadWhatWasStored() {
    SettingsNotifier firstRun;
    firstRun.build();
    QVERIFY(firstRun.updateDeviceName(QStringLiteral("Studio")));
    QVERIFY(firstRun.updateAskBefore(false));
    // 0 means no cap. It has to come back as 0 and not be taken for a missing value, which would
    // read as the default rate.
    QVERIFY(firstRun.updateMaxSendRate(0));

    SettingsNotifier secondRun;
    secondRun.build();
    QCOMPARE(secondRun.settings(), firstRun.settings());
    QCOMPARE(secondRun.settings()->deviceName, QStringLiteral("Studio"));
    QVERIFY(!secondRun.settings()->askBeforeReceiving);
    QCOMPARE(secondRun.settings()->maxSendRate, qint64(0));
}

void TstSettingsNotifier::storedValues_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("deviceName"); // empty: the host name
    QTest::addColumn<bool>("askBeforeReceiving");
    QTest::addColumn<qint64>("maxSendRate");

    const qint64 fallback = AppSettings::kDefaultMaxSendRate;
    // Here, and in the rows that store no identifier at all, a new one of eight hex digits must be
    // made and written back.
    QTest::newRow("an empty identifier is replaced")
        << QVariantMap{{"device_id", QString()}} << QString() << true << fallback;
    QTest::newRow("a stored name wins over the host name")
        << QVariantMap{{"device_id", "0a1b2c3d"}, {"device_name", "Desk in the hall"}}
        << "Desk in the hall" << true << fallback;
    QTest::newRow("asking switched off")
        << QVariantMap{{"ask_before_receiving", false}} << QString() << false << fallback;
    // The rates are stored as text, which is also how an INI file gives its values back, so the
    // notifier has to parse them.
    QTest::newRow("no cap") << QVariantMap{{"max_send_rate", "0"}} << QString() << true
                            << qint64(0);
    QTest::newRow("a cap of 1 MiB/s")
        << QVariantMap{{"max_send_rate", "1048576"}} << QString() << true << qint64(1048576);
    QTest::newRow("a negative cap falls back")
        << QVariantMap{{"max_send_rate", "-1"}} << QString() << true << fallback;
    QTest::newRow("a cap that is no number falls back")
        << QVariantMap{{"max_send_rate", "fast"}} << QString() << true << fallback;
}

void TstSettingsNotifier::storedValues() {
    QFETCH(QVariantMap, stored);
    QFETCH(QString, deviceName);
    QFETCH(bool, askBeforeReceiving);
    QFETCH(qint64, maxSendRate);
    {
        // The block ends the life of this QSettings, which writes the values to the file before
        // the notifier reads it.
        QSettings settings = store();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }

    SettingsNotifier notifier;
    notifier.build();

    const AppSettings settings = notifier.settings().value();
    verifyIdentifier(settings.deviceId);
    QCOMPARE(store().value(QStringLiteral("device_id")).toString(), settings.deviceId);
    // An empty expected name stands for the default, which depends on the machine and can't be
    // written into a row.
    QCOMPARE(settings.deviceName,
             deviceName.isEmpty() ? SettingsStore::defaultDeviceName() : deviceName);
    QCOMPARE(settings.askBeforeReceiving, askBeforeReceiving);
    QCOMPARE(settings.maxSendRate, maxSendRate);
}

void TstSettingsNotifier::updatesKeepTheOtherFields() {
    SettingsNotifier notifier;
    notifier.build();
    const AppSettings loaded = notifier.settings().value();
    // Created after build(), so the load is not counted and each update below adds exactly one
    // change.
    QSignalSpy changes(&notifier, &SettingsNotifier::settingsChanged);

    QVERIFY(notifier.updateDeviceName(QStringLiteral("Kitchen")));
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0][0].value<std::optional<AppSettings>>(), loaded);
    // copyWith() starts from what was loaded, so this comparison also fails if the update touched
    // the identifier, the asking or the rate.
    QCOMPARE(notifier.settings(), loaded.copyWith(QStringLiteral("Kitchen")));
    QCOMPARE(store().value(QStringLiteral("device_name")).toString(), QStringLiteral("Kitchen"));

    QVERIFY(notifier.updateAskBefore(false));
    QCOMPARE(changes.size(), 2);
    QCOMPARE(notifier.settings(), loaded.copyWith(QStringLiteral("Kitchen"), false));
    QCOMPARE(store().value(QStringLiteral("ask_before_receiving")).toBool(), false);
    // Read by name through the meta-object, which checks the declared properties as well as the
    // settings behind them.
    QCOMPARE(notifier.property("deviceName").toString(), QStringLiteral("Kitchen"));
    QCOMPARE(notifier.property("askBeforeReceiving").toBool(), false);

    QVERIFY(notifier.updateMaxSendRate(52428800));
    QCOMPARE(changes.size(), 3);
    AppSettings capped = loaded.copyWith(QStringLiteral("Kitchen"), false);
    // The rate is set on the copy directly, while the name and the asking go through copyWith().
    // 52428800 is 50 MiB.
    capped.maxSendRate = 52428800;
    QCOMPARE(notifier.settings(), capped);
    QCOMPARE(store().value(QStringLiteral("max_send_rate")).toLongLong(), 52428800LL);
    QCOMPARE(notifier.property("maxSendRate").toLongLong(), 52428800LL);
}

// An update before build() succeeds and reaches the store, but the notifier stays in Loading, has
// no settings and signals nothing. Its rate still answers with the default, and the stored values
// appear once a notifier is built on that store.
void TstSettingsNotifier::updateWhileLoadingIsStoredOnly() {
    SettingsNotifier loading;
    QSignalSpy changes(&loading, &SettingsNotifier::settingsChanged);
    QVERIFY(loading.updateDeviceName(QStringLiteral("Early")));
    QVERIFY(loading.updateMaxSendRate(10485760));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(loading.status(), SettingsNotifier::Status::Loading);
    QVERIFY(!loading.settings());
    QCOMPARE(loading.maxSendRate(), AppSettings::kDefaultMaxSendRate);

    SettingsNotifier nextRun;
    nextRun.build();
    QCOMPARE(nextRun.settings()->deviceName, QStringLiteral("Early"));
    QCOMPARE(nextRun.settings()->maxSendRate, qint64(10485760));
}

void TstSettingsNotifier::unreadableStore_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("the store is a folder") << "folder";
    QTest::newRow("the store is malformed") << "malformed";
    // Reading finds no store, so the load gets as far as making an identifier and fails on writing
    // it.
    QTest::newRow("the identifier can't be stored") << "unwritable";
}

void TstSettingsNotifier::unreadableStore() {
    QFETCH(QString, damage);
    const QString file = storeFile();
    if (damage == QLatin1String("folder")) {
        // Makes a folder at the very path of the settings file, so it can't be opened as a file.
        QVERIFY(QDir().mkpath(file));
    } else if (damage == QLatin1String("malformed")) {
        // QFile doesn't create missing parent folders, so the store's folder has to exist before
        // the file is opened.
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile malformed(file);
        QVERIFY(malformed.open(QIODevice::WriteOnly));
        // The section header has no closing bracket, which QSettings reports as a format error.
        malformed.write("[General\ndevice_id=\"unterminated\n");
    } else {
        // Where the store's folder should be there is a file, so nothing can be written.
        QFile blocker(QFileInfo(file).path());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }

    SettingsNotifier notifier;
    QSignalSpy changes(&notifier, &SettingsNotifier::settingsChanged);
    notifier.build();

    QCOMPARE(notifier.status(), SettingsNotifier::Status::Failed);
    QVERIFY(!notifier.settings());
    QVERIFY(!notifier.errorString().isEmpty());
    // The settings are absent both before and after a failed load, yet the change is signalled
    // once, so a listener still hears that loading is over.
    QCOMPARE(changes.size(), 1);
    QVERIFY(notifier.property("askBeforeReceiving").toBool()); // failed settings ask
    QCOMPARE(notifier.property("maxSendRate").value<qint64>(), AppSettings::kDefaultMaxSendRate);
}

void TstSettingsNotifier::failedUpdateLeavesTheSettings() {
    SettingsNotifier notifier;
    notifier.build();
    const std::optional<AppSettings> loaded = notifier.settings();
    // build() has stored the identifier, so a file is in the way; it must go before a folder can
    // take its name. From then on every write to the store fails.
    QFile::remove(storeFile());
    QVERIFY(QDir().mkpath(storeFile()));
    QSignalSpy changes(&notifier, &SettingsNotifier::settingsChanged);

    QVERIFY(!notifier.updateDeviceName(QStringLiteral("Lost")));
    QVERIFY(!notifier.updateAskBefore(false));
    // 0 is a valid rate, so this refusal comes from the store and not from the check that turns
    // negative rates away.
    QVERIFY(!notifier.updateMaxSendRate(0));

    QCOMPARE(changes.size(), 0);
    // A failed update changes neither the settings in memory nor the number of signals; it shows
    // in the return value and in errorString().
    QCOMPARE(notifier.settings(), loaded);
    QVERIFY(!notifier.errorString().isEmpty());
}

// The store reads a negative rate back as the default: taking one would show a cap that the
// next run doesn't have.
void TstSettingsNotifier::aNegativeRateIsRefused() {
    SettingsNotifier notifier;
    notifier.build();
    const std::optional<AppSettings> loaded = notifier.settings();
    QSignalSpy changes(&notifier, &SettingsNotifier::settingsChanged);

    QVERIFY(!notifier.updateMaxSendRate(-1));

    QVERIFY(!notifier.errorString().isEmpty());
    QCOMPARE(changes.size(), 0);
    QCOMPARE(notifier.settings(), loaded);
    // The load stores no rate, so a missing key shows that the refused one was never written.
    QVERIFY(!store().contains(QStringLiteral("max_send_rate")));
}

void TstSettingsNotifier::theStoreIsTheSystemsUnlessKestrovaHomeIsSet_data() {
    QTest::addColumn<QString>("kestrovaHome"); // "<home>": the test's own Kestrova folder
    QTest::addColumn<bool>("inKestrovaHome");
    // The test leaves the environment as it finds it for this value; the other two rows unset or
    // replace the variable.
    QTest::newRow("KESTROVA_HOME names a folder") << "<home>" << true;
    QTest::newRow("KESTROVA_HOME is unset") << QString() << false;
    QTest::newRow("a relative KESTROVA_HOME is ignored") << "portable" << false;
}

void TstSettingsNotifier::theStoreIsTheSystemsUnlessKestrovaHomeIsSet() {
    QFETCH(QString, kestrovaHome);
    QFETCH(bool, inKestrovaHome);
    if (kestrovaHome.isEmpty())
        qunsetenv("KESTROVA_HOME");
    else if (kestrovaHome != QLatin1String("<home>"))
        qputenv("KESTROVA_HOME", kestrovaHome.toUtf8());
#ifdef Q_OS_WIN
    const QString system = QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Kestrova\\Kestrova");
#else
    // Moves the native user store into the test's home, so the user's own settings stay out of it.
    // QSettings then adds the organization's folder and the application's file name, which gives
    // the path expected below.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home->path());
    const QString system = QDir(m_home->path()).filePath(QStringLiteral("Kestrova/Kestrova.conf"));
#endif
    QCOMPARE(SettingsNotifier::location(),
             QDir::toNativeSeparators(inKestrovaHome ? storeFile() : system));
}

// Unasked, a closed window follows the program's default for its desktop, which can come after
// the settings loaded; what the user chose stays.
void TstSettingsNotifier::aRateSetByHandIsOfferedInItsPlace_data() {
    // The expected list holds the offered rates in rising order with 0, no cap, at the end
    // although it is the smallest number. A stored rate that is not among them is inserted by
    // size: 7864320 goes between the default and 10485760, and 104857600 goes last but one, before
    // the 0.
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<QList<double>>("choices");

    constexpr double kDefault = AppSettings::kDefaultMaxSendRate;
    QTest::newRow("one of ours") << qint64(10485760)
                                 << QList<double>{kDefault, 10485760, 52428800, 0};
    QTest::newRow("no cap") << qint64(0) << QList<double>{kDefault, 10485760, 52428800, 0};
    QTest::newRow("slower than all")
        << qint64(1) << QList<double>{1, kDefault, 10485760, 52428800, 0};
    QTest::newRow("among them") << qint64(7864320)
                                << QList<double>{kDefault, 7864320, 10485760, 52428800, 0};
    QTest::newRow("faster than all, still before no cap")
        << qint64(104857600) << QList<double>{kDefault, 10485760, 52428800, 104857600, 0};
}

void TstSettingsNotifier::aRateSetByHandIsOfferedInItsPlace() {
    QFETCH(qint64, stored);
    QFETCH(QList<double>, choices);
    store().setValue(QStringLiteral("max_send_rate"), stored);
    SettingsNotifier notifier;
    // Before build() the stored rate is not known yet, so the list is the plain built-in one. The
    // extra parentheses keep the macro from splitting the braces at their comma.
    QCOMPARE(notifier.property("sendRateChoices").value<QList<double>>(),
             (QList<double>{AppSettings::kSendRateChoices.begin(),
                            AppSettings::kSendRateChoices.end()}));

    notifier.build();

    QCOMPARE(notifier.property("sendRateChoices").value<QList<double>>(), choices);
}

// An invalid QVariant stands for a user who never chose. Only then does the new default change the
// answer, from true to false, with one signal; a stored choice of either kind gives none.
void TstSettingsNotifier::runInBackgroundFollowsTheDefaultUntilChosen_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("afterward");
    QTest::addColumn<int>("changes");
    QTest::newRow("never chosen") << QVariant() << false << 1;
    QTest::newRow("chosen on") << QVariant(true) << true << 0;
    QTest::newRow("chosen off") << QVariant(false) << false << 0;
}

void TstSettingsNotifier::runInBackgroundFollowsTheDefaultUntilChosen() {
    QFETCH(QVariant, stored);
    QFETCH(bool, afterward);
    QFETCH(int, changes);
    // Without a choice the key must be absent from the store, as a stored false would count as
    // one.
    if (stored.isValid())
        store().setValue(QStringLiteral("run_in_background"), stored);
    SettingsNotifier notifier;
    notifier.build();
    QCOMPARE(notifier.runInBackground(), stored.isValid() ? stored.toBool() : true);
    QSignalSpy changed(&notifier, &SettingsNotifier::settingsChanged);

    notifier.setRunInBackgroundByDefault(false);

    QCOMPARE(notifier.runInBackground(), afterward);
    QCOMPARE(changed.size(), changes);
    // The settings keep the user's choice alone: the default decides what runInBackground()
    // answers but is never filled in here, so unchosen stays distinct from chosen off.
    QCOMPARE(notifier.settings()->runInBackground,
             stored.isValid() ? std::optional(stored.toBool()) : std::nullopt);
}

QTEST_GUILESS_MAIN(TstSettingsNotifier)
#include "tst_settings_notifier.moc"
