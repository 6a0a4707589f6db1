// SPDX-License-Identifier: GPL-3.0-or-later
// The real receiver with its home on a small volume of its own: a request that does not fit is
// declined before anything is written, and a disk that fills up in the middle of a file fails
// the session with the system's reason, removes the partial file and touches nothing else.
#include "cli_receiver.h"
#include "file_naming.h"
#include "sample_files.h"
#include "test_peer.h"

#include <QStorageInfo>
#include <cerrno>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Why no volume can be mounted here, or empty when one can.
QString g_unavailable;

// A mount namespace of this process's own, so the volumes mounted below are seen only by this
// test and its children and vanish with it. Needs a process that has one thread.
QString makeMountsPrivate() {
    if (::geteuid() != 0)
        return QStringLiteral("not running as root");
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("no private mount namespace: ") + qt_error_string(errno);
    return QString();
}

// A tmpfs of the given size over a fresh folder.
class SmallVolume {
public:
    explicit SmallVolume(qint64 bytes) {
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs",
                            MS_NOSUID | MS_NODEV,
                            QStringLiteral("size=%1").arg(bytes).toLatin1().constData()) == 0;
    }
    ~SmallVolume() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallVolume(const SmallVolume &) = delete;
    SmallVolume &operator=(const SmallVolume &) = delete;

    [[nodiscard]] bool isMounted() const { return m_mounted; }
    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] qint64 freeBytes() const { return QStorageInfo(path()).bytesAvailable(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QStringList folderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class ReceiveDiskFullTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void requestLargerThanTheFreeSpaceIsDeclined();
    void diskFillingUpMidFileFailsOnlyThatFile();
};

void ReceiveDiskFullTest::initTestCase() {
    if (!g_unavailable.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Disk-full tests skipped: ") + g_unavailable));
}

void ReceiveDiskFullTest::requestLargerThanTheFreeSpaceIsDeclined() {
    SmallVolume volume(4 * 1024 * 1024);
    QVERIFY(volume.isMounted());
    CliReceiver receiver(volume.path());
    receiver.start({"--accept", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));

    // The real sender, its file on another volume.
    QTemporaryDir sending;
    const QString offered = QDir(sending.path()).filePath(QStringLiteral("video.mp4"));
    QVERIFY(writeFile(offered, QByteArray(8 * 1024 * 1024, 'v')));
    QProcess sender;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), sending.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), sending.path());
    sender.setProcessEnvironment(env);
    sender.start(QStringLiteral(KESTROVA_CLI_PATH),
                 {"send", "--to", "127.0.0.1", "--no-limit", offered});
    QVERIFY(sender.waitForFinished(10000));
    QCOMPARE(sender.exitCode(), 2);
    QCOMPARE(sender.readAllStandardError(),
             QByteArray("Transfer declined: Not enough free space\n"));

    QVERIFY(receiver.waitForEvent("complete"));
    const Json complete = receiver.lastEvent("complete");
    QCOMPARE(QString::fromStdString(complete["result"]), "declined");
    const QString reason = QString::fromStdString(complete["reason"]);
    QVERIFY2(reason.startsWith(QStringLiteral("Not enough free space: needs 8.0 MB, ")) &&
                 reason.endsWith(QStringLiteral(" free in ") + receiver.folder()),
             qPrintable(reason));
    QCOMPARE(receiver.lastEvent("answer")["accepted"].get<bool>(), false);
    QCOMPARE(folderEntries(receiver.folder()), QStringList());
}

void ReceiveDiskFullTest::diskFillingUpMidFileFailsOnlyThatFile() {
    SmallVolume volume(4 * 1024 * 1024);
    QVERIFY(volume.isMounted());
    CliReceiver receiver(volume.path());
    QVERIFY(QDir().mkpath(receiver.folder()));
    const QString kept = QDir(receiver.folder()).filePath(QStringLiteral("kept.txt"));
    QVERIFY(writeFile(kept, "there before"));
    receiver.start({"--accept", "--json"});
    QVERIFY(receiver.waitForEvent("listening"));

    const QByteArray big = pattern(2 * 1024 * 1024, 'b');
    const QList<OfferedFile> files{{QStringLiteral("first.txt"), "verified first"},
                                   {QStringLiteral("big.bin"), big}};
    TestPeer peer(protocol::kTransferPort);
    peer.sendFrame(handshakeFor(files));
    QCOMPARE(peer.readFramePayload(), kAccepted);
    peer.sendFile(0, files[0]);
    QCOMPARE(peer.readFramePayload(), QByteArray(R"({"matched":true,"reason":null})"));
    peer.sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-1"), files[1].name, big.size()));
    const qint64 half = big.size() / 2;
    peer.sendRaw(big.left(half));
    const auto partialSize = [&receiver] {
        const QFileInfoList partial =
            QDir(receiver.folder())
                .entryInfoList({kPartialFilePrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        return partial.size() == 1 ? partial.first().size() : qint64(-1);
    };
    QTRY_COMPARE(partialSize(), half);

    // Another program takes all but a quarter of what the rest of the file needs.
    const QString filler = QDir(volume.path()).filePath(QStringLiteral("filler.bin"));
    const QByteArray fillerContent = pattern(volume.freeBytes() - half / 4, 'f');
    QVERIFY(writeFile(filler, fillerContent));
    peer.sendRaw(big.mid(half));

    QVERIFY(receiver.waitForEvent("complete"));
    const Json complete = receiver.lastEvent("complete");
    QCOMPARE(QString::fromStdString(complete["result"]), "error");
    QCOMPARE(QString::fromStdString(complete["reason"]),
             QStringLiteral("File system error: Cannot write big.bin: No space left on device"));
    // The sender hears no verdict: its connection ends.
    QVERIFY(peer.waitForClose());

    QCOMPARE(folderEntries(receiver.folder()), (QStringList{"first.txt", "kept.txt"}));
    QCOMPARE(contentOf(QDir(receiver.folder()).filePath(QStringLiteral("first.txt"))),
             files[0].content);
    QCOMPARE(contentOf(kept), QByteArray("there before"));
    QCOMPARE(contentOf(filler), fillerContent);
}

int main(int argc, char *argv[]) {
    g_unavailable = makeMountsPrivate();
    QCoreApplication app(argc, argv);
    ReceiveDiskFullTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receive_disk_full.moc"
