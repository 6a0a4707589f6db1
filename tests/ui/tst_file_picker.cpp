#include "file_picker.h"
#include "folder_listing.h"
#include "portal_file_chooser.h"
#include "settings_store.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDir>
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
    FakePortal(uint response, QStringList uris)
        : m_response(response)
        , m_uris(std::move(uris))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("portal"))) {
        m_bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                             QDBusConnection::ExportAllSlots);
        m_bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~FakePortal() override {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    }

    QString parentWindow;
    QString title;
    QVariantMap options;

public slots:
    QDBusObjectPath OpenFile(const QString &parent, const QString &dialogTitle,
                             const QVariantMap &dialogOptions) {
        parentWindow = parent;
        title = dialogTitle;
        options = dialogOptions;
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
                response << m_response << QVariantMap{{QStringLiteral("uris"), m_uris}};
                m_bus.send(response);
            },
            Qt::QueuedConnection);
        return QDBusObjectPath(path);
    }

private:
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

private:
    QTemporaryDir m_home;
};

void TstFilePicker::initTestCase() {
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path());
}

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
    SettingsStore::saveLastPickFolder(m_home.path());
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

    QTRY_VERIFY(!picker.isOpen() || !ownSpy.isEmpty());
    QTest::qWait(50);
    QCOMPARE(portal.title, QStringLiteral("Select files to send"));
    QCOMPARE(portal.options.value("multiple").toBool(), true);
    QCOMPARE(portal.options.value("modal").toBool(), true);
    QCOMPARE(portal.options.value("current_folder").toByteArray(),
             m_home.path().toUtf8().append('\0'));
    QCOMPARE(pickedSpy.size(), picked ? 1 : 0);
    QCOMPARE(ownSpy.size(), ownDialog ? 1 : 0);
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
    PortalFileChooser noPortal(QDBusConnection::sessionBus());
    for (FileChooser *chooser :
         {static_cast<FileChooser *>(&noPortal), static_cast<FileChooser *>(nullptr)}) {
        FilePicker picker(chooser);
        QSignalSpy ownSpy(&picker, &FilePicker::ownDialogRequested);
        QSignalSpy pickedSpy(&picker, &FilePicker::filesPicked);

        picker.pickFiles();

        QTRY_COMPARE(ownSpy.size(), 1);
        QCOMPARE(ownSpy.first().first().toString(), folder);
        QVERIFY(picker.isOpen());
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
    QCOMPARE(portal.options.value("current_folder").toByteArray(), inbox.toUtf8().append('\0'));
    QVERIFY(!picker.isOpen());
    QCOMPARE(FilePicker::startFolder(), m_home.path());
}

void TstFilePicker::aFolderListsFoldersFirstAndKeepsPicks() {
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("b-dir/inner")));
    for (const auto &[name, size] : {std::pair{"A.txt", 1024}, std::pair{"c.bin", 3},
                                     std::pair{".hidden", 1}, std::pair{"b-dir/d.pdf", 7}}) {
        QFile file(QDir(root.path()).filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
    }
    FolderListing listing;
    const auto names = [&listing] {
        QStringList list;
        for (int row = 0; row < listing.rowCount(); ++row)
            list.append(listing.data(listing.index(row), FolderListing::NameRole).toString());
        return list;
    };

    listing.setFolder(root.path());
    QCOMPARE(names(), (QStringList{"b-dir", "A.txt", "c.bin"}));
    QCOMPARE(listing.data(listing.index(1), FolderListing::SizeTextRole).toString(),
             QStringLiteral("1.0 KB"));
    QCOMPARE(listing.data(listing.index(0), FolderListing::IconRole).toString(),
             QStringLiteral("folder"));

    listing.activate(2);
    listing.activate(1);
    listing.activate(2); // picked again: put back
    QCOMPARE(listing.picked(), QStringList{root.filePath("A.txt")});
    QVERIFY(listing.data(listing.index(1), FolderListing::PickedRole).toBool());

    listing.activate(0); // into the folder, the pick kept
    QCOMPARE(names(), (QStringList{"inner", "d.pdf"}));
    listing.activate(1);
    QCOMPARE(listing.picked(), (QStringList{root.filePath("A.txt"), root.filePath("b-dir/d.pdf")}));
    QVERIFY(listing.canGoUp());
    listing.goUp();
    QCOMPARE(listing.folder(), QDir(root.path()).absolutePath());
    listing.clearPicks();
    QCOMPARE(listing.pickedCount(), 0);
}

QTEST_GUILESS_MAIN(TstFilePicker)
#include "tst_file_picker.moc"
