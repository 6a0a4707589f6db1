#include "download_location.h"
#include "receive_location.h"
#include "renderer_choice.h"
#include "send_session.h"
#include "test_peer.h"
#include "transfer_error.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

using TransferSetup = std::function<void(TransferNotifier &)>;
Q_DECLARE_METATYPE(TransferSetup)

namespace {

constexpr int kPlainText = 0; // Text.PlainText

TransferProgress progressOf(qint64 fileIndex, qint64 fileCount, const QString &name) {
    TransferProgress progress;
    progress.fileIndex = fileIndex;
    progress.fileCount = fileCount;
    progress.fileName = name;
    progress.fileBytesDone = 200;
    progress.fileSize = 400;
    progress.bytesDone = 425;
    progress.totalBytes = 1000;
    progress.bytesPerSecond = 2.5 * 1048576;
    return progress;
}

// A transfer with a peer named "Laptop", just begun.
Transfer *started(TransferNotifier &transfers, bool incoming) {
    return transfers.start(incoming,
                           {QStringLiteral("laptop-1"), QStringLiteral("Laptop"),
                            QStringLiteral("127.0.0.1"), 52526, DeviceType::Desktop, 1},
                           {{QStringLiteral("1"), QStringLiteral("a.txt"), 1000, {}}});
}

// Runs the event loop as the program does, until something ends it; -1 when nothing did.
int runUntilExit() {
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    giveUp.start(15s);
    return QCoreApplication::exec();
}

IncomingRequest requestFrom(const QString &sender, const QList<FileMeta> &files) {
    IncomingRequest request;
    request.senderDevice = {QStringLiteral("laptop-1"), sender, QStringLiteral("127.0.0.1"), 52526,
                            DeviceType::Desktop,        1};
    request.files = files;
    for (const FileMeta &file : files)
        request.totalBytes += file.size;
    return request;
}

} // namespace

class TstWindow : public QObject {
    Q_OBJECT

private slots:
    void overlayViews_data();
    void overlayViews();
    void overlayButtons_data();
    void overlayButtons();
    void theCardAnswersTheKeyboard();
    void theBackdropTakesEveryClick();
    void cancelStopsTheSendWaitingForTheReceiver();
    void cancelStopsAReceive();
    void overlappingReceivesEndOnTheirOwnOutcomes();
    void aDeclinedRequestLeavesTheRunningCardAlone_data();
    void aDeclinedRequestLeavesTheRunningCardAlone();
    void closingTheWindow_data();
    void closingTheWindow();
    void quittingEndsTheRun_data();
    void quittingEndsTheRun();
    void filesFromOutsideArePicked();
    void theChosenFolderReceives();
    void aSenderGoneAtAcceptanceLeavesNothingRunning_data();
    void aSenderGoneAtAcceptanceLeavesNothingRunning();

    void acceptingLeavesTheFocusOffCancel();
    void dialogShowsTheRequest();
    void dialogAnswers_data();
    void dialogAnswers();
    void aClickOutsideTheDialogLeavesItOpen();
    void aLongFileListScrolls();
    void queuedRequestsAreAskedInTurn();
    void aRequestThatRunsOutOfTimeClosesItsDialog();
    void aRequestThatDoesNotFitIsOnlyDeclined_data();
    void aRequestThatDoesNotFitIsOnlyDeclined();

    void servicesStartOnceTheSettingsLoad();
    void settingsThatFailToLoadStartNothing();
    void aServerThatCannotStartIsReported();
    void theSidebarSwitchesPagesAndKeepsThem();
    void theHistorySaysHowManyFilesItLeftOut_data();
    void theHistorySaysHowManyFilesItLeftOut();
    void hintsShowBesideWhatTheyDescribe_data();
    void hintsShowBesideWhatTheyDescribe();
    void shortcutsReachEveryPage();
    void settingsStaysAtTheBottom_data();
    void settingsStaysAtTheBottom();
    void softwareOpenGlIsRecognised_data();
    void softwareOpenGlIsRecognised();
};

void TstWindow::overlayViews_data() {
    QTest::addColumn<TransferSetup>("setup");
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QStringList waiting{QStringLiteral("waitingView"), QStringLiteral("cancelButton")};
    const QStringList notWaiting{QStringLiteral("waitingView")};
    const QStringList others{QStringLiteral("progressView"), QStringLiteral("outcomeView")};
    const QString speed = progressOf(0, 1, {}).speedFormatted();
    const auto outcome = [](bool incoming, const TransferComplete &complete) {
        return TransferSetup(
            [=](TransferNotifier &t) { started(t, incoming)->setComplete(complete); });
    };

    QTest::newRow("connecting") << TransferSetup([](TransferNotifier &t) { started(t, false); })
                                << QVariantMap{{"waitingTitle", "Connecting to Laptop..."},
                                               {"waitingLine",
                                                "Establishing direct TCP connection"}}
                                << waiting << others;
    QTest::newRow("the receiver is deciding")
        << TransferSetup([](TransferNotifier &t) { started(t, false)->setAwaitingAnswer(); })
        << QVariantMap{{"waitingTitle", "Waiting for Laptop..."},
                       {"waitingLine", "Receiver is reviewing the incoming transfer request"}}
        << waiting << others;
    QTest::newRow("receiving, before the first report")
        << TransferSetup([](TransferNotifier &t) { started(t, true); })
        << QVariantMap{{"progressTitle", "Receiving from Laptop"},
                       {"progressLine", "File 1 of 1 • Calculating..."},
                       {"progressPercent", "0.0%"},
                       {"progressFileName", "Preparing file data..."},
                       {"progressFileBytes", "0 B / 0 B"},
                       {"metricTransferred", "0 B of 0 B"},
                       {"metricSpeed", "--"},
                       {"metricEta", "--"}}
        << QStringList{"progressView", "cancelTransferButton", "closeCardButton"}
        << QStringList{"waitingView", "outcomeView", "othersRunning"};
    QTest::newRow("sending the second of three")
        << TransferSetup([](TransferNotifier &t) {
               started(t, false)->setProgress(progressOf(1, 3, QStringLiteral("photo.jpg")));
           })
        << QVariantMap{{"progressTitle", "Sending to Laptop"},
                       {"progressLine", "File 2 of 3 • " + speed},
                       {"progressPercent", "42.5%"},
                       {"progressFileName", "photo.jpg"},
                       {"progressFileBytes", "200 B / 400 B"},
                       {"metricTransferred", "425 B of 1000 B"},
                       {"metricSpeed", speed},
                       {"metricEta", progressOf(1, 3, {}).etaFormatted()}}
        << QStringList{"progressView"} << notWaiting;
    QTest::newRow("a file count of 0 reads as 1") << TransferSetup([](TransferNotifier &t) {
        started(t, false)->setProgress(progressOf(0, 0, QStringLiteral("a")));
    }) << QVariantMap{{"progressLine", "File 1 of 1 • " + speed}}
                                                  << QStringList{"progressView"} << notWaiting;
    QTest::newRow("two others run beside it")
        << TransferSetup([](TransferNotifier &t) {
               started(t, true);
               started(t, false);
               t.show(started(t, true));
           })
        << QVariantMap{{"othersRunning", "2 other transfers running"}}
        << QStringList{"othersRunning", "switchToTransfer", "closeCardButton"} << notWaiting;
    QTest::newRow("declined by the peer")
        << outcome(false, {TransferResult::Declined, QStringLiteral("Declined"), {}})
        << QVariantMap{{"outcomeTitle", "Transfer Declined"},
                       {"outcomeSubject", "a.txt to Laptop"},
                       {"outcomeText", "Laptop declined the transfer."}}
        << QStringList{"outcomeView", "doneButton"}
        << QStringList{"openFolderButton", "progressView", "closeCardButton"};
    QTest::newRow("declined by the peer, with its reason")
        << outcome(false, {TransferResult::Declined, QStringLiteral("Not enough free space"), {}})
        << QVariantMap{{"outcomeText", "Laptop declined the transfer. Not enough free space"}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("nobody answered the request")
        << outcome(false, {TransferResult::Declined, SendSession::unansweredReason("Laptop"), {}})
        << QVariantMap{{"outcomeTitle", "Transfer Declined"},
                       {"outcomeText", "Laptop didn't answer in time."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("the sender closed the connection")
        << outcome(true, {TransferResult::Error, TransferError::peerClosed("Laptop"), {}})
        << QVariantMap{{"outcomeTitle", "Transfer Failed"},
                       {"outcomeSubject", "a.txt from Laptop"},
                       {"outcomeText", "The transfer stopped: Laptop closed the connection"}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("a send cancelled")
        << outcome(false, {TransferResult::Cancelled, {}, {}})
        << QVariantMap{{"outcomeTitle", "Transfer Cancelled"},
                       {"outcomeText", "The transfer was stopped."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("a receive cancelled")
        << outcome(true, {TransferResult::Cancelled, {}, {}})
        << QVariantMap{{"outcomeTitle", "Transfer Cancelled"}, {"outcomeText", "No file was kept."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("an error with a blank reason")
        << outcome(false, {TransferResult::Error, QStringLiteral("  "), {}})
        << QVariantMap{{"outcomeTitle", "Transfer Failed"},
                       {"outcomeText", "An error occurred during transfer."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("sent")
        << outcome(false, {TransferResult::Success, {}, {}})
        << QVariantMap{{"outcomeTitle", "Transfer Complete!"},
                       {"outcomeText",
                        "All files transferred smoothly with 100% SHA-256 integrity match."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    QTest::newRow("received") << outcome(true, {TransferResult::Success, {}, "/tmp/in"})
                              << QVariantMap{{"outcomeTitle", "Transfer Complete!"},
                                             {"outcomeSubject", "a.txt from Laptop"}}
                              << QStringList{"openFolderButton", "doneButton"}
                              << QStringList{"progressView"};
}

void TstWindow::overlayViews() {
    QFETCH(TransferSetup, setup);
    QFETCH(QVariantMap, texts);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(!w.isShown("transferOverlay"));

    setup(*w.scope.transferProvider());

    QVERIFY(w.isShown("transferOverlay"));
    QVERIFY(!w.item("homeContent")->isEnabled());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(w.text(it.key()), it.value().toString());
    for (const QString &name : shown)
        QVERIFY2(w.isShown(name), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!w.isShown(name), qPrintable(name));
    QVERIFY(w.settle());
    if (w.isShown("openFolderButton")) // before "Done"
        QVERIFY(w.item("openFolderButton")->mapToScene({}).x() <
                w.item("doneButton")->mapToScene({}).x());
}

void TstWindow::overlayButtons_data() {
    QTest::addColumn<TransferSetup>("setup");
    QTest::addColumn<QString>("button");
    // What the card shows afterwards: an outcome's title, or nothing.
    QTest::addColumn<QString>("card");
    QTest::addColumn<bool>("running");

    QTest::newRow("Cancel") << TransferSetup([](TransferNotifier &t) { started(t, false); })
                            << "cancelButton"
                            << "Transfer Cancelled" << false;
    QTest::newRow("Cancel Transfer") << TransferSetup([](TransferNotifier &t) {
        started(t, true)->setProgress(progressOf(0, 1, QStringLiteral("a")));
    }) << "cancelTransferButton"
                                     << "Transfer Cancelled" << false;
    QTest::newRow("Done") << TransferSetup([](TransferNotifier &t) {
        started(t, false)->setComplete({TransferResult::Error, QStringLiteral("Timed out"), {}});
    }) << "doneButton"
                          << "" << false;
    QTest::newRow("Open Folder") << TransferSetup([](TransferNotifier &t) {
        started(t, true)->setComplete({TransferResult::Success, {}, "/data/in <1>"});
    }) << "openFolderButton"
                                 << "Transfer Complete!" << false;
    QTest::newRow("Hide") << TransferSetup([](TransferNotifier &t) { started(t, true); })
                          << "closeCardButton"
                          << "" << true;
    QTest::newRow("Switch") << TransferSetup([](TransferNotifier &t) {
        started(t, true)->setComplete({TransferResult::Success, {}, "/d"});
        t.show(started(t, false));
        t.show(t.transfers()->transfers().last());
    }) << "switchToTransfer"
                            << "" << true;
}

void TstWindow::overlayButtons() {
    QFETCH(TransferSetup, setup);
    QFETCH(QString, button);
    QFETCH(QString, card);
    QFETCH(bool, running);
    WindowFixture w;
    QVERIFY(w.load());
    w.click("navReceive");
    TransferNotifier &transfers = *w.scope.transferProvider();
    setup(transfers);

    w.click(button);

    QCOMPARE(transfers.transfers()->runningCount(), running ? 1 : 0);
    if (button == QLatin1String("switchToTransfer")) {
        QVERIFY(transfers.shown()->isRunning());
        QCOMPARE(w.text("waitingTitle"), QStringLiteral("Connecting to Laptop..."));
        return;
    }
    QCOMPARE(w.isShown("transferOverlay"), !card.isEmpty());
    if (!card.isEmpty())
        QCOMPARE(w.text("outcomeTitle"), card);
    QCOMPARE(w.folderOpener.opened, button == QLatin1String("openFolderButton")
                                        ? QStringList{"/data/in <1>"}
                                        : QStringList());
    if (card.isEmpty()) { // back on the page it covered, which can be used again
        QVERIFY(w.isShown("receiveScreen"));
        QVERIFY(w.item("homeContent")->isEnabled());
        // A transfer that runs on is one click away.
        QCOMPARE(w.isShown("transfersIndicator"), running);
        if (running) {
            w.click("transfersIndicator");
            QVERIFY(w.isShown("transferOverlay"));
        }
    }
}

// The card's main button has the focus, so the keyboard ends a transfer without the mouse.
void TstWindow::theCardAnswersTheKeyboard() {
    WindowFixture w;
    QVERIFY(w.load());
    started(*w.scope.transferProvider(), false)->setComplete({TransferResult::Success, {}, {}});

    QTRY_COMPARE(w.window->activeFocusItem(), w.item("doneButton"));
    QTest::keyClick(w.window, Qt::Key_Return);

    QVERIFY(!w.scope.transferProvider()->isCardOpen());
}

void TstWindow::theBackdropTakesEveryClick() {
    WindowFixture w;
    QVERIFY(w.load());
    const QPoint receive = w.item("navReceive")->mapToScene({10, 10}).toPoint();
    const Transfer *transfer = started(*w.scope.transferProvider(), false);

    w.clickAt(receive);
    w.clickAt({5, 5});

    QVERIFY(w.isShown("sendScreen"));
    QVERIFY(transfer->isRunning());
    w.scope.transferProvider()->closeCard();
    w.clickAt(receive);
    QVERIFY(w.isShown("receiveScreen"));
}

// The card follows a real send: it waits for a receiver that never answers, and its Cancel
// ends the connection.
void TstWindow::cancelStopsTheSendWaitingForTheReceiver() {
    WindowFixture w;
    QVERIFY(w.load());
    QTcpServer silentReceiver;
    QVERIFY(silentReceiver.listen(QHostAddress::LocalHost));
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("hello");
    file.close();

    const Transfer *transfer = w.scope.networkServicesProvider()->send(
        {FileEntry{QStringLiteral("f1"), QStringLiteral("a.txt"), file.fileName(), 5,
                   QStringLiteral("text/plain")}},
        Device{QStringLiteral("r"), QStringLiteral("Receiver"), QStringLiteral("127.0.0.1"),
               silentReceiver.serverPort(), DeviceType::Desktop, 1});
    // The send connects from the event loop.
    QTRY_VERIFY(silentReceiver.hasPendingConnections());
    QTcpSocket *connection = silentReceiver.nextPendingConnection();
    QTRY_COMPARE(w.text("waitingTitle"), QStringLiteral("Waiting for Receiver..."));

    w.click("cancelButton");

    QCOMPARE(transfer->outcome()->result, TransferResult::Cancelled);
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Cancelled"));
    QTRY_COMPARE(connection->state(), QAbstractSocket::UnconnectedState);
}

// Cancel on the card of a real receive: the connection closes at once, the file being written
// goes, the one already verified stays, and the sender sees its transfer fail.
void TstWindow::cancelStopsAReceive() {
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    const QList<OfferedFile> files{{QStringLiteral("kept.txt"), "verified"},
                                   {QStringLiteral("cut.bin"), pattern(100000, 'c')}};
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, files[0]);
    QCOMPARE(peer.readFramePayload(), QByteArray(R"({"matched":true,"reason":null})"));
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, 100000));
    peer.sendRaw(files[1].content.left(5000));
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("cut.bin"));

    w.click("cancelTransferButton");

    // The outcome waits for the disk to settle the file it was writing.
    QTRY_COMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Cancelled"));
    QCOMPARE(w.text("outcomeText"),
             QStringLiteral("The file received before the cancel was kept."));
    QVERIFY(peer.waitForClose());
    QCOMPARE(peer.readFramePayload(200), std::nullopt); // no verdict after the cancel
    const QDir folder(DownloadLocation::defaultFolder());
    QTRY_COMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
    const TransferRecord record = w.scope.transferProvider()->history()->records().first();
    QCOMPARE(record.result, TransferResult::Cancelled);
    QCOMPARE(record.files.first().storedPath, folder.filePath(QStringLiteral("kept.txt")));
    QCOMPARE(record.files.last().storedPath, QString());
}

// Each receive reports into its own transfer: the card shows the newest, and each ends on its
// own outcome.
void TstWindow::overlappingReceivesEndOnTheirOwnOutcomes() {
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    TestPeer first(port), second(port);
    const QList<OfferedFile> one{{QStringLiteral("one.txt"), "first"}};
    const QList<OfferedFile> two{{QStringLiteral("two.txt"), "second"}};
    first.sendFrame(handshakeFor(one));
    QCOMPARE(first.readFramePayload(), kAccepted);
    second.sendFrame(handshakeFor(two));
    QCOMPARE(second.readFramePayload(), kAccepted);
    QCOMPARE(w.text("othersRunning"), QStringLiteral("1 other transfer running"));

    QVERIFY(second.sendAllFiles(two));
    QTRY_COMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Complete!"));
    first.sendFile(0, one[0]);
    first.reset(); // leaves before its verdict and its closing frame
    const TransferList &list = *w.scope.transferProvider()->transfers();
    QTRY_COMPARE(list.runningCount(), 0);
    QCOMPARE(list.transfers().at(0)->outcome()->result, TransferResult::Success);
    QCOMPARE(list.transfers().at(0)->lastProgress()->fileName, QStringLiteral("two.txt"));
    QCOMPARE(list.transfers().at(1)->outcome()->result, TransferResult::Error);
    // The card still shows the outcome it showed; Done moves on to nothing.
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Complete!"));
    w.click("doneButton");
    QVERIFY(!w.isShown("transferOverlay"));
}

// A request answered while a receive runs, by the user or by its time limit, leaves the
// running card as it was.
void TstWindow::aDeclinedRequestLeavesTheRunningCardAlone_data() {
    QTest::addColumn<bool>("byTheTimeLimit");
    QTest::newRow("declined by the user") << false;
    QTest::newRow("declined by the time limit") << true;
}

void TstWindow::aDeclinedRequestLeavesTheRunningCardAlone() {
    QFETCH(bool, byTheTimeLimit);
    NetworkServicesOptions options = isolatedServices();
    options.answerLimit = byTheTimeLimit ? 300ms : 5s;
    WindowFixture w(options);
    QVERIFY(w.load());
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    TestPeer running(port), declined(port);
    running.sendFrame(handshakeFor({{QStringLiteral("big.bin"), pattern(100000, 'b')}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    w.click("acceptButton");
    QCOMPARE(running.readFramePayload(), kAccepted);
    QTRY_VERIFY(!w.object("incomingDialog"));
    running.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), "big.bin", 100000));
    running.sendRaw(pattern(100000, 'b').left(1000));
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));

    declined.sendFrame(handshakeFor({{QStringLiteral("other.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("declineButton"));
    QVERIFY(!w.isShown("transferOverlay")); // one backdrop at a time
    if (!byTheTimeLimit)
        w.click("declineButton");
    QCOMPARE(declined.readFramePayload(), byTheTimeLimit ? kUnanswered : kDeclined);

    QTRY_VERIFY(w.isShown("transferOverlay"));
    QCOMPARE(w.text("progressTitle"), QStringLiteral("Receiving from Test Peer"));
    QCOMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), 1);
}

// Closing the window leaves Kestrova receiving in the background where the user chose so or,
// unasked, where the desktop shows a tray to come back from; elsewhere it quits. The Settings
// switch says which.
void TstWindow::closingTheWindow_data() {
    QTest::addColumn<QVariant>("chosen"); // none: the user never chose
    QTest::addColumn<bool>("hasTray");
    QTest::addColumn<bool>("keepsReceiving");
    QTest::newRow("chosen to keep receiving, no tray") << QVariant(true) << false << true;
    QTest::newRow("chosen to quit, with a tray") << QVariant(false) << true << false;
    QTest::newRow("unasked, with a tray") << QVariant() << true << true;
    QTest::newRow("unasked, no tray") << QVariant() << false << false;
}

void TstWindow::closingTheWindow() {
    QFETCH(QVariant, chosen);
    QFETCH(bool, hasTray);
    QFETCH(bool, keepsReceiving);
    WindowFixture w(isolatedServices(), WindowFixture::Home::Temporary, hasTray);
    QVERIFY(w.load());
    if (chosen.isValid())
        QVERIFY(w.scope.settingsProvider()->updateRunInBackground(chosen.toBool()));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    QCOMPARE(w.item("backgroundSwitch")->property("checked").toBool(), keepsReceiving);
    QSignalSpy kept(w.lifetime.get(), &WindowLifetime::keptReceiving);

    if (!keepsReceiving) {
        QTimer::singleShot(0, w.window, [&w] { w.window->close(); });
        QCOMPARE(runUntilExit(), 0);
        QVERIFY(!w.window->isVisible());
        QCOMPARE(kept.size(), 0);
        return;
    }
    w.window->close();
    QCOMPARE(kept.size(), 1);
    QVERIFY(!w.window->isVisible());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    QVERIFY(peer.deliver({{QStringLiteral("while hidden.txt"), "arrived"}}));
    QFile arrived(
        QDir(DownloadLocation::defaultFolder()).filePath(QStringLiteral("while hidden.txt")));
    QTRY_VERIFY(arrived.exists());
    QVERIFY(arrived.open(QIODevice::ReadOnly));
    QCOMPARE(arrived.readAll(), QByteArray("arrived"));
}

// Ctrl+Q and the tray's "Quit" end the run at once whatever the setting: the window goes, a
// running receive is cancelled and reaches the history, and the event loop ends with 0.
void TstWindow::quittingEndsTheRun_data() {
    QTest::addColumn<bool>("fromTheTray");
    QTest::addColumn<bool>("keepReceiving");
    QTest::newRow("Ctrl+Q, keeping receiving") << false << true;
    QTest::newRow("Ctrl+Q, not keeping") << false << false;
    QTest::newRow("the tray's Quit, keeping receiving") << true << true;
}

void TstWindow::quittingEndsTheRun() {
    QFETCH(bool, fromTheTray);
    QFETCH(bool, keepReceiving);
    WindowFixture w(isolatedServices(), WindowFixture::Home::Temporary, fromTheTray);
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateRunInBackground(keepReceiving));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("big.bin"), pattern(100000, 'b')}}));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), "big.bin", 100000));
    peer.sendRaw(pattern(100000, 'b').left(1000));
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));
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
void TstWindow::filesFromOutsideArePicked() {
    WindowFixture w;
    QVERIFY(w.load());
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("from outside.txt"));
    QFile written(file);
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write("12345") == 5);
    written.close();

    w.desktop.offerFiles({file, folder.path(), folder.filePath(QStringLiteral("missing.txt"))});

    QTRY_COMPARE(w.text("fileName"), QStringLiteral("from outside.txt"));
    QCOMPARE(w.text("filesSummary"), QStringLiteral("1 file  \u2022  5 B"));
    QTRY_COMPARE(
        w.text("snackbarText"),
        QStringLiteral("Only files can be sent: \u201c%1\u201d and \u201cmissing.txt\u201d "
                       "were left out.")
            .arg(QFileInfo(folder.path()).fileName()));
}

void TstWindow::theChosenFolderReceives() {
    WindowFixture w;
    QVERIFY(w.load());
    const QString chosen = QDir(w.homePath()).filePath(QStringLiteral("Received here"));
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

// The sender leaves just as the user accepts: nothing is left running on "Preparing file
// data..." for good. Gone before the acceptance is handled, its request is withdrawn; gone just
// after, its transfer fails.
void TstWindow::aSenderGoneAtAcceptanceLeavesNothingRunning_data() {
    QTest::addColumn<bool>("goneFirst");
    QTest::newRow("gone before the acceptance is handled") << true;
    QTest::newRow("gone just after") << false;
}

void TstWindow::aSenderGoneAtAcceptanceLeavesNothingRunning() {
    QFETCH(bool, goneFirst);
    WindowFixture w;
    QVERIFY(w.load());
    QSignalSpy withdrawn(w.scope.networkServicesProvider(), &NetworkServices::requestWithdrawn);
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    const TransferList &transfers = *w.scope.transferProvider()->transfers();

    if (goneFirst) {
        peer.reset();
        QVERIFY(withdrawn.wait());
    }
    w.scope.transferProvider()->acceptIncoming();
    if (!goneFirst) {
        QTRY_COMPARE(transfers.rowCount(), 1);
        peer.reset();
    }

    QTRY_COMPARE(transfers.runningCount(), 0);
    QCOMPARE(transfers.rowCount(), goneFirst ? 0 : 1);
    QCOMPARE(w.isShown("transferOverlay"), !goneFirst);
    if (!goneFirst) {
        QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Failed"));
        QCOMPARE(w.text("outcomeText"),
                 QStringLiteral("The transfer stopped: Test Peer closed the connection"));
    }
}

// The key that accepted a request, pressed once more, must not cancel what it accepted.
void TstWindow::acceptingLeavesTheFocusOffCancel() {
    WindowFixture w;
    QVERIFY(w.load());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    w.click("acceptButton");
    QCOMPARE(peer.readFramePayload(), kAccepted);
    QTRY_VERIFY(w.isShown("cancelTransferButton"));

    QTRY_COMPARE(w.window->activeFocusItem(), w.item("closeCardButton"));
    QTest::keyClick(w.window, Qt::Key_Return);

    const Transfer *receive = w.scope.transferProvider()->transfers()->transfers().first();
    QVERIFY(receive->isRunning());
}

void TstWindow::dialogShowsTheRequest() {
    WindowFixture w;
    QVERIFY(w.load());
    w.scope.transferProvider()->showIncoming(
        requestFrom(QStringLiteral("Laptop"),
                    {{QStringLiteral("1"), QStringLiteral("report <b>1</b>.pdf"), 1536, {}},
                     {QStringLiteral("2"), QStringLiteral("empty.txt"), 0, {}},
                     {QStringLiteral("3"), QString(200, QLatin1Char('n')) + ".txt", 10, {}}}),
        PendingAnswer());

    QTRY_VERIFY(w.isShown("incomingDialog"));
    QCOMPARE(w.text("incomingTitle"), QStringLiteral("Incoming Transfer"));
    QCOMPARE(w.text("incomingSender"), QStringLiteral("Laptop"));
    QCOMPARE(w.text("incomingQuestion"), QStringLiteral(" wants to send you files:"));
    QCOMPARE(w.text("incomingFileCount"), QStringLiteral("3"));
    QCOMPARE(w.text("incomingTotalSize"), QStringLiteral("1.5 KB"));
    QCOMPARE(w.text("incomingFile0"), QStringLiteral("• report <b>1</b>.pdf (1.5 KB)"));
    QCOMPARE(w.text("incomingFile1"), QStringLiteral("• empty.txt (0 B)"));
    // Names and file names come from the peer: never read as markup.
    for (const char *name : {"incomingSender", "incomingFileName0"})
        QCOMPARE(w.object(name)->property("textFormat").toInt(), kPlainText);
    // The figures stand at the right, one under the other.
    const auto rightEdge = [&w](const char *name) {
        const QQuickItem *item = w.item(QString::fromLatin1(name));
        return item->mapToScene({item->width(), 0}).x();
    };
    QCOMPARE(qRound(rightEdge("incomingFileCount")), qRound(rightEdge("incomingTotalSize")));
    // A name too long for its line is cut; its size stays whole, inside the line.
    QVERIFY(w.item("incomingFileName2")->property("truncated").toBool());
    QVERIFY(!w.item("incomingFileSize2")->property("truncated").toBool());
    QCOMPARE(w.text("incomingFileSize2"), QStringLiteral(" (10 B)"));
    QVERIFY(qRound(rightEdge("incomingFileSize2")) <= qRound(rightEdge("incomingFile2")));
    QVERIFY(w.isShown("declineButton"));
    QVERIFY(w.item("declineButton")->mapToScene({}).x() <
            w.item("acceptButton")->mapToScene({}).x());
}

void TstWindow::dialogAnswers_data() {
    QTest::addColumn<QString>("button"); // or the key pressed with Alt
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Accept") << "acceptButton" << true;
    QTest::newRow("Decline") << "declineButton" << false;
    QTest::newRow("Alt+A") << "A" << true;
    QTest::newRow("Alt+D") << "D" << false;
}

void TstWindow::dialogAnswers() {
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    WindowFixture w;
    QVERIFY(w.load());
    TransferNotifier &transfer = *w.scope.transferProvider();
    PendingAnswer answer;
    std::optional<bool> heard;
    answer.onCompleted(&transfer, [&](bool yes) { heard = yes; });
    transfer.showIncoming(requestFrom(QStringLiteral("Laptop"), {{"1", "a.txt", 10, {}}}), answer);
    QTRY_VERIFY(w.isShown("acceptButton"));

    if (button.size() == 1)
        QTest::keyClick(w.window, button.at(0).toLower().toLatin1(), Qt::AltModifier);
    else
        w.click(button);

    QTRY_VERIFY(heard.has_value());
    QCOMPARE(*heard, accepted);
    QTRY_VERIFY(!w.object("incomingDialog"));
    QVERIFY(!transfer.isAnswerPending());
}

void TstWindow::aClickOutsideTheDialogLeavesItOpen() {
    WindowFixture w;
    QVERIFY(w.load());
    w.scope.transferProvider()->showIncoming(
        requestFrom(QStringLiteral("Laptop"), {{"1", "a.txt", 10, {}}}), PendingAnswer());
    QTRY_VERIFY(w.isShown("incomingDialog"));

    w.clickAt({5, 5});
    QTest::keyClick(w.window, Qt::Key_Escape);
    QTest::keyClick(w.window,
                    Qt::Key_Return); // no button has the focus: a stray Enter accepts nothing

    QVERIFY(w.isShown("incomingDialog"));
    QVERIFY(w.scope.transferProvider()->isAnswerPending());
}

void TstWindow::aLongFileListScrolls() {
    WindowFixture w;
    QVERIFY(w.load());
    QList<FileMeta> files;
    for (int i = 0; i < 50; ++i)
        files.append({QString::number(i), QStringLiteral("file-%1.bin").arg(i), 1024, {}});
    w.scope.transferProvider()->showIncoming(requestFrom(QStringLiteral("Laptop"), files),
                                             PendingAnswer());
    QTRY_VERIFY(w.isShown("incomingFileList"));
    QQuickItem *list = w.item("incomingFileList");

    QCOMPARE(list->height(), 120.0);
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    QTRY_VERIFY(w.isShown("incomingFile49"));
    QCOMPARE(w.text("incomingFile49"), QStringLiteral("• file-49.bin (1.0 KB)"));
    QVERIFY(w.settle());
    const QRectF last = w.item("incomingFile49")->mapRectToItem(list, QRectF(0, 0, 1, 24));
    QVERIFY2(last.top() >= 0 && last.bottom() <= list->height() + 0.5,
             qPrintable(QStringLiteral("%1..%2").arg(last.top()).arg(last.bottom())));
}

void TstWindow::queuedRequestsAreAskedInTurn() {
    WindowFixture w;
    QVERIFY(w.load());
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    TestPeer first(port);
    TestPeer second(port);
    first.sendFrame(handshakeFor({{QStringLiteral("first.txt"), "1"}}));
    QTRY_COMPARE(w.text("incomingFile0"), QStringLiteral("• first.txt (1 B)"));
    second.sendFrame(handshakeFor({{QStringLiteral("second.txt"), "22"}}));
    QTest::qWait(100); // the second waits; the dialog still asks about the first
    QCOMPARE(w.text("incomingFile0"), QStringLiteral("• first.txt (1 B)"));

    w.click("acceptButton");
    QCOMPARE(first.readFramePayload(), kAccepted);
    QTRY_COMPARE(w.text("incomingFile0"), QStringLiteral("• second.txt (2 B)"));
    w.click("declineButton");
    QCOMPARE(second.readFramePayload(), kDeclined);
    QTRY_VERIFY(!w.object("incomingDialog"));
}

void TstWindow::aRequestThatRunsOutOfTimeClosesItsDialog() {
    NetworkServicesOptions options = isolatedServices();
    options.answerLimit = 300ms;
    WindowFixture w(options);
    QVERIFY(w.load());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("late.txt"), "1"}}));
    QTRY_VERIFY(w.isShown("incomingDialog"));

    QCOMPARE(peer.readFramePayload(), kUnanswered);
    QTRY_VERIFY(!w.object("incomingDialog"));
    QTRY_VERIFY(w.isShown("snackbarText"));
    QCOMPARE(w.text("snackbarText"),
             QStringLiteral("The transfer from Test Peer was declined: no answer in time."));
}

void TstWindow::aRequestThatDoesNotFitIsOnlyDeclined_data() {
    QTest::addColumn<bool>("asked");
    QTest::newRow("put to the user") << true;
    QTest::newRow("accepted automatically") << false;
}

void TstWindow::aRequestThatDoesNotFitIsOnlyDeclined() {
    QFETCH(bool, asked);
    NetworkServicesOptions options = isolatedServices();
    options.freeBytes = [](const QString &) {
        return std::optional<qint64>(1000);
    };
    WindowFixture w(options);
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(asked));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("video.mp4"), QByteArray(5000, 'v')}}));
    const QString shortage =
        QStringLiteral("Not enough free space: needs 4.9 KB, 1000 B free in ") +
        DownloadLocation::defaultFolder();

    if (asked) {
        QTRY_VERIFY(w.isShown("incomingShortage"));
        QCOMPARE(w.text("incomingShortage"), shortage);
        QCOMPARE(w.object("incomingShortage")->property("textFormat").toInt(), kPlainText);
        QVERIFY(!w.item("acceptButton")->isEnabled());
        w.click("acceptButton");
        QTest::qWait(50);
        QVERIFY(w.scope.transferProvider()->isAnswerPending());
        w.click("declineButton");
    }
    QCOMPARE(peer.readFramePayload(),
             QByteArray(R"({"accepted":false,"reason":"Not enough free space"})"));
    QTRY_VERIFY(!w.object("incomingDialog"));
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), 0);
    if (!asked) {
        QTRY_VERIFY(w.isShown("snackbarText"));
        QCOMPARE(w.text("snackbarText"),
                 QStringLiteral("The transfer from Test Peer was declined. ") + shortage);
    }
}

void TstWindow::servicesStartOnceTheSettingsLoad() {
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    QVERIFY(w.load());
    TransferServer &server = w.scope.networkServicesProvider()->server();
    QVERIFY(server.isRunning());
    const quint16 port = server.serverPort();
    QCOMPARE(*scans, 1);

    QVERIFY(w.scope.settingsProvider()->updateDeviceName(QStringLiteral("Renamed")));
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));

    QTest::qWait(50);
    QCOMPARE(*scans, 1);
    QCOMPARE(server.serverPort(), port);
    QVERIFY(!w.isShown("snackbar"));
}

void TstWindow::settingsThatFailToLoadStartNothing() {
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    QVERIFY(QDir().mkpath(WindowFixture::settingsFile())); // a folder where the file should be
    QVERIFY(w.load());

    QCOMPARE(w.scope.settingsProvider()->status(), SettingsNotifier::Status::Failed);
    QTest::qWait(50);
    QCOMPARE(*scans, 0);
    QCOMPARE(w.object("homeScreen")->property("servicesStarted").toBool(), false);
    QVERIFY(!w.isShown("snackbar"));
}

void TstWindow::aServerThatCannotStartIsReported() {
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::AnyIPv4));
    NetworkServicesOptions options = isolatedServices();
    options.transferPort = occupant.serverPort();
    WindowFixture w(options);
    QVERIFY(w.load());

    QTRY_VERIFY(w.isShown("snackbarText"));
    const TransferServer &server = w.scope.networkServicesProvider()->server();
    QVERIFY(!server.isRunning());
    QVERIFY(!server.errorString().isEmpty());
    QCOMPARE(w.text("snackbarText"), "Could not start receive server: " + server.errorString());
}

void TstWindow::theSidebarSwitchesPagesAndKeepsThem() {
    WindowFixture w;
    QVERIFY(w.load());
    const QList<QQuickItem *> pages{w.item("sendScreen"), w.item("receiveScreen"),
                                    w.item("settingsScreen")};
    pages[0]->setProperty("kept", true); // stands for whatever the page holds
    const QStringList items{"navSend", "navReceive", "navSettings"};

    for (int index : {1, 2, 2, 0}) {
        w.click(items[index]);
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(pages[page]->isVisible(), page == index);
            QCOMPARE(w.item(items[page])->property("selected").toBool(), page == index);
        }
    }

    QCOMPARE(w.item("sendScreen"), pages[0]);
    QVERIFY(pages[0]->property("kept").toBool());
}

void TstWindow::hintsShowBesideWhatTheyDescribe_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("neighbours");
    QTest::addColumn<QString>("side");
    QTest::newRow("a sidebar tile")
        << "navReceive" << QStringList{"navSend", "navReceive", "navSettings", "sidebar"}
        << "right";
    QTest::newRow("a button at the head of a panel")
        << "rescanButton"
        << QStringList{"connectByIpButton", "rescanButton", "addFilesButton", "peer0", "peerCount"}
        << "above";
    QTest::newRow("its neighbour")
        << "connectByIpButton" << QStringList{"connectByIpButton", "rescanButton", "peer0"}
        << "above";
    QTest::newRow("the address's copy button")
        << "copyAddressButton"
        << QStringList{"addressChip", "receivePort", "receiveBadge", "receiveDeviceName"}
        << "below";
    QTest::newRow("a button in a list row")
        << "removeFileButton"
        << QStringList{"fileRow1", "removeFileButton", "addMoreFilesButton", "clearAllButton"}
        << "left";
}

// A hint never covers the control it names nor the ones around it, and takes no click.
void TstWindow::hintsShowBesideWhatTheyDescribe() {
    QFETCH(QString, target);
    QFETCH(QStringList, neighbours);
    QFETCH(QString, side);
    ReceiveLocation::setInterfaceSource(
        {[] {
             return QList<InterfaceAddresses>{
                 {QStringLiteral("eth0"), {QHostAddress("192.168.1.20")}}};
         },
         [](const QHostAddress &) {
             return true;
         }});
    const auto forget = qScopeGuard([] { ReceiveLocation::setInterfaceSource({}); });
    WindowFixture w;
    QVERIFY(w.load());
    w.scope.devicesProvider()->update(
        {{QStringLiteral("p1"), QStringLiteral("Phone"), QStringLiteral("10.0.0.5"), 52526,
          DeviceType::Phone, QDateTime::currentMSecsSinceEpoch()}});
    if (target == QLatin1String("copyAddressButton"))
        w.click("navReceive");
    QTemporaryDir folder;
    const bool withFiles = target == QLatin1String("removeFileButton");
    for (const QString &name : {QStringLiteral("a.txt"), QStringLiteral("b.txt")}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (withFiles)
            w.filePicker.nextPick.append(file.fileName());
    }
    if (withFiles)
        w.click("addFilesButton");
    QVERIFY(w.settle());
    QQuickItem *item = w.item(target);
    QQuickItem *hint = w.item(target + "Hint");
    QVERIFY(item && hint);

    QTest::mouseMove(w.window, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    QTRY_COMPARE(hint->opacity(), 1.0);

    const QRectF shown = hint->mapRectToScene({0, 0, hint->width(), hint->height()});
    const QRectF own = item->mapRectToScene({0, 0, item->width(), item->height()});
    for (const QString &name : neighbours) {
        const QQuickItem *neighbour = w.item(name);
        QVERIFY2(neighbour, qPrintable(name));
        const QRectF area = neighbour->mapRectToScene(neighbour->boundingRect());
        QVERIFY2(!shown.intersects(area),
                 qPrintable(QStringLiteral("%1: hint %2,%3 %4x%5; it %6,%7 %8x%9")
                                .arg(name)
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
    }
    if (side == QLatin1String("right"))
        QVERIFY(shown.left() > own.right());
    else if (side == QLatin1String("left"))
        QVERIFY(shown.right() < own.left());
    else if (side == QLatin1String("above"))
        QVERIFY(shown.bottom() < own.top());
    else
        QVERIFY(shown.top() > own.bottom());
    QVERIFY(w.window->contentItem()->boundingRect().contains(shown));

    if (withFiles || side != QLatin1String("right"))
        return;
    // The tile's hint lies over the invitation to pick files, which still takes the click.
    const QPoint underHint = shown.center().toPoint();
    QQuickItem *invitation = w.item("pickFilesInvitation");
    QVERIFY(invitation->contains(invitation->mapFromScene(underHint)));
    w.clickAt(underHint);
    QCOMPARE(w.filePicker.opened, 1);
}

// A long transfer is listed with its first files and the count of the others.
void TstWindow::theHistorySaysHowManyFilesItLeftOut_data() {
    QTest::addColumn<qint64>("fileCount");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("leftOut");

    QTest::newRow("all listed") << qint64(2) << QStringLiteral("2 files") << QString();
    QTest::newRow("one left out") << qint64(3) << QStringLiteral("3 files")
                                  << QStringLiteral("and 1 more file");
    QTest::newRow("many left out")
        << qint64(90000) << QStringLiteral("90000 files") << QStringLiteral("and 89998 more files");
}

void TstWindow::theHistorySaysHowManyFilesItLeftOut() {
    QFETCH(qint64, fileCount);
    QFETCH(QString, summary);
    QFETCH(QString, leftOut);
    WindowFixture w;
    QVERIFY(w.load());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    w.scope.transferProvider()->history()->append(
        {true,
         QStringLiteral("Phone"),
         QStringLiteral("10.0.0.2"),
         {{QStringLiteral("a.jpg"), 1, QStringLiteral("/d/a.jpg")},
          {QStringLiteral("b.jpg"), 1, QStringLiteral("/d/b.jpg")}},
         fileCount,
         fileCount,
         TransferResult::Success,
         std::nullopt,
         QStringLiteral("/d"),
         now,
         now});
    w.click("navHistory");
    QVERIFY2(w.text("historySummary").startsWith(summary), qPrintable(w.text("historySummary")));
    QVERIFY(!w.isShown("historyFilesLeftOut"));

    w.click("historyFilesToggle");
    QTRY_VERIFY(w.isShown("historyFileName"));
    QCOMPARE(w.isShown("historyFilesLeftOut"), !leftOut.isEmpty());
    if (!leftOut.isEmpty())
        QCOMPARE(w.text("historyFilesLeftOut"), leftOut);
}

void TstWindow::shortcutsReachEveryPage() {
    WindowFixture w;
    QVERIFY(w.load());

    // Ctrl+1 to Ctrl+4 follow the sidebar from the top.
    qreal above = -1;
    for (const auto &[key, navItem, page] : {std::tuple{Qt::Key_2, "navReceive", "receiveScreen"},
                                             std::tuple{Qt::Key_3, "navHistory", "historyScreen"},
                                             std::tuple{Qt::Key_4, "navSettings", "settingsScreen"},
                                             std::tuple{Qt::Key_1, "navSend", "sendScreen"}}) {
        QTest::keyClick(w.window, key, Qt::ControlModifier);
        QVERIFY2(w.isShown(page), page);
        QVERIFY2(w.item(navItem)->property("selected").toBool(), navItem);
        if (key != Qt::Key_1) {
            const qreal y = w.item(navItem)->mapToScene({}).y();
            QVERIFY2(y > above, navItem);
            above = y;
        }
    }
    QTest::keyClick(w.window, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(w.window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.isShown("sendScreen"));
    QCOMPARE(w.filePicker.opened, 1);

    // Not while the transfer card holds the window.
    started(*w.scope.transferProvider(), false);
    QTest::keyClick(w.window, Qt::Key_2, Qt::ControlModifier);
    QTest::keyClick(w.window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.isShown("sendScreen"));
    QCOMPARE(w.filePicker.opened, 1);
}

void TstWindow::settingsStaysAtTheBottom_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("smallest") << QSize(800, 560);
    QTest::newRow("initial") << QSize(980, 680);
    QTest::newRow("tall") << QSize(1200, 1000);
}

void TstWindow::settingsStaysAtTheBottom() {
    QFETCH(QSize, size);
    WindowFixture w;
    QVERIFY(w.load());
    QCOMPARE(w.window->minimumSize(), QSize(800, 560));

    w.window->resize(size);

    QTRY_COMPARE(w.item("homeScreen")->height(), qreal(size.height()));
    QVERIFY(w.settle());
    QQuickItem *settings = w.item("navSettings");
    const qreal bottom = settings->mapToScene({0, settings->height()}).y();
    QVERIFY2(size.height() - bottom <= 24 && size.height() - bottom >= 0,
             qPrintable(QString::number(bottom)));
    QVERIFY(w.item("navReceive")->mapToScene({}).y() < 200);
}

void TstWindow::softwareOpenGlIsRecognised_data() {
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("Mesa's llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("Mesa's softpipe") << "softpipe" << true;
    QTest::newRow("an older Mesa") << "Software Rasterizer" << true;
    QTest::newRow("Windows without a driver") << "GDI Generic" << true;
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    QTest::newRow("AMD") << "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)" << false;
    QTest::newRow("a virtual machine's card") << "SVGA3D; build: RELEASE;  LLVM;" << false;
}

void TstWindow::softwareOpenGlIsRecognised() {
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(isSoftwareOpenGl(renderer), software);
}

QTEST_MAIN(TstWindow)
#include "tst_window.moc"
