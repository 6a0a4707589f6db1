// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_driver.h"
#include "browser_share.h"
#include "file_naming.h"
#include "sample_files.h"
#include "sha256.h"
#include "temporary_home.h"

#include <QDir>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;
using test::BrowserDriver;
using test::contentOf;
using test::writeFile;

namespace {

// Random bytes, so a file taken for another, or bytes out of place, never pass.
QByteArray randomBytes(qint64 size) {
    // Left uninitialized because the two steps below write every byte between them.
    QByteArray bytes(size, Qt::Uninitialized);
    // Seeded with the size, so a size gives the same bytes on each run. Two files of equal size
    // would be alike, so files that must be told apart need different sizes.
    QRandomGenerator generator(static_cast<quint32>(size));
    // Fills whole 32-bit words only. For 5 * 1024 * 1024 + 3 = 5242883 bytes that makes 1310720
    // words, or 5242880 bytes, and the loop sets the last three to 0, 1 and 2.
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    for (qint64 i = size / 4 * 4; i < size; ++i)
        bytes[i] = char(i);
    return bytes;
}

} // namespace

// Declares the answer under the name given, so a name can be used once per scope. QVERIFY2 returns
// from the function it stands in when the command failed, so this fits only functions returning
// void, and inside openAccepted() it leaves just that helper. The arguments are variadic so a call
// can pass more than the command, as launch does.
#define CALL(result, ...)                                                                          \
    const QJsonObject result = m_browser->call(__VA_ARGS__);                                       \
    QVERIFY2(result.value("ok").toBool(), qPrintable(result.value("error").toString()))

// The browser share driven by a real browser: Chromium from Debian, headless, scripted through
// its DevTools protocol. The window's part, accepting the browser, is played through the state.
class BrowserTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and cleanupTestCase() once after them, so the tests
    // have one share, one browser and one transfer history in common.
    void initTestCase();
    void cleanupTestCase();
    // Tests run in the order declared here. This one has to come first: it expects exact history
    // counts and exactly three downloaded files, which entries left by another test would upset.
    void acceptedBrowserDownloadsAndUploads();
    void uploadRefusedWhenSpaceIsShort();
    void textSentAndShownInTheBrowsersLanguage();
    // Last: every page comes from one address, which may not knock again soon once declined.
    void withoutTheTokenOnlyThePageIsServed();

private:
    // Opens the link in a page of its own and lets the browser in through the state.
    void openAccepted(const QString &page, const QString &acceptLanguage = QString());

    test::TemporaryHome m_home;
    QTemporaryDir m_picked;
    QTemporaryDir m_browserDownloads;
    // Free space to report instead of the volume's own; empty means the real figure. It outlives a
    // test, so a test that sets it has to reset it.
    std::optional<qint64> m_freeBytes;
    std::unique_ptr<SettingsNotifier> m_settings;
    std::unique_ptr<TransferNotifier> m_transfer;
    std::unique_ptr<DownloadLocation> m_location;
    // Built from references to the three objects above, so it has to be created after them and
    // destroyed before them.
    std::unique_ptr<BrowserShare> m_share;
    std::unique_ptr<BrowserDriver> m_browser;
};

// The share is started before the browser, because the pages opened later need its link, and the
// settings are built before the share reads from them.
void BrowserTest::initTestCase() {
    m_settings = std::make_unique<SettingsNotifier>();
    m_settings->build();
    // The markup and the apostrophe let the first test check that the page shows a device name as
    // text.
    QVERIFY(m_settings->updateDeviceName(QStringLiteral("Maya's <b>Desk</b>")));
    m_transfer = std::make_unique<TransferNotifier>();
    BrowserShareOptions options;
    // Port 0 leaves the choice to the system, so a port already in use cannot stop the tests; they
    // take the address from link().
    options.port = 0;
    options.addresses = [] {
        return QList<QHostAddress>{QHostAddress::LocalHost};
    };
    m_location = std::make_unique<DownloadLocation>([this](const QString &folder) {
        return m_freeBytes ? m_freeBytes : SpaceCheck::volumeFreeBytes(folder);
    });
    m_share = std::make_unique<BrowserShare>(*m_settings, *m_transfer, *m_location, options, true);
    QVERIFY(m_share->start());

    m_browser = std::make_unique<BrowserDriver>(QStringLiteral(KESTROVA_NODE),
                                                QStringLiteral(KESTROVA_BROWSER_DRIVER));
    CALL(launched,
         BrowserDriver::command("launch", {{"downloadFolder", m_browserDownloads.path()}}), 60000);
    qInfo("browser: %s", qPrintable(launched.value("version").toString()));
}

void BrowserTest::cleanupTestCase() {
    // The browser goes first, while the share its pages talk to still exists.
    m_browser.reset();
    m_share.reset();
}

void BrowserTest::openAccepted(const QString &page, const QString &acceptLanguage) {
    QJsonObject fields{{"name", page}, {"url", m_share->link()}};
    // Left out when empty, so the browser keeps its own default language.
    if (!acceptLanguage.isEmpty())
        fields.insert("acceptLanguage", acceptLanguage);
    CALL(opened, BrowserDriver::command("open", fields));
    CALL(waiting,
         BrowserDriver::command("waitVisible", {{"name", page}, {"selector", "#waiting"}}));
    // The knock arrives through this process's event loop, which QTRY_VERIFY keeps running while
    // it waits. Accepting comes only after it, when there is a request to answer.
    QTRY_VERIFY(m_share->consent()->isAnswerPending());
    QCOMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.1"));
    m_share->consent()->accept();
    CALL(shared, BrowserDriver::command("waitVisible", {{"name", page}, {"selector", "#shared"}}));
}

void BrowserTest::acceptedBrowserDownloadsAndUploads() {
    const QByteArray report = randomBytes(5 * 1024 * 1024 + 3);
    const QByteArray notes = "Relevé des comptes\n";
    QList<FileEntry> offered;
    // The second name has a space and accented letters, so it has to survive the trip through the
    // link, the download and the file system unchanged.
    for (const auto &[name, content] : {std::pair{QStringLiteral("report.pdf"), report},
                                        std::pair{QStringLiteral("Relevé été.txt"), notes}})
        offered.append({QStringLiteral("id-%1").arg(offered.size()), name,
                        writeFile(m_picked.path(), name, content), content.size(),
                        QStringLiteral("application/octet-stream")});
    m_share->setFiles(offered);

    openAccepted(QStringLiteral("main"));
    CALL(title, BrowserDriver::command("text", {{"name", "main"}, {"selector", "#from-device"}}));
    QCOMPARE(title.value("text").toString(), QStringLiteral("Maya's <b>Desk</b>"));

    CALL(downloaded, BrowserDriver::command("downloadAll", {{"name", "main"}, {"count", 2}}));
    for (const QJsonValue download : downloaded.value("downloads").toArray())
        QCOMPARE(download.toObject().value("state").toString(), QStringLiteral("completed"));
    const QDir saved(m_browserDownloads.path());
    QCOMPARE(contentOf(saved.filePath(QStringLiteral("report.pdf"))), report);
    QCOMPARE(contentOf(saved.filePath(QStringLiteral("Relevé été.txt"))), notes);
    // Each downloaded file makes a history entry of its own, two here. The entry may come slightly
    // after the browser has finished, hence the retrying comparison.
    QTRY_COMPARE(m_transfer->history()->rowCount(), 2);
    for (const Transfer *transfer : m_transfer->transfers()->transfers()) {
        QVERIFY(!transfer->isIncoming());
        QCOMPARE(transfer->outcome()->result, TransferResult::Success);
    }

    QTemporaryDir sending;
    // The sizes differ, and so do the seeds and the contents. At 200 MiB, big.bin is fifty times
    // the 4 MiB that ShareUpload lets wait for the disk, which leaves room for the connection to
    // be paused and resumed.
    const QList<std::pair<QString, QByteArray>> uploads{
        {QStringLiteral("photo.jpg"), randomBytes(3 * 1000 * 1000)},
        {QStringLiteral("big.bin"), randomBytes(200ll * 1024 * 1024)},
        {QStringLiteral("notes <i>.txt"), QByteArray("plain words")}};
    QJsonArray paths;
    for (const auto &[name, content] : uploads)
        paths.append(writeFile(sending.path(), name, content));
    CALL(sent, BrowserDriver::command("upload", {{"name", "main"}, {"files", paths}}));
    const QJsonArray rows = sent.value("rows").toArray();
    QCOMPARE(rows.size(), 3);
    // Rows are matched by position, as files are sent in the order offered. The hash the page
    // shows is compared with one computed here from the source bytes, and the stored file with
    // those bytes themselves.
    for (qsizetype i = 0; i < uploads.size(); ++i) {
        const QJsonObject row = rows.at(i).toObject();
        QCOMPARE(row.value("name").toString(), uploads[i].first);
        QCOMPARE(row.value("state").toString(), QStringLiteral("stored"));
        QCOMPARE(row.value("sha256").toString().toLatin1(), Sha256::hexOf(uploads[i].second));
        QCOMPARE(contentOf(QDir(m_home.downloads()).filePath(uploads[i].first)), uploads[i].second);
    }
    // The three files went up as one transfer, so the history grows from two entries to three, not
    // to five. The newest transfer is at the front of the list.
    QTRY_COMPARE(m_transfer->history()->rowCount(), 3);
    const Transfer *upload = m_transfer->transfers()->transfers().front();
    QVERIFY(upload->isIncoming());
    QCOMPARE(upload->fileCount(), 3);
    QCOMPARE(upload->outcome()->result, TransferResult::Success);
    // Counts the whole folder, so a file stored a second time under another name would show up
    // here.
    QCOMPARE(m_home.downloadedFiles().size(), 3);

    CALL(errors, BrowserDriver::command("errors", {{"name", "main"}}));
    QCOMPARE(errors.value("errors").toArray(), QJsonArray());
    CALL(closed, BrowserDriver::command("closePage", {{"name", "main"}}));
}

void BrowserTest::withoutTheTokenOnlyThePageIsServed() {
    // A page of its own has no cookie; the knock it makes is left unanswered.
    CALL(opened, BrowserDriver::command("open", {{"name", "stranger"}, {"url", m_share->link()}}));
    // The page and its script are open to anyone, while the paths under /api answer 403. The file
    // id-0 is on offer from the test before, so its 403 is not about a missing file.
    for (const auto &[path, method, expected] : {std::tuple{"/", "GET", 200},
                                                 {"/app.js", "GET", 200},
                                                 {"/api/files", "GET", 403},
                                                 {"/api/files/id-0", "GET", 403},
                                                 {"/api/uploads", "POST", 403},
                                                 {"/api/uploads/x/0", "PUT", 403}}) {
        CALL(answer, BrowserDriver::command(
                         "status", {{"name", "stranger"}, {"path", path}, {"method", method}}));
        QCOMPARE(answer.value("status").toInt(), expected);
    }
    // The knock has stayed pending through the requests above; only now is it declined, and the
    // page has to turn to its refusal.
    QTRY_VERIFY(m_share->consent()->isAnswerPending());
    m_share->consent()->decline();
    CALL(refused,
         BrowserDriver::command("waitVisible", {{"name", "stranger"}, {"selector", "#refused"}}));
    CALL(closed, BrowserDriver::command("closePage", {{"name", "stranger"}}));
}

void BrowserTest::uploadRefusedWhenSpaceIsShort() {
    openAccepted(QStringLiteral("short"));
    // Set once the page is let in: 1 MiB free against a file of 2 MiB.
    m_freeBytes = 1024 * 1024;
    const QStringList before = m_home.downloadedFiles();
    QTemporaryDir sending;
    const QString path =
        writeFile(sending.path(), QStringLiteral("large.iso"), randomBytes(2 * 1024 * 1024));
    CALL(sent, BrowserDriver::command("upload", {{"name", "short"}, {"files", QJsonArray{path}}}));
    const QJsonObject row = sent.value("rows").toArray().first().toObject();
    // Reset ahead of the comparisons below, since a failed one returns at once and the next tests
    // would go on with 1 MiB free.
    m_freeBytes.reset();
    QCOMPARE(row.value("state").toString(), QStringLiteral("failed"));
    const QString status = row.value("status").toString();
    // Sizes count in steps of 1024, so 2 * 1024 * 1024 bytes read as 2.0 MB. Only the start is
    // compared, which leaves the rest of the message free to change.
    QVERIFY2(status.startsWith(QStringLiteral("Not enough free space: needs 2.0 MB, 1.0 MB free")),
             qPrintable(status));
    QVERIFY(!status.contains(m_home.path())); // where files go stays on this device
    QCOMPARE(m_home.downloadedFiles(), before);
    CALL(closed, BrowserDriver::command("closePage", {{"name", "short"}}));
}

// A text typed on the page arrives as a file named from its words; a small text offered is shown
// as plain text and copied; numbers follow the page's language.
void BrowserTest::textSentAndShownInTheBrowsersLanguage() {
    // Holds tags, an ampersand, a link and line breaks, which would come back altered if the page
    // took the text for HTML.
    const QByteArray greeting = "Hallo <b>Welt</b> & Co.\nhttps://example.org/?a=1&b=2\n";
    QList<FileEntry> offered;
    for (const auto &[name, content] : {std::pair{QStringLiteral("Gruß.txt"), greeting},
                                        std::pair{QStringLiteral("map.bin"), randomBytes(1536)}})
        offered.append({QStringLiteral("id-%1").arg(offered.size()), name,
                        writeFile(m_picked.path(), name, content), content.size(),
                        QStringLiteral("application/octet-stream")});
    m_share->setFiles(offered);
    // Earlier tests have left entries in the common history, so this one counts from where it
    // starts.
    const int historyBefore = m_transfer->history()->rowCount();
    openAccepted(QStringLiteral("text"), QStringLiteral("de-DE,de;q=0.9"));

    CALL(language,
         BrowserDriver::command(
             "evaluate", {{"name", "text"}, {"expression", "document.documentElement.lang"}}));
    QCOMPARE(language.value("value").toString(), QStringLiteral("de"));
    CALL(size, BrowserDriver::command(
                   "text", {{"name", "text"}, {"selector", "li[data-file-id=\"id-1\"] .meta"}}));
    // map.bin has 1536 bytes, which is 1.5 * 1024, and German writes the decimal mark as a comma.
    QVERIFY2(size.value("text").toString().startsWith(QStringLiteral("1,5 KB")),
             qPrintable(size.value("text").toString()));

    // Both the text on the page and the clipboard have to equal the file byte for byte. The status
    // is only checked for being there, as its wording depends on the language.
    CALL(copied, BrowserDriver::command("copyText", {{"name", "text"}, {"fileId", "id-0"}}));
    QCOMPARE(copied.value("text").toString().toUtf8(), greeting);
    QCOMPARE(copied.value("clipboard").toString().toUtf8(), greeting);
    QVERIFY(!copied.value("status").toString().isEmpty());
    // Showing a text fetches the file from the share, so it counts as one transfer; the note sent
    // below adds the second.
    QTRY_COMPARE(m_transfer->history()->rowCount(), historyBefore + 1);

    const QString note = QStringLiteral("Treffen um 15 Uhr: Raum <4>\nBis gleich ✓");
    CALL(sent, BrowserDriver::command("sendText", {{"name", "text"}, {"text", note}}));
    const QJsonObject row = sent.value("rows").toArray().first().toObject();
    QCOMPARE(row.value("state").toString(), QStringLiteral("stored"));
    // The expected name comes from textFileName() itself, so this checks that the page and the
    // application name a text alike, even with a colon, angle brackets and a line break in it.
    const QString stored = textFileName(note);
    QCOMPARE(row.value("name").toString(), stored);
    QCOMPARE(row.value("sha256").toString().toLatin1(), Sha256::hexOf(note.toUtf8()));
    QCOMPARE(contentOf(QDir(m_home.downloads()).filePath(stored)), note.toUtf8());
    QTRY_COMPARE(m_transfer->history()->rowCount(), historyBefore + 2);
    const Transfer *upload = m_transfer->transfers()->transfers().front();
    QVERIFY(upload->isIncoming());
    QCOMPARE(upload->outcome()->result, TransferResult::Success);

    CALL(errors, BrowserDriver::command("errors", {{"name", "text"}}));
    QCOMPARE(errors.value("errors").toArray(), QJsonArray());
    CALL(closed, BrowserDriver::command("closePage", {{"name", "text"}}));
}

// Runs the tests under a QCoreApplication, so this process needs no display; its event loop also
// serves the share.
QTEST_GUILESS_MAIN(BrowserTest)
#include "tst_browser.moc"
