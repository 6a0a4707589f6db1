// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"
#include "protocol.h"
#include "sample_files.h"
#include "transfer_history.h"
#include "under_wine.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <latch>
#include <memory>

using namespace kestrova;
using test::contentOf;

// Checks how the list of past transfers is held in memory, written to a file as lines of JSON and
// read back. A typical test writes a file or appends through TransferHistory, lets that object go,
// and then reads the file with a new one. Some tests use HistoryFile directly, to see the locking
// and the order of lines in the file. Functions ending in _data fill tables whose rows run one by
// one through the test of the same name; the two metatypes declared here let records and optional
// texts be columns of such tables.
Q_DECLARE_METATYPE(kestrova::TransferRecord)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// The values are given by position, so their order has to follow the declaration of
// TransferRecord; any member after the last one given keeps its default. The count of 1 and the
// total of 5 bytes agree with the one file listed, so a helper that changes the number of files
// has to set both again, as recordOfFiles does.
TransferRecord recordWith(const QString &peer, qint64 at = 1700000000000) {
    return TransferRecord{true,
                          peer,
                          QStringLiteral("10.0.0.2"),
                          {{QStringLiteral("a.txt"), 5, QStringLiteral("/d/a.txt")}},
                          1,
                          5,
                          TransferResult::Success,
                          std::nullopt,
                          QStringLiteral("/d"),
                          at,
                          at + 10};
}

QByteArray line(const TransferRecord &record) {
    return protocol::encodeJson(record.toJson()) + '\n';
}

// A record of count files named "f<index>.jpg", each stored in /d, as far as given.
TransferRecord recordOfFiles(const QString &peer, qsizetype count, qsizetype listed) {
    TransferRecord record = recordWith(peer);
    record.files.clear();
    for (qsizetype i = 0; i < listed; ++i)
        record.files.append(
            {QStringLiteral("f%1.jpg").arg(i), 1, QStringLiteral("/d/f%1.jpg").arg(i)});
    // The count is set apart from the list: count 90000 with listed 2 gives a record that names
    // f0.jpg and f1.jpg yet stands for 90000 files. Each file has size 1, so the total in bytes
    // equals the count.
    record.fileCount = count;
    record.totalBytes = count;
    return record;
}

void writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// Keeps the order it is given, which is newest first for TransferHistory::records() but oldest
// first for HistoryFile::read(). Expected lists have to be written to match.
QStringList peersOf(const QList<TransferRecord> &records) {
    QStringList peers;
    for (const TransferRecord &record : records)
        peers.append(record.peerName);
    return peers;
}

} // namespace

class TstTransferHistory : public QObject {
    Q_OBJECT

private slots:
    void elideMiddle_data();
    void elideMiddle();
    void damagedLinesAreSkipped_data();
    void damagedLinesAreSkipped();
    void linesOfOlderVersionsLoadWithinBounds_data();
    void linesOfOlderVersionsLoadWithinBounds();
    void writtenLinesStayBounded_data();
    void writtenLinesStayBounded();
    void keepsTheNewestAndCutsTheFileBack();
    void anOversizedFileIsCutBackAtTheNextAppend();
    void twoWritersLoseNoLineToACutBack();
    void aLineWaitsWhileAnotherProgramHoldsTheFile();
    void historyThatCantBeWrittenStaysInMemory();
    void aTextKeepsItsFirstLine_data();
    void aTextKeepsItsFirstLine();
    void aBrowserIsNamedInTodaysLanguage_data();
    void aBrowserIsNamedInTodaysLanguage();
    void aDeclineIsShownWithItsOwnReasonOnly_data();
    void aDeclineIsShownWithItsOwnReasonOnly();
    void clearingEmptiesTheListAndTheFile();
    void aFileThatCantBeClearedSaysWhy();
};

void TstTransferHistory::elideMiddle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("elided");

    const QString smile = QStringLiteral("\U0001F600");
    QTest::newRow("short enough") << "holiday.jpg" << 11 << "holiday.jpg";
    // The ellipsis takes one of the 10 places. Of the 9 left, 6 go to the start and 3 to the end,
    // so the suffix of a file name stays in sight.
    QTest::newRow("long") << "abcdefghijklmnop.txt" << 10 << QStringLiteral("abcdef\u2026txt");
    // Lengths count UTF-16 units, and the emoji takes two. A start of 6 units would be abcde and
    // half of the pair, so the pair is dropped whole and the result has 9 units, not 10.
    QTest::newRow("a pair where the start ends")
        << "abcde" + smile + "ghijklmn" << 10 << QStringLiteral("abcde\u2026lmn");
    // Here the last 3 units would begin with the second half of the pair, so the end shrinks to
    // yz.
    QTest::newRow("a pair where the end starts")
        << "abcdefghijkl" + smile + "yz" << 10 << QStringLiteral("abcdef\u2026yz");
    QTest::newRow("nothing but pairs")
        << smile.repeated(8) << 10 << smile.repeated(3) + u'\u2026' + smile;
}

void TstTransferHistory::elideMiddle() {
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, elided);
    QCOMPARE(kestrova::elideMiddle(text, maxLength), elided);
}

void TstTransferHistory::damagedLinesAreSkipped_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("newestFirst");

    const QByteArray a = line(recordWith(QStringLiteral("a")));
    const QByteArray b = line(recordWith(QStringLiteral("b")));
    // Both changed lines stay valid JSON, so it is the check of the record's values that has to
    // turn them away. The replacements depend on the exact text encodeJson writes, such as no
    // space after the colon; if one matched nothing, the line would load and its row would fail.
    QByteArray wrongResult = a;
    wrongResult.replace("\"success\"", "\"maybe\"");
    QByteArray wrongFile = a;
    wrongFile.replace("\"size\":5", "\"size\":\"5\"");
    QTest::newRow("whole") << a + b << QStringList{"b", "a"};
    QTest::newRow("not JSON") << a + "{oops\n" + b << QStringList{"b", "a"};
    // Only the first 20 bytes of b are there, with no newline after them. The test then appends c,
    // which can load only if it doesn't run on from this fragment.
    QTest::newRow("a last line cut short") << a + b.left(20) << QStringList{"a"};
    QTest::newRow("empty lines") << "\n" + a + "\n\n" + b << QStringList{"b", "a"};
    QTest::newRow("an unknown result") << wrongResult + b << QStringList{"b"};
    QTest::newRow("a file of the wrong shape") << wrongFile + b << QStringList{"b"};
    QTest::newRow("a JSON array") << "[]\n" + a << QStringList{"a"};
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) + "\n" + a << QStringList{"a"};
    QByteArray overLimit = line(recordWith(QStringLiteral("huge")));
    // Adding 2 steps over the quote and the letter a, so the filler lands inside the file name.
    // The line stays valid JSON of the right shape, and its length alone gets it skipped. As b
    // must still load, reading has to pick up again at the next newline.
    overLimit.insert(overLimit.indexOf("\"a.txt\"") + 2, HistoryFile::kMaxReadLine, 'x');
    QTest::newRow("a line over the limit") << a + overLimit + b << QStringList{"b", "a"};
}

void TstTransferHistory::damagedLinesAreSkipped() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, newestFirst);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    writeFile(path, content);
    {
        // The scope ends the history before the file is read again. The test relies on an appended
        // line being in the file once the destructor returns, not sooner.
        TransferHistory history(path);
        QCOMPARE(peersOf(history.records()), newestFirst);
        // What is written next comes after what was there.
        history.append(recordWith(QStringLiteral("c")));
    }
    QCOMPARE(peersOf(TransferHistory(path).records()).first(), QStringLiteral("c"));
}

// Older versions listed every file and had no count of them.
void TstTransferHistory::linesOfOlderVersionsLoadWithinBounds_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("fileCount");
    QTest::addColumn<qsizetype>("listed");

    Json every = recordOfFiles(QStringLiteral("a"), 5000, 5000).toJson();
    every.erase("fileCount");
    Json few = recordOfFiles(QStringLiteral("a"), 3, 3).toJson();
    few.erase("fileCount");
    QTest::newRow("every file listed")
        << protocol::encodeJson(every) << qint64(5000) << TransferRecord::kMaxFiles;
    QTest::newRow("a few files") << protocol::encodeJson(few) << qint64(3) << qsizetype(3);
    // Where a line has a count, it wins over the length of the list: 90000 against 2. In the rows
    // above the key is gone, and the count has to come from the list before that is shortened.
    QTest::newRow("the first files and the count")
        << line(recordOfFiles(QStringLiteral("a"), 90000, 2)) << qint64(90000) << qsizetype(2);
}

void TstTransferHistory::linesOfOlderVersionsLoadWithinBounds() {
    QFETCH(QByteArray, content);
    QFETCH(qint64, fileCount);
    QFETCH(qsizetype, listed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    writeFile(path, content);

    const TransferHistory history(path);
    QCOMPARE(history.records().size(), 1);
    const TransferRecord &record = history.records().first();
    QCOMPARE(record.fileCount, fileCount);
    QCOMPARE(record.files.size(), listed);
    // The last listed file is number listed - 1, f2.jpg when 3 are listed, so a shortened list has
    // to hold the first files offered.
    QCOMPARE(record.files.last().storedPath, QStringLiteral("/d/f%1.jpg").arg(listed - 1));
    QCOMPARE(history.data(history.index(0), TransferHistory::FileCountRole).toLongLong(),
             fileCount);
    QCOMPARE(history.data(history.index(0), TransferHistory::FilesRole).toList().size(), listed);
}

// Whatever a peer offered, a line takes a bounded size and keeps the true count of files.
void TstTransferHistory::writtenLinesStayBounded_data() {
    QTest::addColumn<TransferRecord>("record");
    QTest::addColumn<qsizetype>("listed");

    QTest::newRow("many files") << recordOfFiles(QStringLiteral("a"), 90000, 90000)
                                << TransferRecord::kMaxFiles;
    TransferRecord longNames = recordOfFiles(QStringLiteral("a"), 20, 20);
    // The filler goes in front, so each name still ends in .jpg, and the test checks that
    // shortening keeps this ending. All 20 files are expected to stay: long names are shortened,
    // not dropped.
    for (TransferRecord::File &file : longNames.files)
        file.name = QString(100000, u'n') + file.name;
    longNames.peerName = QString(100000, u'p');
    longNames.reason = QString(100000, u'r');
    longNames.firstLine = QString(100000, u't');
    QTest::newRow("long names") << longNames << qsizetype(20);
    TransferRecord longPaths = recordOfFiles(QStringLiteral("a"), 20, 20);
    // Here files leave the list instead. Of 20 paths with 4000 characters each, 80000 in all, only
    // 4 are expected to be kept, while the count stays 20.
    for (TransferRecord::File &file : longPaths.files)
        file.storedPath = QString(4000, u'/');
    QTest::newRow("long stored paths") << longPaths << qsizetype(4);
}

void TstTransferHistory::writtenLinesStayBounded() {
    QFETCH(TransferRecord, record);
    QFETCH(qsizetype, listed);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    TransferHistory(path).append(record);

    const QByteArray content = contentOf(path);
    QVERIFY2(content.size() <= HistoryFile::kMaxWrittenLine, QByteArray::number(content.size()));
    const QList<TransferRecord> read = TransferHistory(path).records();
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().fileCount, record.fileCount);
    QCOMPARE(read.first().files.size(), listed);
    QVERIFY(read.first().peerName.size() <= TransferRecord::kMaxNameLength);
    QVERIFY(read.first().firstLine.value_or(QString()).size() <= TransferRecord::kMaxNameLength);
    for (const TransferRecord::File &file : read.first().files)
        QVERIFY(file.name.size() <= TransferRecord::kMaxNameLength && file.name.endsWith(".jpg"));
}

void TstTransferHistory::keepsTheNewestAndCutsTheFileBack() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    QList<TransferRecord> shown;
    {
        TransferHistory history(path);
        // The file may grow to twice the entries shown before it is cut back, so 50 lines more
        // than that force at least one cut.
        constexpr int kWritten = 2 * TransferHistory::kMaxEntries + 50;
        for (int i = 0; i < kWritten; ++i)
            history.append(recordWith(QString::number(i), 1700000000000 + i));
        QCOMPARE(history.rowCount(), TransferHistory::kMaxEntries);
        QCOMPARE(history.records().first().peerName, QString::number(kWritten - 1));
        shown = history.records();
    }
    QVERIFY(contentOf(path).count('\n') <= 2 * TransferHistory::kMaxEntries);
    QCOMPARE(TransferHistory(path).records(), shown);
}

// A file an older version let grow, of few but long lines.
void TstTransferHistory::anOversizedFileIsCutBackAtTheNextAppend() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    Json every = recordOfFiles(QStringLiteral("old"), 8000, 8000).toJson();
    every.erase("fileCount");
    const QByteArray oldLine = protocol::encodeJson(every) + '\n';
    QVERIFY(oldLine.size() < HistoryFile::kMaxReadLine);
    // Whole division plus one gives the fewest copies that exceed kCutBackBytes: a limit of 10 and
    // a line of 3 would give 3 + 1 = 4 copies, 12 bytes. Each line has to stay below kMaxReadLine,
    // as checked above, or it would be skipped on reading and no old record could outlast the cut.
    writeFile(path, oldLine.repeated(int(HistoryFile::kCutBackBytes / oldLine.size()) + 1));

    TransferHistory(path).append(recordWith(QStringLiteral("new")));
    QVERIFY2(contentOf(path).size() < 64 * 1024, QByteArray::number(contentOf(path).size()));
    const QList<TransferRecord> records = TransferHistory(path).records();
    QCOMPARE(records.first().peerName, QStringLiteral("new"));
    // An old record is still there and still counts 8000 files, so the cut has to write old lines
    // anew with shorter lists, not merely copy them.
    QCOMPARE(records.last().fileCount, qint64(8000));
}

// Two programs append to one file at once, cutting it back as they go. Each round appends as
// many lines as the file keeps, so that they are what it keeps, in each writer's order.
void TstTransferHistory::twoWritersLoseNoLineToACutBack() {
    // Under Wine on a loaded machine the writer that holds the lock takes it again before the
    // other's next try, so the other waits out its second for every line, for minutes: the
    // test, not the file, would fail. Two programs take turns as the system schedules them.
    if (test::underWine())
        QSKIP("Wine's lock file starves a second writer of the same process under load");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    // Half the entries from each writer fill the file exactly. If more were appended in a round,
    // the cut would rightly drop some of them and the comparison below would fail.
    constexpr int kEachRound = HistoryFile::kMaxEntries / 2;
    const QString names[] = {QStringLiteral("a"), QStringLiteral("b")};
    for (int round = 0; round < 6; ++round) {
        QStringList appended[2];
        {
            // What waits for the lock is written as the files go, once both writers have stopped.
            const qsizetype lines = HistoryFile::read(path).lines;
            HistoryFile files[] = {{path, lines}, {path, lines}};
            std::latch started(2);
            std::unique_ptr<QThread> writers[2];
            for (int w = 0; w < 2; ++w) {
                for (int i = 0; i < kEachRound; ++i)
                    appended[w].append(QStringLiteral("%1%2.%3").arg(names[w]).arg(round).arg(i));
                // w is captured by value because the loop changes it. The rest is captured by
                // reference, which holds because both threads are waited for before those objects
                // go out of scope. A writer's names are complete before its thread starts, and the
                // latch lets neither begin until both have arrived.
                writers[w].reset(QThread::create([&, w] {
                    started.arrive_and_wait();
                    for (const QString &peer : std::as_const(appended[w]))
                        files[w].append({recordWith(peer)});
                }));
                writers[w]->start();
            }
            for (const auto &thread : writers)
                thread->wait();
        }
        const QStringList kept = peersOf(HistoryFile::read(path).records);
        // Filtering by a or b picks out one writer's lines, as the rest of a name such as a0.12 is
        // digits and a dot. How the two writers' lines interleave is left open; only the order
        // within each has to match.
        for (int w = 0; w < 2; ++w)
            QCOMPARE(kept.filter(names[w]), appended[w]);
    }
}

void TstTransferHistory::aLineWaitsWhileAnotherProgramHoldsTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    HistoryFile file(path, 0);
    {
        // This has to be the very lock HistoryFile takes, so the name, the path with .lock added,
        // must stay the same in both places. While it is held, append() returns without creating
        // the file and keeps the line.
        QLockFile other(path + QStringLiteral(".lock"));
        QVERIFY(other.lock());
        file.append({recordWith(QStringLiteral("a"))});
        QVERIFY(!QFile::exists(path));
    }
    // This append writes the waiting line first and then its own. The object is still alive when
    // the file is read, so the writing has to happen in append(), not as the object goes.
    file.append({recordWith(QStringLiteral("b"))});
    QCOMPARE(peersOf(HistoryFile::read(path).records), (QStringList{"a", "b"}));
}

void TstTransferHistory::historyThatCantBeWrittenStaysInMemory() {
    QTemporaryDir folder;
    // An ordinary file stands where the path needs a folder, so the history can't be created
    // there, whichever user runs the test.
    QFile blocker(folder.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TransferHistory history(folder.filePath(QStringLiteral("blocked/history.jsonl")));
    history.append(recordWith(QStringLiteral("a")));
    QCOMPARE(peersOf(history.records()), QStringList{"a"});
}

// A browser's name is the language's of the day the transfer was listed; the history keeps
// that it was a browser and names it anew. Devices keep their own names.
void TstTransferHistory::aTextKeepsItsFirstLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::optional<QString>>("firstLine");

    TransferRecord text = recordWith(QStringLiteral("a"));
    text.firstLine = QStringLiteral("Meeting at 3 pm");
    QTest::newRow("a text") << line(text) << text.firstLine;
    QTest::newRow("files") << line(recordWith(QStringLiteral("a"))) << std::optional<QString>();
    // Each of the three keys has to be optional when a line is read. Without fileCount the number
    // comes from the one file listed, which is why the test can expect 1 in each row.
    Json older = recordWith(QStringLiteral("a")).toJson();
    older.erase("firstLine");
    older.erase("peerKind");
    older.erase("fileCount");
    QTest::newRow("a line of an older version") << protocol::encodeJson(older) + '\n'
                                                << std::optional<QString>();
}

void TstTransferHistory::aTextKeepsItsFirstLine() {
    QFETCH(QByteArray, content);
    QFETCH(std::optional<QString>, firstLine);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    writeFile(path, content);

    const TransferHistory history(path);
    QCOMPARE(history.records().size(), 1);
    QCOMPARE(history.records().first().firstLine, firstLine);
    QCOMPARE(history.data(history.index(0), TransferHistory::FirstLineRole),
             firstLine.value_or(QString()));
    QCOMPARE(history.records().first().fileCount, 1);
}

void TstTransferHistory::aBrowserIsNamedInTodaysLanguage_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    TransferRecord browser = recordWith(QStringLiteral("Webbrowser"));
    browser.peerKind = PeerKind::Browser;
    Json older = recordWith(QStringLiteral("Maya's Phone")).toJson();
    older.erase("peerKind");
    Json unknown = browser.toJson();
    unknown["peerKind"] = "robot";
    // The stored name is Webbrowser, but the kind makes the role give the name in the current
    // language instead. The test installs no translation, so that is the English source text.
    QTest::newRow("a browser listed in German") << line(browser) << "Web browser";
    QTest::newRow("a device") << line(recordWith(QStringLiteral("Web-Kiosk"))) << "Web-Kiosk";
    QTest::newRow("a line of an older version") << protocol::encodeJson(older) + '\n'
                                                << "Maya's Phone";
    // An unknown result gets the whole line skipped, but an unknown kind leaves the record in
    // place and shows the name as stored.
    QTest::newRow("a kind not known") << protocol::encodeJson(unknown) + '\n' << "Webbrowser";
}

void TstTransferHistory::aBrowserIsNamedInTodaysLanguage() {
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    writeFile(path, content);

    const TransferHistory history(path);
    QCOMPARE(history.rowCount(), 1);
    QCOMPARE(history.data(history.index(0), TransferHistory::PeerNameRole).toString(), shown);
}

void TstTransferHistory::aDeclineIsShownWithItsOwnReasonOnly_data() {
    QTest::addColumn<TransferResult>("result");
    QTest::addColumn<std::optional<QString>>("reason");
    QTest::addColumn<QString>("shown");

    QTest::newRow("declined with the protocol's word")
        << TransferResult::Declined << std::optional(protocol::kDeclinedReason) << QString();
    QTest::newRow("declined for want of space")
        << TransferResult::Declined << std::optional(QStringLiteral("Not enough free space"))
        << "Not enough free space";
    QTest::newRow("declined without a reason")
        << TransferResult::Declined << std::optional<QString>() << QString();
    // Only a decline hides the protocol's word. An error with the same reason shows it, so the
    // role has to look at the result as well as the text.
    QTest::newRow("a failure that says Declined")
        << TransferResult::Error << std::optional(protocol::kDeclinedReason) << "Declined";
}

void TstTransferHistory::aDeclineIsShownWithItsOwnReasonOnly() {
    QFETCH(TransferResult, result);
    QFETCH(std::optional<QString>, reason);
    QFETCH(QString, shown);
    TransferRecord record = recordWith(QStringLiteral("Laptop"));
    record.result = result;
    record.reason = reason;
    TransferHistory history;

    history.append(record);

    QCOMPARE(history.data(history.index(0), TransferHistory::ResultRole).value<TransferResult>(),
             result);
    QCOMPARE(history.data(history.index(0), TransferHistory::ReasonRole).toString(), shown);
}

void TstTransferHistory::clearingEmptiesTheListAndTheFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    {
        TransferHistory history(path);
        for (const QString &peer : {QStringLiteral("a"), QStringLiteral("b")})
            history.append(recordWith(peer));
        // Made after the two appends, so it counts the signals of clear() alone: one for the whole
        // list, not one for each entry.
        QSignalSpy counted(&history, &TransferHistory::countChanged);
        history.clear();
        QCOMPARE(history.rowCount(), 0);
        QCOMPARE(counted.size(), 1);
        // Clearing and appending have to reach the file in the order they were called. If the
        // clearing came last, c would be lost and the reloaded list would be empty.
        history.append(recordWith(QStringLiteral("c")));
    }
    QCOMPARE(peersOf(TransferHistory(path).records()), QStringList{"c"});
}

// A folder where the file should be, which no one can remove as a file.
void TstTransferHistory::aFileThatCantBeClearedSaysWhy() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.jsonl"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));

    TransferHistory history(path);
    QSignalSpy failed(&history, &TransferHistory::clearFailed);
    history.clear();
    // wait() sees only signals that come after it is called, so the failure has to arrive later
    // through the event loop, not from within clear(). The list is emptied all the same; a file
    // that stays doesn't bring the entries back.
    QVERIFY(failed.wait());
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(history.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TstTransferHistory)
#include "tst_transfer_history.moc"
