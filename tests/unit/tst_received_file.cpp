// SPDX-License-Identifier: GPL-3.0-or-later
// How a received file's bytes reach the disk: whatever way the system allows for its size and
// its folder, the stored file holds exactly what was written, and one that fails or is given
// up leaves nothing behind.
#include "received_file.h"
#include "sample_files.h"
#include "transfer_error.h"

#include <QLoggingCategory>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#endif

using namespace kestrova;
using namespace kestrova::test;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Large enough to leave the page cache once on the disk, where the folder allows it.
constexpr qint64 kLarge = 16 * kMiB;

// A folder on the disk the tests run on, or one whose files are kept in memory.
enum class Where { Disk, Memory };

// A fresh folder of that kind; invalid when the machine has none.
std::optional<QTemporaryDir> folderOn(Where where) {
    if (where == Where::Disk)
        return std::make_optional<QTemporaryDir>();
    const QString shared = QStringLiteral("/dev/shm");
    if (QStorageInfo(shared).fileSystemType() != "tmpfs")
        return std::nullopt;
    return std::make_optional<QTemporaryDir>(shared + QStringLiteral("/received-file-XXXXXX"));
}

void addWhereRows(const char *name, const std::function<void(QTestData &)> &values) {
    values(QTest::addRow("%s, disk", name) << Where::Disk);
#ifdef Q_OS_LINUX
    values(QTest::addRow("%s, memory", name) << Where::Memory);
#endif
}

// The partial files still in the folder.
QStringList partialFiles(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

void writeInChunks(ReceivedFile &file, const QByteArray &content, qsizetype chunk) {
    for (qsizetype done = 0; done < content.size(); done += chunk)
        file.write(QByteArrayView(content).sliced(done, std::min(chunk, content.size() - done)));
}

#ifdef Q_OS_LINUX
// How many of the file's pages are in the page cache.
qint64 cachedPages(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    void *mapped = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, file.handle(), 0);
    if (mapped == MAP_FAILED)
        return -1;
    const long page = ::sysconf(_SC_PAGESIZE);
    std::vector<unsigned char> resident((size + page - 1) / page);
    const bool known = ::mincore(mapped, size, resident.data()) == 0;
    ::munmap(mapped, size);
    return known ? std::count_if(resident.begin(), resident.end(),
                                 [](unsigned char p) { return p & 1; })
                 : -1;
}

// Writes beyond the limit fail with EFBIG for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_saved.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

} // namespace

Q_DECLARE_METATYPE(Where)

class ReceivedFileTest : public QObject {
    Q_OBJECT

private slots:
    void storesExactlyWhatWasWritten_data();
    void storesExactlyWhatWasWritten();
    void abandonedWhileWritingLeavesNothing_data();
    void abandonedWhileWritingLeavesNothing();
#ifdef Q_OS_LINUX
    void largeFileGoesAroundThePageCache();
    void largeFileHasItsRoomSetAside();
    void folderKeepingFilesInMemoryIsLoggedOnce();
    void failedWriteIsReportedAndLeavesNothing_data();
    void failedWriteIsReportedAndLeavesNothing();
#endif
};

void ReceivedFileTest::storesExactlyWhatWasWritten_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qsizetype>("chunk");

    const auto rows = [](const char *name, qint64 size, qsizetype chunk) {
        addWhereRows(name, [&](QTestData &row) { row << size << chunk; });
    };
    rows("empty", 0, 1);
    rows("small", 1000, 1000);
    rows("large, whole blocks", kLarge, kMiB);
    rows("large, one byte more", kLarge + 1, 64 * 1024);
    rows("large, a byte short of an aligned block", kLarge + 4095, 64 * 1024 + 3);
    rows("large, blocks and a tail", kLarge + 3 * 4096 + 17, kMiB + 1);
    rows("large, in one write", kLarge + kMiB + 5, kLarge + kMiB + 5);
    rows("large, past the steps the disk still writes", 5 * kLarge + 77, kMiB + 7);
}

void ReceivedFileTest::storesExactlyWhatWasWritten() {
    QFETCH(Where, where);
    QFETCH(qint64, size);
    QFETCH(qsizetype, chunk);
    std::optional<QTemporaryDir> folder = folderOn(where);
    if (!folder)
        QSKIP("no folder in memory here");

    const QByteArray content = pattern(size, 's');
    QString path;
    {
        ReceivedFile file(folder->path(), QStringLiteral("stored.bin"), size);
        writeInChunks(file, content, chunk);
        file.finish();
        file.sync();
        path = file.commit(QStringLiteral("stored.bin"));
    }
    QCOMPARE(QFileInfo(path).size(), size);
    QVERIFY(contentOf(path) == content);
    QCOMPARE(partialFiles(folder->path()), QStringList{QStringLiteral("stored.bin")});
}

void ReceivedFileTest::abandonedWhileWritingLeavesNothing_data() {
    QTest::addColumn<Where>("where");
    QTest::addColumn<bool>("discarded");

    addWhereRows("discarded", [](QTestData &row) { row << true; });
    addWhereRows("destroyed", [](QTestData &row) { row << false; });
}

// Given up with writes still on their way to the disk.
void ReceivedFileTest::abandonedWhileWritingLeavesNothing() {
    QFETCH(Where, where);
    QFETCH(bool, discarded);
    std::optional<QTemporaryDir> folder = folderOn(where);
    if (!folder)
        QSKIP("no folder in memory here");

    {
        ReceivedFile file(folder->path(), QStringLiteral("given-up.bin"), 2 * kLarge);
        writeInChunks(file, pattern(kLarge + 12345, 'g'), kMiB);
        if (discarded)
            file.discard();
    }
    QCOMPARE(partialFiles(folder->path()), QStringList());
}

#ifdef Q_OS_LINUX
// A large file read by no one would otherwise push out of the cache what the machine uses.
void ReceivedFileTest::largeFileGoesAroundThePageCache() {
    QTemporaryDir folder;
    if (QStorageInfo(folder.path()).fileSystemType() == "tmpfs")
        QSKIP("the temporary folder keeps its files in memory");
    const qint64 size = 6 * kLarge + 100;
    ReceivedFile file(folder.path(), QStringLiteral("large.bin"), size);
    writeInChunks(file, pattern(size, 'c'), kMiB);
    // While it arrives, only the last steps, which the disk may still be writing, are there.
    const qint64 arriving = cachedPages(folder.filePath(partialFiles(folder.path()).first()));
    QVERIFY2(arriving >= 0 && arriving * ::sysconf(_SC_PAGESIZE) <= 4 * kLarge,
             qPrintable(QString::number(arriving)));
    file.finish();
    file.sync();
    const QString path = file.commit(QStringLiteral("large.bin"));

    // Only the last page, which the tail went through, may be there.
    const qint64 cached = cachedPages(path);
    QVERIFY2(cached >= 0 && cached <= 1, qPrintable(QString::number(cached)));
}

void ReceivedFileTest::largeFileHasItsRoomSetAside() {
    QTemporaryDir folder;
    ReceivedFile file(folder.path(), QStringLiteral("large.bin"), 2 * kLarge);
    const QStringList partial = partialFiles(folder.path());
    QCOMPARE(partial.size(), 1);
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(QDir(folder.path()).filePath(partial.first())), &info), 0);
    QCOMPARE(info.st_size, 0);
    QVERIFY2(info.st_blocks * 512 >= 2 * kLarge, qPrintable(QString::number(info.st_blocks)));
}

void ReceivedFileTest::folderKeepingFilesInMemoryIsLoggedOnce() {
    std::optional<QTemporaryDir> folder = folderOn(Where::Memory);
    if (!folder)
        QSKIP("no folder in memory here");
    static QStringList logged;
    logged.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("kestrova.network.info=true"));
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (qstrcmp(context.category, "kestrova.network") == 0)
                logged.append(text);
        });
    for (const QString &name : {QStringLiteral("one.bin"), QStringLiteral("two.bin")}) {
        ReceivedFile file(folder->path(), name, kLarge);
        writeInChunks(file, pattern(kLarge, 'l'), kMiB);
        file.finish();
        file.sync();
        file.commit(name);
    }
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    QCOMPARE(logged.size(), 1);
    QVERIFY2(logged.first().contains(folder->path()) && logged.first().contains("memory"),
             qPrintable(logged.first()));
}

void ReceivedFileTest::failedWriteIsReportedAndLeavesNothing_data() {
    QTest::addColumn<Where>("where");
    addWhereRows("past the limit", [](QTestData &) {});
}

// The disk refuses part of the file (here: past the process's file size limit); the refusal
// is told however late it comes back, and nothing is stored.
void ReceivedFileTest::failedWriteIsReportedAndLeavesNothing() {
    QFETCH(Where, where);
    std::optional<QTemporaryDir> folder = folderOn(where);
    if (!folder)
        QSKIP("no folder in memory here");

    std::optional<QString> error;
    {
        const FileSizeLimit limit(kLarge + kMiB / 2);
        ReceivedFile file(folder->path(), QStringLiteral("too-big.bin"), 2 * kLarge);
        try {
            writeInChunks(file, pattern(2 * kLarge, 't'), kMiB);
            file.finish();
            file.sync();
            file.commit(QStringLiteral("too-big.bin"));
        } catch (const TransferError &failure) {
            error = failure.text();
        }
    }
    QCOMPARE(error, QStringLiteral("File system error: Cannot write too-big.bin: ") +
                        qt_error_string(EFBIG));
    QCOMPARE(partialFiles(folder->path()), QStringList());
}
#endif

QTEST_GUILESS_MAIN(ReceivedFileTest)
#include "tst_received_file.moc"
