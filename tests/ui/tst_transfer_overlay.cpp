// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "linked_text.h"
#include "sample_transfers.h"
#include "send_session.h"
#include "test_peer.h"
#include "transfer_error.h"
#include "window_fixture.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QtQml/qqmlextensionplugin.h>

// Links the statically built QML plugin into this test; without the import the engine wouldn't
// find its types.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

using TransferSetup = std::function<void(TransferNotifier &, TransferCard &)>;
// Lets a QVariant hold the function, which test data columns and QFETCH need. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TransferSetup)

namespace {

// The figures are fixed so that the rows can spell out their texts: 425 of 1000 bytes is 42.5%,
// while the current file stands at 200 of 400.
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

} // namespace

class TstTransferOverlay : public QObject {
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
    void aSenderGoneAtAcceptanceLeavesNothingRunning_data();
    void aSenderGoneAtAcceptanceLeavesNothingRunning();
    void onlyWebLinksOfATextAreLinks_data();
    void onlyWebLinksOfATextAreLinks();
    void aSmallReceivedTextIsShownWithCopy_data();
    void aSmallReceivedTextIsShownWithCopy();
    void aReceivedTextsLinkOpensAndItsMarkupStaysText();
};

void TstTransferOverlay::overlayViews_data() {
    QTest::addColumn<TransferSetup>("setup");
    QTest::addColumn<QVariantMap>("texts");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    const QStringList waiting{QStringLiteral("waitingView"), QStringLiteral("cancelButton")};
    const QStringList notWaiting{QStringLiteral("waitingView")};
    const QStringList others{QStringLiteral("progressView"), QStringLiteral("outcomeView")};
    // Taken from the formatter itself, so the rows check where the speed is shown and not how it
    // is written.
    const QString speed = progressOf(0, 1, {}).speedFormatted();
    // Builds a setup that starts a transfer and ends it at once. The inner lambda copies the
    // outcome, because it runs after the row's temporaries are gone.
    const auto outcome = [](bool incoming, const TransferComplete &complete) {
        return TransferSetup([=](TransferNotifier &t, TransferCard &) {
            started(t, incoming)->setComplete(complete);
        });
    };

    // An outgoing transfer begins in the waiting view and moves to the progress view with its
    // first report; an incoming one starts in the progress view.
    QTest::newRow("connecting")
        << TransferSetup([](TransferNotifier &t, TransferCard &) { started(t, false); })
        << QVariantMap{{"waitingTitle", "Connecting to Laptop..."},
                       {"waitingLine", "Establishing direct TCP connection"}}
        << waiting << others;
    QTest::newRow("the receiver is deciding")
        << TransferSetup(
               [](TransferNotifier &t, TransferCard &) { started(t, false)->setAwaitingAnswer(); })
        << QVariantMap{{"waitingTitle", "Waiting for Laptop..."},
                       {"waitingLine", "Receiver is reviewing the incoming transfer request"}}
        << waiting << others;
    // With no report yet, placeholders stand in for the speed, the remaining time and the file
    // name, and the sizes read as zero.
    QTest::newRow("receiving, before the first report")
        << TransferSetup([](TransferNotifier &t, TransferCard &) { started(t, true); })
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
    // The file index counts from 0, so index 1 of 3 reads "File 2 of 3". The percentage comes from
    // the whole transfer, 425 of 1000, and not from the file, which would give 50%.
    QTest::newRow("sending the second of three")
        << TransferSetup([](TransferNotifier &t, TransferCard &) {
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
    QTest::newRow("a file count of 0 reads as 1")
        << TransferSetup([](TransferNotifier &t, TransferCard &) {
               started(t, false)->setProgress(progressOf(0, 0, QStringLiteral("a")));
           })
        << QVariantMap{{"progressLine", "File 1 of 1 • " + speed}} << QStringList{"progressView"}
        << notWaiting;
    // Three transfers run and the card shows one of them, so the line counts the remaining two.
    QTest::newRow("two others run beside it")
        << TransferSetup([](TransferNotifier &t, TransferCard &card) {
               started(t, true);
               started(t, false);
               card.show(started(t, true));
           })
        << QVariantMap{{"othersRunning", "2 other transfers running"}}
        << QStringList{"othersRunning", "switchToTransfer", "closeCardButton"} << notWaiting;
    // The bare reason "Declined" adds nothing to the sentence and is left out; the next row's
    // reason says more and is appended to it.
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
    // The result is Declined here too, but this reason is a sentence of its own and replaces the
    // usual text instead of following it.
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
    // The same result as the row above with the direction turned round: the text for a receive
    // tells what became of the files.
    QTest::newRow("a receive cancelled")
        << outcome(true, {TransferResult::Cancelled, {}, {}})
        << QVariantMap{{"outcomeTitle", "Transfer Cancelled"}, {"outcomeText", "No file was kept."}}
        << QStringList{"doneButton"} << QStringList{"openFolderButton"};
    // Two spaces count as no reason, so the general sentence appears instead of an empty line.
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
    // A finished receive has a folder to open, so this row expects the extra button; the sent row
    // above hides it.
    QTest::newRow("received") << outcome(true, {TransferResult::Success, {}, "/tmp/in"})
                              << QVariantMap{{"outcomeTitle", "Transfer Complete!"},
                                             {"outcomeSubject", "a.txt from Laptop"}}
                              << QStringList{"openFolderButton", "doneButton"}
                              << QStringList{"progressView"};
}

// Runs a row's setup on a fresh window whose card is still hidden. Texts and visibility are
// compared straight after the setup, without waiting, so the card has to follow the transfer's
// state at once.
void TstTransferOverlay::overlayViews() {
    QFETCH(TransferSetup, setup);
    QFETCH(QVariantMap, texts);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(!w.isShown("transferOverlay"));

    setup(*w.scope.transferProvider(), w.card());

    QVERIFY(w.isShown("transferOverlay"));
    // The page below is disabled as a whole while the card is up, so neither mouse nor keyboard
    // reaches it.
    QVERIFY(!w.item("homeContent")->isEnabled());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        QCOMPARE(w.text(it.key()), it.value().toString());
    // The item's name is the failure message, since the line alone wouldn't tell which of the
    // names failed.
    for (const QString &name : shown)
        QVERIFY2(w.isShown(name), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!w.isShown(name), qPrintable(name));
    // Positions are read once the window has settled, because a layout may place its items later
    // than it shows them.
    QVERIFY(w.settle());
    if (w.isShown("openFolderButton")) // before "Done"
        QVERIFY(w.item("openFolderButton")->mapToScene({}).x() <
                w.item("doneButton")->mapToScene({}).x());
}

void TstTransferOverlay::overlayButtons_data() {
    QTest::addColumn<TransferSetup>("setup");
    QTest::addColumn<QString>("button");
    // What the card shows afterwards: an outcome's title, or nothing.
    QTest::addColumn<QString>("card");
    // Whether a transfer still runs after the click. Hiding the card has to leave it running,
    // while cancelling ends it.
    QTest::addColumn<bool>("running");

    QTest::newRow("Cancel") << TransferSetup([](TransferNotifier &t, TransferCard &) {
        started(t, false);
    }) << "cancelButton"
                            << "Transfer Cancelled" << false;
    QTest::newRow("Cancel Transfer") << TransferSetup([](TransferNotifier &t, TransferCard &) {
        started(t, true)->setProgress(progressOf(0, 1, QStringLiteral("a")));
    }) << "cancelTransferButton"
                                     << "Transfer Cancelled" << false;
    QTest::newRow("Done") << TransferSetup([](TransferNotifier &t, TransferCard &) {
        started(t, false)->setComplete({TransferResult::Error, QStringLiteral("Timed out"), {}});
    }) << "doneButton"
                          << "" << false;
    // The angle brackets in the folder's name would be lost if the path were treated as markup on
    // its way to the opener. The card stays open after this button.
    QTest::newRow("Open Folder") << TransferSetup([](TransferNotifier &t, TransferCard &) {
        started(t, true)->setComplete({TransferResult::Success, {}, "/data/in <1>"});
    }) << "openFolderButton"
                                 << "Transfer Complete!" << false;
    QTest::newRow("Hide") << TransferSetup([](TransferNotifier &t, TransferCard &) {
        started(t, true);
    }) << "closeCardButton"
                          << "" << true;
    // The list holds the newest transfer first, so last() is the finished receive. The card goes
    // to the send, then back to that receive, and the button has to lead to the send, which still
    // runs.
    QTest::newRow("Switch") << TransferSetup([](TransferNotifier &t, TransferCard &card) {
        started(t, true)->setComplete({TransferResult::Success, {}, "/d"});
        card.show(started(t, false));
        card.show(t.transfers()->transfers().last());
    }) << "switchToTransfer"
                            << "" << true;
}

// Clicks one button of the card that the row's setup brought up, then checks the transfers, the
// card, the folder opener and the page below.
void TstTransferOverlay::overlayButtons() {
    QFETCH(TransferSetup, setup);
    QFETCH(QString, button);
    QFETCH(QString, card);
    QFETCH(bool, running);
    WindowFixture w;
    QVERIFY(w.load());
    // Leaves the send page, which a window starts on, so that returning to the covered page can be
    // told from falling back to the first one.
    w.click("navReceive");
    TransferNotifier &transfers = *w.scope.transferProvider();
    setup(transfers, w.card());

    w.click(button);

    QCOMPARE(transfers.transfers()->runningCount(), running ? 1 : 0);
    // Switching keeps the card open on another transfer, which has no outcome yet, so the checks
    // below don't apply and the row's empty card text isn't read.
    if (button == QLatin1String("switchToTransfer")) {
        QVERIFY(w.card().shown()->isRunning());
        QCOMPARE(w.text("waitingTitle"), QStringLiteral("Connecting to Laptop..."));
        return;
    }
    QCOMPARE(w.isShown("transferOverlay"), !card.isEmpty());
    if (!card.isEmpty())
        QCOMPARE(w.text("outcomeTitle"), card);
    // Compared for the other buttons too, which must open no folder.
    QCOMPARE(w.folderOpener.opened, button == QLatin1String("openFolderButton")
                                        ? QStringList{"/data/in <1>"}
                                        : QStringList());
    // An empty text stands for a closed card, both after an outcome was dismissed and after a
    // running transfer was hidden.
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
void TstTransferOverlay::theCardAnswersTheKeyboard() {
    WindowFixture w;
    QVERIFY(w.load());
    started(*w.scope.transferProvider(), false)->setComplete({TransferResult::Success, {}, {}});

    // The key goes to whichever item has the focus, so the test waits until the button has it;
    // pressed earlier, the key could be lost.
    QTRY_COMPARE(w.window->activeFocusItem(), w.item("doneButton"));
    QTest::keyClick(w.window, Qt::Key_Return);

    QVERIFY(!w.card().isOpen());
}

// Clicks through raw window positions, since the point is what happens at a spot the backdrop
// covers.
void TstTransferOverlay::theBackdropTakesEveryClick() {
    WindowFixture w;
    QVERIFY(w.load());
    // Measured before the card opens. The same point is clicked again after the card has closed,
    // which shows that the first click was held back and didn't simply miss.
    const QPoint receive = w.item("navReceive")->mapToScene({10, 10}).toPoint();
    const Transfer *transfer = started(*w.scope.transferProvider(), false);

    w.clickAt(receive);
    // Near the window's corner, away from the card: a click beside the card mustn't close it or
    // stop the transfer.
    w.clickAt({5, 5});

    QVERIFY(w.isShown("sendScreen"));
    QVERIFY(transfer->isRunning());
    w.card().close();
    w.clickAt(receive);
    QVERIFY(w.isShown("receiveScreen"));
}

// The card follows a real send: it waits for a receiver that never answers, and its Cancel
// ends the connection.
void TstTransferOverlay::cancelStopsTheSendWaitingForTheReceiver() {
    WindowFixture w;
    QVERIFY(w.load());
    // Takes the connection and never writes a byte, so the send stays at the step where it waits
    // for an answer.
    QTcpServer silentReceiver;
    QVERIFY(silentReceiver.listen(QHostAddress::LocalHost));
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write("hello");
    // Closed so that the five bytes are flushed; they match the size given to the send below. The
    // file itself is deleted when the object goes out of scope at the end of the test.
    file.close();

    const Transfer *transfer = w.scope.networkServicesProvider()->send(
        {FileEntry{QStringLiteral("f1"), QStringLiteral("a.txt"), file.fileName(), 5,
                   QStringLiteral("text/plain")}},
        Device{QStringLiteral("r"), QStringLiteral("Receiver"), QStringLiteral("127.0.0.1"),
               silentReceiver.serverPort(), DeviceType::Desktop, 1});
    // The send connects from the event loop.
    QTRY_VERIFY(silentReceiver.hasPendingConnections());
    // The socket belongs to the server object, so it isn't deleted here and must not be used after
    // the server is gone.
    QTcpSocket *connection = silentReceiver.nextPendingConnection();
    QTRY_COMPARE(w.text("waitingTitle"), QStringLiteral("Waiting for Receiver..."));

    w.click("cancelButton");

    // The outcome is there as soon as the click returns and is compared without waiting; the far
    // end learns of the closing through the event loop, so that check waits.
    QCOMPARE(transfer->outcome()->result, TransferResult::Cancelled);
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Cancelled"));
    QTRY_COMPARE(connection->state(), QAbstractSocket::UnconnectedState);
}

// Cancel on the card of a real receive: the connection closes at once, the file being written
// goes, the one already verified stays, and the sender sees its transfer fail.
void TstTransferOverlay::cancelStopsAReceive() {
    WindowFixture w;
    QVERIFY(w.load());
    // Without the question the window accepts the handshake by itself, and the peer can go
    // straight on to its files.
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    // The first file is sent whole and confirmed. Of the second, 5000 of the announced 100000
    // bytes arrive, so it is still being written when the cancel comes.
    const QList<OfferedFile> files{{QStringLiteral("kept.txt"), "verified"},
                                   {QStringLiteral("cut.bin"), pattern(100000, 'c')}};
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, files[0]);
    QCOMPARE(peer.readFramePayload(), QByteArray(R"({"matched":true,"reason":null})"));
    // The header is written by hand because sendFile() would deliver the whole file; the id
    // carries the file's index in the handshake.
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, 100000));
    peer.sendRaw(files[1].content.left(5000));
    // Until the card names the second file, a cancel could come before any of it had been taken
    // in, and the test would miss the partly written case.
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("cut.bin"));

    w.click("cancelTransferButton");

    // The outcome waits for the disk to settle the file it was writing.
    QTRY_COMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Cancelled"));
    QCOMPARE(w.text("outcomeText"),
             QStringLiteral("The file received before the cancel was kept."));
    QVERIFY(peer.waitForClose());
    QCOMPARE(peer.readFramePayload(200), std::nullopt); // no verdict after the cancel
    const QDir folder(DownloadLocation::defaultFolder());
    // Hidden files are listed too, so a partial file left under a hidden name would also be
    // noticed.
    QTRY_COMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"});
    // The record has to agree with the disk: the kept file has its full path, and the one that was
    // cut off has an empty one.
    const TransferRecord record = w.scope.transferProvider()->history()->records().first();
    QCOMPARE(record.result, TransferResult::Cancelled);
    QCOMPARE(record.files.first().storedPath, folder.filePath(QStringLiteral("kept.txt")));
    QCOMPARE(record.files.last().storedPath, QString());
}

// Each receive reports into its own transfer: the card shows the newest, and each ends on its
// own outcome.
void TstTransferOverlay::overlappingReceivesEndOnTheirOwnOutcomes() {
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(false));
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    // Both peers talk to the same server. The first is accepted before the second sends its
    // handshake, which fixes their order in the list.
    TestPeer first(port), second(port);
    const QList<OfferedFile> one{{QStringLiteral("one.txt"), "first"}};
    const QList<OfferedFile> two{{QStringLiteral("two.txt"), "second"}};
    first.sendFrame(handshakeFor(one));
    QCOMPARE(first.readFramePayload(), kAccepted);
    second.sendFrame(handshakeFor(two));
    QCOMPARE(second.readFramePayload(), kAccepted);
    QCOMPARE(w.text("othersRunning"), QStringLiteral("1 other transfer running"));

    // The later receive ends first, so an outcome credited to the wrong transfer would show up
    // here or in the list below.
    QVERIFY(second.sendAllFiles(two));
    QTRY_COMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Complete!"));
    first.sendFile(0, one[0]);
    first.reset(); // leaves before its verdict and its closing frame
    const TransferList &list = *w.scope.transferProvider()->transfers();
    QTRY_COMPARE(list.runningCount(), 0);
    // The newest is at index 0, so this is the second peer's transfer and index 1 is the first
    // peer's. The first one's file arrived, but without the closing frame the transfer still
    // counts as an error.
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
void TstTransferOverlay::aDeclinedRequestLeavesTheRunningCardAlone_data() {
    QTest::addColumn<bool>("byTheTimeLimit");
    QTest::newRow("declined by the user") << false;
    QTest::newRow("declined by the time limit") << true;
}

// Keeps one receive half done, lets a second request come and go, and checks that the card returns
// with the same transfer and the same file.
void TstTransferOverlay::aDeclinedRequestLeavesTheRunningCardAlone() {
    QFETCH(bool, byTheTimeLimit);
    NetworkServicesOptions options = isolatedServices();
    // At 300 ms the limit passes within the test's own waits; 5 s leaves the other row time to
    // click.
    options.answerLimit = byTheTimeLimit ? 300ms : 5s;
    WindowFixture w(options);
    QVERIFY(w.load());
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    TestPeer running(port), declined(port);
    running.sendFrame(handshakeFor({{QStringLiteral("big.bin"), pattern(100000, 'b')}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    w.click("acceptButton");
    QCOMPARE(running.readFramePayload(), kAccepted);
    // The first question has to be gone before the second peer knocks, or the wait for the decline
    // button could be met by the old dialog.
    QTRY_VERIFY(!w.object("incomingDialog"));
    running.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-0"), "big.bin", 100000));
    // 1000 of 100000 bytes, with nothing after them, keep this receive running to the end of the
    // test.
    running.sendRaw(pattern(100000, 'b').left(1000));
    QTRY_COMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));

    declined.sendFrame(handshakeFor({{QStringLiteral("other.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("declineButton"));
    QVERIFY(!w.isShown("transferOverlay")); // one backdrop at a time
    if (!byTheTimeLimit)
        w.click("declineButton");
    // The peer is told which of the two happened: a limit that ran out has an answer of its own,
    // distinct from a user's no.
    QCOMPARE(declined.readFramePayload(), byTheTimeLimit ? kUnanswered : kDeclined);

    QTRY_VERIFY(w.isShown("transferOverlay"));
    QCOMPARE(w.text("progressTitle"), QStringLiteral("Receiving from Test Peer"));
    QCOMPARE(w.text("progressFileName"), QStringLiteral("big.bin"));
    // The declined request never became a transfer, so the list still holds just the accepted one.
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), 1);
}

// The sender leaves just as the user accepts: nothing is left running on "Preparing file
// data..." for good. Gone before the acceptance is handled, its request is withdrawn; gone just
// after, its transfer fails.
void TstTransferOverlay::aSenderGoneAtAcceptanceLeavesNothingRunning_data() {
    QTest::addColumn<bool>("goneFirst");
    QTest::newRow("gone before the acceptance is handled") << true;
    QTest::newRow("gone just after") << false;
}

// Resets the connection on one side or the other of the acceptance and checks what is left in the
// list and on the card.
void TstTransferOverlay::aSenderGoneAtAcceptanceLeavesNothingRunning() {
    QFETCH(bool, goneFirst);
    WindowFixture w;
    QVERIFY(w.load());
    // Connected before the peer sends its request, so the withdrawal can't slip by unnoticed.
    QSignalSpy withdrawn(w.scope.networkServicesProvider(), &NetworkServices::requestWithdrawn);
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("a.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    const TransferList &transfers = *w.scope.transferProvider()->transfers();

    if (goneFirst) {
        peer.reset();
        // The acceptance below has to find the request already withdrawn; without this wait the
        // reset might not have been noticed yet.
        QVERIFY(withdrawn.wait());
    }
    // Accepted through the object behind the dialog and not by a click, because the button may
    // have left with the withdrawn request.
    w.requests().accept();
    if (!goneFirst) {
        // The transfer has to exist before the peer goes, otherwise this row could turn into the
        // other one.
        QTRY_COMPARE(transfers.rowCount(), 1);
        peer.reset();
    }

    QTRY_COMPARE(transfers.runningCount(), 0);
    // This tells the two cases apart: a withdrawn request adds no transfer and no card, while a
    // failed one stays in the list with its outcome on show.
    QCOMPARE(transfers.rowCount(), goneFirst ? 0 : 1);
    QCOMPARE(w.isShown("transferOverlay"), !goneFirst);
    if (!goneFirst) {
        QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Failed"));
        QCOMPARE(w.text("outcomeText"),
                 QStringLiteral("The transfer stopped: Test Peer closed the connection"));
    }
}

void TstTransferOverlay::onlyWebLinksOfATextAreLinks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("links");

    // The tags have to appear as typed. The address inside the quotes is still found as a link and
    // ends before the closing quote.
    QTest::newRow("markup stays text")
        << "<b>bold</b> &amp; <a href=\"https://x.org\">x</a>" << QStringList{"https://x.org"};
    // The full stop and the ")!" belong to the sentence and are left off, while the ?, = and &
    // within the address stay.
    QTest::newRow("a link ending a sentence")
        << "See https://example.org/a?b=1&c=2. Or (http://example.org/b)!"
        << QStringList{"https://example.org/a?b=1&c=2", "http://example.org/b"};
    // A closing bracket stays in the link if its opening one is inside it too. Of "(planet))" the
    // first bracket is kept and the second dropped; likewise "a[1]]" gives "a[1]".
    QTest::newRow("brackets the link opened")
        << "(see https://en.wikipedia.org/wiki/Mercury_(planet)) and [https://x.org/a[1]]."
        << QStringList{"https://en.wikipedia.org/wiki/Mercury_(planet)", "https://x.org/a[1]"};
    QTest::newRow("upper-case scheme")
        << "HTTPS://Example.org/X" << QStringList{"HTTPS://Example.org/X"};
    QTest::newRow("other schemes stay text")
        << "javascript:alert(1) file:///etc/passwd ftp://example.org data:text/html,x"
        << QStringList();
    // Neither has a name after the two slashes: the first is followed by a space, the second by
    // the path.
    QTest::newRow("no host") << "https:// and http:///x" << QStringList();
    QTest::newRow("a scheme inside a word") << "xhttps://example.org" << QStringList();
    // Rich text normally folds runs of spaces and line breaks into one space, so the markup has to
    // protect them for the text to come back unchanged.
    QTest::newRow("lines and spaces are kept") << "a\n\n  b\tc  \n" << QStringList();
}

void TstTransferOverlay::onlyWebLinksOfATextAreLinks() {
    QFETCH(QString, text);
    QFETCH(QStringList, links);
    QTextDocument document;

    // Read back through Qt's own rich text parser, so the test judges what a reader would see and
    // not how the markup is written.
    document.setHtml(LinkedText::markup(text, Qt::blue));

    QStringList found;
    // A fragment is a run of characters in one format, so a link in a single format gives one
    // entry, and the links are collected in the order of the text.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor())
                found.append(fragment.fragment().charFormat().anchorHref());
    QCOMPARE(found, links);
    // Equal to the input, character for character: nothing was taken as a tag or an entity, and
    // nothing was added.
    QCOMPARE(document.toPlainText(), text);
}

// A receive of one small plain-text file shows its text; anything else is shown as files are.
void TstTransferOverlay::aSmallReceivedTextIsShownWithCopy_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("mimeType");
    QTest::addColumn<bool>("shown");

    const QString plain = QStringLiteral("text/plain");
    // The cup takes three bytes in UTF-8 but is one character in a QString: 26 bytes become 24
    // characters, so a length counted in bytes would fail below.
    QTest::newRow("a small text") << QStringLiteral("Meeting at 3 pm \u2615\nRoom 4").toUtf8()
                                  << plain << true;
    // One byte over the limit, the smallest size that must no longer be shown as text.
    QTest::newRow("a larger file") << QByteArray(kMaxShownTextBytes + 1, 'a') << plain << false;
    // The byte E9 opens a three-byte sequence in UTF-8 and nothing follows it, so the content
    // can't be decoded even though its type says plain text.
    QTest::newRow("not UTF-8") << QByteArray("caf\xE9") << plain << false;
    QTest::newRow("another type") << QByteArray("hello") << QStringLiteral("image/png") << false;
}

// Delivers one file with the row's content and type; whatever the type, the receive succeeds and
// offers its folder, and just the text box and its copy button depend on the row.
void TstTransferOverlay::aSmallReceivedTextIsShownWithCopy() {
    QFETCH(QByteArray, content);
    QFETCH(QString, mimeType);
    QFETCH(bool, shown);
    WindowFixture w;
    QVERIFY(w.load());
    QTemporaryDir folder;

    QVERIFY(receivedFile(*w.scope.transferProvider(), folder.path(), content, mimeType,
                         content.size()));

    // The history entry marks the end of the receive, so the card is judged in its final state.
    QTRY_COMPARE(w.scope.transferProvider()->history()->rowCount(), 1);
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Complete!"));
    QCOMPARE(w.isShown("receivedTextBox"), shown);
    QCOMPARE(w.isShown("copyTextButton"), shown);
    QVERIFY(w.isShown("openFolderButton"));
    if (!shown)
        return;
    // The box reports its length in characters, so the bytes are decoded before their count is
    // compared.
    QCOMPARE(w.object("receivedText")->property("length").toInt(),
             QString::fromUtf8(content).size());
    w.click("copyTextButton");
    QCOMPARE(w.clipboard.copied, QStringList{QString::fromUtf8(content)});
}

// Receives a text with a tag, a script address and a web link, then clicks on each of them to see
// which one opens.
void TstTransferOverlay::aReceivedTextsLinkOpensAndItsMarkupStaysText() {
    WindowFixture w;
    QVERIFY(w.load());
    QTemporaryDir folder;
    const QString text =
        QStringLiteral("<b>Agenda</b>\njavascript:alert(1)\nhttps://example.org/a?b=1&c=2.");

    QVERIFY(receivedFile(*w.scope.transferProvider(), folder.path(), text.toUtf8(),
                         QStringLiteral("text/plain"), text.toUtf8().size()));

    QTRY_VERIFY(w.isShown("receivedTextBox"));
    QQuickItem *shown = w.item("receivedText");
    QString plain;
    // The text item's methods are called by name through the meta-object, as its C++ class isn't
    // part of Qt's public headers.
    QVERIFY(QMetaObject::invokeMethod(shown, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                                      Q_ARG(int, shown->property("length").toInt())));
    // The item puts a paragraph separator where the text had a line break, so those are turned
    // back before comparing. This equality also makes a position in the text usable as a position
    // in the item below.
    QCOMPARE(plain.replace(QChar::ParagraphSeparator, u'\n'), text);
    // Clicked in the middle of its characters.
    const auto clickOn = [&](const QString &part) {
        QRectF at;
        // For "Agenda" the word begins at 3 and half its length is 3, so the click goes to
        // position 6, well inside the word and away from its edges.
        QVERIFY(QMetaObject::invokeMethod(shown, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                          Q_ARG(int, int(text.indexOf(part) + part.size() / 2))));
        w.clickAt(shown->mapToScene(at.center()).toPoint());
    };
    clickOn(QStringLiteral("Agenda"));
    clickOn(QStringLiteral("javascript"));
    // Checked before the web link is clicked, while the list must still be empty.
    QCOMPARE(w.folderOpener.openedLinks, QList<QUrl>());
    clickOn(QStringLiteral("example.org"));
    // The link opens without the full stop that ends the text, and with its query whole.
    QTRY_COMPARE(w.folderOpener.openedLinks,
                 QList<QUrl>{QUrl(QStringLiteral("https://example.org/a?b=1&c=2"))});
}

// The windows live in this process, so the test needs a GUI application and a platform to show
// them on.
QTEST_MAIN(TstTransferOverlay)
#include "tst_transfer_overlay.moc"
