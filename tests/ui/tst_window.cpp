// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_location.h"
#include "renderer_choice.h"
#include "sample_transfers.h"
#include "window_fixture.h"

#include <QtQml/qqmlextensionplugin.h>

// Drives the main window through a WindowFixture, with simulated clicks, hovers and key presses,
// and checks what ends up on screen: the current page, hint placement, history texts and sidebar
// layout. A last table checks how renderer names are classified and needs no window. Each window
// test builds and loads its own fixture before it looks up items by their name strings, so no
// page, picker count or transfer is carried from one row to the next. The table-driven tests fetch
// their columns by the exact names and types their _data functions declare.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

// Qt Test runs these private slots in the order of declaration. A slot ending in _data is not a
// test of its own: it fills the table, and its namesake then runs once per row.
class TstWindow : public QObject {
    Q_OBJECT

private slots:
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

void TstWindow::theSidebarSwitchesPagesAndKeepsThem() {
    WindowFixture w;
    QVERIFY(w.load());
    // Looked up before any click, so all three pages must exist once the window has loaded,
    // whichever of them is showing.
    const QList<QQuickItem *> pages{w.item("sendScreen"), w.item("receiveScreen"),
                                    w.item("settingsScreen")};
    pages[0]->setProperty("kept", true); // stands for whatever the page holds
    // Same order as pages: items[i] has to be the tile that opens pages[i].
    const QStringList items{"navSend", "navReceive", "navSettings"};

    // The repeated 2 clicks the tile that is already selected, which must change nothing, and the
    // final 0 returns to the marked page.
    for (int index : {1, 2, 2, 0}) {
        w.click(items[index]);
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(pages[page]->isVisible(), page == index);
            QCOMPARE(w.item(items[page])->property("selected").toBool(), page == index);
        }
    }

    // Both checks are needed: a rebuilt page could land at the old address, but it would lack the
    // property set above.
    QCOMPARE(w.item("sendScreen"), pages[0]);
    QVERIFY(pages[0]->property("kept").toBool());
}

void TstWindow::hintsShowBesideWhatTheyDescribe_data() {
    // Each row names an item, the items its hint must not overlap, and the side of the item where
    // the hint belongs. The hint itself is found under the target's name plus "Hint".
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
    // One fixed address replaces the machine's own interfaces, so the result does not depend on
    // the network the test runs on. It is set before the window loads.
    ReceiveLocation::setInterfaceSource(
        {[] {
             return QList<InterfaceAddresses>{
                 {QStringLiteral("eth0"), {QHostAddress("192.168.1.20")}}};
         },
         [](const QHostAddress &) {
             return true;
         }});
    // The source is static and would outlive this row. The guard also runs when a failed check
    // returns early, and, being declared before the fixture, only after the window is gone.
    const auto forget = qScopeGuard([] { ReceiveLocation::setInterfaceSource({}); });
    WindowFixture w;
    QVERIFY(w.load());
    // One device gives the rows that name peer0 something to measure.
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
        // The picker's answer has to be in place before addFilesButton is clicked below. Two files
        // are queued, so the list has a second row, fileRow1.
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
    // Waits until the hint is fully opaque, as it need not be there at once after the mouse moves.
    QTRY_COMPARE(hint->opacity(), 1.0);

    // The items have different parents, so all rectangles are converted to scene coordinates
    // before they are compared.
    const QRectF shown = hint->mapRectToScene({0, 0, hint->width(), hint->height()});
    const QRectF own = item->mapRectToScene({0, 0, item->width(), item->height()});
    for (const QString &name : neighbours) {
        const QQuickItem *neighbour = w.item(name);
        QVERIFY2(neighbour, qPrintable(name));
        const QRectF area = neighbour->mapRectToScene(neighbour->boundingRect());
        // Rectangles that merely share an edge do not intersect, so a hint may touch a neighbour.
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
    // Stricter than the overlap check: a tile ending at x = 72 with a hint starting at 72 does not
    // intersect it, yet fails here, because a gap is required.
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
    // Makes sure the point really lies on the invitation; otherwise the click below would prove
    // nothing about the hint letting it through.
    QVERIFY(invitation->contains(invitation->mapFromScene(underHint)));
    w.clickAt(underHint);
    QCOMPARE(w.filePicker.opened, 1);
}

// A long transfer is listed with its first files and the count of the others.
void TstWindow::theHistorySaysHowManyFilesItLeftOut_data() {
    // The entry lists two files in every row, so leftOut speaks of fileCount - 2: 90000 gives
    // 89998. An empty leftOut means the line must not be shown.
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
    // Only the start is compared, so the summary may go on after the file count.
    QVERIFY2(w.text("historySummary").startsWith(summary), qPrintable(w.text("historySummary")));
    // Holds for every row: while the list is folded, even an entry with files left out does not
    // show the line.
    QVERIFY(!w.isShown("historyFilesLeftOut"));

    w.click("historyFilesToggle");
    // Waiting for a file name to appear tells that the list has unfolded, so the next check does
    // not pass merely because it is still closed.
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
    // Ctrl+1 comes last so that it has to leave another page to reach the send page.
    for (const auto &[key, navItem, page] : {std::tuple{Qt::Key_2, "navReceive", "receiveScreen"},
                                             std::tuple{Qt::Key_3, "navHistory", "historyScreen"},
                                             std::tuple{Qt::Key_4, "navSettings", "settingsScreen"},
                                             std::tuple{Qt::Key_1, "navSend", "sendScreen"}}) {
        QTest::keyClick(w.window, key, Qt::ControlModifier);
        QVERIFY2(w.isShown(page), page);
        QVERIFY2(w.item(navItem)->property("selected").toBool(), navItem);
        // The first three keys go down the sidebar, so each tile must lie lower than the one
        // before. The send tile is visited out of that order and is left out of the comparison.
        if (key != Qt::Key_1) {
            const qreal y = w.item(navItem)->mapToScene({}).y();
            QVERIFY2(y > above, navItem);
            above = y;
        }
    }
    // Moves to the history first, so that Ctrl+O has to switch to the send page as well as open
    // the picker.
    QTest::keyClick(w.window, Qt::Key_3, Qt::ControlModifier);
    QTest::keyClick(w.window, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(w.isShown("sendScreen"));
    QCOMPARE(w.filePicker.opened, 1);

    // Not while the transfer card holds the window.
    started(*w.scope.transferProvider(), false);
    // If either key still worked, the receive page would show or the count would rise to 2.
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
    // The "smallest" row stands for the limit only as long as it equals this minimum.
    QCOMPARE(w.window->minimumSize(), QSize(800, 560));

    w.window->resize(size);

    // A resize may take effect later, so the test waits for the content to reach the new height
    // before measuring. The cast gives both sides the same type, as the comparison requires.
    QTRY_COMPARE(w.item("homeScreen")->height(), qreal(size.height()));
    QVERIFY(w.settle());
    QQuickItem *settings = w.item("navSettings");
    const qreal bottom = settings->mapToScene({0, settings->height()}).y();
    // The gap under the tile may be 0 to 24: in a window 680 high, a bottom edge at 660 passes and
    // one at 650 fails. A negative gap would mean the tile is cut off.
    QVERIFY2(size.height() - bottom <= 24 && size.height() - bottom >= 0,
             qPrintable(QString::number(bottom)));
    // The receive tile stays near the top even at a height of 1000, so the extra space goes
    // between the tiles and does not push them all down.
    QVERIFY(w.item("navReceive")->mapToScene({}).y() < 200);
}

void TstWindow::softwareOpenGlIsRecognised_data() {
    QTest::addColumn<QString>("renderer");
    QTest::addColumn<bool>("software");
    QTest::newRow("Mesa's llvmpipe") << "llvmpipe (LLVM 15.0.6, 256 bits)" << true;
    QTest::newRow("Mesa's softpipe") << "softpipe" << true;
    QTest::newRow("an older Mesa") << "Software Rasterizer" << true;
    QTest::newRow("Windows without a driver") << "GDI Generic" << true;
    // The hardware rows share words with the software ones: "LLVM 15.0.6" occurs in both kinds, so
    // that text alone must not decide.
    QTest::newRow("Intel") << "Mesa Intel(R) UHD Graphics 620 (KBL GT2)" << false;
    QTest::newRow("AMD") << "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)" << false;
    QTest::newRow("a virtual machine's card") << "SVGA3D; build: RELEASE;  LLVM;" << false;
}

void TstWindow::softwareOpenGlIsRecognised() {
    QFETCH(QString, renderer);
    QFETCH(bool, software);
    QCOMPARE(isSoftwareOpenGl(renderer), software);
}

// Supplies main() and the application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstWindow)
#include "tst_window.moc"
