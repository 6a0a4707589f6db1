// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "sample_transfers.h"
#include "test_peer.h"
#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

// Drives the dialog for incoming requests in a loaded window and checks what the user sees, what
// the asking side hears and what is left afterwards. Requests come by two paths: w.ask puts one
// straight to the dialog, at times with a callback that notes the answer, while a TestPeer sends a
// handshake to the window's own server and reads the reply frame. Each test builds its own
// WindowFixture and loads it before it asks or connects. The dialog comes and goes asynchronously,
// so the tests wait with the QTRY macros before they read its items or answer it.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;
using namespace std::chrono_literals;

namespace {

// The enum value as a plain int, since the tests read textFormat through property() and toInt().
constexpr int kPlainText = 0; // Text.PlainText

// A button by its name, or a single letter as the key pressed with Alt.
void press(const WindowFixture &w, const QString &button) {
    // The length alone decides: "A" becomes the key a with Alt, "acceptButton" is clicked as an
    // object name. An item whose name is a single letter could not be clicked through here.
    if (button.size() == 1)
        QTest::keyClick(w.window, button.at(0).toLower().toLatin1(), Qt::AltModifier);
    else
        w.click(button);
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test: it fills the table for the slot it is named after, which then runs once for each
// row.
class TstIncomingDialog : public QObject {
    Q_OBJECT

private slots:
    void acceptingLeavesTheFocusOffCancel();
    void dialogShowsTheRequest();
    void dialogAnswers_data();
    void dialogAnswers();
    void theDialogEntersTheSenderInTheDeviceList_data();
    void theDialogEntersTheSenderInTheDeviceList();
    void aClickOutsideTheDialogLeavesItOpen();
    void aLongFileListScrolls();
    void queuedRequestsAreAskedInTurn();
    void aRequestThatRunsOutOfTimeClosesItsDialog();
    void aRequestThatDoesNotFitIsOnlyDeclined_data();
    void aRequestThatDoesNotFitIsOnlyDeclined();
};

// The key that accepted a request, pressed once more, must not cancel what it accepted.
void TstIncomingDialog::acceptingLeavesTheFocusOffCancel() {
    WindowFixture w;
    QVERIFY(w.load());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    // Only the handshake goes out. The content of a.txt is never sent, so the transfer cannot
    // finish by itself and is still running when the key is pressed.
    peer.sendFrame(handshakeFor({{QStringLiteral("a.txt"), "x"}}));
    QTRY_VERIFY(w.isShown("acceptButton"));
    w.click("acceptButton");
    QCOMPARE(peer.readFramePayload(), kAccepted);
    QTRY_VERIFY(w.isShown("cancelTransferButton"));

    // Return goes to the item that has the focus. Pressed before closeCardButton has it, the key
    // could land elsewhere and the check below would prove nothing about this button.
    QTRY_COMPARE(w.window->activeFocusItem(), w.item("closeCardButton"));
    QTest::keyClick(w.window, Qt::Key_Return);

    // The key may put the card away, but the transfer behind it must still be in the list and
    // running. first() needs a list that is not empty.
    const Transfer *receive = w.scope.transferProvider()->transfers()->transfers().first();
    QVERIFY(receive->isRunning());
}

void TstIncomingDialog::dialogShowsTheRequest() {
    WindowFixture w;
    QVERIFY(w.load());
    // Each file serves a check of its own: markup in a name, a size of zero, and a name of 204
    // characters that is too long for its line. Together they make 1536 + 0 + 10 = 1546 bytes,
    // which is still 1.5 KB at one decimal.
    w.ask(requestFrom(QStringLiteral("Laptop"),
                      {{QStringLiteral("1"), QStringLiteral("report <b>1</b>.pdf"), 1536, {}},
                       {QStringLiteral("2"), QStringLiteral("empty.txt"), 0, {}},
                       {QStringLiteral("3"), QString(200, QLatin1Char('n')) + ".txt", 10, {}}}));

    QTRY_VERIFY(w.isShown("incomingDialog"));
    QCOMPARE(w.text("incomingTitle"), QStringLiteral("Incoming Transfer"));
    QCOMPARE(w.text("incomingSender"), QStringLiteral("Laptop"));
    // The leading space is part of the expected text: the sender's name is an item of its own, and
    // the two read as one sentence.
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
        // Takes the item's top right corner into scene coordinates. Plain x values could not be
        // compared, as they count from each item's own parent.
        return item->mapToScene({item->width(), 0}).x();
    };
    // Rounded to whole pixels, so that a fraction in a text's width does not fail the comparison.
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

// Each answer is given once by its button and once by its key, and both ways must end the same.
void TstIncomingDialog::dialogAnswers_data() {
    QTest::addColumn<QString>("button"); // or the key pressed with Alt
    QTest::addColumn<bool>("accepted");
    QTest::newRow("Accept") << "acceptButton" << true;
    QTest::newRow("Decline") << "declineButton" << false;
    QTest::newRow("Alt+A") << "A" << true;
    QTest::newRow("Alt+D") << "D" << false;
}

void TstIncomingDialog::dialogAnswers() {
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    WindowFixture w;
    QVERIFY(w.load());
    // Stays empty until the callback runs, so "no answer yet" can be told from a refusal. Anything
    // other than Yes is noted as false.
    std::optional<bool> heard;
    w.ask(requestFrom(QStringLiteral("Laptop"), {{"1", "a.txt", 10, {}}}), QString(),
          [&](ConsentQueue::Answer answer) { heard = answer == ConsentQueue::Answer::Yes; });
    QTRY_VERIFY(w.isShown("acceptButton"));

    press(w, button);

    QTRY_VERIFY(heard.has_value());
    QCOMPARE(*heard, accepted);
    // Waits until the dialog no longer exists as an object, not merely until it is hidden. The
    // queue must then have no question open.
    QTRY_VERIFY(!w.object("incomingDialog"));
    QVERIFY(!w.requests().isAsking());
}

// The box counts only together with accepting: ticked and then declined, it lists nobody. Block
// lists the sender as blocked whether the box is ticked or not.
void TstIncomingDialog::theDialogEntersTheSenderInTheDeviceList_data() {
    QTest::addColumn<bool>("alwaysAccept");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("listed"); // "trusted", "blocked" or neither
    QTest::newRow("Accept, always") << true << "acceptButton" << true << "trusted";
    QTest::newRow("Alt+A, always") << true << "A" << true << "trusted";
    QTest::newRow("Accept") << false << "acceptButton" << true << "";
    QTest::newRow("Decline, always ticked") << true << "declineButton" << false << "";
    QTest::newRow("Block") << false << "blockButton" << false << "blocked";
    QTest::newRow("Block, always ticked") << true << "blockButton" << false << "blocked";
}

void TstIncomingDialog::theDialogEntersTheSenderInTheDeviceList() {
    QFETCH(bool, alwaysAccept);
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    QFETCH(QString, listed);
    WindowFixture w;
    QVERIFY(w.load());
    std::optional<bool> heard;
    const IncomingRequest request = requestFrom(QStringLiteral("Laptop"), {{"1", "a.txt", 10, {}}});
    w.ask(request, QString(),
          [&](ConsentQueue::Answer answer) { heard = answer == ConsentQueue::Answer::Yes; });
    QTRY_VERIFY(w.isShown("alwaysAcceptBox"));
    QCOMPARE(w.text("alwaysAcceptBox"), QStringLiteral("Always accept from Laptop"));
    QCOMPARE(w.text("blockButton"), QStringLiteral("Block Laptop"));
    QCOMPARE(w.text("trustWarning"),
             QStringLiteral("Anyone on this network could pretend to be this device."));
    QVERIFY(w.isShown("trustWarning"));

    if (alwaysAccept)
        w.click("alwaysAcceptBox");
    // Covers the starting state as well: in the rows with false nothing has clicked the box, so it
    // must have opened unticked.
    QCOMPARE(w.item("alwaysAcceptBox")->property("checked").toBool(), alwaysAccept);
    press(w, button);

    QTRY_VERIFY(heard.has_value());
    QCOMPARE(*heard, accepted);
    QTRY_VERIFY(!w.object("incomingDialog"));
    const DeviceTrust &trust = *w.scope.deviceTrustProvider();
    // Both lists are counted in every row, so an entry in the wrong list fails too: "trusted"
    // expects 1 and 0, "blocked" 0 and 1, an empty text 0 and 0.
    QCOMPARE(trust.trusted().size(), listed == QLatin1String("trusted") ? 1 : 0);
    QCOMPARE(trust.blocked().size(), listed == QLatin1String("blocked") ? 1 : 0);
    // When neither list should hold the sender, the request's own id is taken, and the comparison
    // below then holds by itself.
    const QString id = listed == QLatin1String("trusted")   ? trust.trusted().value(0).id
                       : listed == QLatin1String("blocked") ? trust.blocked().value(0).id
                                                            : request.senderDevice.id;
    QCOMPARE(id, request.senderDevice.id);
    // What was entered holds for the next request, in this program and the next.
    if (!listed.isEmpty())
        QCOMPARE(DeviceTrust().admit(request.senderDevice),
                 accepted ? DeviceTrust::Verdict::Accept : DeviceTrust::Verdict::Decline);
}

void TstIncomingDialog::aClickOutsideTheDialogLeavesItOpen() {
    WindowFixture w;
    QVERIFY(w.load());
    w.ask(requestFrom(QStringLiteral("Laptop"), {{"1", "a.txt", 10, {}}}));
    QTRY_VERIFY(w.isShown("incomingDialog"));

    // Three stray inputs in a row: a click near the window's corner, Escape and Return. The dialog
    // must outlast them all, and isAsking shows that none was taken for an answer.
    w.clickAt({5, 5});
    QTest::keyClick(w.window, Qt::Key_Escape);
    QTest::keyClick(w.window,
                    Qt::Key_Return); // no button has the focus: a stray Enter accepts nothing

    QVERIFY(w.isShown("incomingDialog"));
    QVERIFY(w.requests().isAsking());
}

void TstIncomingDialog::aLongFileListScrolls() {
    WindowFixture w;
    QVERIFY(w.load());
    QList<FileMeta> files;
    for (int i = 0; i < 50; ++i)
        files.append({QString::number(i), QStringLiteral("file-%1.bin").arg(i), 1024, {}});
    w.ask(requestFrom(QStringLiteral("Laptop"), files));
    QTRY_VERIFY(w.isShown("incomingFileList"));
    QQuickItem *list = w.item("incomingFileList");

    // The list keeps its height however many files there are. At 24 pixels a row, as the rectangle
    // further down takes it, 120 pixels hold five of the fifty rows.
    QCOMPARE(list->height(), 120.0);
    // Called by name through the meta-object, as the test knows the list only as a QQuickItem. The
    // result is false if the list has no such method.
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    QTRY_VERIFY(w.isShown("incomingFile49"));
    QCOMPARE(w.text("incomingFile49"), QStringLiteral("• file-49.bin (1.0 KB)"));
    QVERIFY(w.settle());
    // The row's place is measured against the visible part of the list, so it is wholly in view
    // with its top at 0 or more and its bottom at 120 or less. A last row flush with the end lies
    // at 96 to 120; the half pixel allows for fractions.
    const QRectF last = w.item("incomingFile49")->mapRectToItem(list, QRectF(0, 0, 1, 24));
    QVERIFY2(last.top() >= 0 && last.bottom() <= list->height() + 0.5,
             qPrintable(QStringLiteral("%1..%2").arg(last.top()).arg(last.bottom())));
}

void TstIncomingDialog::queuedRequestsAreAskedInTurn() {
    WindowFixture w;
    QVERIFY(w.load());
    const quint16 port = w.scope.networkServicesProvider()->server().serverPort();
    TestPeer first(port);
    TestPeer second(port);
    first.sendFrame(handshakeFor({{QStringLiteral("first.txt"), "1"}}));
    // The second peer sends only once the first request is on show. Sent together over two
    // connections, the requests could arrive in either order.
    QTRY_COMPARE(w.text("incomingFile0"), QStringLiteral("• first.txt (1 B)"));
    second.sendFrame(handshakeFor({{QStringLiteral("second.txt"), "22"}}));
    // A second request changes nothing that could be waited for, so a fixed pause gives it the
    // time to replace the first one wrongly.
    QTest::qWait(100); // the second waits; the dialog still asks about the first
    QCOMPARE(w.text("incomingFile0"), QStringLiteral("• first.txt (1 B)"));

    w.click("acceptButton");
    QCOMPARE(first.readFramePayload(), kAccepted);
    // The same item name now stands for the other request: answering one brings up the next, and
    // each peer reads the answer to its own.
    QTRY_COMPARE(w.text("incomingFile0"), QStringLiteral("• second.txt (2 B)"));
    w.click("declineButton");
    QCOMPARE(second.readFramePayload(), kDeclined);
    QTRY_VERIFY(!w.object("incomingDialog"));
}

void TstIncomingDialog::aRequestThatRunsOutOfTimeClosesItsDialog() {
    NetworkServicesOptions options = isolatedServices();
    // Set before the window is built from the options. The limit has to leave time for the dialog
    // to be seen below, yet be short enough to wait out.
    options.answerLimit = 300ms;
    WindowFixture w(options);
    QVERIFY(w.load());
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("late.txt"), "1"}}));
    QTRY_VERIFY(w.isShown("incomingDialog"));

    // No button is pressed here. The reply comes from the time limit, and the peer reads
    // kUnanswered instead of kDeclined.
    QCOMPARE(peer.readFramePayload(), kUnanswered);
    QTRY_VERIFY(!w.object("incomingDialog"));
    QTRY_VERIFY(w.isShown("snackbarText"));
    QCOMPARE(w.text("snackbarText"),
             QStringLiteral("The transfer from Test Peer was declined: no answer in time."));
}

void TstIncomingDialog::aRequestThatDoesNotFitIsOnlyDeclined_data() {
    QTest::addColumn<bool>("asked");
    QTest::newRow("put to the user") << true;
    // With asking turned off no dialog stands in the way, and the lack of space must still stop
    // the request.
    QTest::newRow("accepted automatically") << false;
}

void TstIncomingDialog::aRequestThatDoesNotFitIsOnlyDeclined() {
    QFETCH(bool, asked);
    NetworkServicesOptions options = isolatedServices();
    // Reports 1000 bytes free for whatever folder is asked about, so the 5000 bytes sent below do
    // not fit, whatever the real disk has left.
    options.freeBytes = [](const QString &) {
        return std::optional<qint64>(1000);
    };
    WindowFixture w(options);
    QVERIFY(w.load());
    // Has to be set before the handshake goes out, as it decides whether a dialog opens for it.
    QVERIFY(w.scope.settingsProvider()->updateAskBefore(asked));
    TestPeer peer(w.scope.networkServicesProvider()->server().serverPort());
    peer.sendFrame(handshakeFor({{QStringLiteral("video.mp4"), QByteArray(5000, 'v')}}));
    // 5000 / 1024 is 4.88, shown as 4.9 KB, while 1000 is less than 1024 and stays in bytes.
    const QString shortage =
        QStringLiteral("Not enough free space: needs 4.9 KB, 1000 B free in ") +
        DownloadLocation::defaultFolder();

    if (asked) {
        QTRY_VERIFY(w.isShown("incomingShortage"));
        QCOMPARE(w.text("incomingShortage"), shortage);
        QCOMPARE(w.object("incomingShortage")->property("textFormat").toInt(), kPlainText);
        QVERIFY(!w.item("acceptButton")->isEnabled());
        // A click on the disabled button must have no effect. The short wait gives a wrong answer
        // time to get through before the queue is checked.
        w.click("acceptButton");
        QTest::qWait(50);
        QVERIFY(w.requests().isAsking());
        w.click("declineButton");
    }
    // Both rows end in the same bytes. The peer learns the reason, but neither the folder nor the
    // figures, which appear only in the texts on this side.
    QCOMPARE(peer.readFramePayload(),
             QByteArray(R"({"accepted":false,"reason":"Not enough free space"})"));
    QTRY_VERIFY(!w.object("incomingDialog"));
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), 0);
    // Without a dialog the user has not seen the shortage yet, so here the snackbar has to tell of
    // it, figures and folder included.
    if (!asked) {
        QTRY_VERIFY(w.isShown("snackbarText"));
        QCOMPARE(w.text("snackbarText"),
                 QStringLiteral("The transfer from Test Peer was declined. ") + shortage);
    }
}

// Makes the full application object that windows and key events need. The moc file is included
// after it because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstIncomingDialog)
#include "tst_incoming_dialog.moc"
