// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_picker.h"
#include "folder_listing.h"
#include "portal_file_chooser.h"
#include "settings_store.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kestrova;

namespace {

// The desktop portal's file chooser, as far as the picker uses it, on a connection of its own
// to the test's private session bus. It answers each request with the response it was given.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.FileChooser")

public:
    // The named connection has a bus name of its own, so the picker's calls cross the bus as they
    // would between two programs. The object is registered before the service name is taken, so
    // whoever sees the name finds the object there.
    FakePortal(uint response, QStringList uris)
        : m_response(response)
        , m_uris(std::move(uris))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("portal"))) {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                             QDBusConnection::ExportAllSlots);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    // The service name must be free again for the test that runs without a portal. Disconnecting
    // comes last, since the two calls before it need the connection. It also lets the next
    // FakePortal open a new connection under the same name, where connectToBus would otherwise
    // return the old one.
    ~FakePortal() override {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    // These three hold the arguments of the latest OpenFile call, for the tests to read
    // afterwards.
    QString parentWindow;
    QString title;
    QVariantMap options;

public slots:
    // QtDBus finds this slot by its name and argument types, so both are part of the interface. It
    // notes the arguments, returns the request's path at once and leaves the answer to the event
    // loop.
    QDBusObjectPath OpenFile(const QString &parent, const QString &dialogTitle,
                             const QVariantMap &dialogOptions) {
        parentWindow = parent;
        title = dialogTitle;
        options = dialogOptions;
        // The path follows the portal's convention: a caller named :1.42 with the token t gets
        // .../request/1_42/t, so it can work out the path and listen there before it calls.
        // message() is only valid during the call, which is why the path is built here and copied
        // into the lambda.
        QString caller = message().service().mid(1);
        caller.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + caller +
                             QLatin1Char('/') + dialogOptions.value("handle_token").toString();
        // The answer comes once the user is done, after the call has returned.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                QDBusMessage response = QDBusMessage::createSignal(
                    path, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                // The order and types of these arguments make up the signal's signature: an
                // unsigned code, then a map. The URIs go along whatever the code is, so a
                // cancelled or failed request must be told by the code alone.
                response << m_response << QVariantMap{{QStringLiteral("uris"), m_uris}};
                m_bus.send(response);
            },
            Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
    // In these tests 0 stands for a pick, 1 for a cancel and 2 for a failure.
    uint m_response;
    QStringList m_uris;
    QDBusConnection m_bus;
};

} // namespace

class TstFilePicker : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theDesktopDialogComesFirst_data();
    void theDesktopDialogComesFirst();
    void withoutOneTheWindowsOwnIsAskedFor();
    void oneFolderFromTheDesktopDialog();
    void aFolderListsFoldersFirstAndKeepsPicks();
    void aFolderPickShowsFilesItCannotPick();
    void aTypedPathOpensOrPicks_data();
    void aTypedPathOpensOrPicks();
    void aNewFolderOpensOrSaysWhyNot_data();
    void aNewFolderOpensOrSaysWhyNot();

private:
    // Shared by all the tests: it holds the settings file and the folders some of them make, and
    // is removed with the test object. Each test that depends on the remembered folder therefore
    // sets it first.
    QTemporaryDir m_home;
};

void TstFilePicker::initTestCase() {
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // This only affects QSettings objects created later, so it has to come before any test. From
    // here on, native user settings are kept in the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
}

// Cancelling and failing are kept apart: after a cancel nothing more opens, while a failure asks
// for the window's own dialog.
void TstFilePicker::theDesktopDialogComesFirst_data() {
    QTest::addColumn<uint>("response");
    QTest::addColumn<bool>("picked");
    QTest::addColumn<bool>("ownDialog");
    QTest::newRow("files picked") << 0u << true << false;
    QTest::newRow("cancelled") << 1u << false << false;
    QTest::newRow("the portal failed") << 2u << false << true;
}

void TstFilePicker::theDesktopDialogComesFirst() {
    QFETCH(uint, response);
    QFETCH(bool, picked);
    QFETCH(bool, ownDialog);
    const QString folder = QDir(m_home.path()).filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder));
    // Starting from the parent folder makes the change to photos at the end of the test visible.
    SettingsStore::saveLastPickFolder(m_home.path());
    // Only their folder exists; the two files are never created. The space in one name must
    // survive the trip through a URI and back.
    const QStringList paths{folder + QStringLiteral("/a b.jpg"), folder + QStringLiteral("/c.jpg")};
    FakePortal portal(response, {QUrl::fromLocalFile(paths[0]).toString(),
                                 QUrl::fromLocalFile(paths[1]).toString()});
    PortalFileChooser chooser(QDBusConnection::sessionBus());
    FilePicker picker(&chooser);
    QSignalSpy pickedSpy(&picker, &FilePicker::filesPicked);
    QSignalSpy ownSpy(&picker, &FilePicker::ownDialogRequested);

    picker.pickFiles();
    QVERIFY(picker.isOpen());
    picker.pickFiles(); // a second press while it is up opens nothing more

    // A pick or a cancel closes the picker, but a failure leaves it open for the window's own
    // dialog, so either sign ends the wait.
    QTRY_VERIFY(!picker.isOpen() || !ownSpy.isEmpty());
    // Gives a second, unwanted signal time to arrive, so that the counts below would show it.
    QTest::qWait(50);
    QCOMPARE(portal.title, QStringLiteral("Select files to send"));
    QCOMPARE(portal.options.value("multiple").toBool(), true);
    QCOMPARE(portal.options.value("modal").toBool(), true);
    // The portal takes the folder as bytes ending in a null byte, not as a string.
    QCOMPARE(portal.options.value("current_folder").toByteArray(),
             m_home.path().toUtf8().append('\0'));
    QCOMPARE(pickedSpy.size(), picked ? 1 : 0);
    QCOMPARE(ownSpy.size(), ownDialog ? 1 : 0);
    // With the window's own dialog asked for, the picker counts as open until choose() is called.
    QCOMPARE(picker.isOpen(), ownDialog);
    if (picked) {
        QCOMPARE(pickedSpy.first().first().toStringList(), paths);
        QCOMPARE(FilePicker::startFolder(), folder); // where the next pick starts
    }
}

void TstFilePicker::withoutOneTheWindowsOwnIsAskedFor() {
    const QString folder = QDir(m_home.path()).filePath(QStringLiteral("docs"));
    QVERIFY(QDir().mkpath(folder));
    SettingsStore::saveLastPickFolder(folder);
    // No FakePortal exists in this test, so nothing on the bus answers this chooser.
    PortalFileChooser noPortal(QDBusConnection::sessionBus());
    // Both ways of having no desktop dialog must end alike: a chooser whose portal is missing, and
    // no chooser at all. The casts give the list a single element type.
    for (FileChooser *chooser :
         {static_cast<FileChooser *>(&noPortal), static_cast<FileChooser *>(nullptr)}) {
        FilePicker picker(chooser);
        QSignalSpy ownSpy(&picker, &FilePicker::ownDialogRequested);
        QSignalSpy pickedSpy(&picker, &FilePicker::filesPicked);

        picker.pickFiles();

        QTRY_COMPARE(ownSpy.size(), 1);
        QCOMPARE(ownSpy.first().first().toString(), folder);
        QVERIFY(picker.isOpen());
        // An empty choice is a cancel: it closes the picker and reports no files.
        picker.choose({});
        QVERIFY(!picker.isOpen());
        QVERIFY(pickedSpy.isEmpty());
    }
    // A remembered folder that is gone falls back to the home folder.
    SettingsStore::saveLastPickFolder(folder + QStringLiteral("/gone"));
    QCOMPARE(FilePicker::startFolder(), QDir::homePath());
}

// A folder to save in: one, picked as a folder, and no trace in where the next files start.
void TstFilePicker::oneFolderFromTheDesktopDialog() {
    const QString inbox = QDir(m_home.path()).filePath(QStringLiteral("Inbox"));
    QVERIFY(QDir().mkpath(inbox));
    // Differs from inbox, so the test can tell which of the two folders each later value came
    // from.
    SettingsStore::saveLastPickFolder(m_home.path());
    FakePortal portal(0, {QUrl::fromLocalFile(inbox).toString()});
    PortalFileChooser chooser(QDBusConnection::sessionBus());
    FilePicker picker(&chooser);
    QSignalSpy pickedSpy(&picker, &FilePicker::folderPicked);

    picker.pickFolder(inbox);

    QTRY_COMPARE(pickedSpy.size(), 1);
    QCOMPARE(pickedSpy.first().first().toString(), inbox);
    QCOMPARE(portal.title, QStringLiteral("Select a folder"));
    QCOMPARE(portal.options.value("directory").toBool(), true);
    QCOMPARE(portal.options.value("multiple").toBool(), false);
    // The dialog starts in the folder passed to pickFolder, not in the remembered one.
    QCOMPARE(portal.options.value("current_folder").toByteArray(), inbox.toUtf8().append('\0'));
    QVERIFY(!picker.isOpen());
    QCOMPARE(FilePicker::startFolder(), m_home.path());
}

namespace {

// A folder of a few files and folders: b-dir (holding inner and d.pdf), A.txt, c.bin and a
// hidden file.
void makeSampleTree(const QString &root) {
    // mkpath also makes b-dir on the way to inner, so the folder is there when b-dir/d.pdf is
    // opened below. QVERIFY in a helper returns from the helper only.
    QVERIFY(QDir(root).mkpath(QStringLiteral("b-dir/inner")));
    // The sizes are in bytes; the 1024 of A.txt is what the listing must show as 1.0 KB.
    for (const auto &[name, size] : {std::pair{"A.txt", 1024}, std::pair{"c.bin", 3},
                                     std::pair{".hidden", 1}, std::pair{"b-dir/d.pdf", 7}}) {
        QFile file(QDir(root).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
}

QStringList namesIn(const FolderListing &listing) {
    QStringList list;
    for (int row = 0; row < listing.rowCount(); ++row)
        list.append(listing.data(listing.index(row), FolderListing::NameRole).toString());
    return list;
}

// The folder is read beside the event loop: shown once its entries have arrived.
bool shows(FolderListing &listing, const QString &folder) {
    // Gives false if the folder hasn't arrived within qWaitFor's default time. If the folder is
    // already the one shown it returns at once, so it can't be used to wait for a second reading
    // of the same folder.
    return QTest::qWaitFor([&] { return listing.folder() == QDir(folder).absolutePath(); });
}

} // namespace

void TstFilePicker::aFolderListsFoldersFirstAndKeepsPicks() {
    QTemporaryDir root;
    makeSampleTree(root.path());
    FolderListing listing;

    listing.setFolder(root.path());
    QVERIFY(listing.folder().isEmpty()); // not read on the window's thread
    QVERIFY(shows(listing, root.path()));
    // b-dir comes before A.txt because folders go first, whatever their names. The hidden file is
    // left out.
    QCOMPARE(namesIn(listing), (QStringList{"b-dir", "A.txt", "c.bin"}));
    QCOMPARE(listing.data(listing.index(1), FolderListing::SizeTextRole).toString(),
             QStringLiteral("1.0 KB"));
    QCOMPARE(listing.data(listing.index(0), FolderListing::IconRole).toString(),
             QStringLiteral("folder"));

    // Rows 2, 1 and 2 again: c.bin is picked, A.txt is picked, then c.bin is dropped, which leaves
    // A.txt alone.
    listing.activate(2);
    listing.activate(1);
    listing.activate(2); // picked again: put back
    QCOMPARE(listing.picked(), QStringList{root.filePath("A.txt")});
    QVERIFY(listing.data(listing.index(1), FolderListing::PickedRole).toBool());

    listing.activate(0); // into the folder, the pick kept
    QVERIFY(shows(listing, root.filePath("b-dir")));
    QCOMPARE(namesIn(listing), (QStringList{"inner", "d.pdf"}));
    listing.activate(1);
    // Picks are full paths in the order they were made, so they can span folders.
    QCOMPARE(listing.picked(), (QStringList{root.filePath("A.txt"), root.filePath("b-dir/d.pdf")}));
    QVERIFY(listing.canGoUp());
    listing.goUp();
    QVERIFY(shows(listing, root.path()));
    listing.clearPicks();
    QCOMPARE(listing.pickedCount(), 0);
}

// Picking a folder, its files are there to see, greyed: a folder with only files in it is not
// empty. Only folders open, and no file is picked.
void TstFilePicker::aFolderPickShowsFilesItCannotPick() {
    QTemporaryDir root;
    makeSampleTree(root.path());
    FolderListing listing;
    listing.setFoldersOnly(true);
    listing.setFolder(root.path());
    QVERIFY(shows(listing, root.path()));

    QCOMPARE(namesIn(listing), (QStringList{"b-dir", "A.txt", "c.bin"}));
    QVERIFY(listing.data(listing.index(0), FolderListing::AvailableRole).toBool());
    QVERIFY(!listing.data(listing.index(1), FolderListing::AvailableRole).toBool());
    QSignalSpy confirmed(&listing, &FolderListing::confirmed);
    // Neither way of acting on a row may do anything with a file here: row 1 is A.txt and row 2 is
    // c.bin.
    listing.activate(1);
    listing.confirm(2);
    QCOMPARE(listing.pickedCount(), 0);
    QVERIFY(confirmed.isEmpty());

    // On a folder's row, confirm opens that folder.
    listing.confirm(0);
    QVERIFY(shows(listing, root.filePath("b-dir")));
    // Row 1 is now d.pdf. It becomes available as soon as the mode changes, with no need to set
    // the folder again.
    listing.setFoldersOnly(false);
    QVERIFY(listing.data(listing.index(1), FolderListing::AvailableRole).toBool());
}

// In the typed text and the messages, @ stands for the sample tree's root, whose path isn't known
// until the test runs. In the shown column a single dot means that root, so the listing hasn't
// moved.
void TstFilePicker::aTypedPathOpensOrPicks_data() {
    QTest::addColumn<bool>("foldersOnly");
    QTest::addColumn<QString>("typed");
    // The folder shown afterwards and the picks, relative to the sample tree's root.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("problem");

    QTest::newRow("a folder, absolute") << false << "@/b-dir"
                                        << "b-dir" << QStringList() << false << "";
    QTest::newRow("a folder from the one shown") << false << "b-dir/inner/"
                                                 << "b-dir/inner" << QStringList() << false << "";
    // Works because the test points HOME at the sample tree, so ~/b-dir is the same folder as
    // @/b-dir.
    QTest::newRow("a folder from home") << false << "~/b-dir"
                                        << "b-dir" << QStringList() << false << "";
    // The spaces around the path are dropped. A file is picked and confirmed in one go, while the
    // folder shown stays the root and not b-dir.
    QTest::newRow("a file, pasted with spaces around")
        << false << "  @/b-dir/d.pdf "
        << "." << QStringList{"b-dir/d.pdf"} << true << "";
    QTest::newRow("a file while a folder is wanted")
        << true << "A.txt"
        << "." << QStringList() << false << "@/A.txt is a file, not a folder.";
    // The same kind of path would merely open if files were wanted; here, naming the folder
    // already shown confirms it.
    QTest::newRow("the folder shown, when a folder is wanted")
        << true << "@"
        << "." << QStringList() << true << "";
    // A relative path is taken from the folder shown, so the message names the full path.
    QTest::newRow("nothing there")
        << false << "gone/x"
        << "." << QStringList() << false << "There is no file or folder @/gone/x.";
}

void TstFilePicker::aTypedPathOpensOrPicks() {
    QFETCH(bool, foldersOnly);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, picked);
    QFETCH(bool, confirmed);
    QFETCH(QString, problem);
    QTemporaryDir root;
    makeSampleTree(root.path());
    const QByteArray home = qgetenv("HOME");
    // HOME belongs to the whole process, and a failing check returns early. The guard puts the old
    // value back on every way out, so later tests see the real home.
    const auto restoreHome = qScopeGuard([&home] { qputenv("HOME", home); });
    qputenv("HOME", root.path().toUtf8());
    const QString base = QDir(root.path()).absolutePath();
    FolderListing listing;
    listing.setFoldersOnly(foldersOnly);
    listing.setFolder(base);
    QVERIFY(shows(listing, base));
    // The spies are attached only after the first folder has arrived, so they count just what
    // openPath causes.
    QSignalSpy confirmedSpy(&listing, &FolderListing::confirmed);
    QSignalSpy problemSpy(&listing, &FolderListing::problemChanged);

    listing.openPath(typed.replace(QLatin1Char('@'), base));

    // Cleaning turns the root followed by /. into the plain root, the form in which the listing
    // gives its folder.
    const QString expected = QDir::cleanPath(QDir(base).filePath(shown));
    // The listing works beside the event loop, so what to wait for depends on the row: the
    // confirmed signal, a problem, or only the new folder. Where the folder stays the root, its
    // comparison holds from the start and the signal is what is really waited for.
    QVERIFY(QTest::qWaitFor([&] {
        return listing.folder() == expected &&
               (confirmed ? !confirmedSpy.isEmpty() : problem.isEmpty() || !problemSpy.isEmpty());
    }));
    // Leaves time for a late signal or a change of folder that shouldn't come.
    QTest::qWait(20);
    QCOMPARE(listing.folder(), expected);
    QStringList full;
    for (const QString &path : std::as_const(picked))
        full.append(QDir(base).filePath(path));
    QCOMPARE(listing.picked(), full);
    QCOMPARE(confirmedSpy.size(), confirmed ? 1 : 0);
    QCOMPARE(listing.problem(), problem.replace(QLatin1Char('@'), base));
}

void TstFilePicker::aNewFolderOpensOrSaysWhyNot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("opens");

    // The blanks at both ends are dropped before the folder is made, so the folder is named
    // Holiday photos.
    QTest::newRow("a new name") << " Holiday photos "
                                << "" << true;
    QTest::newRow("a folder of that name")
        << "b-dir"
        << "There is already something named b-dir here." << false;
    QTest::newRow("a file of that name") << "A.txt"
                                         << "There is already something named A.txt here." << false;
    QTest::newRow("a name with a slash") << "a/b"
                                         << "A folder's name can't contain /." << false;
    // Once trimmed, blanks alone leave nothing, which counts as no name.
    QTest::newRow("no name") << "  "
                             << "Give the new folder a name." << false;
}

void TstFilePicker::aNewFolderOpensOrSaysWhyNot() {
    QFETCH(QString, name);
    QFETCH(QString, problem);
    QFETCH(bool, opens);
    QTemporaryDir root;
    makeSampleTree(root.path());
    const QString base = QDir(root.path()).absolutePath();
    FolderListing listing;
    listing.setFoldersOnly(true);
    listing.setFolder(base);
    QVERIFY(shows(listing, base));

    listing.makeFolder(name);

    // Trimmed as the listing must do it; only the row that opens a folder uses this path.
    const QString made = QDir(base).filePath(name.trimmed());
    if (opens) {
        QVERIFY(shows(listing, made));
        QVERIFY(QFileInfo(made).isDir());
        QVERIFY(listing.problem().isEmpty());
    } else {
        QTRY_COMPARE(listing.problem(), problem);
        // A refused name must leave the listing where it was.
        QCOMPARE(listing.folder(), base);
    }
}

// No window is made here, so a QCoreApplication will do. Its event loop still carries the D-Bus
// answers and the folder reads.
QTEST_GUILESS_MAIN(TstFilePicker)
#include "tst_file_picker.moc"
