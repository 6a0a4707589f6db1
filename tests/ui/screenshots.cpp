// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the window in each of its states to PNG files for review:
//   kestrova-screenshots OUTPUT_FOLDER [WIDTHxHEIGHT]
// Every state is shown at the size given, else at the window's own; the pages are shown at three
// sizes besides. The texts are in the language the program would choose (KESTROVA_LANGUAGE, else
// the locale variables).
// Fails when a view can't be built, a state doesn't show what it should, or QML reports any
// warning, so a broken view stops the test run.

#include "http_client.h"
#include "receive_location.h"
#include "renderer_choice.h"
#include "sample_files.h"
#include "sample_peers.h"
#include "sample_transfers.h"
#include "send_session.h"
#include "settings_store.h"
#include "transfer_error.h"
#include "translations.h"
#include "window_fixture.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <functional>

// The plugin of the program's QML module is linked in statically, and nothing else here refers to
// it. This reference makes the linker keep it, so that its types are registered when Main.qml is
// loaded.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Raised by countWarnings and read once at the end of main, where anything above zero fails the
// run even if every picture was written.
int g_warnings = 0;
// The size every state is shown at; invalid for the window's own.
QSize g_size;
// The handler that was in place before countWarnings. Each message is still handed to it, so
// counting takes nothing away from the error stream.
QtMessageHandler g_defaultHandler = nullptr;

// Stands in for Qt's message handler from the point in main where it is installed. Messages that
// begin with "QStandardPaths:" are passed on but not counted, so they can't fail the run.
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type >= QtWarningMsg && !message.startsWith(QLatin1String("QStandardPaths:")))
        ++g_warnings;
    g_defaultHandler(type, context, message);
}

// A transfer part of the way through, with figures that fit each other: 380 of 912 MiB of this
// file, 1210 of 2048 MiB in all. The 838 MiB left at 3 MiB a second come to about 279 seconds.
TransferProgress sampleProgress() {
    TransferProgress progress;
    progress.fileIndex = 1;
    progress.fileCount = 3;
    progress.fileName =
        QStringLiteral("Holiday video - 2026 - the long edit with a very long name.mp4");
    progress.fileBytesDone = 380 * 1048576LL;
    progress.fileSize = 912 * 1048576LL;
    progress.bytesDone = 1210 * 1048576LL;
    // 2048 * 1048576 is 2^31, one more than a 32-bit int can hold, so the LL suffix is needed for
    // the product to come out right.
    progress.totalBytes = 2048 * 1048576LL;
    progress.bytesPerSecond = 3 * 1048576.0;
    return progress;
}

// Builds a request of any length. Up to three files take the fixed names, one of them very long; a
// longer request gets photo-1.jpg, photo-2.jpg and so on for all its files.
IncomingRequest sampleRequest(int fileCount) {
    IncomingRequest request;
    // The device's name carries markup on purpose: a view that took it for rich text would show a
    // bold word in the picture instead of the tags.
    request.senderDevice = {QStringLiteral("p1"),
                            QStringLiteral("Maya's <b>Phone</b>"),
                            QStringLiteral("192.168.1.23"),
                            52526,
                            DeviceType::Phone,
                            1};
    const QStringList names{QStringLiteral("IMG_2041.HEIC"),
                            QStringLiteral("Quarterly report for the board, final revision with "
                                           "everyone's comments.pdf"),
                            QStringLiteral("voice note.m4a")};
    for (int i = 0; i < fileCount; ++i) {
        // Sizes vary with the index: the first three files have 734003, 2936012 and 6606027 bytes,
        // which makes totalBytes 10276042 for a request of three.
        const qint64 size = (i + 1) * 734003LL * (i % 3 + 1);
        request.files.append(
            {QString::number(i),
             fileCount <= names.size() ? names[i] : QStringLiteral("photo-%1.jpg").arg(i + 1),
             size,
             {}});
        request.totalBytes += size;
    }
    return request;
}

// Writes real files into the folder and returns their paths in the order of the table. They stay
// there after the shot that picks them, so a dialog that lists the folder later finds them too.
QStringList sampleFiles(const QString &folder) {
    QStringList paths;
    const QList<std::pair<QString, qsizetype>> files{
        {QStringLiteral("IMG_2041.JPG"), 2400000},
        {QStringLiteral("Quarterly report - final version with the appendix and every table.pdf"),
         830000},
        {QStringLiteral("voice note.m4a"), 5100000},
        {QStringLiteral("project.zip"), 12000}};
    for (const auto &[name, size] : files)
        paths.append(writeFileOfSize(folder, name, size));
    return paths;
}

// One picture to take. The name becomes the file name without its extension. Shots of one list run
// in order on the same window, so enter may count on the state the shot before it left behind.
struct Shot {
    QString name;
    // Brings the window into the state; gives the item that must be shown then.
    std::function<QString(WindowFixture &)> enter;
};

// The pages at the smallest, the first and a large window size.
QList<Shot> sizeShots() {
    // Three sizes times four pages give twelve shots, named like 20-send-800x560.
    QList<Shot> shots;
    for (const QSize size : {QSize(800, 560), QSize(980, 680), QSize(1920, 1080)}) {
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        const QList<std::pair<QString, QString>> pages{{QStringLiteral("send"), "navSend"},
                                                       {QStringLiteral("receive"), "navReceive"},
                                                       {QStringLiteral("settings"), "navSettings"},
                                                       {QStringLiteral("history"), "navHistory"}};
        // The lambdas run after this function has returned, so they hold copies. The names bound
        // by the loop are captured through initialisers, because structured bindings can't be
        // captured directly before C++20.
        for (const auto &[page, item] : pages)
            shots.append({QStringLiteral("20-") + page + suffix,
                          [size, item = item, page = page](WindowFixture &w) {
                              w.window->resize(size);
                              w.click(item);
                              // The click leaves the pointer on the navigation button. Moving it
                              // to the far corner, two pixels inside the window, keeps hover
                              // effects and hints out of the picture.
                              QTest::mouseMove(w.window, {size.width() - 2, size.height() - 2});
                              return page + QStringLiteral("Screen");
                          }});
    }
    return shots;
}

// Loads the fixture and then brings the window to g_size, if one was given. False when the window
// can't be built or exposed, or doesn't reach the size before the wait runs out.
bool load(WindowFixture &w) {
    if (!w.load())
        return false;
    if (!g_size.isValid())
        return true;
    // The display answers a resize later; what is clicked next must be where it is drawn then.
    w.window->resize(g_size);
    return QTest::qWaitFor([&w] { return w.window->contentItem()->size() == QSizeF(g_size); }) &&
           w.settle();
}

// Enters the state, waits until the item it names is on screen, then saves what the window shows.
// On failure it prints the shot's name and returns false, and the callers' && chains then skip the
// shots that follow.
bool capture(WindowFixture &w, const Shot &shot, const QDir &output) {
    const QString mustShow = shot.enter(w);
    QTest::qWait(400); // animations and popup transitions run out
    // A popup that a step closed may still be on its way out under the same name as the one it
    // opened; on a loaded machine that takes longer than the pause.
    if (!w.settle() || !QTest::qWaitFor([&] { return w.isShown(mustShow); })) {
        std::fprintf(stderr, "%s: %s is not shown\n", qPrintable(shot.name), qPrintable(mustShow));
        return false;
    }
    const QImage image = w.window->grabWindow();
    const QString path = output.filePath(shot.name + QStringLiteral(".png"));
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "%s: could not write %s\n", qPrintable(shot.name), qPrintable(path));
        return false;
    }
    // In step with the warnings on the error stream, so a warning reads beside its view.
    std::printf("%s\n", qPrintable(path));
    // Standard output is buffered when it goes to a pipe or a file, while the error stream isn't.
    // Without the flush the paths would appear long after the warnings that belong to them.
    std::fflush(stdout);
    return true;
}

// Finished transfers as the history lists them, newest first.
QList<TransferRecord> sampleHistory(const QString &home) {
    const QString folder = home + QStringLiteral("/Downloads/Kestrova");
    // All times are in milliseconds and counted back from now, so the records are a minute, an
    // hour, one day (86400000) and two days old whenever the program runs.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // One record for each way a transfer can look in the list. The first names two files but
    // counts 14, and its second file was saved under another name than it was sent with. Only that
    // record's files have a location, which the shot of a row's files relies on.
    return {
        {true,
         QStringLiteral("Maya's Phone"),
         QStringLiteral("192.168.1.23"),
         {{QStringLiteral("IMG_2041.HEIC"), 2400000, folder + QStringLiteral("/IMG_2041.HEIC")},
          {QStringLiteral("voice note.m4a"), 5100000,
           folder + QStringLiteral("/voice note (1).m4a")}},
         14,
         48200000,
         TransferResult::Success,
         std::nullopt,
         folder,
         now - 60000,
         now - 50000},
        {false,
         QStringLiteral("Studio workstation on the second floor"),
         QStringLiteral("192.168.1.40"),
         {{QStringLiteral("project.zip"), 12000, QString()}},
         1,
         12000,
         TransferResult::Declined,
         QStringLiteral("Not enough free space"),
         std::nullopt,
         now - 3600000,
         now - 3590000},
        {true,
         QStringLiteral("nas"),
         QStringLiteral("192.168.1.2"),
         {{QStringLiteral("backup.tar"), 912 * 1048576LL, QString()}},
         1,
         912 * 1048576LL,
         TransferResult::Error,
         TransferError::peerClosed(QStringLiteral("nas")),
         std::nullopt,
         now - 86400000,
         now - 86300000},
        {false,
         QStringLiteral("Maya's Phone"),
         QStringLiteral("192.168.1.23"),
         {{QStringLiteral("Quarterly report.pdf"), 830000, QString()}},
         1,
         830000,
         TransferResult::Cancelled,
         std::nullopt,
         std::nullopt,
         now - 2 * 86400000,
         now - 2 * 86400000 + 4000},
    };
}

// The states of one window, to be run from first to last. The order of this list counts, not the
// numbers in the names: 36 and 35 come before 04. Moving or removing a shot changes what the next
// ones start from; 05, 06 and 07, for instance, work on the transfer that 04 began.
QList<Shot> windowShots() {
    // The return type is spelled out because plain deduction would drop the reference and try to
    // copy the notifier.
    auto transfer = [](WindowFixture &w) -> TransferNotifier & {
        return *w.scope.transferProvider();
    };
    // The transfer begun last.
    auto latest = [transfer](WindowFixture &w) {
        // The list has the newest transfer first. It must not be empty here, so a shot that uses
        // this has to come after one that called begin.
        return transfer(w).transfers()->transfers().first();
    };
    // Registers a transfer of the three sample files and returns it, so a shot can set its
    // progress or outcome by hand. The direction and the peer are the shot's choice.
    auto begin = [transfer](WindowFixture &w, bool incoming, const Device &peer) {
        return transfer(w).start(incoming, peer, sampleRequest(3).files);
    };
    // Each request takes the place of the one asked before.
    auto ask = [](int fileCount, const QString &mustShow) {
        // Gives back a step for a Shot rather than asking at once. The count and the name are
        // copied in, since the step runs after ask has returned.
        return [fileCount, mustShow](WindowFixture &w) {
            w.card().dismiss();
            w.requests().decline();
            w.ask(sampleRequest(fileCount));
            return mustShow;
        };
    };
    return {
        {QStringLiteral("00-send-page"),
         [](WindowFixture &) {
             return QStringLiteral("sendScreen");
         }},
        {QStringLiteral("01-send-page-with-files-and-peers"),
         [](WindowFixture &w) {
             // Set before the click, because the picker emits these paths as soon as the button
             // asks for files. It empties nextPick in doing so, and a later click picks nothing.
             w.filePicker.nextPick = sampleFiles(w.homePath());
             w.click(QStringLiteral("addFilesButton"));
             w.scope.devicesProvider()->update(samplePeers());
             return QStringLiteral("peerList");
         }},
        {QStringLiteral("02-receive-page"),
         [](WindowFixture &w) {
             w.click(QStringLiteral("navReceive"));
             return QStringLiteral("receiveScreen");
         }},
        {QStringLiteral("03-settings-page-with-hint"),
         [](WindowFixture &w) {
             w.click(QStringLiteral("navSettings"));
             QQuickItem *receive = w.item(QStringLiteral("navReceive"));
             // The point is inside the button, in its own coordinates, and is mapped to the scene
             // because mouse events are sent to the window. Resting there without a click brings
             // up the hint while the settings page stays open.
             QTest::mouseMove(w.window, receive->mapToScene({28, 28}).toPoint());
             QTest::qWait(700); // the hint's delay
             return QStringLiteral("settingsScreen");
         }},
        {QStringLiteral("36-settings-devices"),
         [](WindowFixture &w) {
             DeviceTrust &trust = *w.scope.deviceTrustProvider();
             const Device blocked = samplePeers().at(1);
             trust.trust(samplePeers().at(0));
             trust.block(blocked);
             // The device has to be blocked before this. It then asks to be let in three times,
             // and the answers aren't needed here.
             for (int declined = 0; declined < 3; ++declined)
                 trust.admit(blocked);
             w.click(QStringLiteral("navSettings"));
             (void)w.settle();
             QQuickItem *scroller = w.item(QStringLiteral("settingsScroll"));
             const auto *content = scroller->property("contentItem").value<QQuickItem *>();
             // Measured against the scrolled content rather than the window, so the result doesn't
             // depend on how far the page is scrolled already.
             const qreal top = w.item(QStringLiteral("devicesCard"))->mapToItem(content, {}).y();
             // Leaves 12 pixels above the card but doesn't scroll past the end. With the card at
             // 900, content 1400 high and a view of 600, 888 is brought down to 800.
             scroller->setProperty(
                 "contentY", std::clamp(top - 12, 0.0, content->height() - scroller->height()));
             return QStringLiteral("devicesCard");
         }},
        {QStringLiteral("35-history-empty"),
         [](WindowFixture &w) {
             // Has to come before the first transfer is begun and before 25 fills the history.
             w.click(QStringLiteral("navHistory"));
             return QStringLiteral("historyEmpty");
         }},
        {QStringLiteral("04-connecting"),
         [begin](WindowFixture &w) {
             w.click(QStringLiteral("navSend"));
             begin(w, false, samplePeers().at(1));
             return QStringLiteral("waitingView");
         }},
        {QStringLiteral("05-waiting-for-peer"),
         [latest](WindowFixture &w) {
             latest(w)->setAwaitingAnswer();
             return QStringLiteral("waitingView");
         }},
        {QStringLiteral("06-sending"),
         [latest](WindowFixture &w) {
             latest(w)->setProgress(sampleProgress());
             return QStringLiteral("progressView");
         }},
        {QStringLiteral("07-sent"),
         [latest](WindowFixture &w) {
             latest(w)->setComplete({TransferResult::Success, {}, {}});
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("08-incoming-request"), ask(3, QStringLiteral("incomingDialog"))},
        {QStringLiteral("09-receiving-before-first-report"),
         [begin](WindowFixture &w) {
             // The request of shot 08 was asked with a reply that does nothing, so accepting it
             // only closes the question. The transfer that would follow is begun by hand on the
             // next line, and no progress is set, which is the state wanted here.
             w.click(QStringLiteral("acceptButton"));
             begin(w, true, sampleRequest(3).senderDevice);
             return QStringLiteral("progressView");
         }},
        {QStringLiteral("10-received"),
         [latest](WindowFixture &w) {
             latest(w)->setProgress(sampleProgress());
             // The third value is the folder the files went to. This is the one outcome in the
             // list that has it, and the shot checks for the button that opens it.
             latest(w)->setComplete({TransferResult::Success,
                                     {},
                                     w.homePath() + QStringLiteral("/Downloads/Kestrova")});
             return QStringLiteral("openFolderButton");
         }},
        {QStringLiteral("11-declined"),
         [begin](WindowFixture &w) {
             w.card().dismiss();
             begin(w, false, samplePeers().at(0))
                 ->setComplete({TransferResult::Declined, QStringLiteral("Declined"), {}});
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("12-failed-without-reason"),
         [begin](WindowFixture &w) {
             // The card still shows the outcome of the shot before. This shot waits for an item of
             // the same name, so without dismissing the old one the check could be met by it.
             w.card().dismiss();
             begin(w, false, samplePeers().at(0))->setComplete({TransferResult::Error, {}, {}});
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("31-not-answered-in-time"),
         [begin](WindowFixture &w) {
             w.card().dismiss();
             const Device peer = samplePeers().at(1);
             // The reason is made by SendSession from the peer's name, not written out here, so
             // the picture follows the wording the program uses.
             begin(w, false, peer)
                 ->setComplete({TransferResult::Declined,
                                SendSession::unansweredReason(peer.shownName()),
                                {}});
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("32-sender-closed-the-connection"),
         [begin](WindowFixture &w) {
             w.card().dismiss();
             const Device peer = samplePeers().at(0);
             Transfer *receive = begin(w, true, peer);
             // Progress comes before the failure, so the outcome is that of a transfer broken off
             // midway and not of one that never got going.
             receive->setProgress(sampleProgress());
             receive->setComplete(
                 {TransferResult::Error, TransferError::peerClosed(peer.shownName()), {}});
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("13-incoming-request-many-files"),
         ask(50, QStringLiteral("incomingFileList"))},
        {QStringLiteral("37-incoming-request-always-accept"),
         [](WindowFixture &w) {
             w.requests().decline();
             w.ask(sampleRequest(3));
             QTest::qWait(400); // the dialog opens
             w.click(QStringLiteral("alwaysAcceptBox"));
             return QStringLiteral("trustWarning");
         }},
        {QStringLiteral("15-incoming-request-without-space"),
         [](WindowFixture &w) {
             w.card().dismiss();
             w.requests().decline();
             // The shortage is only a text handed on with the question. No disk is measured, so
             // the figures are the same on each machine.
             w.ask(sampleRequest(3),
                   QStringLiteral("Not enough free space: needs 4.2 GB, 1.1 GB free in ") +
                       w.homePath() + QStringLiteral("/Downloads/Kestrova"));
             return QStringLiteral("incomingDialog");
         }},
        {QStringLiteral("16-connect-by-ip-not-an-address"),
         [](WindowFixture &w) {
             // The question from the shot before is still open and would cover the button, so it
             // is declined and given time to go.
             w.requests().decline();
             QTest::qWait(400); // the request's dialog closes
             w.click(QStringLiteral("connectByIpButton"));
             QTest::qWait(400); // the dialog opens and gives the field the keyboard
             // Typed key by key, as a user would, into whatever has the keyboard. keyClick takes a
             // plain char, so the text has to stay within Latin-1. A host name is not an IP
             // address, and connecting with it brings up the problem text.
             for (const QChar c : QStringLiteral("printer.local"))
                 QTest::keyClick(w.window, c.toLatin1());
             w.click(QStringLiteral("connectButton"));
             return QStringLiteral("ipProblem");
         }},
        {QStringLiteral("17-hint-beside-a-button"),
         [](WindowFixture &w) {
             // Closes the address dialog, which would otherwise lie over the button the pointer is
             // moved to.
             QTest::keyClick(w.window, Qt::Key_Escape);
             QQuickItem *rescan = w.item(QStringLiteral("rescanButton"));
             QTest::mouseMove(w.window, rescan->mapToScene({18, 18}).toPoint());
             QTest::qWait(700); // the hint's delay
             return QStringLiteral("rescanButtonHint");
         }},
        {QStringLiteral("21-own-file-dialog"),
         [](WindowFixture &w) {
             // Takes the pointer off the rescan button, so that its hint is gone from the next
             // picture.
             QTest::mouseMove(w.window, {2, w.window->height() - 2});
             // Saved before the dialog is opened. The home is where shot 01 wrote its sample
             // files, so there are entries to choose from.
             SettingsStore::saveLastPickFolder(w.homePath());
             // From here on the picker asks for the window's own dialog instead of giving scripted
             // paths. It stays so for the rest of this window, and the folder dialog in the next
             // shot depends on it.
             w.filePicker.ownDialog = true;
             w.click(QStringLiteral("addFilesButton"));
             QTest::qWait(400); // the dialog opens
             w.click(QStringLiteral("folderEntry1"));
             w.click(QStringLiteral("folderEntry3"));
             return QStringLiteral("folderEntries");
         }},
        {QStringLiteral("21-own-folder-dialog"),
         [](WindowFixture &w) {
             QTest::keyClick(w.window, Qt::Key_Escape); // the file dialog closes
             QTest::qWait(400);
             // Called on the picker directly, without a button. With ownDialog still set it goes
             // on to the base class, which asks the window for its folder dialog.
             w.filePicker.pickFolder(w.homePath());
             QTest::qWait(400); // the dialog opens
             w.click(QStringLiteral("newFolderButton"));
             // QByteArrayLiteral leaves out the terminating zero that a loop over a bare string
             // literal would send as one more key.
             for (const char key : QByteArrayLiteral("Holiday photos"))
                 QTest::keyClick(w.window, key);
             return QStringLiteral("newFolderName");
         }},
        {QStringLiteral("22-receive-cancelled"),
         [begin](WindowFixture &w) {
             // The new folder's name is given up, then the folder dialog closes.
             QTest::keyClick(w.window, Qt::Key_Escape);
             QTest::keyClick(w.window, Qt::Key_Escape);
             w.requests().decline();
             w.card().dismiss();
             Transfer *receive = begin(w, true, samplePeers().at(2));
             receive->setProgress(sampleProgress());
             receive->cancel();
             return QStringLiteral("outcomeView");
         }},
        {QStringLiteral("23-transfers-side-by-side"),
         [begin](WindowFixture &w) {
             w.card().dismiss();
             // Three transfers with three different peers, all left unfinished: the next shot
             // closes the card over them and the one after cancels them.
             begin(w, true, samplePeers().at(0))->setProgress(sampleProgress());
             begin(w, false, samplePeers().at(2));
             begin(w, true, samplePeers().at(1))->setProgress(sampleProgress());
             return QStringLiteral("othersRunning");
         }},
        {QStringLiteral("24-card-closed-transfers-running"),
         [](WindowFixture &w) {
             // Closing, unlike dismissing in the other shots, is done here while transfers run,
             // and the indicator is what then stands for them.
             w.card().close();
             return QStringLiteral("transfersIndicator");
         }},
        {QStringLiteral("25-history"),
         [transfer](WindowFixture &w) {
             // The transfers from 23 are still under way. They are cancelled first, so that the
             // card has only finished ones when it is dismissed.
             for (const Transfer *running : transfer(w).transfers()->transfers())
                 const_cast<Transfer *>(running)->cancel();
             w.card().dismiss();
             const QList<TransferRecord> records = sampleHistory(w.homePath());
             // The samples are listed newest first, so they are appended from the back. The newest
             // goes in last, as it would if the transfers had really happened in turn.
             for (auto it = records.crbegin(); it != records.crend(); ++it)
                 transfer(w).history()->append(*it);
             w.click(QStringLiteral("navHistory"));
             return QStringLiteral("historyList");
         }},
        {QStringLiteral("26-history-files"),
         [](WindowFixture &w) {
             QQuickItem *newest = nullptr;
             // ListView has no public C++ class, so its method is called by name. Row 0 is the
             // newest record, whose files have locations to show.
             QMetaObject::invokeMethod(w.item(QStringLiteral("historyList")), "itemAtIndex",
                                       Q_RETURN_ARG(QQuickItem *, newest), Q_ARG(int, 0));
             // itemAtIndex gives null for a row that hasn't been made. The shot then goes on
             // without expanding anything, and capture reports the missing item instead of the
             // program crashing here.
             if (newest)
                 newest->setProperty("expanded", true);
             return QStringLiteral("historyFileLocation");
         }},
        {QStringLiteral("33-clear-history-question"),
         [](WindowFixture &w) {
             w.click(QStringLiteral("clearHistoryButton"));
             return QStringLiteral("clearHistoryConfirm");
         }},
        {QStringLiteral("34-hint-of-the-copy-button"),
         [](WindowFixture &w) {
             w.click(QStringLiteral("clearHistoryCancel"));
             QTest::qWait(400); // the question closes
             w.click(QStringLiteral("navReceive"));
             QQuickItem *copy = w.item(QStringLiteral("copyAddressButton"));
             QTest::mouseMove(w.window, copy->mapToScene({14, 14}).toPoint());
             QTest::qWait(700); // the hint's delay
             return QStringLiteral("copyAddressButtonHint");
         }},
    };
}

// The browser share's view on the send page, and the question for a browser that knocks.
bool captureBrowserShare(const QDir &output) {
    // Uses a window of its own, because the share needs an address to offer. Loopback is the only
    // one given, so the browser played by this same process can reach it and nothing outside can.
    NetworkServicesOptions options = isolatedServices();
    options.browserShare.addresses = [] {
        return QList<QHostAddress>{QHostAddress::LocalHost};
    };
    WindowFixture w(options);
    HttpClient *browser = nullptr;
    const bool rendered = load(w) &&
                          capture(w,
                                  {QStringLiteral("27-browser-share"),
                                   [](WindowFixture &w) {
                                       w.filePicker.nextPick = sampleFiles(w.homePath());
                                       w.click(QStringLiteral("addFilesButton"));
                                       w.click(QStringLiteral("sendShareButton"));
                                       return QStringLiteral("shareQrCode");
                                   }},
                                  output) &&
                          capture(w,
                                  {QStringLiteral("28-browser-request"),
                                   [&browser](WindowFixture &) {
                                       // Made inside the step but owned by the function around it:
                                       // the connection has to stay open while capture waits for
                                       // the question and takes the picture.
                                       browser = new HttpClient(ShareServer::kPort);
                                       browser->request("POST", "/api/session");
                                       return QStringLiteral("browserRequestQuestion");
                                   }},
                                  output);
    // Reached whether or not the shots succeeded, since their result is kept in a variable first.
    // If the second shot never ran the pointer is still null, and deleting it does nothing.
    delete browser;
    return rendered;
}

} // namespace

// Checks the arguments, then goes through a series of windows, each in its own block so that it
// and its temporary home are gone before the next is made. Once rendered is false, the later
// captures are skipped. Returns 0 when all went well, 1 for a failure or any counted warning, and
// 2 for wrong arguments.
int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    // Drawn as the program draws on this machine.
    chooseRenderer();
    const Translations translations;
    // "1280x800" splits into two parts and becomes the size. "1280" has one part and leaves g_size
    // unset; "axb" turns into 0 by 0. Both count as empty in the check below and end in the usage
    // text.
    const QStringList size =
        argc == 3 ? QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x')) : QStringList{};
    if (argc == 3 && size.size() == 2)
        g_size = QSize(size[0].toInt(), size[1].toInt());
    if (argc < 2 || argc > 3 || (argc == 3 && g_size.isEmpty())) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    // Installed before the first window is made, so warnings from loading the QML count as well as
    // those from the shots.
    g_defaultHandler = qInstallMessageHandler(countWarnings);
    // An address to show and copy, as on a network.
    ReceiveLocation::setInterfaceSource(
        {[] {
             return QList<InterfaceAddresses>{
                 {QStringLiteral("eth0"), {QHostAddress(QStringLiteral("192.168.1.20"))}}};
         },
         [](const QHostAddress &) {
             return true;
         }});

    bool rendered = true;
    {
        WindowFixture w;
        rendered = load(w);
        // The loop runs to its end even after a failure, but && then keeps capture from being
        // called, so no later step acts on a window in an unexpected state.
        for (const Shot &shot : windowShots())
            rendered = rendered && capture(w, shot, output);
        QTest::keyClick(w.window, Qt::Key_Escape); // the file dialog closes
        QTest::qWait(400);
        w.card().dismiss();
        w.scope.devicesProvider()->update(samplePeers());
        // A folder of the user's choice, which can be put back to the default one.
        const QString chosen = w.homePath() + QStringLiteral("/Pictures/From phones");
        // The folder has to exist before it is set. If either step fails, none of the pages at
        // their different sizes are captured.
        rendered = rendered && QDir().mkpath(chosen) &&
                   w.scope.settingsProvider()->updateDownloadFolder(chosen);
        for (const Shot &shot : sizeShots())
            rendered = rendered && capture(w, shot, output);
    }
    {
        // Nobody around once the first search is over.
        WindowFixture w;
        rendered = rendered && load(w) &&
                   capture(w,
                           {QStringLiteral("18-no-devices-found"),
                            [](WindowFixture &) {
                                // With no interfaces to announce on and no peers handed in, the
                                // list stays empty. The wait lasts until the search is over and
                                // the button to search again appears.
                                QTest::qWait(4500);
                                return QStringLiteral("emptyRescanButton");
                            }},
                           output);
    }
    {
        // Settings that can't be read: a folder where the file should be.
        WindowFixture w;
        // The order matters: the fixture's constructor points the settings at the temporary home,
        // so only after it does settingsFile() name a path in there, and load() must come later
        // still to meet the folder.
        rendered = rendered && QDir().mkpath(WindowFixture::settingsFile()) && load(w) &&
                   capture(w,
                           {QStringLiteral("19-settings-unreadable"),
                            [](WindowFixture &w) {
                                w.click(QStringLiteral("navReceive"));
                                return QStringLiteral("settingsProblem");
                            }},
                           output);
    }
    {
        // Another program already receives on the transfer port.
        QTcpServer occupant;
        // Declared before the window, so it is destroyed after it and holds the port for as long
        // as the window exists.
        NetworkServicesOptions options = isolatedServices();
        rendered = rendered && occupant.listen(QHostAddress::AnyIPv4);
        // listen() was given no port, so the system chose one, and it can be read only now. If
        // listening failed this is 0, but then rendered is already false and nothing is captured.
        options.transferPort = occupant.serverPort();
        WindowFixture w(options);
        rendered = rendered && load(w) &&
                   capture(w,
                           {QStringLiteral("14-receive-server-failed"),
                            [](WindowFixture &w) {
                                w.click(QStringLiteral("navReceive"));
                                return QStringLiteral("snackbarText");
                            }},
                           output);
    }

    {
        // The address dialog before anything is refused, and what a drop left out.
        WindowFixture w;
        // The four shots share one window and each begins by closing what the one before it
        // opened, so they have to stay in this order.
        rendered =
            rendered && load(w) &&
            capture(w,
                    {QStringLiteral("29-connect-by-ip"),
                     [](WindowFixture &w) {
                         w.click(QStringLiteral("connectByIpButton"));
                         QTest::qWait(400); // the dialog opens and gives the field the keyboard
                         // The address is typed but not submitted, so there is neither a refusal
                         // nor an attempt to connect in the picture.
                         for (const QChar c : QStringLiteral("192.168.1.20"))
                             QTest::keyClick(w.window, c.toLatin1());
                         return QStringLiteral("ipField");
                     }},
                    output) &&
            capture(w,
                    {QStringLiteral("30-files-left-out"),
                     [](WindowFixture &w) {
                         QTest::keyClick(w.window, Qt::Key_Escape);
                         const QDir home(w.homePath());
                         home.mkpath(QStringLiteral("Holiday photos"));
                         // One of the two paths is a folder, made just above; at the other no file
                         // was ever written. Neither can be sent as a file, and the message tells
                         // of it.
                         w.desktop.offerFiles(
                             {home.filePath(QStringLiteral("Holiday photos")),
                              home.filePath(QStringLiteral("minutes of the meeting.txt"))});
                         return QStringLiteral("snackbarText");
                     }},
                    output) &&
            capture(w,
                    {QStringLiteral("38-send-text"),
                     [](WindowFixture &w) {
                         w.scope.devicesProvider()->update(samplePeers());
                         // The clipboard has to hold the text before the paste key is pressed,
                         // since the window reads its contents from there.
                         w.clipboard.held.setText(
                             QStringLiteral("Meeting at 3 pm in the small room.\nAgenda: "
                                            "https://example.org/agenda"));
                         QTest::keySequence(w.window, QKeySequence::Paste);
                         return QStringLiteral("textToSend");
                     }},
                    output) &&
            capture(w,
                    {QStringLiteral("39-received-text"),
                     [](WindowFixture &w) {
                         QTest::keyClick(w.window, Qt::Key_Escape);
                         // Blank lines, a link and markup in one text, so the picture shows how
                         // each is treated; the tags should be readable as they were sent.
                         const QString text = QStringLiteral(
                             "Meeting at 3 pm in the small room.\n\nAgenda and notes: "
                             "https://example.org/agenda\nBring the <b>printed</b> plan.");
                         // The size handed over is that of the UTF-8 bytes, not the number of
                         // characters, to match the content beside it.
                         receivedFile(*w.scope.transferProvider(), w.homePath(), text.toUtf8(),
                                      QStringLiteral("text/plain"), text.toUtf8().size());
                         // The text is read beside the window; the capture checks it came.
                         (void)QTest::qWaitFor(
                             [&w] { return w.isShown(QStringLiteral("receivedText")); });
                         return QStringLiteral("receivedText");
                     }},
                    output);
    }

    rendered = rendered && captureBrowserShare(output);

    if (g_warnings > 0)
        std::fprintf(stderr, "%d warning(s) while rendering\n", g_warnings);
    // The pictures already written are kept when the run fails, so they can be looked at beside
    // the messages.
    return rendered && g_warnings == 0 ? 0 : 1;
}
