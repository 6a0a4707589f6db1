// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_share.h"
#include "http_client.h"
#include "temporary_home.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;
using namespace std::chrono_literals;
using test::HttpClient;
using test::HttpReply;

namespace {

// Runs a BrowserShare on loopback, with HttpClient objects acting as the browsers, and checks both
// sides of it: the HTTP replies and the consent, transfer and count state the share exposes.
// init() builds the settings, transfers and download location that the share works on; a test then
// calls makeShare() with its own choice about asking, and start(). Only after that can port() give
// an address to connect to and letIn() a session token, which the later requests carry. Signals
// and replies arrive through the event loop, so states that settle later are polled rather than
// compared once.
const QHostAddress kSecondDevice(QStringLiteral("127.0.0.2"));
const QHostAddress kThirdDevice(QStringLiteral("127.0.0.3"));

// The reply's "state": accepted, declined, busy.
QByteArray stateOf(const std::optional<HttpReply> &reply) {
    // The text stands in for a state, so a failed comparison says that nothing came back.
    if (!reply)
        return "no reply";
    // Adds the 9 characters of the key, its colon and the opening quote. In {"state":"busy"} the
    // key is at 1, the value starts at 10 and the next quote is at 14, which gives the 4
    // characters of busy.
    const qsizetype at = reply->body.indexOf("\"state\":\"") + 9;
    return reply->body.mid(at, reply->body.indexOf('"', at) - at);
}

// Takes what lies between the first '=' and the first ';' of the cookie: "k=abc; Path=/" gives
// abc. Without a reply the result is empty.
QByteArray tokenOf(const std::optional<HttpReply> &reply) {
    const QByteArray cookie = reply ? reply->field("set-cookie") : QByteArray();
    return cookie.mid(cookie.indexOf('=') + 1, cookie.indexOf(';') - cookie.indexOf('=') - 1);
}

} // namespace

class BrowserShareTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, so every test starts from
    // newly built objects.
    void init();
    void cleanup();

    void browsersAreAskedInTurn();
    void eachLimitCountsFromItsArrival();
    void aBrowserThatLeavesIsNoLongerAsked();
    void aFullQueueIsShownAsCrowded();
    void notAskedWhenAskingIsOff();
    void downloadsAndUploadsAreTransfers();
    void cancellingAnUploadLeavesNoFile();
    void uploadsGoToTheChosenFolderAndReserveTheirSpace();
    void stoppingForgetsEveryBrowser();
    void noAddressNoShare();

private:
    // With askFirst empty, the saved setting decides whether browsers are asked; a value overrides
    // it for this share. The long default limit keeps questions from running out in tests that are
    // not about time.
    void makeShare(std::optional<bool> askFirst, std::chrono::milliseconds answerLimit = 25s,
                   QList<QHostAddress> addresses = {QHostAddress::LocalHost});
    quint16 port() const;
    // Knocks and is let in, through the question when one is asked.
    QByteArray letIn(HttpClient &client);

    // Members are destroyed in reverse order, so the share goes before the objects it was given by
    // reference.
    std::unique_ptr<test::TemporaryHome> m_home;
    std::unique_ptr<SettingsNotifier> m_settings;
    std::unique_ptr<TransferNotifier> m_transfer;
    // None: the volume's own.
    std::optional<qint64> m_freeBytes;
    std::unique_ptr<DownloadLocation> m_location;
    std::unique_ptr<BrowserShare> m_share;
};

void BrowserShareTest::init() {
    m_home = std::make_unique<test::TemporaryHome>();
    m_settings = std::make_unique<SettingsNotifier>();
    m_settings->build();
    // The session reply carries this name, which notAskedWhenAskingIsOff() looks for.
    QVERIFY(m_settings->updateDeviceName(QStringLiteral("Desk")));
    m_transfer = std::make_unique<TransferNotifier>();
    // One test object serves all the test functions, so a figure set by one would otherwise reach
    // the next.
    m_freeBytes.reset();
    // The function reads m_freeBytes at each call, so a test can set the free space after init()
    // has run.
    m_location = std::make_unique<DownloadLocation>([this](const QString &folder) {
        return m_freeBytes ? m_freeBytes : SpaceCheck::volumeFreeBytes(folder);
    });
    // Because the location follows the settings, a folder changed later in a test is the one
    // uploads go to.
    m_location->follow(*m_settings);
}

void BrowserShareTest::cleanup() {
    // The share must go first: the next init() replaces, one after another, the objects it refers
    // to.
    m_share.reset();
}

void BrowserShareTest::makeShare(std::optional<bool> askFirst,
                                 std::chrono::milliseconds answerLimit,
                                 QList<QHostAddress> addresses) {
    BrowserShareOptions options;
    // Port 0 lets the system pick a free one, so runs do not compete for a fixed port; port()
    // reads the choice back from the link.
    options.port = 0;
    // The list is captured by value because the function outlives this call's parameter. An empty
    // list plays a device without a network.
    options.addresses = [addresses] {
        return addresses;
    };
    m_share = std::make_unique<BrowserShare>(*m_settings, *m_transfer, *m_location, options,
                                             askFirst, answerLimit);
}

quint16 BrowserShareTest::port() const {
    // Needs a started share: without one the link is empty and holds no port.
    return QUrl(m_share->link()).port();
}

QByteArray BrowserShareTest::letIn(HttpClient &client) {
    client.request("POST", "/api/session");
    // The wait ends with a question or, when nobody is asked, with the reply itself. A reply taken
    // inside the wait is kept here, and the last line waits for one only if the question held it
    // back.
    std::optional<HttpReply> reply;
    (void)QTest::qWaitFor(
        [&] { return m_share->consent()->isAnswerPending() || (reply = client.reply(0)); });
    // Also called when asking is off; there is then no question for it to answer.
    m_share->consent()->accept();
    return tokenOf(reply ? reply : client.reply());
}

void BrowserShareTest::browsersAreAskedInTurn() {
    makeShare(true);
    QVERIFY(m_share->start());
    QSignalSpy question(m_share->consent(), &BrowserConsent::questionChanged);
    HttpClient first(port(), kSecondDevice);
    HttpClient second(port(), kThirdDevice);
    first.request("POST", "/api/session");
    QTRY_COMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.2"));
    second.request("POST", "/api/session");
    // Gives the second knock time to arrive, so the next line shows that a newcomer does not
    // replace the question on show.
    QTest::qWait(100);
    QCOMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.2"));

    m_share->consent()->accept();
    // Compared without a retry: the next question must be up by the time accept() returns.
    QCOMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.3"));
    QCOMPARE(stateOf(first.reply()), "accepted");
    m_share->consent()->decline();
    QVERIFY(!m_share->consent()->isAnswerPending());
    QCOMPARE(stateOf(second.reply()), "declined");
    QCOMPARE(m_share->browserCount(), 1);
    // The first question appears, the second replaces it, and the last one goes. The second
    // browser's arrival behind the first adds no signal.
    QCOMPARE(question.size(), 3);
}

void BrowserShareTest::eachLimitCountsFromItsArrival() {
    makeShare(true, 600ms);
    QVERIFY(m_share->start());
    QSignalSpy answered(m_share->consent(), &BrowserConsent::answered);
    HttpClient first(port(), kSecondDevice);
    HttpClient second(port(), kThirdDevice);
    first.request("POST", "/api/session");
    // The second knocks only once the first is on show, which fixes their order.
    QTRY_VERIFY(m_share->consent()->isAnswerPending());
    second.request("POST", "/api/session");
    // Nobody answers, so this reply comes only when the limit runs out.
    QCOMPARE(stateOf(first.reply()), "declined");
    // The second was on show for a moment only: its own limit ran since it knocked.
    QCOMPARE(stateOf(second.reply()), "declined");
    QVERIFY(!m_share->consent()->isAnswerPending());
    QCOMPARE(answered.size(), 2);
    QCOMPARE(answered[1][2].toBool(), false); // not by the user
}

void BrowserShareTest::aBrowserThatLeavesIsNoLongerAsked() {
    makeShare(true);
    QVERIFY(m_share->start());
    // Held by pointer so that the test can drop the client, and its connection, while its question
    // is still up.
    auto leaving = std::make_unique<HttpClient>(port(), kSecondDevice);
    HttpClient staying(port(), kThirdDevice);
    leaving->request("POST", "/api/session");
    QTRY_COMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.2"));
    staying.request("POST", "/api/session");
    leaving.reset();
    // Nobody answered the first question; its browser's leaving alone moves the turn on.
    QTRY_COMPARE(m_share->consent()->address(), QStringLiteral("127.0.0.3"));
    m_share->consent()->accept();
    QCOMPARE(stateOf(staying.reply()), "accepted");
}

void BrowserShareTest::aFullQueueIsShownAsCrowded() {
    makeShare(true);
    QVERIFY(m_share->start());
    BrowserConsent &consent = *m_share->consent();
    std::vector<std::unique_ptr<HttpClient>> waiting;
    // Runs one knock past the limit. waitingCount() includes the browser on show, so the queue is
    // full after kMaxWaitingBrowsers knocks and the last one arrives with no place left.
    for (int i = 0; i <= ShareServer::kMaxWaitingBrowsers; ++i) {
        QCOMPARE(consent.isCrowded(), i >= ShareServer::kMaxWaitingBrowsers);
        waiting.push_back(std::make_unique<HttpClient>(
            port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))));
        waiting.back()->request("POST", "/api/session");
        // Each arrives before the next knocks: connections are not read in the order they
        // were made everywhere (Windows), and the age of each knock is what is tested.
        if (i < ShareServer::kMaxWaitingBrowsers)
            QTRY_COMPARE(consent.waitingCount(), qsizetype(i + 1));
        QTRY_COMPARE(consent.isCrowded(), i + 1 >= ShareServer::kMaxWaitingBrowsers);
    }
    // The newcomer took a place behind the question on show.
    QCOMPARE(stateOf(waiting[1]->reply()), "busy");
    // waiting[0] keeps its question; the one turned away was waiting[1], the oldest of those not
    // yet shown.
    QCOMPARE(consent.address(), QStringLiteral("127.0.0.2"));
    // One knock more than this was made, but one browser was sent away as busy, so this many
    // answers empty the queue.
    for (int i = 0; i < ShareServer::kMaxWaitingBrowsers; ++i)
        consent.decline();
    QVERIFY(!consent.isAnswerPending());
    QVERIFY(!consent.isCrowded());
    QCOMPARE(stateOf(waiting.back()->reply()), "declined");
}

void BrowserShareTest::notAskedWhenAskingIsOff() {
    QVERIFY(m_settings->updateAskBefore(false));
    // No value is passed for asking, so the setting saved above decides.
    makeShare(std::nullopt);
    QVERIFY(m_share->start());
    QSignalSpy answered(m_share->consent(), &BrowserConsent::answered);
    HttpClient client(port());
    client.request("POST", "/api/session");
    const std::optional<HttpReply> reply = client.reply();
    QCOMPARE(stateOf(reply), "accepted");
    QVERIFY(reply->body.contains("\"device\":\"Desk\""));
    // Letting a browser in unasked is still reported once, marked as not decided by the user.
    QCOMPARE(answered.size(), 1);
    QCOMPARE(answered[0][2].toBool(), false);
}

void BrowserShareTest::downloadsAndUploadsAreTransfers() {
    makeShare(true);
    QTemporaryDir picked;
    QFile file(QDir(picked.path()).filePath(QStringLiteral("photo.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(300000, 'p'));
    file.close();
    // The size given here must match the bytes written above, and the id is the last part of the
    // download's path.
    m_share->setFiles({{QStringLiteral("f1"), QStringLiteral("photo.jpg"), file.fileName(), 300000,
                        QStringLiteral("image/jpeg")}});
    QCOMPARE(m_share->fileCount(), 1);
    QVERIFY(m_share->start());
    HttpClient client(port());
    const QByteArray token = letIn(client);

    client.request("GET", "/api/files/f1", token);
    QCOMPARE(client.reply()->body.size(), 300000);
    // The client can have the whole body before the share has recorded the end of the transfer,
    // hence the retry.
    QTRY_COMPARE(m_transfer->history()->rowCount(), 1);
    const Transfer *download = m_transfer->transfers()->transfers().front();
    // Direction is seen from this device: a browser's download is outgoing, its upload incoming.
    QVERIFY(!download->isIncoming());
    QCOMPARE(download->peerName(), QStringLiteral("Web browser"));
    QCOMPARE(download->peerDevice().ip, QStringLiteral("127.0.0.1"));
    QCOMPARE(download->outcome()->result, TransferResult::Success);
    QCOMPARE(download->lastProgress()->bytesDone, 300000);

    client.request("POST", "/api/uploads", token,
                   "{\"files\":[{\"name\":\"a.txt\",\"size\":2},{\"name\":\"b.txt\",\"size\":1}]}");
    // Relies on the reply opening with the id: 16 characters starting at offset 7.
    const QByteArray id = client.reply()->body.mid(7, 16);
    // The newest transfer is at the front. It exists as soon as the files are announced, before
    // any of their bytes arrive.
    const Transfer *upload = m_transfer->transfers()->transfers().front();
    QVERIFY(upload->isIncoming());
    QCOMPARE(upload->fileCount(), 2);
    // The last part of the path is the file's position in the announced list.
    client.request("PUT", "/api/uploads/" + id + "/0", token, "aa");
    QCOMPARE(client.reply()->status, 200);
    client.request("PUT", "/api/uploads/" + id + "/1", token, "b");
    QCOMPARE(client.reply()->status, 200);
    QTRY_COMPARE(m_transfer->history()->rowCount(), 2);
    QCOMPARE(upload->outcome()->result, TransferResult::Success);
    QCOMPARE(upload->storedFileCount(), 2);
    QCOMPARE(upload->outcome()->savedPath, QDir::toNativeSeparators(m_home->downloads()));
    // Progress counts over the whole upload: 2 bytes and 1 byte.
    QCOMPARE(upload->lastProgress()->bytesDone, 3);
}

void BrowserShareTest::cancellingAnUploadLeavesNoFile() {
    makeShare(false);
    QVERIFY(m_share->start());
    HttpClient client(port());
    const QByteArray token = letIn(client);
    client.request("POST", "/api/uploads", token,
                   "{\"files\":[{\"name\":\"big.bin\",\"size\":100000000}]}");
    const QByteArray id = client.reply()->body.mid(7, 16);
    // Written by hand to promise 100000000 bytes and send only 2 MiB, so the upload is still in
    // the middle of its body when it is cancelled.
    client.send("PUT /api/uploads/" + id +
                "/0 HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + ShareServer::kCookieName + '=' +
                token + "\r\nContent-Length: 100000000\r\n\r\n" + QByteArray(2 * 1024 * 1024, 'x'));
    Transfer *upload = m_transfer->transfers()->transfers().front();
    // Cancelling before the file exists would let the last check pass with nothing removed.
    QTRY_VERIFY(!m_home->downloadedFiles().isEmpty());
    upload->cancel();
    QTRY_VERIFY(client.isClosed());
    // The outcome waits for the disk: when it comes, the partial file is gone.
    QTRY_VERIFY(upload->outcome());
    QCOMPARE(upload->outcome()->result, TransferResult::Cancelled);
    QCOMPARE(m_home->downloadedFiles(), QStringList());
}

// Uploads and received transfers share one folder and one free space: three uploads of 16 MiB
// on a volume with 24 MiB free are not all let in, however quickly they come.
void BrowserShareTest::uploadsGoToTheChosenFolderAndReserveTheirSpace() {
    const QString chosen = QDir(m_home->path()).filePath(QStringLiteral("Inbox"));
    QVERIFY(m_settings->updateDownloadFolder(chosen));
    // This figure does not fall as files are written, so only space reserved for a running upload
    // can make a later one fail.
    m_freeBytes = 24 * 1024 * 1024;
    makeShare(false);
    QVERIFY(m_share->start());
    HttpClient client(port());
    const QByteArray token = letIn(client);
    const auto offer = [&](const QByteArray &name, qint64 size) {
        client.request("POST", "/api/uploads", token,
                       "{\"files\":[{\"name\":\"" + name +
                           "\",\"size\":" + QByteArray::number(size) + "}]}");
        return client.reply();
    };

    std::optional<HttpReply> reply = offer("a.txt", 2);
    QCOMPARE(reply->status, 200);
    client.request("PUT", "/api/uploads/" + reply->body.mid(7, 16) + "/0", token, "aa");
    QCOMPARE(client.reply()->status, 200);
    QFile stored(QDir(chosen).filePath(QStringLiteral("a.txt")));
    // Opened without a retry: once the PUT is answered with 200, the file must be in place under
    // its own name.
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), QByteArray("aa"));

    const std::optional<HttpReply> first = offer("first.bin", 16 * 1024 * 1024);
    QCOMPARE(first->status, 200);
    // Taken now, while the first upload is at the front of the list.
    const Transfer *firstUpload = m_transfer->transfers()->transfers().front();
    reply = offer("second.bin", 16 * 1024 * 1024);
    // Of 24 MiB, the first upload holds 16 although none of its bytes have come, which leaves 8
    // for a file of 16.
    QCOMPARE(reply->status, 507);
    QVERIFY2(reply->body.contains("needs 16.0 MB, 8.0 MB free"), reply->body.constData());
    // The browser is told the sizes but not where the folder is on this device.
    QVERIFY(!reply->body.contains(chosen.toUtf8()));

    client.request("DELETE", "/api/uploads/" + first->body.mid(7, 16), token);
    QCOMPARE(client.reply()->status, 200);
    // Waits until the withdrawn upload has ended; with its 16 MiB given back, the third fits.
    QTRY_VERIFY(firstUpload->outcome());
    QCOMPARE(offer("third.bin", 16 * 1024 * 1024)->status, 200);
}

void BrowserShareTest::stoppingForgetsEveryBrowser() {
    makeShare(false);
    QVERIFY(m_share->start());
    QCOMPARE(m_share->link(), QStringLiteral("http://127.0.0.1:%1/").arg(port()));
    auto client = std::make_unique<HttpClient>(port());
    const QByteArray token = letIn(*client);
    QCOMPARE(m_share->browserCount(), 1);

    m_share->stop();
    QVERIFY(!m_share->isRunning());
    QCOMPARE(m_share->links(), QStringList());
    QCOMPARE(m_share->browserCount(), 0);
    // The client learns of the closed connection through the event loop, after stop() has
    // returned.
    QTRY_VERIFY(client->isClosed());

    QVERIFY(m_share->start());
    // A restart may get another port, so a new client is made. The old token must be refused with
    // 403, as stop() dropped the browsers let in.
    client = std::make_unique<HttpClient>(port());
    client->request("GET", "/api/files", token);
    QCOMPARE(client->reply()->status, 403);
}

void BrowserShareTest::noAddressNoShare() {
    makeShare(false, 25s, {});
    QSignalSpy running(m_share.get(), &BrowserShare::runningChanged);
    QVERIFY(!m_share->start());
    QVERIFY(m_share->errorString().startsWith(QStringLiteral("No network to share on")));
    QCOMPARE(m_share->link(), QString());
    m_share->openView();
    QVERIFY(m_share->isViewOpen());
    // The signal has come twice although start() failed, so a listener must read the state rather
    // than take the signal for a start.
    QCOMPARE(running.size(), 2);
}

QTEST_GUILESS_MAIN(BrowserShareTest)
#include "tst_browser_share.moc"
