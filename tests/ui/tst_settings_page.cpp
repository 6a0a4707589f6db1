// SPDX-License-Identifier: GPL-3.0-or-later
#include "device_trust.h"
#include "login_start.h"
#include "window_fixture.h"

#include <QProcess>
#include <QtQml/qqmlextensionplugin.h>

// The QML module is linked in statically, so its plugin has to be named here. Without a reference
// the linker may drop it, and the window's QML could not be loaded.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

using PageAction = std::function<void(WindowFixture &)>;
// Lets a std::function travel through QVariant, which is how a test table hands its cells to
// QFETCH. The macro has to stand at global scope, outside the namespaces.
Q_DECLARE_METATYPE(PageAction)

namespace {

// The page's "MB/s" counts in 1024s: 10 × 1024 × 1024 = 10485760, shown as "10 MB/s".
constexpr qint64 kTenMegabytes = 10485760;
constexpr qint64 kFiftyMegabytes = 52428800;
constexpr qint64 kHandSetRate = 7864320; // 7.5 MiB/s, none of the page's choices

// QSettings can't be copied. Returning the unnamed object works because C++17 builds it directly
// in the caller, so keep this a single return expression.
QSettings stored() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrova"),
                     QStringLiteral("Kestrova"));
}

// Call it after the WindowFixture is built and before the page is opened, as both callers do, so
// the values are there for the page's first load. The QSettings object writes out what is pending
// when it goes out of scope.
void prepareStore(const QVariantMap &values) {
    QSettings settings = stored();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
}

// A folder where the settings file should be: every later read and write of the store fails.
bool breakStore() {
    // mkpath can't make a folder where a file stands, so the file goes first. There may be none
    // yet, which is why the result of the removal is ignored.
    QFile::remove(WindowFixture::settingsFile());
    return QDir().mkpath(WindowFixture::settingsFile());
}

// Returns a bool instead of checking inside: a QVERIFY in here would only leave this helper, while
// the caller's QVERIFY ends the test.
bool openSettingsPage(WindowFixture &w) {
    if (!w.load())
        return false;
    w.click(QStringLiteral("navSettings"));
    return w.settle() && w.isShown(QStringLiteral("deviceNameField"));
}

// Sends one key click per character to whatever has the focus. toLatin1() turns characters outside
// Latin-1 into 0, so pass only text that fits in it.
void typeText(QWindow *window, const QString &text) {
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// Replaces the field's text the way a user does: click into it, select all, type.
void typeName(WindowFixture &w, const QString &text) {
    w.click(QStringLiteral("deviceNameField"));
    QTest::keyClick(w.window, Qt::Key_A, Qt::ControlModifier);
    // Deleting before typing matters for empty text: no key follows, and the field has to end up
    // cleared.
    QTest::keyClick(w.window, Qt::Key_Delete);
    typeText(w.window, text);
}

QString fieldText(const WindowFixture &w) {
    return w.text(QStringLiteral("deviceNameField"));
}

bool switchOn(const WindowFixture &w) {
    return w.item(QStringLiteral("askSwitch"))->property("checked").toBool();
}

QString speedShown(const WindowFixture &w) {
    return w.item(QStringLiteral("maxSendRate"))->property("currentText").toString();
}

// An empty result means that no snackbar is shown, so comparing with QString() is how the tests
// check that the page said nothing.
QString notice(const WindowFixture &w) {
    return w.isShown(QStringLiteral("snackbarText")) ? w.text(QStringLiteral("snackbarText"))
                                                     : QString();
}

// The name discovery's next announcement carries.
QString announced(WindowFixture &w) {
    // The placeholder keeps an unset name from passing as an empty one, and is easy to spot in a
    // failed comparison.
    return w.scope.networkServicesProvider()->discovery().deviceName().value_or(
        QStringLiteral("<none>"));
}

// The index is a position in the list as it is now, not a fixed speed: a hand-set rate adds an
// entry and shifts those after it. QTRY_VERIFY leaves by a plain return on failure, so this helper
// has to be void.
void chooseSpeed(WindowFixture &w, int index) {
    w.click(QStringLiteral("maxSendRate"));
    const QString choice = QStringLiteral("maxSendRateChoice%1").arg(index);
    // The choices appear only once the list has opened, so a click sent straight away could miss.
    QTRY_VERIFY(w.isShown(choice));
    w.click(choice);
}

} // namespace

// Each test builds its own WindowFixture, opens the settings page and works it with clicks and
// keys as a user would. Results are then compared in up to four places: the controls, the notifier
// or trust object from w.scope, the store read back through a separate object, and the name that
// discovery announces. A change that reaches only some of them fails.
class TstSettingsPage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: the _data slot runs first, then the test once
    // per row. Rename both together.
    void showsTheStoredSettings_data();
    void showsTheStoredSettings();
    void settingsThatFailToLoad();

    void savingAName_data();
    void savingAName();
    void enterInTheFieldDoesNotSave();
    void typingThenTogglingKeepsTheText();

    void theSwitchStoresAndFollowsTheSettings();
    void theSpeedStoresAndFollowsTheSettings();
    void failedWritesSayWhy_data();
    void failedWritesSayWhy();

    void theKeyboardReachesEveryControl();
    void keepingOnInTheBackgroundIsStored();
    void startingAtLoginWritesTheDesktopsEntry();
    void theSaveLocationIsChosenAndKept();
    void theOwnFolderDialogMakesANewFolder();
    void theDevicesCardListsAndForgets();
};

void TstSettingsPage::showsTheStoredSettings_data() {
    QTest::addColumn<QVariantMap>("store");
    QTest::addColumn<QString>("name"); // empty: the host name
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<int>("speedChoices");

    // An empty store gives the defaults that other tests build on: asking is on, the speed is 3
    // MB/s and the list has four entries.
    QTest::newRow("first run") << QVariantMap() << QString() << true << "3 MB/s" << 4;
    QTest::newRow("everything stored") << QVariantMap{{"device_id", "0a1b2c3d"},
                                                      {"device_name", "Studio"},
                                                      {"ask_before_receiving", false},
                                                      {"max_send_rate", kFiftyMegabytes}}
                                       << "Studio" << false << "50 MB/s" << 4;
    // Zero stands for no limit, not for a speed of nothing.
    QTest::newRow("no cap") << QVariantMap{{"max_send_rate", 0}} << QString() << true << "Unlimited"
                            << 4;
    // 7864320 / 1048576 = 7.5, which matches none of the four standard entries, so the list grows
    // to five and the stored rate is shown as it is.
    QTest::newRow("a rate set by hand is its own entry")
        << QVariantMap{{"max_send_rate", kHandSetRate}} << QString() << true << "7.5 MB/s" << 5;
}

void TstSettingsPage::showsTheStoredSettings() {
    QFETCH(QVariantMap, store);
    QFETCH(QString, name);
    QFETCH(bool, asks);
    QFETCH(QString, speed);
    QFETCH(int, speedChoices);
    WindowFixture w;
    prepareStore(store);
    QVERIFY(openSettingsPage(w));

    const SettingsNotifier &settings = *w.scope.settingsProvider();
    QCOMPARE(settings.status(), SettingsNotifier::Status::Loaded);
    QCOMPARE(fieldText(w), name.isEmpty() ? SettingsStore::defaultDeviceName() : name);
    // With no id in the store there is no fixed value to expect, so the page is compared with the
    // notifier. Where the row stores one, the check below also catches an id that was replaced on
    // loading.
    QCOMPARE(w.text("deviceIdValue"), settings.deviceId());
    if (store.contains("device_id"))
        QCOMPARE(w.text("deviceIdValue"), store["device_id"].toString());
    QCOMPARE(switchOn(w), asks);
    QCOMPARE(speedShown(w), speed);
    QCOMPARE(w.item("maxSendRate")->property("count").toInt(), speedChoices);
}

void TstSettingsPage::settingsThatFailToLoad() {
    WindowFixture w;
    // The folder has to be in place before the page opens, so that the very first read fails.
    // breakStore() is used elsewhere to make only later writes fail.
    QVERIFY(QDir().mkpath(WindowFixture::settingsFile()));
    QVERIFY(openSettingsPage(w));
    QCOMPARE(w.scope.settingsProvider()->status(), SettingsNotifier::Status::Failed);

    // After a failed load the name stays blank instead of showing the host name, while the switch
    // and the speed show their defaults.
    QCOMPARE(fieldText(w), QString());
    QVERIFY(switchOn(w));
    QCOMPARE(w.text("deviceIdValue"), "unknown");
    QCOMPARE(speedShown(w), "3 MB/s");

    // The store works again later in the run: a name saved now is kept and announced.
    QVERIFY(QDir().rmdir(WindowFixture::settingsFile()));
    typeName(w, QStringLiteral("Laptop"));
    w.click("saveNameButton");

    QCOMPARE(stored().value("device_name").toString(), "Laptop");
    QCOMPARE(announced(w), "Laptop");
    QCOMPARE(notice(w), "Device name updated.");
    // Saving one value doesn't count as loading the settings: the status still reports the failed
    // load.
    QCOMPARE(w.scope.settingsProvider()->status(), SettingsNotifier::Status::Failed);
}

void TstSettingsPage::savingAName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved"); // empty: nothing is stored, announced or said

    QTest::newRow("plain") << "Laptop"
                           << "Laptop";
    QTest::newRow("spaces around are dropped") << "  Laptop  "
                                               << "Laptop";
    // Only the ends are trimmed. The double space inside has to survive, so QString::simplified()
    // would be wrong for this.
    QTest::newRow("spaces inside are kept") << "Living  room PC"
                                            << "Living  room PC";
    // Trimming leaves nothing, so this counts as an empty name and the old one stays in use.
    QTest::newRow("spaces only") << "   " << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TstSettingsPage::savingAName() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    const QString announcedBefore = announced(w);
    QCOMPARE(announcedBefore, SettingsStore::defaultDeviceName());

    typeName(w, typed);
    w.click("saveNameButton");

    // Saving doesn't rewrite the field: after typing "  Laptop  " the store holds "Laptop", but
    // the field still has its spaces.
    QCOMPARE(fieldText(w), typed);
    if (saved.isEmpty()) {
        // Asks for the key itself, because a stored empty name would read back the same as a
        // missing one.
        QVERIFY(!stored().contains("device_name"));
        QCOMPARE(announced(w), announcedBefore);
        QCOMPARE(notice(w), QString());
    } else {
        QCOMPARE(stored().value("device_name").toString(), saved);
        QCOMPARE(w.scope.settingsProvider()->deviceName(), saved);
        QCOMPARE(announced(w), saved);
        QCOMPARE(notice(w), "Device name updated.");
    }
}

void TstSettingsPage::enterInTheFieldDoesNotSave() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));

    typeName(w, QStringLiteral("Renamed"));
    // Return is the main key and Enter the one on the keypad. Qt reports them separately, so both
    // are tried.
    QTest::keyClick(w.window, Qt::Key_Return);
    QTest::keyClick(w.window, Qt::Key_Enter);
    QTest::qWait(50); // nothing happens later either

    QVERIFY(!stored().contains("device_name"));
    QCOMPARE(announced(w), SettingsStore::defaultDeviceName());
    QCOMPARE(notice(w), QString());
    QCOMPARE(fieldText(w), "Renamed");
}

// A half-typed name must outlive changes to other settings. If the field were refilled on each
// change, the switch or the speed would wipe it.
void TstSettingsPage::typingThenTogglingKeepsTheText() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));

    typeName(w, QStringLiteral("Half-typed"));
    w.click("askSwitch");
    QTRY_VERIFY(!switchOn(w));
    chooseSpeed(w, 1);
    QTRY_COMPARE(w.scope.settingsProvider()->maxSendRate(), kTenMegabytes);

    QCOMPARE(fieldText(w), "Half-typed");
}

void TstSettingsPage::theSwitchStoresAndFollowsTheSettings() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    QVERIFY(switchOn(w));

    w.click("askSwitch");
    QVERIFY(!switchOn(w));
    QCOMPARE(stored().value("ask_before_receiving").toBool(), false);
    // A missing key also reads as false through toBool(), so the check above can't tell "stored"
    // from "never written". Loading can, because asking is on by default.
    QCOMPARE(SettingsStore().load()->askBeforeReceiving, false);

    // The click set the switch by hand; it must still follow the setting, changed elsewhere.
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(true));
    QVERIFY(switchOn(w));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    QVERIFY(!switchOn(w));

    // This click starts from a value set through the notifier, so it shows that the switch toggles
    // from the setting it follows and not from its own last click.
    w.click("askSwitch");
    QVERIFY(switchOn(w));
    QCOMPARE(SettingsStore().load()->askBeforeReceiving, true);
    QCOMPARE(notice(w), QString());
}

void TstSettingsPage::theSpeedStoresAndFollowsTheSettings() {
    WindowFixture w;
    prepareStore({{"max_send_rate", kHandSetRate}});
    QVERIFY(openSettingsPage(w));
    QCOMPARE(speedShown(w), "7.5 MB/s");

    // The list now reads 3, 7.5, 10, 50 MB/s and Unlimited, so index 4 is the last entry.
    chooseSpeed(w, 4); // after the hand-set rate, which sits among the others by speed
    QTRY_COMPARE(speedShown(w), "Unlimited");
    QCOMPARE(SettingsStore().load()->maxSendRate, qint64(0));
    QCOMPARE(w.item("maxSendRate")->property("count").toInt(), 4); // the hand-set rate is gone

    // With the 7.5 entry gone, index 1 is 10 MB/s again.
    chooseSpeed(w, 1);
    QTRY_COMPARE(speedShown(w), "10 MB/s");
    QCOMPARE(stored().value("max_send_rate").toLongLong(), kTenMegabytes);

    QVERIFY(w.scope.settingsProvider()->updateMaxSendRate(kFiftyMegabytes));
    QCOMPARE(speedShown(w), "50 MB/s");
    QCOMPARE(notice(w), QString());
}

// The last column differs by row: a new name is announced even when it can't be stored, while the
// other two changes leave the default name.
void TstSettingsPage::failedWritesSayWhy_data() {
    QTest::addColumn<PageAction>("change");
    QTest::addColumn<QString>("noticeStart");
    QTest::addColumn<QString>("announcedName");

    // The lambda is wrapped explicitly because a cell has to have exactly the type of its column.
    QTest::newRow("save a name") << PageAction([](WindowFixture &w) {
        typeName(w, QStringLiteral("Unsaved"));
        w.click("saveNameButton");
    }) << "Could not save the device name: "
                                 << "Unsaved";
    QTest::newRow("toggle the switch")
        << PageAction([](WindowFixture &w) { w.click("askSwitch"); })
        << "Could not save the setting: " << SettingsStore::defaultDeviceName();
    QTest::newRow("choose a speed")
        << PageAction([](WindowFixture &w) { chooseSpeed(w, 3); })
        << "Could not save the setting: " << SettingsStore::defaultDeviceName();
}

void TstSettingsPage::failedWritesSayWhy() {
    QFETCH(PageAction, change);
    QFETCH(QString, noticeStart);
    QFETCH(QString, announcedName);
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    // Taken as a copy before the store breaks, to compare with once the change has failed.
    const AppSettings before = w.scope.settingsProvider()->settings().value();
    // Comes after the page has loaded, so that only the write fails and there are good settings to
    // fall back to.
    QVERIFY(breakStore());

    change(w);

    QTRY_VERIFY(!notice(w).isEmpty());
    const QString error = w.scope.settingsProvider()->errorString();
    QVERIFY(!error.isEmpty());
    // The notice is the row's opening followed by the notifier's own error text, so the reason
    // reaches the user unchanged.
    QCOMPARE(notice(w), noticeStart + error);
    QCOMPARE(w.scope.settingsProvider()->settings(), before);
    // Every control shows what is stored, not what was asked for.
    QVERIFY(switchOn(w));
    QCOMPARE(speedShown(w), "3 MB/s");
    // The running instance still announces a new name; the notice says it won't last.
    QCOMPARE(announced(w), announcedName);
}

void TstSettingsPage::theKeyboardReachesEveryControl() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    w.click("deviceNameField");
    QCOMPARE(w.window->activeFocusItem(), w.item("deviceNameField"));
    // The click may put the cursor anywhere in the name. End makes sure that " 2" is appended, as
    // the expected name further down needs.
    QTest::keyClick(w.window, Qt::Key_End);
    typeText(w.window, QStringLiteral(" 2"));

    // The tab order from the name field onwards. A control added to the page between these has to
    // be added here too, and the tab counts below adjusted.
    const QStringList order{"saveNameButton", "changeFolderButton", "backgroundSwitch",
                            "loginSwitch",    "askSwitch",          "maxSendRate"};
    for (const QString &name : order) {
        QTest::keyClick(w.window, Qt::Key_Tab);
        QCOMPARE(w.window->activeFocusItem(), w.item(name));
        // visualFocus is set only when the focus came by keyboard, so this checks that the user
        // can see where they are.
        QVERIFY2(w.item(name)->property("visualFocus").toBool(), qPrintable(name));
    }
    // The focus is on the last of six controls, so five steps back reach the first.
    for (qsizetype back = 1; back < order.size(); ++back)
        QTest::keyClick(w.window, Qt::Key_Backtab);
    QCOMPARE(w.window->activeFocusItem(), w.item("saveNameButton"));

    QTest::keyClick(w.window, Qt::Key_Return);
    const QString name = SettingsStore::defaultDeviceName() + QStringLiteral(" 2");
    QCOMPARE(stored().value("device_name").toString(), name);
    QCOMPARE(notice(w), "Device name updated.");

    // Four tabs from the save button: folder, background, login, then the ask switch.
    for (int tab = 0; tab < 4; ++tab)
        QTest::keyClick(w.window, Qt::Key_Tab);
    QCOMPARE(w.window->activeFocusItem(), w.item("askSwitch"));
    QTest::keyClick(w.window, Qt::Key_Space);
    QTRY_VERIFY(!switchOn(w));
    QCOMPARE(stored().value("ask_before_receiving").toBool(), false);
    // Space has just turned the switch off; Return has to work on it as well and turns it back on.
    QTest::keyClick(w.window, Qt::Key_Return);
    QVERIFY(switchOn(w));
    QCOMPARE(stored().value("ask_before_receiving").toBool(), true);

    QTest::keyClick(w.window, Qt::Key_Tab);
    // Down moves from the default 3 MB/s to the next entry, 10 MB/s, and stores it without the
    // list being opened first.
    QTest::keyClick(w.window, Qt::Key_Down);
    QTRY_COMPARE(speedShown(w), "10 MB/s");
    QCOMPARE(stored().value("max_send_rate").toLongLong(), kTenMegabytes);
}

// On by default where the desktop shows a tray to bring the window back from.
void TstSettingsPage::keepingOnInTheBackgroundIsStored() {
    WindowFixture w(isolatedServices(), WindowFixture::Home::Temporary, true);
    QVERIFY(openSettingsPage(w));
    QVERIFY(w.item("backgroundSwitch")->property("checked").toBool());

    w.click("backgroundSwitch");
    QCOMPARE(stored().value("run_in_background").toBool(), false);
    // A key that was never written would also read as false above, so the notifier is asked too.
    QCOMPARE(w.scope.settingsProvider()->runInBackground(), false);
    QVERIFY(w.scope.settingsProvider()->updateRunInBackground(true));
    QVERIFY(w.item("backgroundSwitch")->property("checked").toBool());
}

// The entry starts the program hidden, and is one the desktop accepts.
void TstSettingsPage::startingAtLoginWritesTheDesktopsEntry() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    const QString entry =
        QDir(w.homePath()).filePath(QStringLiteral(".config/autostart/kestrova.desktop"));
    // Checks that the entry falls inside the fixture's home before anything is written or deleted
    // there.
    QCOMPARE(LoginStart::entryPath(), entry);
    QVERIFY(!w.item("loginSwitch")->property("checked").toBool());

    w.click("loginSwitch");
    QVERIFY(w.item("loginSwitch")->property("checked").toBool());
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The space and the line break pin --background down as a separate, final argument on its
    // line.
    QVERIFY(file.readAll().contains(" --background\n"));
    QProcess validate;
    validate.start(QStringLiteral("desktop-file-validate"), {entry});
    // Also fails when desktop-file-validate isn't installed, so the machine running the tests
    // needs it.
    QVERIFY(validate.waitForFinished());
    QCOMPARE(validate.exitCode(), 0);
    // The validator can print warnings and still exit with 0, so its output has to be empty too.
    QCOMPARE(validate.readAllStandardOutput() + validate.readAllStandardError(), QByteArray());

    w.click("loginSwitch");
    QVERIFY(!w.item("loginSwitch")->property("checked").toBool());
    QVERIFY(!QFile::exists(entry));
}

// Chosen on this page, shown on the Receive page, and back to the default on request.
void TstSettingsPage::theSaveLocationIsChosenAndKept() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    const QString chosen = QDir(w.homePath()).filePath(QStringLiteral("Inbox"));
    QVERIFY(QDir().mkpath(chosen));
    const QString defaultFolder = QDir(w.homePath()).filePath(QStringLiteral("Downloads/Kestrova"));
    QTRY_COMPARE(w.text("saveLocationPath"), defaultFolder);
    // Going back to the default is offered only once another folder has been chosen.
    QVERIFY(!w.isShown("resetFolderButton"));

    // Set before the click: this is the answer the fixture's picker gives in place of a real
    // dialog.
    w.filePicker.nextFolder = chosen;
    w.click("changeFolderButton");
    // The picker has to open at the folder in use, not at some fixed place.
    QCOMPARE(w.filePicker.folderStartedAt, defaultFolder);
    QCOMPARE(stored().value("download_folder").toString(), chosen);
    QTRY_COMPARE(w.text("saveLocationPath"), chosen);
    QCOMPARE(notice(w), QStringLiteral("Received files now go to ") + chosen);
    w.click("navReceive");
    QTRY_COMPARE(w.text("receiveSaveLocation"), chosen);

    w.click("navSettings");
    w.click("resetFolderButton");
    QCOMPARE(stored().value("download_folder").toString(), QString());
    QTRY_COMPARE(w.text("saveLocationPath"), defaultFolder);
}

// Where the desktop has no dialog: the folder's files are listed, greyed, and a folder made in it
// is opened and can be chosen; one that can't be made says why, and the dialog stays.
void TstSettingsPage::theOwnFolderDialogMakesANewFolder() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    const QString home = QDir(w.homePath()).absolutePath();
    // Serves twice: it makes the home folder non-empty in the listing, and its name is later used
    // for a folder that can't be made.
    QFile file(QDir(home).filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    w.filePicker.ownDialog = true;
    w.click("changeFolderButton");
    QTRY_VERIFY(w.object("fileChooserDialog")->property("opened").toBool());
    w.click("homeFolderButton");
    QTRY_COMPARE(w.text("folderPath"), home);
    QVERIFY(!w.isShown("folderEmpty"));

    w.click("newFolderButton");
    // Typed without clicking the field, so the new row has to take the focus by itself.
    // QByteArrayLiteral leaves out the closing zero that looping over a plain string literal would
    // send as a key.
    for (const char key : QByteArrayLiteral("notes.txt"))
        QTest::keyClick(w.window, key);
    QTest::keyClick(w.window, Qt::Key_Return);
    QTRY_VERIFY(w.isShown("folderProblem"));
    QCOMPARE(w.text("folderProblem"),
             QStringLiteral("There is already something named notes.txt here."));
    QVERIFY(w.isShown("newFolderRow"));

    // Replaces the whole text; typing would have added to the refused "notes.txt".
    w.item("newFolderName")->setProperty("text", QStringLiteral("Inbox"));
    w.click("createFolderButton");
    const QString inbox = QDir(home).filePath(QStringLiteral("Inbox"));
    QTRY_COMPARE(w.text("folderPath"), inbox);
    QVERIFY(!w.isShown("folderProblem"));
    QVERIFY(!w.isShown("newFolderRow"));
    // The dialog has stepped into the folder it just made, which has nothing in it yet.
    QVERIFY(w.isShown("folderEmpty"));
    w.click("addPickedButton");

    QTRY_COMPARE(stored().value("download_folder").toString(), inbox);
    QTRY_VERIFY(!w.isShown("fileChooserDialog"));
    // Closing the dialog has to return the focus to the button that opened it, or keyboard users
    // lose their place.
    QCOMPARE(w.window->activeFocusItem(), w.item("changeFolderButton"));
}

void TstSettingsPage::theDevicesCardListsAndForgets() {
    WindowFixture w;
    QVERIFY(openSettingsPage(w));
    QVERIFY(w.isShown("devicesEmpty"));
    DeviceTrust &trust = *w.scope.deviceTrustProvider();
    // The markup in the name is deliberate: a device chooses its own name, and it has to appear
    // letter for letter.
    const Device phone{QStringLiteral("a1b2c3d4"), QStringLiteral("Phone <b>1</b>"),
                       QStringLiteral("192.168.1.20")};
    const Device tablet{QStringLiteral("e5f6a7b8"), QStringLiteral("Tablet"),
                        QStringLiteral("192.168.1.30")};
    QVERIFY(trust.trust(phone));
    QVERIFY(trust.block(tablet));
    QVERIFY(!w.isShown("devicesEmpty"));
    QCOMPARE(w.text("trustedDevice0Name"), phone.name);
    // 0 is Text.PlainText. Any other format could render the tags instead of showing them.
    QCOMPARE(w.object("trustedDevice0Name")->property("textFormat").toInt(), 0);
    // Only the start is compared, because what follows "added " depends on when the test runs.
    QVERIFY(w.text("trustedDevice0Detail").startsWith(QStringLiteral("192.168.1.20  ·  added ")));
    QCOMPARE(w.text("blockedDevice0Name"), QStringLiteral("Tablet"));
    // With no requests declined yet, the count is left out instead of shown as zero.
    QVERIFY(!w.text("blockedDevice0Detail").contains(QStringLiteral("declined")));
    const QList<int> counts{1, 3};
    for (const int count : counts) {
        // Each declined request raises the count by one: one call reaches 1, two more reach 3.
        // That covers both the singular and the plural wording.
        while (trust.blocked().first().declinedCount < count)
            QCOMPARE(trust.admit(tablet), DeviceTrust::Verdict::Decline);
        QVERIFY2(w.text("blockedDevice0Detail")
                     .endsWith(count == 1 ? QStringLiteral("  ·  1 request declined")
                                          : QStringLiteral("  ·  3 requests declined")),
                 qPrintable(w.text("blockedDevice0Detail")));
    }

    w.click("trustedDevice0Action");
    QTRY_VERIFY(!w.object("trustedDevice0Name"));
    // A newly made DeviceTrust has to see the change too, so forgetting must reach the store and
    // not just the page's own object.
    QVERIFY(DeviceTrust().trusted().isEmpty());
    QCOMPARE(w.text("blockedDevice0Name"), QStringLiteral("Tablet"));
    w.click("blockedDevice0Action");
    QTRY_VERIFY(w.isShown("devicesEmpty"));
    QVERIFY(DeviceTrust().blocked().isEmpty());
    // Forgetting a blocked device doesn't trust it: its next request is put to the user again.
    QCOMPARE(DeviceTrust().admit(tablet), DeviceTrust::Verdict::Ask);
    QCOMPARE(notice(w), QString());
}

// The test class is declared in this source file, so moc's output has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(TstSettingsPage)
#include "tst_settings_page.moc"
