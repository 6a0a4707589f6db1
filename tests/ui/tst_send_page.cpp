// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_naming.h"
#include "file_sender.h"
#include "folder_listing.h"
#include "picked_files.h"
#include "protocol.h"
#include "sample_files.h"
#include "server_fixture.h"
#include "settings_store.h"
#include "window_fixture.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtQml/qqmlextensionplugin.h>

// Checks the send page: picking, pasting and editing files, the peer list, connecting by address,
// and sending files or text. The page tests load a WindowFixture, which stands in for the file
// picker and the clipboard, and put peers straight into the devices provider. Where bytes have to
// travel, a receiver on the loopback address takes them, so what arrived can be compared with what
// was sent. Receivers and options are prepared before the step that uses them, and network
// results, animations and dialogs are awaited with the QTRY macros.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

using Clip = std::function<void(QMimeData &, const QStringList &paths)>;
// A table column holds the step that fills the clipboard, and columns are stored and fetched by
// metatype.
Q_DECLARE_METATYPE(Clip)

namespace {

// Files to pick, in a folder of their own.
class PickableFiles {
public:
    // Writes size bytes of filler and returns the path. The sizes chosen by the tests add up to
    // the totals they expect in the summary line.
    QString make(const QString &name, qsizetype size) {
        return writeFile(m_folder.path(), name, QByteArray(size, 'k'));
    }
    [[nodiscard]] QString folder() const { return m_folder.path(); }

private:
    // The folder is deleted together with this object, so it has to live as long as the page may
    // still read the files.
    QTemporaryDir m_folder;
};

// silentMs puts the last-seen time into the past: 0 gives a peer heard just now, 6500 one last
// heard six and a half seconds ago. The id comes from the name, so peers in one list need
// different names.
Device peerAt(const QString &name, const QString &ip, quint16 port,
              DeviceType type = DeviceType::Desktop, qint64 silentMs = 0) {
    return {name + QStringLiteral("-id"),
            name,
            ip,
            port,
            type,
            QDateTime::currentMSecsSinceEpoch() - silentMs};
}

} // namespace

// Qt Test calls the private slots as tests, in the order declared, with each _data slot filling
// the table for its partner. The helpers further down sit in a plain private section, or they
// would be run as tests too.
class TstSendPage : public QObject {
    Q_OBJECT

private slots:
    void fileIcons_data();
    void fileIcons();
    void onlyFilesArePicked();
    void theNoticeNamesWhatWasLeftOut_data();
    void theNoticeNamesWhatWasLeftOut();

    void pickingFillsTheListAndRelabelsThePeers();
    void theListIsEditedInPlace();
    void theInvitationAndPeerButtonsOpenTheDialog();
    void theWindowsOwnDialogPicksFiles();
    void theOwnDialogTakesAPathAndGivesTheKeyboardBack_data();
    void theOwnDialogTakesAPathAndGivesTheKeyboardBack();
    void peersAreListedWithTheirAddress();
    void aSilentPeerShowsWhenItWasLastHeard_data();
    void aSilentPeerShowsWhenItWasLastHeard();
    void anEmptySearchSaysSoAndOffersARescan();
    void rescanLooksAgainAndSaysSo();
    void connectByIp_data();
    void connectByIp();

    void sendOutcomeDecidesTheList_data();
    void sendOutcomeDecidesTheList();
    void withoutSettingsTheSenderIsStillNamed();
    void aCancelledSendKeepsTheList();
    void theKeyboardWalksThePage_data();
    void theKeyboardWalksThePage();

    void pastedFilesArePicked_data();
    void pastedFilesArePicked();
    void pastedTextOpensTheTextBox_data();
    void pastedTextOpensTheTextBox();
    void onlyTextWithWordsCanBeSent_data();
    void onlyTextWithWordsCanBeSent();
    void sentTextArrivesAsOneTextFile();

private:
    // Ctrl+V on the page, with this on the clipboard.
    static void paste(WindowFixture &w, const Clip &clip, const QStringList &paths = {}) {
        // The clipboard is filled before the key is pressed. Shortcuts need an active window,
        // hence the wait, and the standard Paste sequence is sent instead of a fixed key pair so
        // that the platform's own binding is used.
        clip(w.clipboard.held, paths);
        QVERIFY(QTest::qWaitForWindowActive(w.window));
        QTest::keySequence(w.window, QKeySequence::Paste);
    }
    // A peer receiving on this machine at the port.
    static void addPeer(WindowFixture &w, quint16 port) {
        // Replaces the list with this one peer, so it is always row 0 and its button is
        // peerAction0. The name Desk appears again in the waiting text of
        // aCancelledSendKeepsTheList().
        w.scope.devicesProvider()->update(
            {peerAt(QStringLiteral("Desk"), QStringLiteral("127.0.0.1"), port)});
    }
};

void TstSendPage::fileIcons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    // The extension has to be matched without regard to case, or this would get the plain file
    // icon.
    QTest::newRow("upper-case picture") << "photo.JPG"
                                        << "file-image";
    QTest::newRow("video") << "clip.mp4"
                           << "file-video";
    QTest::newRow("audio") << "song.mp3"
                           << "file-audio";
    QTest::newRow("pdf") << "report.pdf"
                         << "file-pdf";
    QTest::newRow("zip") << "bundle.zip"
                         << "file-archive";
    // Its media type is application/octet-stream: no archive icon.
    QTest::newRow("tar.gz") << "archive.tar.gz"
                            << "file";
    QTest::newRow("android package") << "app.apk"
                                     << "file";
    QTest::newRow("no extension") << "README"
                                  << "file";
}

void TstSendPage::fileIcons() {
    QFETCH(QString, name);
    QFETCH(QString, icon);
    // Goes through both steps the page needs, from name to media type and from media type to icon,
    // so a row fails if either of them changes.
    QCOMPARE(fileIconName(protocol::mimeFromExtension(name)), icon);
}

void TstSendPage::onlyFilesArePicked() {
    PickableFiles files;
    const QString kept = files.make(QStringLiteral("kept.txt"), 3);
    PickedFiles picked;

    // One usable file and three ways to be refused: a folder, a path with nothing there, and an
    // address that is not a local file. The folder's link ends in a slash, which must not turn its
    // name into an empty one.
    const QStringList leftOut =
        picked.addUrls({QUrl::fromLocalFile(kept), QUrl::fromLocalFile(files.folder() + "/"),
                        QUrl::fromLocalFile(files.folder() + "/gone.txt"),
                        QUrl(QStringLiteral("https://example.org/x"))});

    // Local paths are reported by their last part, while a link is reported whole, since its last
    // part alone would tell the user little.
    QCOMPARE(leftOut, (QStringList{QFileInfo(files.folder()).fileName(), "gone.txt",
                                   "https://example.org/x"}));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.entries().first().name, QStringLiteral("kept.txt"));
    QCOMPARE(picked.entries().first().size, 3);
}

void TstSendPage::theNoticeNamesWhatWasLeftOut_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("notice");
    QTest::newRow("nothing") << QStringList() << QString();
    QTest::newRow("one folder") << QStringList{"Photos"}
                                << "Only files can be sent: \u201cPhotos\u201d was left out.";
    // Three names are still all spelled out, joined by commas and a final "and", and the verb
    // changes to the plural.
    QTest::newRow("three") << QStringList{"a", "b", "c"}
                           << "Only files can be sent: \u201c"
                              "a\u201d, \u201c"
                              "b\u201d and "
                              "\u201c"
                              "c\u201d were left out.";
    // With five names the first three are given and the other 5 − 3 = 2 are counted, so the notice
    // stays short however much was dropped.
    QTest::newRow("more than are named") << QStringList{"a", "b", "c", "d", "e"}
                                         << "Only files can be sent: \u201c"
                                            "a\u201d, \u201c"
                                            "b\u201d, \u201c"
                                            "c\u201d and 2 "
                                            "more were left out.";
    // U+202E turns the direction of the text after it, so the name would read as if it ended in
    // "exe.pdf". The notice has to put the visible U+FFFD in its place.
    QTest::newRow("a name that hides characters") << QStringList{"invoice\u202Efdp.exe"}
                                                  << "Only files can be sent: \u201cinvoice\uFFFD"
                                                     "fdp.exe\u201d was left out.";
}

void TstSendPage::theNoticeNamesWhatWasLeftOut() {
    QFETCH(QStringList, names);
    QFETCH(QString, notice);
    QCOMPARE(PickedFiles::leftOutText(names), notice);
}

void TstSendPage::pickingFillsTheListAndRelabelsThePeers() {
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    addPeer(w, 52526);
    // Without files the peer's button is a way to pick some; once the list has an entry, the same
    // button sends.
    QCOMPARE(w.text("peerAction0"), QStringLiteral("Pick Files"));
    QVERIFY(w.isShown("pickFilesInvitation"));

    // The picker hands these paths over at the next request, so they are set before the click.
    w.filePicker.nextPick = {files.make(QStringLiteral("notes.txt"), 512)};
    w.click("addFilesButton");

    QCOMPARE(w.text("filesSummary"), QStringLiteral("1 file  \u2022  512 B"));
    QCOMPARE(w.text("fileName"), QStringLiteral("notes.txt"));
    QCOMPARE(w.text("fileSize"), QStringLiteral("512 B"));
    QVERIFY(!w.isShown("pickFilesInvitation"));
    QCOMPARE(w.text("peerAction0"), QStringLiteral("Send"));
}

void TstSendPage::theListIsEditedInPlace() {
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    const QString empty = files.make(QStringLiteral("empty.bin"), 0);
    // The same empty file is picked twice. Both stay in the list, which also covers a size of 0 in
    // the summary.
    w.filePicker.nextPick = {empty, empty};
    w.click("addFilesButton");
    auto *picked = w.object("sendScreen")->property("picked").value<PickedFiles *>();
    QVERIFY(picked);

    QCOMPARE(w.text("filesSummary"), QStringLiteral("2 files  \u2022  0 B"));
    QCOMPARE(picked->count(), 2);
    // Path, name and size are equal, so the id is the one thing that tells the entries apart and
    // lets a single one be removed.
    QVERIFY(picked->entries()[0].id != picked->entries()[1].id);

    // Two rows carry a button of this name. Whichever is clicked, exactly one entry must go, and
    // the summary returns to the singular "1 file".
    w.click("removeFileButton");
    QCOMPARE(w.text("filesSummary"), QStringLiteral("1 file  \u2022  0 B"));
    w.click("clearAllButton");
    QVERIFY(w.isShown("pickFilesInvitation"));
    QCOMPARE(picked->count(), 0);
}

void TstSendPage::theInvitationAndPeerButtonsOpenTheDialog() {
    WindowFixture w;
    QVERIFY(w.load());
    addPeer(w, 52526);

    w.click("pickFilesInvitation");
    w.click("peerAction0");
    w.click("addFilesButton");

    // No pick is prepared, so the list stays empty and each of the three clicks has to ask for
    // files. The peer's button must not start a transfer with nothing to send.
    QCOMPARE(w.filePicker.opened, 3);
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), 0);
}

// Where the desktop has no file dialog, the window's own lists the folder of the last pick,
// holds the window while it is up, and adds the files clicked in it.
void TstSendPage::theWindowsOwnDialogPicksFiles() {
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    files.make(QStringLiteral("one.txt"), 10);
    files.make(QStringLiteral("two.txt"), 2048);
    QVERIFY(QDir(files.folder()).mkdir(QStringLiteral("sub")));
    // The dialog opens in the folder of the last pick, so this has to be stored before the button
    // is clicked.
    SettingsStore::saveLastPickFolder(files.folder());
    w.filePicker.ownDialog = true;

    w.click("addFilesButton");
    QTRY_VERIFY(w.object("fileChooserDialog")->property("opened").toBool());
    // The content behind the dialog is disabled while it is open, so clicks and Tab cannot reach
    // the page.
    QVERIFY(!w.item("homeContent")->isEnabled());
    QTRY_COMPARE(w.text("folderPath"), QDir(files.folder()).absolutePath());
    QVERIFY(!w.item("addPickedButton")->isEnabled());
    // The folder holds one.txt, two.txt and the subfolder sub. Entries 1 and 2 are the two files,
    // which leaves entry 0 to the subfolder.
    w.click("folderEntry1");
    w.click("folderEntry2");
    QCOMPARE(w.text("addPickedButton"), QStringLiteral("Add 2 files"));
    // The dialog comes from QML and has no C++ signal to point at, so the signal is named as text.
    // The spy is made before the click, or the closing could be missed.
    QSignalSpy closed(w.object("fileChooserDialog"), SIGNAL(closed()));
    w.click("addPickedButton");

    QTRY_COMPARE(closed.size(), 1); // faded out: the window takes clicks again
    // 10 + 2048 = 2058 bytes, shown as 2.0 KB, so both files were added.
    QCOMPARE(w.text("filesSummary"), QStringLiteral("2 files  \u2022  2.0 KB"));
    QVERIFY(w.item("homeContent")->isEnabled());
    QCOMPARE(FilePicker::startFolder(), QDir(files.folder()).absolutePath());

    // Escape closes it without a pick.
    w.click("addMoreFilesButton");
    QTRY_VERIFY(w.object("fileChooserDialog")->property("opened").toBool());
    // Something is selected before Escape, to show that closing the dialog discards the selection:
    // the summary below is the same as before.
    w.click("folderEntry1");
    QTest::keyClick(w.window, Qt::Key_Escape);
    QTRY_COMPARE(closed.size(), 2);
    QCOMPARE(w.text("filesSummary"), QStringLiteral("2 files  \u2022  2.0 KB"));
    QVERIFY(w.item("homeContent")->isEnabled());
}

void TstSendPage::theOwnDialogTakesAPathAndGivesTheKeyboardBack_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("Add Files") << "addFilesButton";
    QTest::newRow("Add more files") << "addMoreFilesButton";
}

// Keyboard alone: the button that opened the dialog has the keyboard again once it is gone,
// whether a path pasted into its field and Enter added a file or Escape closed it.
void TstSendPage::theOwnDialogTakesAPathAndGivesTheKeyboardBack() {
    QFETCH(QString, opener);
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    const QString first = files.make(QStringLiteral("first.txt"), 10);
    const QString pasted = files.make(QStringLiteral("pasted.txt"), 20);
    w.filePicker.nextPick = {first};
    w.click("pickFilesInvitation");
    w.filePicker.ownDialog = true;
    const auto dialogOpensFrom = [&w](const QString &button) {
        // Focus is given with the reason Tab, as if the user had walked there, and Space presses
        // the button. The dialog has to remember this button to give the focus back.
        w.item(button)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(w.window, Qt::Key_Space);
        return QTest::qWaitFor(
            [&w] { return w.object("fileChooserDialog")->property("opened").toBool(); });
    };
    QSignalSpy closed(w.object("fileChooserDialog"), SIGNAL(closed()));

    QVERIFY(dialogOpensFrom(opener));
    // The folder is made before its shortcut is clicked, so that the dialog has something to open.
    QVERIFY(QDir(w.homePath()).mkpath(QStringLiteral("Downloads")));
    w.click("downloadsFolderButton");
    QTRY_COMPARE(w.text("folderPath"), FolderListing::downloadsFolder());
    w.click("homeFolderButton");
    QTRY_COMPARE(w.text("folderPath"), w.homePath());
    // Setting the property stands for pasting a path into the field. The field then needs the
    // focus, so that Return reaches it and not the folder button clicked before.
    w.item("folderPath")->setProperty("text", pasted);
    w.item("folderPath")->forceActiveFocus();
    QTest::keyClick(w.window, Qt::Key_Return);

    QTRY_COMPARE(closed.size(), 1);
    // 10 + 20 = 30 bytes: the file from the pasted path joined the earlier one and did not replace
    // it.
    QCOMPARE(w.text("filesSummary"), QStringLiteral("2 files  \u2022  30 B"));
    QCOMPARE(w.window->activeFocusItem(), w.item(opener));
    // Focus alone is not enough here: the button must also show it, since this user has no pointer
    // to go by.
    QVERIFY(w.item(opener)->property("visualFocus").toBool());

    // The second round ends with Escape and no pick, as both ways of closing must return the
    // focus.
    QVERIFY(dialogOpensFrom(opener));
    QTest::keyClick(w.window, Qt::Key_Escape);
    QTRY_COMPARE(closed.size(), 2);
    QCOMPARE(w.window->activeFocusItem(), w.item(opener));
}

void TstSendPage::peersAreListedWithTheirAddress() {
    WindowFixture w;
    QVERIFY(w.load());
    QVERIFY(w.isShown("scanningState"));
    QCOMPARE(w.text("peerCount"), QStringLiteral("0"));

    w.scope.devicesProvider()->update(
        {peerAt(QStringLiteral("<b>Phone</b>"), QStringLiteral("10.0.0.5"), 52526,
                DeviceType::Phone),
         peerAt(QStringLiteral("Server"), QStringLiteral("10.0.0.9"), 52526, DeviceType::Server)});

    QVERIFY(!w.isShown("scanningState"));
    QCOMPARE(w.text("peerCount"), QStringLiteral("2"));
    // The tags must be shown as typed, and the label's text format is checked too, because the
    // text property reads the same either way.
    QCOMPARE(w.text("peerName0"), QStringLiteral("<b>Phone</b>"));
    QCOMPARE(w.object("peerName0")->property("textFormat").toInt(), 0); // plain text
    QCOMPARE(w.text("peerStatus0"), QStringLiteral("10.0.0.5  \u2022  Online"));
    QVERIFY(w.isShown("peer1"));
}

void TstSendPage::aSilentPeerShowsWhenItWasLastHeard_data() {
    QTest::addColumn<bool>("announces");
    QTest::addColumn<qint64>("silentMs");
    QTest::addColumn<QString>("status");
    QTest::newRow("heard just now") << true << qint64(0) << "10.0.0.5  \u2022  Online";
    // 4000 ms still counts as online and 6500 ms in the next row does not, so a lost announcement
    // or two does not make a peer flicker.
    QTest::newRow("two announcements missed") << true << qint64(4000) << "10.0.0.5  \u2022  Online";
    // Seconds are cut off, not rounded up: 6500 ms reads as 6 s. The text would change to 7 s
    // after another half second, which is the time the check has.
    QTest::newRow("three missed") << true << qint64(6500) << "10.0.0.5  \u2022  Last seen 6 s ago";
    // The age stays in seconds above a minute: 120400 ms gives 120 s.
    QTest::newRow("for two minutes")
        << true << qint64(120400) << "10.0.0.5  \u2022  Last seen 120 s ago";
    // A device that never announces itself is heard by the sweep, every 8 s.
    QTest::newRow("found by the sweep, two sweeps missed")
        << false << qint64(20000) << "10.0.0.5  \u2022  Online";
    // The limit is much longer for a peer that does not announce itself: 20 s of silence is still
    // online, 30 s is not.
    QTest::newRow("found by the sweep, three missed")
        << false << qint64(30000) << "10.0.0.5  \u2022  Last seen 30 s ago";
}

// A peer that stopped announcing stays listed, marked with when it was last heard, and can
// still be sent to; an announcement brings it back.
void TstSendPage::aSilentPeerShowsWhenItWasLastHeard() {
    QFETCH(bool, announces);
    QFETCH(qint64, silentMs);
    QFETCH(QString, status);
    WindowFixture w;
    QVERIFY(w.load());
    DiscoveryService &discovery = w.scope.networkServicesProvider()->discovery();
    // For an announcing peer the list gets a time a minute older than the wanted silence, and the
    // signal below supplies the newer one. With 6500 the list says 66.5 s ago and the announcement
    // 6.5 s ago, so a page that went by the list alone would show 66 s.
    const Device phone = peerAt(QStringLiteral("Phone"), QStringLiteral("10.0.0.5"), 52526,
                                DeviceType::Phone, silentMs + (announces ? 60000 : 0));

    w.scope.devicesProvider()->update({phone});
    if (announces) // the list's time is older than the last announcement
        emit discovery.peerHeard(phone.id, phone.lastSeenTimestamp + 60000);

    QTRY_COMPARE(w.text("peerStatus0"), status);
    // A silent peer can still be sent to, so its button stays enabled.
    QVERIFY(w.item("peerAction0")->isEnabled());
    // A fresh announcement alone must bring the peer back, without another update of the list.
    emit discovery.peerHeard(phone.id, QDateTime::currentMSecsSinceEpoch());
    QTRY_COMPARE(w.text("peerStatus0"), QStringLiteral("10.0.0.5  \u2022  Online"));
}

// Until the first search is over the panel says it is looking; after that, that nobody was
// found, with a way to look again.
void TstSendPage::anEmptySearchSaysSoAndOffersARescan() {
    // The counter is shared with the scan function handed to the services, so the test can read it
    // while they hold it too.
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    QVERIFY(w.load());
    QCOMPARE(w.text("scanningTitle"), QStringLiteral("Scanning network..."));
    QVERIFY(w.isShown("busyIndicator"));
    QVERIFY(!w.isShown("emptyRescanButton"));

    // The wait is longer than the five seconds QTRY_VERIFY allows by default, because the first
    // search has to run to its end.
    QTRY_VERIFY_WITH_TIMEOUT(w.isShown("emptyRescanButton"), 6000);
    QCOMPARE(w.text("scanningTitle"), QStringLiteral("No devices found yet"));
    QVERIFY(!w.isShown("busyIndicator"));

    w.click("emptyRescanButton");
    // One scan came from loading the window and the second from the click. The count is read at
    // once, so the click itself has to start the scan.
    QCOMPARE(*scans, 2);
    QCOMPARE(w.text("scanningTitle"), QStringLiteral("Scanning network..."));
    QVERIFY(w.isShown("busyIndicator"));
}

void TstSendPage::rescanLooksAgainAndSaysSo() {
    auto scans = std::make_shared<int>(0);
    WindowFixture w(countingScans(scans));
    QVERIFY(w.load());
    QCOMPARE(*scans, 1);

    w.click("rescanButton");

    QCOMPARE(*scans, 2);
    QTRY_VERIFY(w.isShown("snackbarText"));
    QCOMPARE(w.text("snackbarText"), QStringLiteral("Scanning network for devices..."));
}

void TstSendPage::connectByIp_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QString>("problem"); // in the dialog, which stays open
    QTest::addColumn<QString>("notice");  // after the dialog closed
    QTest::addColumn<bool>("withEnter");  // else with "Connect"
    // The spaces around the address are dropped before it is used, and the notice shows the
    // trimmed form.
    QTest::newRow("an address between spaces, answered")
        << "  127.0.0.1  " << true << QString() << "Connecting to 127.0.0.1..." << false;
    QTest::newRow("an address, with Enter")
        << "127.0.0.1" << true << QString() << "Connecting to 127.0.0.1..." << true;
    QTest::newRow("nobody there") << "127.0.0.1" << false << QString()
                                  << "No device answered at 127.0.0.1" << false;
    // Host names are not looked up, so a name that might exist on the network is refused like any
    // other text. The message quotes what was typed and shows the form expected.
    QTest::newRow("not an address")
        << "printer.local" << true
        << "\u201cprinter.local\u201d is not an IP address. Type four numbers separated by dots, "
           "such as 192.168.1.20."
        << QString() << false;
    QTest::newRow("not an address, with Enter")
        << "printer" << true
        << "\u201cprinter\u201d is not an IP address. Type four numbers separated by dots, such "
           "as 192.168.1.20."
        << QString() << true;
    // This is a valid address, but the fake list of own addresses in connectByIp() holds it, so it
    // is refused before anything is probed.
    QTest::newRow("this device's own address")
        << "10.1.2.3" << true << "10.1.2.3 is this device's own address." << QString() << false;
    // Both texts are empty: nothing was really typed, so the dialog just stays open without a
    // complaint.
    QTest::newRow("only spaces") << "   " << true << QString() << QString() << false;
}

// A typed address is probed; a receiver found there joins the peer list, and silence there is
// reported. Text that can't be probed is refused in the dialog.
void TstSendPage::connectByIp() {
    QFETCH(QString, typed);
    QFETCH(bool, listening);
    QFETCH(QString, problem);
    QFETCH(QString, notice);
    QFETCH(bool, withEnter);
    QTcpServer receiver;
    // A bare server that never sends anything: being able to connect is enough for the probe to
    // count as an answer. The system picks the port, which is then used for discovery.
    QVERIFY(receiver.listen(QHostAddress::LocalHost));
    NetworkServicesOptions options = isolatedServices();
    options.discovery.transferPort = receiver.serverPort();
    options.discovery.ownAddresses = [] {
        return QList<QHostAddress>{QHostAddress(QStringLiteral("10.1.2.3"))};
    };
    // Closed only after its port was read above. The probe then goes to a port that was free a
    // moment ago and finds nobody.
    if (!listening)
        receiver.close();
    WindowFixture w(options);
    QVERIFY(w.load());

    w.click("connectByIpButton");
    QTRY_VERIFY(w.isShown("connectByIpDialog"));
    QTRY_VERIFY(w.item("ipField")->hasActiveFocus());
    // Real key presses are used, so the field's own handling of input is part of the test.
    for (const QChar c : typed)
        QTest::keyClick(w.window, c.toLatin1());
    // The dialog's place is measured below, so its opening animation has to be over first.
    QVERIFY(w.settle());
    const auto *dialog =
        w.object("connectByIpDialog")->property("background").value<QQuickItem *>();
    const QRectF placeBefore = dialog->mapRectToScene(dialog->boundingRect());
    if (withEnter)
        QTest::keyClick(w.window, Qt::Key_Return);
    else
        w.click("connectButton");

    // A notice means the address was accepted: the dialog closes and the result is told in the
    // window. Rows without one go on to the checks for a dialog that stays open.
    if (!notice.isEmpty()) {
        QTRY_VERIFY(!w.isShown("connectByIpDialog"));
        QTRY_COMPARE(w.text("snackbarText"), notice);
        QVERIFY(w.isShown("snackbarText"));
        // A receiver that answered becomes the one peer in the list; silence adds none.
        QTRY_COMPARE(w.text("peerCount"), listening ? QStringLiteral("1") : QStringLiteral("0"));
        if (listening)
            QCOMPARE(w.text("peerStatus0"), QStringLiteral("127.0.0.1  \u2022  Online"));
        return;
    }
    // Staying open cannot be awaited, so a short pause gives a wrong closing or a stray notice the
    // time to show.
    QTest::qWait(100);
    QVERIFY(w.isShown("connectByIpDialog"));
    QVERIFY(!w.isShown("snackbarText"));
    QCOMPARE(w.isShown("ipProblem"), !problem.isEmpty());
    if (!problem.isEmpty())
        QCOMPARE(w.text("ipProblem"), problem);
    // The reason takes room kept for it: the dialog does not move.
    QCOMPARE(dialog->mapRectToScene(dialog->boundingRect()), placeBefore);
    QTest::keyClick(w.window, Qt::Key_Escape);
    QTRY_VERIFY(!w.isShown("connectByIpDialog"));
}

void TstSendPage::sendOutcomeDecidesTheList_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted: the list empties") << true;
    QTest::newRow("declined: the list stays") << false;
}

void TstSendPage::sendOutcomeDecidesTheList() {
    QFETCH(bool, accepted);
    WindowFixture w;
    QVERIFY(w.load());
    ServerFixture receiver;
    // The answer is set before the receiver starts, so it is in place when the request comes in.
    receiver.answer = accepted;
    QVERIFY(receiver.start());
    PickableFiles files;
    // One file with content and one of 0 bytes; the empty one sends no data but still has to
    // arrive and be reported.
    w.filePicker.nextPick = {files.make(QStringLiteral("a.txt"), 3000),
                             files.make(QStringLiteral("b.txt"), 0)};
    w.click("addFilesButton");
    addPeer(w, receiver.port());

    w.click("peerAction0");

    // Waits for the card to exist and for its transfer to end, in that order, because the card is
    // null until the transfer begins.
    QTRY_VERIFY(w.card().shown() && !w.card().shown()->isRunning());
    QCOMPARE(w.text("outcomeTitle"),
             accepted ? QStringLiteral("Transfer Complete!") : QStringLiteral("Transfer Declined"));
    // The receiver names the last file once it is on disk, which may be after the sender is done.
    const QStringList arrived = accepted ? QStringList{"a.txt", "b.txt"} : QStringList();
    QTRY_COMPARE(receiver.folderEntries(), arrived);
    if (accepted) { // the receiving end agrees
        QTRY_COMPARE(receiver.completes.size(), 1);
        QTest::qWait(300); // and reports once
        QCOMPARE(receiver.completes.size(), 1);
        QCOMPARE(receiver.completes.first().result, TransferResult::Success);
    }
    w.click("doneButton");
    // The list may be emptied only after a success. After a refusal the user keeps the files, for
    // another try or another peer.
    QCOMPARE(w.isShown("pickFilesInvitation"), accepted);
    QCOMPARE(w.isShown("filesSummary"), !accepted);
}

void TstSendPage::withoutSettingsTheSenderIsStillNamed() {
    WindowFixture w;
    // A folder where the settings file belongs makes loading fail; the status is checked after
    // load() to be sure that this is the case under test.
    QVERIFY(QDir().mkpath(WindowFixture::settingsFile()));
    QVERIFY(w.load());
    QCOMPARE(w.scope.settingsProvider()->status(), SettingsNotifier::Status::Failed);
    ServerFixture receiver;
    // Declining is enough, because the request is recorded before any file would be sent, and the
    // names are in the request.
    receiver.answer = false;
    QVERIFY(receiver.start());
    PickableFiles files;
    w.filePicker.nextPick = {files.make(QStringLiteral("a.txt"), 1)};
    w.click("addFilesButton");
    addPeer(w, receiver.port());

    w.click("peerAction0");

    QTRY_COMPARE(receiver.requests.size(), 1);
    QCOMPARE(receiver.requests.first().senderDevice.name, QStringLiteral("Kestrova PC"));
    // The receiver still gets a usable name and a fixed id in place of the stored ones, so it does
    // not have to deal with empty fields.
    QCOMPARE(receiver.requests.first().senderDevice.id, QStringLiteral("unknown"));
}

void TstSendPage::aCancelledSendKeepsTheList() {
    WindowFixture w;
    QVERIFY(w.load());
    // Connections to this server succeed, but it never reads or answers. The send therefore stays
    // in the waiting state until it is cancelled.
    QTcpServer silentReceiver;
    QVERIFY(silentReceiver.listen(QHostAddress::LocalHost));
    PickableFiles files;
    w.filePicker.nextPick = {files.make(QStringLiteral("a.txt"), 10)};
    w.click("addFilesButton");
    addPeer(w, silentReceiver.serverPort());
    w.click("peerAction0");
    QTRY_COMPARE(w.text("waitingTitle"), QStringLiteral("Waiting for Desk..."));

    w.click("cancelButton");

    // Compared directly after the click: cancelling ends the transfer at once and does not wait
    // for the peer.
    QCOMPARE(w.card().shown()->outcome()->result, TransferResult::Cancelled);
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Cancelled"));
    w.click("doneButton");
    QCOMPARE(w.text("filesSummary"), QStringLiteral("1 file  \u2022  10 B"));
}

void TstSendPage::theKeyboardWalksThePage_data() {
    QTest::addColumn<bool>("withFilesAndPeer");
    QTest::addColumn<QStringList>("order");
    // These seven stops come first in both rows; what follows depends on whether there are files
    // and a peer.
    const QStringList sidebar{"navSend",         "navReceive",     "navHistory",    "navSettings",
                              "sendShareButton", "sendTextButton", "addFilesButton"};
    QTest::newRow("nothing picked, nobody around")
        << false
        << sidebar + QStringList{"pickFilesInvitation", "connectByIpButton", "rescanButton"};
    // The file buttons take the place of the invitation, and the peer's button comes at the very
    // end, after the two buttons of the peer panel.
    QTest::newRow("a file and a peer")
        << true
        << sidebar + QStringList{"clearAllButton",    "addMoreFilesButton", "removeFileButton",
                                 "connectByIpButton", "rescanButton",       "peerAction0"};
}

void TstSendPage::theKeyboardWalksThePage() {
    QFETCH(bool, withFilesAndPeer);
    QFETCH(QStringList, order);
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    if (withFilesAndPeer) {
        w.filePicker.nextPick = {files.make(QStringLiteral("a.txt"), 1)};
        w.click("addFilesButton");
        addPeer(w, 52526);
    }
    // The walk starts from a known item, or the recorded order would depend on what had the focus
    // after loading.
    w.item("navSend")->forceActiveFocus(Qt::TabFocusReason);

    QStringList walked;
    // Records the item before each Tab and takes one step more than there are stops. With the 10
    // stops of the first row 11 names are recorded, and the last must be the first again, so the
    // ring closes without a trap or an extra stop.
    for (qsizetype i = 0; i <= order.size(); ++i) {
        walked.append(w.window->activeFocusItem()->objectName());
        QTest::keyClick(w.window, Qt::Key_Tab);
    }

    QCOMPARE(walked, order + QStringList{order.first()});
}

namespace {

QList<QUrl> fileUrls(const QStringList &paths) {
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return urls;
}

// Builds the verb on the first line and one encoded link on each line after it, with no line break
// at the end. Encoding matters, as a path may hold characters that a link cannot.
QByteArray gnomeCopy(const QByteArray &verb, const QStringList &paths) {
    QByteArray list = verb;
    for (const QUrl &url : fileUrls(paths))
        list += '\n' + url.toEncoded();
    return list;
}

} // namespace

// A file manager's copy is picked as a drop is, with the same notice for what is no file.
void TstSendPage::pastedFilesArePicked_data() {
    QTest::addColumn<Clip>("clip");

    // The paths are on the clipboard as text too. The links have to win, or the paste would open
    // the text box with paths in it.
    QTest::newRow("a list of links") << Clip([](QMimeData &data, const QStringList &paths) {
        data.setUrls(fileUrls(paths));
        data.setText(paths.join(u'\n'));
    });
    QTest::newRow("GNOME's copy") << Clip([](QMimeData &data, const QStringList &paths) {
        data.setData(QStringLiteral("x-special/gnome-copied-files"), gnomeCopy("copy", paths));
        data.setText(paths.join(u'\n'));
    });
    // This clip has no plain text and ends in a line break, so the empty last line must not be
    // taken for a file or reported as left out.
    QTest::newRow("GNOME's cut") << Clip([](QMimeData &data, const QStringList &paths) {
        data.setData(QStringLiteral("x-special/gnome-copied-files"),
                     gnomeCopy("cut", paths) + '\n');
    });
}

void TstSendPage::pastedFilesArePicked() {
    QFETCH(Clip, clip);
    WindowFixture w;
    QVERIFY(w.load());
    PickableFiles files;
    // Two files and the folder that holds them: the files are picked, 512 + 100 = 612 bytes, and
    // the folder goes into the notice.
    const QStringList paths{files.make(QStringLiteral("notes.txt"), 512),
                            files.make(QStringLiteral("photo.jpg"), 100), files.folder()};

    paste(w, clip, paths);

    QTRY_COMPARE(w.text("filesSummary"), QStringLiteral("2 files  \u2022  612 B"));
    const QList<FileEntry> &picked =
        w.object("sendScreen")->property("picked").value<PickedFiles *>()->entries();
    QCOMPARE(picked.first().path, paths.first());
    QCOMPARE(picked.last().path, paths.at(1));
    // The expected notice is built by the function tested above, so this checks that the page
    // shows it for the right name, not its wording.
    QTRY_COMPARE(w.text("snackbarText"),
                 PickedFiles::leftOutText({QFileInfo(files.folder()).fileName()}));
    QVERIFY(!w.isShown("sendTextDialog"));
}

// Text, and links to the web copied in a browser, are sent as text.
void TstSendPage::pastedTextOpensTheTextBox_data() {
    QTest::addColumn<Clip>("clip");
    QTest::addColumn<QString>("boxed");

    QTest::newRow("text") << Clip([](QMimeData &data, const QStringList &) {
        data.setText(QStringLiteral("Meeting at 3 pm\nRoom 4"));
    }) << "Meeting at 3 pm\nRoom 4";
    // A browser offers the address both as a link and as text. Since the link is no local file,
    // the text is used and nothing is reported as left out.
    QTest::newRow("a web link") << Clip([](QMimeData &data, const QStringList &) {
        data.setUrls({QUrl(QStringLiteral("https://example.org/a"))});
        data.setText(QStringLiteral("https://example.org/a"));
    }) << "https://example.org/a";
}

void TstSendPage::pastedTextOpensTheTextBox() {
    QFETCH(Clip, clip);
    QFETCH(QString, boxed);
    WindowFixture w;
    QVERIFY(w.load());

    paste(w, clip);

    QTRY_VERIFY(w.isShown("sendTextDialog"));
    QCOMPARE(w.text("textToSend"), boxed);
    // The box must have the focus, so that the user can go on typing straight after the paste.
    QTRY_VERIFY(w.item("textToSend")->hasActiveFocus());
    auto *picked = w.object("sendScreen")->property("picked").value<PickedFiles *>();
    QCOMPARE(picked->count(), 0);
}

void TstSendPage::onlyTextWithWordsCanBeSent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("sendable");
    QTest::addColumn<QString>("hint");

    const QString typeFirst =
        QStringLiteral("Type the text first, then pick the device to send it to.");
    QTest::newRow("nothing") << "" << false << typeFirst;
    // The text is not empty, but it holds nothing to read, so it is treated like an empty one.
    QTest::newRow("only white space") << " \n\t " << false << typeFirst;
    QTest::newRow("a word") << " hi " << true
                            << QStringLiteral("It arrives as a text file. Send it to:");
}

void TstSendPage::onlyTextWithWordsCanBeSent() {
    QFETCH(QString, text);
    QFETCH(bool, sendable);
    QFETCH(QString, hint);
    WindowFixture w;
    QVERIFY(w.load());
    addPeer(w, 52526);
    w.click("sendTextButton");
    QTRY_VERIFY(w.isShown("sendTextDialog"));

    w.object("textToSend")->setProperty("text", text);
    // Clicked in every row, enabled or not. For text that cannot be sent the click must have no
    // effect, which the open dialog and the empty list of transfers show.
    w.click("textPeerAction0");

    QCOMPARE(w.item("textPeerAction0")->isEnabled(), sendable);
    QCOMPARE(w.text("sendTextHint"), hint);
    QTRY_COMPARE(w.isShown("sendTextDialog"), !sendable);
    // Counts only that a transfer was started. Nothing needs to listen at the peer's port, as the
    // result of the transfer is not looked at.
    QCOMPARE(w.scope.transferProvider()->transfers()->rowCount(), sendable ? 1 : 0);
}

// Over loopback: one text file named from the first words, holding the text's exact bytes,
// and nothing left of it here once it is sent.
void TstSendPage::sentTextArrivesAsOneTextFile() {
    QTemporaryDir temporary;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Set before the window is built, so the folder for outgoing text is made inside this
    // directory, where the test can look into it. The guard puts the old value back on every way
    // out, including a failed check.
    qputenv("TMPDIR", temporary.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("TMPDIR", tmpdir); });
    WindowFixture w;
    QVERIFY(w.load());
    ServerFixture receiver;
    QVERIFY(receiver.start());
    addPeer(w, receiver.port());
    // Holds an accent, a symbol, markup, a tab, an empty line and a final line break, so any
    // trimming, conversion or change of line ends would show up in the byte comparison.
    const QString text = QStringLiteral("Meeting at 3 pm: caf\u00e9 \u2615\n\n  <b>Room</b>\t4\n");
    w.click("sendTextButton");
    w.object("textToSend")->setProperty("text", text);

    w.click("textPeerAction0");

    QTRY_VERIFY(w.card().shown() && !w.card().shown()->isRunning());
    QCOMPARE(w.text("outcomeTitle"), QStringLiteral("Transfer Complete!"));
    // The name comes from the same function the sender uses. Comparing the whole folder also shows
    // that nothing else was written.
    QTRY_COMPARE(receiver.folderEntries(), QStringList{textFileName(text)});
    QCOMPARE(receiver.fileContent(textFileName(text)), text.toUtf8());
    QCOMPARE(receiver.requests.first().files.first().mimeType, QStringLiteral("text/plain"));
    QTRY_VERIFY(!w.isShown("sendTextDialog"));
    const QDir folders(temporary.path());
    const QStringList own = folders.entryList({QStringLiteral("kestrova-text-*")}, QDir::Dirs);
    QCOMPARE(own.size(), 1);
    // The folder itself may remain while the window lives, but it must be empty, hidden entries
    // included. It is polled, because the file may be removed a little after the transfer is
    // reported as complete.
    QTRY_COMPARE(QDir(folders.filePath(own.first()))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
}

QTEST_MAIN(TstSendPage)
#include "tst_send_page.moc"
