// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "test_peer.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

// Runs the real QML window through WindowFixture and checks how its lifetime ties to receiving:
// whether closing hides it or ends the event loop, what quitting does to a running receive, and
// when the network services start. Each test builds its own fixture and loads it before using the
// window. Where files have to arrive, a TestPeer connects to the port the fixture's server really
// listens on, so settings changes are checked by their effect on a transfer. Tests that expect the
// run to end post the close or quit first and then enter runUntilExit().
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

namespace {

// Runs the event loop as the program does, until something ends it; -1 when nothing did.
int runUntilExit() {
    // The timer lives on the stack, so it is gone once this returns and cannot end a later loop.
    // With -1 as its exit code, a window that fails to quit shows up as a failed comparison with 0
    // instead of a test that hangs.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(15s);
    return QCoreApplication::exec();
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class TstWindowLifetime : public QObject {
    Q_OBJECT

private slots:
    void closingTheWindow_data();
    void closingTheWindow();
    void quittingEndsTheRun_data();
    void quittingEndsTheRun();
    void filesFromOutsideArePicked();
    void theChosenFolderReceives();

    void servicesStartOnceTheSettingsLoad();
    void settingsThatFailToLoadStartNothing();
    void aServerThatCannotStartIsReported();
};

// Closing the window leaves Kestrova receiving in the background where the user chose so or,
// unasked, where the desktop shows a tray to come back from; elsewhere it quits. The Settings
// switch says which.
void TstWindowLifetime::closingTheWindow_data() {
    QTest::addColumn<QVariant>("chosen"); // none: the user never chose
    QTest::addColumn<bool>("hasTray");
    QTest::addColumn<bool>("keepsReceiving");
    // The first two rows set the tray against the user's choice, which shows that the choice wins;
    // in the last two nothing was chosen, so the tray alone decides.
    QTest::newRow("chosen to keep receiving, no tray") << QVariant(true) << false << true;
    QTest::newRow("chosen to quit, with a tray") << QVariant(false) << true << false;
    QTest::newRow("unasked, with a tray") << QVariant() << true << true;
    QTest::newRow("unasked, no tray") << QVariant() << false << false;
}

void TstWindowLifetime::closingTheWindow() {
    QFETCH(QVariant, chosen);
    QFETCH(bool, hasTray);
    QFETCH(bool, keepsReceiving);
    WindowFixture w(isolatedServices(), WindowFixture::Home::Temporary, hasTray);
    QVERIFY(w.load());
    // An invalid QVariant must not be written: storing false here would turn "never chose" into
    // "chose to quit" and the default would go untested.
    if (chosen.isValid())
        QVERIFY(w.scope.settingsProvider()->updateRunInBackground(chosen.toBool()));
    // With asking off, the delivery further down needs nobody to accept it.
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    // The switch shows the effective answer, not the stored one: with nothing chosen it is on with
    // a tray and off without.
    QCOMPARE(w.item("backgroundSwitch")->property("checked").toBool(), keepsReceiving);
    QSignalSpy kept(w.lifetime.get(), &WindowLifetime::keptReceiving);

    if (!keepsReceiving) {
        // The close is posted so that it happens once exec() is running. An exit requested before
        // the loop starts would be lost, and runUntilExit() would give up with -1 after 15
        // seconds.
        QTimer::singleShot(0, w.window, [&w] { w.window->close(); });
        QCOMPARE(runUntilExit(), 0);
        QVERIFY(!w.window->isVisible());
        QCOMPARE(kept.size(), 0);
        return;
    }
    // No exit is expected here, so the window is closed directly, and keptReceiving has to be
    // emitted before close() returns to be counted on the next line.
    w.window->close();
    QCOMPARE(kept.size(), 1);
    QVERIFY(!w.window->isVisible());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    QVERIFY(peer.deliver({{QStringLiteral("while hidden.txt"), "arrived"}}));
    QFile arrived(
        QDir(DownloadLocation::defaultFolder()).filePath(QStringLiteral("while hidden.txt")));
    // The file is written by the event loop of this same process, so its arrival is polled for.
    QTRY_VERIFY(arrived.exists());
    QVERIFY(arrived.open(QIODevice::ReadOnly));
    QCOMPARE(arrived.readAll(), QByteArray("arrived"));
}

// Ctrl+Q and the tray's "Quit" end the run at once whatever the setting: the window goes, a
// running receive is cancelled and reaches the history, and the event loop ends with 0.
void TstWindowLifetime::quittingEndsTheRun_data() {
    QTest::addColumn<bool>("fromTheTray");
    QTest::addColumn<bool>("keepReceiving");
    QTest::newRow("Ctrl+Q, keeping receiving") << false << true;
    QTest::newRow("Ctrl+Q, not keeping") << false << false;
    // fromTheTray also decides whether the fixture has a tray at all, so the Ctrl+Q rows run
    // without one.
    QTest::newRow("the tray's Quit, keeping receiving") << true << true;
}

void TstWindowLifetime::quittingEndsTheRun() {
    QFETCH(bool, fromTheTray);
    QFETCH(bool, keepReceiving);
    WindowFixture w(isolatedServices(), WindowFixture::Home::Temporary, fromTheTray);
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateRunInBackground(keepReceiving));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    // The peer announces 100000 bytes but sends only 1000, so the receive is certain to be
    // unfinished when the quit comes.
    peer.sendFrame(handshakeFor({{QStringLiteral("big.bin"), pattern(100000, 'b')}}));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), "big.bin", 100000));
    peer.sendRaw(pattern(100000, 'b').left(1000));
    // The quit has to wait until the window shows the transfer; otherwise it could come before
    // there is anything to cancel.
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));
    // Null when the fixture has no tray; the posted lambda picks its way of quitting by this
    // pointer.
    QObject *trayQuit = w.window->findChild<QObject *>(QStringLiteral("trayQuit"));
    QCOMPARE(trayQuit != nullptr, fromTheTray);

    QTimer::singleShot(0, w.window, [&w, trayQuit] {
        if (trayQuit)
            QMetaObject::invokeMethod(trayQuit, "activate");
        else
            QTest::keyClick(w.window, Qt::Key_Q, Qt::ControlModifier);
    });
    QCOMPARE(runUntilExit(), 0);

    QVERIFY(!w.window->isVisible());
    // The loop has ended but the fixture is still in scope, so the providers can be read as the
    // quit left them.
    const TransferList &transfers = *w.scope.transferProvider()->transfers();
    QCOMPARE(transfers.runningCount(), 0);
    QCOMPARE(w.scope.transferProvider()->history()->records().size(), 1);
    const TransferRecord record = w.scope.transferProvider()->history()->records().first();
    QCOMPARE(record.result, TransferResult::Cancelled);
    QCOMPARE(record.files.first().name, QStringLiteral("big.bin"));
    QVERIFY(peer.waitForClose());
}

// Files handed in from outside (the command line, a later launch) join the picked ones;
// folders and missing files are left out with the same notice as a drop.
void TstWindowLifetime::filesFromOutsideArePicked() {
    WindowFixture w;
    QVERIFY(w.load());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("from outside.txt"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write("12345") == 5);
    // Closing flushes the five bytes to disk, which the "5 B" in the summary depends on.
    written.close();

    w.desktop.offerFiles({file, folder.path(), folder.filePath(QStringLiteral("missing.txt"))});

    QTRY_COMPARE(w.text("fileName"), QStringLiteral("from outside.txt"));
    QCOMPARE(w.text("filesSummary"), QStringLiteral("1 file  \u2022  5 B"));
    // The notice names a folder by the last part of its path, and lists what was left out in the
    // order it was offered.
    QTRY_COMPARE(
        w.text("snackbarText"),
        QStringLiteral("Only files can be sent: \u201c%1\u201d and \u201cmissing.txt\u201d "
                       "were left out.")
            .arg(QFileInfo(folder.path()).fileName()));
}

void TstWindowLifetime::theChosenFolderReceives() {
    WindowFixture w;
    QVERIFY(w.load());
    const QString chosen = QDir(w.homePath()).filePath(QStringLiteral("Received here"));
    // The folder changes while the server is already running, so the next receive has to pick it
    // up without a restart.
    QVERIFY(w.scope.settingsProvider()->updateDownloadFolder(chosen));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));

    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    QVERIFY(peer.deliver({{QStringLiteral("a.txt"), "chosen"}}));

    QFile arrived(QDir(chosen).filePath(QStringLiteral("a.txt")));
    QTRY_VERIFY(arrived.exists());
    QVERIFY(
        !QFile::exists(QDir(DownloadLocation::defaultFolder()).filePath(QStringLiteral("a.txt"))));
    w.click("navReceive");
    QTRY_COMPARE(w.text("receiveSaveLocation"), chosen);
}

void TstWindowLifetime::servicesStartOnceTheSettingsLoad() {
    // The counter is shared with the options handed to the fixture, so scans started inside it can
    // be read here.
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    QVERIFY(w.load());
    TransferServer &server = w.scope.networkServicesProvider()->server();
    QVERIFY(server.isRunning());
    const quint16 port = server.serverPort();
    QCOMPARE(*scans, 1);

    QVERIFY(w.scope.settingsProvider()->updateDeviceName(QStringLiteral("Renamed")));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));

    // Something that must not happen cannot be polled for; the wait gives a wrong restart or
    // second scan time to show.
    QTest::qWait(50);
    QCOMPARE(*scans, 1);
    QCOMPARE(server.serverPort(), port);
    QVERIFY(!w.isShown("snackbar"));
}

void TstWindowLifetime::settingsThatFailToLoadStartNothing() {
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    // This has to come before load(), which reads the settings: a directory at that path cannot be
    // read as a file.
    QVERIFY(QDir().mkpath(WindowFixture::settingsFile())); // a folder where the file should be
    QVERIFY(w.load());

    QCOMPARE(w.scope.settingsProvider()->status(), SettingsNotifier::Status::Failed);
    QTest::qWait(50);
    QCOMPARE(*scans, 0);
    QCOMPARE(w.object("homeScreen")->property("servicesStarted").toBool(), false);
    QVERIFY(!w.isShown("snackbar"));
}

void TstWindowLifetime::aServerThatCannotStartIsReported() {
    QTcpServer occupant;
    // With no port given, the system picks a free one. The occupant lives until the test ends, so
    // the port stays taken throughout.
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4));
    NetworkServicesOptions options = isolatedServices();
    options.transferPort = occupant.serverPort();
    WindowFixture w(options);
    QVERIFY(w.load());

    QTRY_VERIFY(w.isShown("snackbarText"));
    const TransferServer &server = w.scope.networkServicesProvider()->server();
    QVERIFY(!server.isRunning());
    // Without this check the comparison below would also pass for a notice that gives no reason.
    QVERIFY(!server.errorString().isEmpty());
    QCOMPARE(w.text("snackbarText"), "Could not start receive server: " + server.errorString());
}

QTEST_MAIN(TstWindowLifetime)
#include "tst_window_lifetime.moc"
