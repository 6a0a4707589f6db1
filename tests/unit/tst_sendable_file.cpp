// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_to_socket.h"
#include "sha256.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

// Maps ranges of a real file and hashes what the view hands over, then compares that with the hash
// of the same slice in memory. Each row gives a range, whether the file is emptied during the
// view, and the expected outcome. Where SendableFile::of() returns null, the row is skipped.
class TstSendableFile : public QObject {
    Q_OBJECT

private slots:
    void viewMapped_data();
    void viewMapped();
};

namespace {

constexpr qint64 kFileSize = 3 * 65536 + 123;

QByteArray contents() {
    QByteArray bytes(kFileSize, Qt::Uninitialized);
    // The shifted term changes the pattern every 512 bytes, so a view that starts a page off gives
    // another hash: i * 131 has a low byte of 0 at 0, 512 and 4096, but the bytes there are 0, 1
    // and 8.
    for (qint64 i = 0; i < kFileSize; ++i)
        bytes[i] = static_cast<char>((i * 131) ^ (i >> 9));
    return bytes;
}

} // namespace

void TstSendableFile::viewMapped_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<bool>("cutWhileViewed");
    QTest::addColumn<SendableFile::Viewed>("outcome");
    QTest::newRow("whole file") << qint64(0) << kFileSize << false << SendableFile::Viewed::Done;
    QTest::newRow("within, off page boundaries")
        << qint64(5000) << qint64(70000) << false << SendableFile::Viewed::Done;
    QTest::newRow("to the end from mid-page")
        << qint64(4097) << kFileSize - 4097 << false << SendableFile::Viewed::Done;
    QTest::newRow("nothing, at the end")
        << kFileSize << qint64(0) << false << SendableFile::Viewed::Done;
    // From 196721, 11 bytes end one past the file's 196731.
    QTest::newRow("past the end") << kFileSize - 10 << qint64(11) << false
                                  << SendableFile::Viewed::Shrunk;
    QTest::newRow("cut short while viewed")
        << qint64(0) << kFileSize << true << SendableFile::Viewed::Shrunk;
}

// The view sees exactly the file's bytes in that range; a file that no longer has them, even
// one cut short while they are hashed, is reported as shrunk and the process goes on.
void TstSendableFile::viewMapped() {
    QFETCH(qint64, offset);
    QFETCH(qint64, count);
    QFETCH(bool, cutWhileViewed);
    QFETCH(SendableFile::Viewed, outcome);
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sent.bin"));
    const QByteArray bytes = contents();
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == kFileSize);
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const std::shared_ptr<const SendableFile> sendable = SendableFile::of(file);
    if (!sendable)
        QSKIP("files are sent from their own descriptor on Linux only");

    Sha256 hasher;
    qint64 viewedBytes = 0;
    const SendableFile::Viewed viewed =
        sendable->viewMapped(offset, count, [&](QByteArrayView view) {
            viewedBytes += view.size();
            // Emptied before the hasher reads the view, so the hashing itself meets pages that no
            // longer have a file behind them.
            if (cutWhileViewed)
                QFile::resize(path, 0);
            hasher.update(view);
        });

    QCOMPARE(viewed, outcome);
    // Bytes seen before a file shrank prove nothing, so count and hash are compared for a
    // completed view alone.
    if (outcome == SendableFile::Viewed::Done) {
        QCOMPARE(viewedBytes, count);
        QCOMPARE(hasher.finalHex(), Sha256::hexOf(bytes.mid(offset, count)));
    }
}

QTEST_GUILESS_MAIN(TstSendableFile)
#include "tst_sendable_file.moc"
