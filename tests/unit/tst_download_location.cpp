// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"
#include "file_naming.h"
#include "received_file.h"
#include "temporary_home.h"
#include "transfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

using namespace kestrova;

namespace {

// Checks where received files are put and whether they would fit, using real folders under a
// temporary home and a made-up figure for free space. A test first arranges the environment
// variables or plants files in the way, then asks DownloadLocation for its folder and compares the
// path and the reason given for falling back. The space test goes through the SpaceCheck that the
// same DownloadLocation hands out, whose reservations follow Transfer objects as they progress,
// complete or are destroyed. The order matters throughout: what is on disk or in the environment
// must be in place before the location is asked.
constexpr qint64 kMiB = 1024 * 1024;

#ifndef Q_OS_WIN
// Holds the group and other bits but none of the owner's, so a folder with mode 0700 masks to 0
// and one with 0705 does not.
constexpr QFileDevice::Permissions kOthersMayEnter =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
#endif

// A home of the test's own, Kestrova's folder inside it, so the private fallback is the test's.
class LocationFixture {
public:
    // The body runs after every member is built, so the temporary home is already in place when
    // the chosen folder is cleared. With none chosen, a test starts from the default folder.
    LocationFixture() { location.setChosenFolder(QString()); }

    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] QString privateFolder() const {
        return QDir(m_home.kestrovaFolder()).filePath(QStringLiteral("Received"));
    }
    // Makes the parent folders first, so a nested path such as Downloads/Kestrova can be blocked
    // by a file at its last part.
    void makeFile(const QString &path) const {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // The lambda below reads this on each call instead of copying it. It stays at 24 MiB even when
    // a transfer reports bytes written, so a change in a test's sums comes from the reservations
    // alone.
    std::optional<qint64> free = 24 * kMiB;
    DownloadLocation location{[this](const QString &) {
        return free;
    }};

private:
    test::TemporaryHome m_home;
};

// Only the size varies, which is what the space checks weigh.
FileMeta file(qint64 size) {
    return {QStringLiteral("f"), QStringLiteral("f.bin"), size, QStringLiteral("")};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one of the same name. Both names must change together, or the test loses its rows.
class DownloadLocationTest : public QObject {
    Q_OBJECT

private slots:
    void defaultFolderFollowsTheHomeRule_data();
    void defaultFolderFollowsTheHomeRule();
    void unusableFolderFallsBackToAPrivateOne_data();
    void unusableFolderFallsBackToAPrivateOne();
    void aFallbackOthersCouldReachIsNotUsed_data();
    void aFallbackOthersCouldReachIsNotUsed();
#ifdef Q_OS_WIN
    void theFallbackIsInTheUsersAppData_data();
    void theFallbackIsInTheUsersAppData();
#endif
    void onlyUnclaimedLeftoversAreRemoved();
    void acceptedTransfersReserveWhatTheyStillNeed();
};

void DownloadLocationTest::defaultFolderFollowsTheHomeRule_data() {
    QTest::addColumn<bool>("withProfile");
    QTest::addColumn<bool>("withHome");
    QTest::addColumn<QString>("under"); // "profile", "home" or "documents"
    // Both variables are set here, so the row proves which one wins and not merely that the
    // profile works.
    QTest::newRow("the profile before the home") << true << true << "profile";
    QTest::newRow("the home without a profile") << false << true << "home";
    QTest::newRow("the documents without either") << false << false << "documents";
}

// USERPROFILE, else HOME, else the documents folder.
void DownloadLocationTest::defaultFolderFollowsTheHomeRule() {
    QFETCH(bool, withProfile);
    QFETCH(bool, withHome);
    QFETCH(QString, under);
    LocationFixture fixture;
    // Made for every row but exported only when the row asks for a profile.
    QTemporaryDir profile;
    if (withProfile)
        qputenv("USERPROFILE", QDir::toNativeSeparators(profile.path()).toUtf8());
    const QByteArray savedHome = qgetenv("HOME");
    if (!withHome)
        qunsetenv("HOME");
#ifdef Q_OS_WIN
    // The shell's documents folder can't be pointed elsewhere for one program, so it is only
    // named here, never made.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const bool made = under != QLatin1String("documents");
#else
    // On Unix, QStandardPaths reads the documents folder from user-dirs.dirs under
    // XDG_CONFIG_HOME. A config folder of the test's own therefore steers the lookup to Docs, away
    // from the real account's folder.
    QTemporaryDir config;
    const QString documents = QDir(config.path()).filePath(QStringLiteral("Docs"));
    QVERIFY(QDir().mkpath(documents));
    QFile dirs(QDir(config.path()).filePath(QStringLiteral("user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    // Closing flushes the line to disk, where QStandardPaths will look for it when the folder is
    // asked for.
    dirs.close();
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const bool made = true;
#endif
    const QString base = under == QLatin1String("profile") ? profile.path()
                         : under == QLatin1String("home")  ? fixture.home()
                                                           : documents;
    // The same two levels are expected under any base, so the documents row ends in
    // Docs/Downloads/Kestrova.
    const QString expected =
        QDir::toNativeSeparators(QDir(base).filePath(QStringLiteral("Downloads/Kestrova")));
    // Both answers are taken while the variables still hold the row's values. resolve() makes the
    // folder, so it is skipped where the real documents folder would be touched, and that row
    // checks only the planned path.
    const QString planned = DownloadLocation::defaultFolder();
    const DownloadTarget target = made ? fixture.location.resolve() : DownloadTarget{};
    // The environment belongs to the whole process and a failing QCOMPARE returns at once, so it
    // is put back before the comparisons for the sake of later tests.
    qputenv("HOME", savedHome);
    qunsetenv("USERPROFILE");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(planned, expected);
    if (made) {
        QCOMPARE(target.folder, expected);
        QCOMPARE(target.fallbackReason, QString());
        QVERIFY(QDir(target.folder).exists());
    }
}

void DownloadLocationTest::unusableFolderFallsBackToAPrivateOne_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("blocking");

    // A null chosen folder keeps the default, so these two rows block it at its first and second
    // level.
    QTest::newRow("Downloads is a file") << QString() << QStringLiteral("Downloads");
    QTest::newRow("Kestrova is a file") << QString() << QStringLiteral("Downloads/Kestrova");
    QTest::newRow("the chosen folder is a file")
        << QStringLiteral("Inbox") << QStringLiteral("Inbox");
    // The reason must name the part that is in the way, not the folder asked for: choosing
    // notes.txt/Inbox has to report that notes.txt is not a folder.
    QTest::newRow("the chosen folder is under a file")
        << QStringLiteral("notes.txt/Inbox") << QStringLiteral("notes.txt");
}

// Never the temporary folder that every user shares: there others read what arrives, and plant
// files under the names expected so the real ones land beside them.
void DownloadLocationTest::unusableFolderFallsBackToAPrivateOne() {
    QFETCH(QString, chosen);
    QFETCH(QString, blocking);
    LocationFixture fixture;
    if (!chosen.isEmpty())
        fixture.location.setChosenFolder(QDir(fixture.home()).filePath(chosen));
    const QString blocker = QDir(fixture.home()).filePath(blocking);
    fixture.makeFile(blocker);

    const DownloadTarget target = fixture.location.resolve();
    QCOMPARE(target.folder, QDir::toNativeSeparators(fixture.privateFolder()));
    QCOMPARE(target.fallbackReason,
             QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(blocker)));
#ifndef Q_OS_WIN
    QCOMPARE(QFileInfo(target.folder).permissions() & kOthersMayEnter, 0);
#endif
    // The accessors must agree with what resolve() returned, both on the folder and on why it was
    // used.
    QCOMPARE(fixture.location.folder(), target.folder);
    QCOMPARE(fixture.location.fallbackReason(), target.fallbackReason);
}

void DownloadLocationTest::aFallbackOthersCouldReachIsNotUsed_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason"); // empty: used, made private
#ifndef Q_OS_WIN
    // Windows keeps who may enter in access lists, which Wine doesn't hold, and Wine makes no
    // links from a Windows program.
    QTest::newRow("open to others") << QStringLiteral("folder") << QString();
    QTest::newRow("a link to a shared folder")
        << QStringLiteral("link") << QStringLiteral("is not a folder");
#endif
    QTest::newRow("a file") << QStringLiteral("file") << QStringLiteral("is not a folder");
}

void DownloadLocationTest::aFallbackOthersCouldReachIsNotUsed() {
    QFETCH(QString, made);
    QFETCH(QString, reason);
    LocationFixture fixture;
    // A file where Downloads should be rules out the default folder, so resolve() has to turn to
    // the fallback.
    fixture.makeFile(QDir(fixture.home()).filePath(QStringLiteral("Downloads")));
    const QString fallback = fixture.privateFolder();
    // Only the parent is made, which leaves the row to decide what stands at the fallback's own
    // path.
    QVERIFY(QDir().mkpath(QFileInfo(fallback).path()));
    QTemporaryDir shared;
    if (made == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(fallback));
        // This is mode 0705: others may list and enter the folder. The row expects it to be used
        // after those bits are taken away.
        QVERIFY(QFile::setPermissions(fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
    } else if (made == QLatin1String("link")) {
        // The link leads to a folder that exists, so a check that followed links would accept it.
        // The row expects the link itself to be refused.
        QVERIFY(QFile::link(shared.path(), fallback));
    } else {
        fixture.makeFile(fallback);
    }

    const DownloadTarget target = fixture.location.resolve();
    if (reason.isEmpty()) {
        QCOMPARE(target.folder, QDir::toNativeSeparators(fallback));
#ifndef Q_OS_WIN
        QCOMPARE(QFileInfo(fallback).permissions() & kOthersMayEnter, 0);
#endif
    } else {
        QCOMPARE(target.folder, QString());
        // Looks for the text within the reason, which may say more than why the fallback was
        // refused.
        QVERIFY2(target.fallbackReason.contains(QDir::toNativeSeparators(fallback) +
                                                QLatin1Char(' ') + reason),
                 qPrintable(target.fallbackReason));
        // Nowhere to put them is said before anything is accepted.
        QVERIFY(fixture.location.space().shortfall({file(1)}).has_value());
    }
}

#ifdef Q_OS_WIN
void DownloadLocationTest::theFallbackIsInTheUsersAppData_data() {
    QTest::addColumn<bool>("named"); // by LOCALAPPDATA, as Windows does for every program
    QTest::newRow("named") << true;
    QTest::newRow("asked of the shell") << false;
}

// Only the user may enter their AppData, and what is made in it inherits that.
void DownloadLocationTest::theFallbackIsInTheUsersAppData() {
    QFETCH(bool, named);
    QTemporaryDir local;
    const QByteArray saved = qgetenv("LOCALAPPDATA");
    const QByteArray savedHome = qgetenv("KESTROVA_HOME");
    qunsetenv("KESTROVA_HOME"); // the system's own folder is what is asked here
    if (named)
        qputenv("LOCALAPPDATA", QDir::toNativeSeparators(local.path()).toUtf8());
    else
        qunsetenv("LOCALAPPDATA");
    // Asked while the variables are changed and compared only after they are restored, so a failed
    // check leaves them as they were.
    const QString fallback = DownloadLocation::fallbackFolder();
    qputenv("LOCALAPPDATA", saved);
    qputenv("KESTROVA_HOME", savedHome);
    const QString appData =
        named ? local.path()
              : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location would make the expected path a bare /Kestrova/Received, which a wrong
    // answer could match.
    QVERIFY(QDir::isAbsolutePath(appData));
    QCOMPARE(fallback, appData + QStringLiteral("/Kestrova/Received"));
}
#endif

// A transfer still writing, in this process or another, keeps its partial file: the folder was
// chosen again while it ran, or a second program started on the same account.
void DownloadLocationTest::onlyUnclaimedLeftoversAreRemoved() {
    LocationFixture fixture;
    const QString folder = QDir(fixture.home()).filePath(QStringLiteral("Inbox"));
    const QString leftover =
        kPartialFilePrefix + QStringLiteral("0123456789abcdef") + kPartialFileSuffix;
    // The two other names resemble a partial file's without being one, and must survive the
    // clean-up.
    for (const QString &name :
         {leftover, QStringLiteral("keep.part"), QStringLiteral(".kestrova-notes.txt")})
        fixture.makeFile(QDir(folder).filePath(name));
    // Opened before the folder is chosen, so its partial file is already there when leftovers are
    // looked for. The size is that of both writes together: 10 bytes and then 13.
    ReceivedFile running(folder, QStringLiteral("big.bin"), 23);
    running.write("first half");

    fixture.location.setChosenFolder(folder);
    QCOMPARE(fixture.location.resolve().folder, QDir::toNativeSeparators(folder));

    // Hidden files have to be asked for, since names that begin with a dot are left out otherwise.
    // Of four files one is gone, leaving the two lookalikes and the running transfer's partial
    // file.
    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(entries.size(), 3);
    QVERIFY(!entries.contains(leftover));
    QVERIFY(entries.contains(QStringLiteral("keep.part")));
    QVERIFY(entries.contains(QStringLiteral(".kestrova-notes.txt")));
    // Being listed is not enough: the transfer must still be able to write the rest and take its
    // final name.
    running.write(", second half");
    running.finish();
    running.sync();
    QCOMPARE(running.commit(QStringLiteral("big.bin")),
             QDir::toNativeSeparators(QDir(folder).filePath("big.bin")));
}

// Three uploads of 16 MiB to a volume with 24 MiB free must not all be let in.
void DownloadLocationTest::acceptedTransfersReserveWhatTheyStillNeed() {
    LocationFixture fixture;
    SpaceCheck &space = fixture.location.space();
    Device browser;
    browser.name = QStringLiteral("Web browser");
    // Held by pointer so that it can be destroyed halfway through the test, while the second lives
    // to the end.
    auto first = std::make_unique<Transfer>(true, browser, QList<FileMeta>{file(16 * kMiB)});
    Transfer second(true, browser, {file(4 * kMiB)});
    // Nothing is reserved yet, so 16 MiB fits in 24.
    QVERIFY(!space.shortfall({file(16 * kMiB)}));
    space.reserve(*first);
    space.reserve(second);

    // The reservations of 16 and 4 MiB leave 4 of the 24 free, too little for another 16. The
    // shortfall reports those 4 and not the volume's own figure.
    const std::optional<SpaceCheck::Shortfall> third = space.shortfall({file(16 * kMiB)});
    QVERIFY(third);
    QCOMPARE(third->free, 4 * kMiB);
    QCOMPARE(third->folder, fixture.location.folder());

    // What a running transfer wrote is taken from the volume's own free space.
    first->setProgress(
        {0, 1, QStringLiteral("f.bin"), 12 * kMiB, 16 * kMiB, 12 * kMiB, 16 * kMiB, 0.0});
    // The first has written 12 of its 16 MiB and still needs 4, which with the second's 4 makes 8.
    // No new call to reserve() is needed for the sum to follow.
    QCOMPARE(space.reservedOn(fixture.location.folder()), 8 * kMiB);
    // A transfer that ends in an error gives its reservation back too, leaving the first one's 4
    // MiB.
    second.setComplete({TransferResult::Error, QStringLiteral("gone"), std::nullopt});
    QCOMPARE(space.reservedOn(fixture.location.folder()), 4 * kMiB);
    // Destroying a transfer that never completed must release what it held, or that space would
    // stay reserved.
    first.reset();
    QCOMPARE(space.reservedOn(fixture.location.folder()), 0);
    // A file exactly as large as the free space still fits, which also shows that nothing is left
    // reserved.
    QVERIFY(!space.shortfall({file(24 * kMiB)}));
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(DownloadLocationTest)
#include "tst_download_location.moc"
