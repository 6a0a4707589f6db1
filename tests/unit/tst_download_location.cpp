#include "download_location.h"
#include "file_naming.h"
#include "received_file.h"
#include "temporary_home.h"
#include "transfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace kestrova;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
constexpr QFileDevice::Permissions kOthersMayEnter =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A home of the test's own, Kestrova's folder inside it, so the private fallback is the test's.
class LocationFixture {
public:
    LocationFixture() { location.setChosenFolder(QString()); }

    [[nodiscard]] QString home() const { return m_home.path(); }
    [[nodiscard]] QString privateFolder() const {
        return QDir(m_home.kestrovaFolder()).filePath(QStringLiteral("Received"));
    }
    void makeFile(const QString &path) const {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    std::optional<qint64> free = 24 * kMiB;
    DownloadLocation location{[this](const QString &) {
        return free;
    }};

private:
    test::TemporaryHome m_home;
};

FileMeta file(qint64 size) {
    return {QStringLiteral("f"), QStringLiteral("f.bin"), size, QStringLiteral("")};
}

} // namespace

class DownloadLocationTest : public QObject {
    Q_OBJECT

private slots:
    void documentsFolderWithoutHome();
    void unusableFolderFallsBackToAPrivateOne_data();
    void unusableFolderFallsBackToAPrivateOne();
    void aFallbackOthersCouldReachIsNotUsed_data();
    void aFallbackOthersCouldReachIsNotUsed();
    void onlyUnclaimedLeftoversAreRemoved();
    void acceptedTransfersReserveWhatTheyStillNeed();
};

void DownloadLocationTest::documentsFolderWithoutHome() {
    LocationFixture fixture;
    QTemporaryDir config;
    const QString documents = QDir(config.path()).filePath(QStringLiteral("Docs"));
    QVERIFY(QDir().mkpath(documents));
    QFile dirs(QDir(config.path()).filePath(QStringLiteral("user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    dirs.close();
    const QByteArray savedHome = qgetenv("HOME");
    qunsetenv("HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const DownloadTarget target = fixture.location.resolve();
    qputenv("HOME", savedHome);
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(target.folder, QDir(documents).filePath(QStringLiteral("Downloads/Kestrova")));
    QCOMPARE(target.fallbackReason, QString());
    QVERIFY(QDir(target.folder).exists());
}

void DownloadLocationTest::unusableFolderFallsBackToAPrivateOne_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("blocking");

    QTest::newRow("Downloads is a file") << QString() << QStringLiteral("Downloads");
    QTest::newRow("Kestrova is a file") << QString() << QStringLiteral("Downloads/Kestrova");
    QTest::newRow("the chosen folder is a file")
        << QStringLiteral("Inbox") << QStringLiteral("Inbox");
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
    QCOMPARE(target.folder, fixture.privateFolder());
    QCOMPARE(target.fallbackReason, QStringLiteral("%1 is not a folder").arg(blocker));
    QCOMPARE(QFileInfo(target.folder).permissions() & kOthersMayEnter, 0);
    QCOMPARE(fixture.location.folder(), target.folder);
    QCOMPARE(fixture.location.fallbackReason(), target.fallbackReason);
}

void DownloadLocationTest::aFallbackOthersCouldReachIsNotUsed_data() {
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("reason"); // empty: used, made private
    QTest::newRow("open to others") << QStringLiteral("folder") << QString();
    QTest::newRow("a link to a shared folder")
        << QStringLiteral("link") << QStringLiteral("is not a folder");
    QTest::newRow("a file") << QStringLiteral("file") << QStringLiteral("is not a folder");
}

void DownloadLocationTest::aFallbackOthersCouldReachIsNotUsed() {
    QFETCH(QString, made);
    QFETCH(QString, reason);
    LocationFixture fixture;
    fixture.makeFile(QDir(fixture.home()).filePath(QStringLiteral("Downloads")));
    const QString fallback = fixture.privateFolder();
    QVERIFY(QDir().mkpath(QFileInfo(fallback).path()));
    QTemporaryDir shared;
    if (made == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(fallback));
        QVERIFY(QFile::setPermissions(fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                    QFileDevice::ExeOther));
    } else if (made == QLatin1String("link")) {
        QVERIFY(QFile::link(shared.path(), fallback));
    } else {
        fixture.makeFile(fallback);
    }

    const DownloadTarget target = fixture.location.resolve();
    if (reason.isEmpty()) {
        QCOMPARE(target.folder, fallback);
        QCOMPARE(QFileInfo(fallback).permissions() & kOthersMayEnter, 0);
    } else {
        QCOMPARE(target.folder, QString());
        QVERIFY2(target.fallbackReason.contains(fallback + QLatin1Char(' ') + reason),
                 qPrintable(target.fallbackReason));
        // Nowhere to put them is said before anything is accepted.
        QVERIFY(fixture.location.space().shortfall({file(1)}).has_value());
    }
}

// A transfer still writing, in this process or another, keeps its partial file: the folder was
// chosen again while it ran, or a second program started on the same account.
void DownloadLocationTest::onlyUnclaimedLeftoversAreRemoved() {
    LocationFixture fixture;
    const QString folder = QDir(fixture.home()).filePath(QStringLiteral("Inbox"));
    const QString leftover =
        kPartialFilePrefix + QStringLiteral("0123456789abcdef") + kPartialFileSuffix;
    for (const QString &name :
         {leftover, QStringLiteral("keep.part"), QStringLiteral(".kestrova-notes.txt")})
        fixture.makeFile(QDir(folder).filePath(name));
    ReceivedFile running(folder, QStringLiteral("big.bin"));
    running.write("first half");

    fixture.location.setChosenFolder(folder);
    QCOMPARE(fixture.location.resolve().folder, folder);

    QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(entries.size(), 3);
    QVERIFY(!entries.contains(leftover));
    QVERIFY(entries.contains(QStringLiteral("keep.part")));
    QVERIFY(entries.contains(QStringLiteral(".kestrova-notes.txt")));
    running.write(", second half");
    QCOMPARE(running.commit(QStringLiteral("big.bin")), QDir(folder).filePath("big.bin"));
}

// Three uploads of 16 MiB to a volume with 24 MiB free must not all be let in.
void DownloadLocationTest::acceptedTransfersReserveWhatTheyStillNeed() {
    LocationFixture fixture;
    SpaceCheck &space = fixture.location.space();
    Device browser;
    browser.name = QStringLiteral("Web browser");
    auto first = std::make_unique<Transfer>(true, browser, QList<FileMeta>{file(16 * kMiB)});
    Transfer second(true, browser, {file(4 * kMiB)});
    QVERIFY(!space.shortfall({file(16 * kMiB)}));
    space.reserve(*first);
    space.reserve(second);

    const std::optional<SpaceCheck::Shortfall> third = space.shortfall({file(16 * kMiB)});
    QVERIFY(third);
    QCOMPARE(third->free, 4 * kMiB);
    QCOMPARE(third->folder, fixture.location.folder());

    // What a running transfer wrote is taken from the volume's own free space.
    first->setProgress(
        {0, 1, QStringLiteral("f.bin"), 12 * kMiB, 16 * kMiB, 12 * kMiB, 16 * kMiB, 0.0});
    QCOMPARE(space.reservedOn(fixture.location.folder()), 8 * kMiB);
    second.setComplete({TransferResult::Error, QStringLiteral("gone"), std::nullopt});
    QCOMPARE(space.reservedOn(fixture.location.folder()), 4 * kMiB);
    first.reset();
    QCOMPARE(space.reservedOn(fixture.location.folder()), 0);
    QVERIFY(!space.shortfall({file(24 * kMiB)}));
}

QTEST_GUILESS_MAIN(DownloadLocationTest)
#include "tst_download_location.moc"
