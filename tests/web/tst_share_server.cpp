// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_naming.h"
#include "http_client.h"
#include "sample_files.h"
#include "sha256.h"
#include "share_download.h"
#include "share_page.h"
#include "share_server.h"
#include "share_upload.h"
#include "temporary_home.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace kestrova;
using test::HttpClient;
using test::HttpReply;

namespace {

// A share on loopback, offering files of a folder of its own, storing uploads in a home of its
// own.
class ShareFixture {
public:
    ShareFixture() {
        server.setDeviceName(QStringLiteral("Desk"));
        // The folder is made when the server asks for its target, not when the fixture is built.
        server.setDownloadTarget([this] {
            QDir().mkpath(downloads());
            return DownloadTarget{downloads(), QString()};
        });
        // Knocks are kept in order of arrival with the number that answer() takes, so a test can
        // answer a certain one, or compare it with the number that knockWithdrawn reports.
        QObject::connect(&server, &ShareServer::knocked, &server,
                         [this](quint64 knock, const QString &address) {
                             knocks.append({knock, address});
                         });
    }

    bool start() { return server.start({QHostAddress::LocalHost}, 0); }
    quint16 port() const { return server.serverPort(); }

    // The file on disk is named by its index, so the offered name may hold characters a file
    // system would refuse. Index and id agree: the first offer is stored as "0" and has the id
    // "id-0". The whole list is handed to the server again after each offer, which therefore works
    // before or after start().
    FileEntry offer(const QString &name, const QByteArray &content) {
        const QString path =
            test::writeFile(m_files.path(), QString::number(offered.size()), content);
        offered.append({QStringLiteral("id-%1").arg(offered.size()), name, path, content.size(),
                        QStringLiteral("application/octet-stream")});
        server.setFiles(offered);
        return offered.back();
    }

    // A browser knocks and is let in; its token.
    QByteArray letIn(HttpClient &client) {
        // The count is taken before the request, so a knock left from an earlier call isn't
        // mistaken for this one. The reply can come only after answer(), hence the wait for the
        // knock first. The result is empty if no knock or no reply arrives in time, and callers
        // that need a token should check for that.
        const qsizetype before = knocks.size();
        client.request("POST", "/api/session");
        if (!QTest::qWaitFor([&] { return knocks.size() > before; }))
            return QByteArray();
        server.answer(knocks.back().first, true);
        const std::optional<HttpReply> reply = client.reply();
        const QByteArray cookie = reply ? reply->field("set-cookie") : QByteArray();
        // Cuts out what stands between the first '=' and the first ';'. In "kestrova_session=" the
        // '=' is at 16, so with a token of 43 characters the ';' is at 60, and 60 - 16 - 1 gives
        // 43. With no cookie both searches give -1 and the result is empty.
        return cookie.mid(cookie.indexOf('=') + 1, cookie.indexOf(';') - cookie.indexOf('=') - 1);
    }

    QString downloads() const { return m_home.downloads(); }
    QStringList downloadEntries() const { return m_home.downloadedFiles(); }

    ShareServer server;
    QList<FileEntry> offered;
    QList<std::pair<quint64, QString>> knocks;

private:
    test::TemporaryHome m_home;
    QTemporaryDir m_files;
};

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0, while byte 256 is (1792
// + 1) & 0xff, which is 1. A block stored or sent at the wrong offset therefore shows up in a
// comparison.
QByteArray pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

QByteArray offerJson(const QList<std::pair<QByteArray, qint64>> &files) {
    QByteArray json = "{\"files\":[";
    // The text ends in '[' only before the first entry, which is how that one goes without a
    // comma.
    for (const auto &[name, size] : files)
        json += QByteArray(json.endsWith('[') ? "" : ",") + "{\"name\":\"" + name +
                "\",\"size\":" + QByteArray::number(size) + "}";
    return json + "]}";
}

} // namespace

class ShareServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageIsServedWithItsPolicy();
    void pageInTheBrowsersLanguage_data();
    void pageInTheBrowsersLanguage();
    void pageTextsTranslated();
    void refusedWithoutToken_data();
    void refusedWithoutToken();
    void tokenIsTiedToItsBrowser();
    void knockAnswered_data();
    void knockAnswered();
    void knockWithdrawnWhenBrowserLeaves();
    void aTurnedAwayAddressWaitsToKnockAgain();
    void aFullQueueMakesRoomForANewcomer();
    void anAddressHoldsOneToken();
    void browsersHeldAreBounded();
    void foreignHostAndOriginRefused_data();
    void foreignHostAndOriginRefused();
    void download_data();
    void download();
    void savedUnderItsExactName();
    void uploadsAreStoredAsReceivedFiles();
    void textIsStoredUnderItsWords();
    void smallTextsAreMarked_data();
    void smallTextsAreMarked();
    void offerRefused_data();
    void offerRefused();
    void uploadCutShortLeavesNothing();
    void uploadEndedAsItsFileIsStored_data();
    void uploadEndedAsItsFileIsStored();
    void uploadsPerBrowserBounded();
};

// Lets DiskStep be the type of a test data column. The macro has to stand outside any namespace
// and before the column's first use.
Q_DECLARE_METATYPE(kestrova::DiskStep)

void ShareServerTest::initTestCase() {
    // QSignalSpy keeps signal arguments as variants, so the pointer types are registered before
    // any test creates a spy and takes an upload back out of it. QTest runs initTestCase ahead of
    // the other tests.
    qRegisterMetaType<ShareDownload *>();
    qRegisterMetaType<ShareUpload *>();
}

void ShareServerTest::pageIsServedWithItsPolicy() {
    ShareFixture share;
    QVERIFY(share.start());
    // A browser not let in gets each answer on a connection of its own.
    for (const QByteArray path : {"/", "/app.js", "/app.css", "/icon.svg"}) {
        HttpClient client(share.port());
        client.request("GET", path);
        const std::optional<HttpReply> reply = client.reply();
        QVERIFY2(reply && reply->status == 200, path.constData());
        QVERIFY(!reply->body.isEmpty());
        // Scripts may come only from the share itself, and no "unsafe" source may loosen that for
        // inline code or eval. The checks on the page below are the other half of this rule.
        QVERIFY(reply->field("content-security-policy").contains("script-src 'self'"));
        QVERIFY(!reply->field("content-security-policy").contains("unsafe"));
        QCOMPARE(reply->field("x-content-type-options"), "nosniff");
        QCOMPARE(reply->field("cache-control"), "no-store");
    }
    // The page's one script is a file of its own: no script element carries code.
    HttpClient client(share.port());
    client.request("GET", "/");
    const QByteArray page = client.reply()->body;
    QCOMPARE(page.count("<script"), 1);
    QVERIFY(page.contains("<script src=\"/app.js\" defer></script>"));
    // Under this policy a browser doesn't run inline handlers such as onclick=, so one added to
    // the page would silently do nothing; handlers belong in app.js.
    QVERIFY(!QString::fromUtf8(page).contains(QRegularExpression(QStringLiteral(" on[a-z]+="))));
}

void ShareServerTest::pageInTheBrowsersLanguage_data() {
    QTest::addColumn<QByteArray>("acceptLanguage");
    QTest::addColumn<QByteArray>("language");

    // The language that comes back is one the share has, not an echo of the field: zh-Hans becomes
    // zh-CN, and what matches nothing becomes English. A weight of q=0 means the browser refuses
    // that language, so French is passed over for Japanese. The markup row makes sure that the
    // field's text never reaches the lang attribute.
    QTest::newRow("German") << QByteArray("de-DE,de;q=0.9") << QByteArray("de");
    QTest::newRow("unknown language") << QByteArray("tlh;q=0.9,xx") << QByteArray("en");
    QTest::newRow("none asked") << QByteArray() << QByteArray("en");
    QTest::newRow("Japanese after a refused one") << QByteArray("fr;q=0, ja") << QByteArray("ja");
    QTest::newRow("simplified Chinese") << QByteArray("zh-Hans") << QByteArray("zh-CN");
    QTest::newRow("Brazilian Portuguese") << QByteArray("pt-BR") << QByteArray("pt-BR");
    QTest::newRow("markup") << QByteArray("\"><script>") << QByteArray("en");
}

// The page and its texts come in the language the browser asks for, each asking answered alike.
void ShareServerTest::pageInTheBrowsersLanguage() {
    QFETCH(QByteArray, acceptLanguage);
    QFETCH(QByteArray, language);
    ShareFixture share;
    QVERIFY(share.start());
    // With no language the field is left out altogether, rather than sent with an empty value.
    const QByteArray field =
        acceptLanguage.isEmpty() ? QByteArray() : "Accept-Language: " + acceptLanguage + "\r\n";
    // A browser not let in gets each answer on a connection of its own.
    const auto get = [&](const QByteArray &path) {
        HttpClient client(share.port());
        client.request("GET", path, QByteArray(), QByteArray(), field);
        std::optional<HttpReply> reply = client.reply();
        return reply && reply->status == 200 ? *reply : HttpReply();
    };
    // The second round catches a rendering that alters something the next one depends on.
    for (int asked = 0; asked < 2; ++asked) {
        const HttpReply page = get("/");
        QVERIFY2(page.body.contains("<html lang=\"" + language + "\">"),
                 page.body.left(120).constData());
        // A "{{" left in the page is a placeholder that was never filled in.
        QVERIFY2(!page.body.contains("{{"), page.body.constData());
        QCOMPARE(page.field("content-language"), language);
        // Vary tells caches that the same address has different answers for different languages.
        // The page's texts are fetched separately, so they must settle on the same language as the
        // page.
        QCOMPARE(page.field("vary"), "Accept-Language");

        const HttpReply texts = get("/texts.json");
        QVERIFY2(texts.body.startsWith("{\"lang\":\"" + language + "\",\"texts\":{"),
                 texts.body.constData());
        QVERIFY(texts.body.contains("\"waitingTitle\":"));
        QCOMPARE(texts.field("content-language"), language);
    }
}

// A language's texts are its catalogue's, written safely into the page, where the catalogue
// lacks one in English; the window's own language stays as it is.
void ShareServerTest::pageTextsTranslated() {
    // The catalogue is one made for this test, so the result doesn't hang on the real
    // translations. It lacks "Ask again" in German, which is how the fallback to English is seen.
    SharePage page(QStringLiteral(":/page_catalogue"));
    const SharePage::Rendering &german = page.rendering("de-DE,de;q=0.9");
    QCOMPARE(german.language, "de");
    QVERIFY(german.html.contains("<h2>Warten auf Freigabe</h2>"));
    // The same text is escaped for where it goes: & and < become entities in the HTML, but stay as
    // they are in the JSON, where they have no special meaning.
    QVERIFY(german.html.contains("<strong>Dateien wählen &amp; hier &lt;ablegen&gt;</strong>"));
    QVERIFY(
        german.html.contains("<button id=\"retry\" type=\"button\" class=\"button\">Ask again"));
    QVERIFY(german.texts.contains("\"sharedBy\":\"Geteilt von %1\""));
    QVERIFY(german.texts.contains("\"chooseFiles\":\"Dateien wählen & hier <ablegen>\""));
    QVERIFY(german.texts.contains("\"askAgain\":\"Ask again\""));
    // Had the German texts been loaded by installing a translator for the whole application, this
    // would now come back in German.
    QCOMPARE(QCoreApplication::translate("SharePage", "Waiting for approval"),
             QStringLiteral("Waiting for approval"));

    // Japanese is asked for first, but this catalogue has none, so the next choice is taken
    // although its weight is lower.
    const SharePage::Rendering &english = page.rendering("ja, en;q=0.5");
    QCOMPARE(english.language, "en");
    QVERIFY(english.html.contains("<h2>Waiting for approval</h2>"));
    QVERIFY(english.texts.contains("\"sharedBy\":\"Shared by %1\""));
}

void ShareServerTest::refusedWithoutToken_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("cookie");

    // Without a valid token the answer is 403 whatever the path: a file that exists, a path that
    // climbs out of the list and an address that means nothing look alike. A stranger can't learn
    // from the status which files or uploads there are.
    QTest::newRow("file list") << QByteArray("GET") << QByteArray("/api/files") << QByteArray();
    QTest::newRow("a file") << QByteArray("GET") << QByteArray("/api/files/id-0") << QByteArray();
    QTest::newRow("a file by path")
        << QByteArray("GET") << QByteArray("/api/files/../../etc/passwd") << QByteArray();
    QTest::newRow("an offer") << QByteArray("POST") << QByteArray("/api/uploads") << QByteArray();
    QTest::newRow("an upload") << QByteArray("PUT") << QByteArray("/api/uploads/x/0")
                               << QByteArray();
    QTest::newRow("anything else") << QByteArray("GET") << QByteArray("/x") << QByteArray();
    QTest::newRow("made-up token") << QByteArray("GET") << QByteArray("/api/files")
                                   << QByteArray("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
}

void ShareServerTest::refusedWithoutToken() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, cookie);
    ShareFixture share;
    // A file is really on offer under id-0, so the refusal isn't just a matter of an empty share,
    // and its content can be searched for in the answer.
    share.offer(QStringLiteral("a.bin"), "abc");
    QVERIFY(share.start());
    HttpClient client(share.port());
    client.request(method, path, cookie);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QCOMPARE(reply->status, 403);
    QVERIFY(!reply->body.contains("abc"));
}

void ShareServerTest::tokenIsTiedToItsBrowser() {
    ShareFixture share;
    QVERIFY(share.start());
    HttpClient browser(share.port());
    const QByteArray token = share.letIn(browser);
    // At six bits a character, 256 bits need 42.7 characters, so 43 without padding.
    QCOMPARE(token.size(), 43); // 256 random bits

    browser.request("GET", "/api/files", token);
    QCOMPARE(browser.reply()->status, 200);
    // The token is valid but comes from another address, so a copied cookie is of no use on a
    // different device.
    HttpClient elsewhere(share.port(), QHostAddress(QStringLiteral("127.0.0.2")));
    elsewhere.request("GET", "/api/files", token);
    QCOMPARE(elsewhere.reply()->status, 403);
}

void ShareServerTest::knockAnswered_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

void ShareServerTest::knockAnswered() {
    QFETCH(bool, accepted);
    ShareFixture share;
    QVERIFY(share.start());
    HttpClient client(share.port());
    client.request("POST", "/api/session");
    QTRY_COMPARE(share.knocks.size(), 1);
    QCOMPARE(share.knocks.front().second, QStringLiteral("127.0.0.1"));
    // The knock waits for its answer, however long the user takes.
    QTest::qWait(200);
    QVERIFY(!client.reply(0));

    share.server.answer(share.knocks.front().first, accepted);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    // A declined knock is also answered with 200; the page learns the outcome from the body. What
    // differs is that no cookie is set and no browser is counted.
    QCOMPARE(reply->status, 200);
    QCOMPARE(reply->body.contains("\"accepted\""), accepted);
    QVERIFY(reply->body.contains("\"device\":\"Desk\""));
    QVERIFY(reply->body.contains("\"version\":\"" KESTROVA_VERSION "\""));
    QCOMPARE(share.server.browserCount(), accepted ? 1 : 0);
    const QByteArray cookie = reply->field("set-cookie");
    QCOMPARE(cookie.isEmpty(), !accepted);
    if (accepted) {
        QVERIFY(cookie.startsWith("kestrova_session="));
        // HttpOnly keeps the token out of reach of scripts, and SameSite=Strict keeps the browser
        // from sending it along with requests that other sites cause.
        QVERIFY(cookie.contains("; HttpOnly"));
        QVERIFY(cookie.contains("; SameSite=Strict"));
    }
}

void ShareServerTest::knockWithdrawnWhenBrowserLeaves() {
    ShareFixture share;
    QVERIFY(share.start());
    QSignalSpy withdrawn(&share.server, &ShareServer::knockWithdrawn);
    auto client = std::make_unique<HttpClient>(share.port());
    client->request("POST", "/api/session");
    QTRY_COMPARE(share.knocks.size(), 1);
    // Destroying the client ends its connection while the knock is still unanswered. The signal
    // has to carry the number of that knock, so that the question can be taken off the screen.
    client.reset();
    QTRY_COMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.front().front().toULongLong(), share.knocks.front().first);
}

void ShareServerTest::aTurnedAwayAddressWaitsToKnockAgain() {
    ShareFixture share;
    QVERIFY(share.start());
    const QHostAddress turnedAway(QStringLiteral("127.0.0.2"));
    HttpClient first(share.port(), turnedAway);
    first.request("POST", "/api/session");
    QTRY_COMPARE(share.knocks.size(), 1);
    share.server.answer(share.knocks.front().first, false);
    // Waiting for this reply makes sure the refusal has taken effect before the same address
    // knocks again.
    QVERIFY(first.reply()->body.contains("\"declined\""));

    HttpClient again(share.port(), turnedAway);
    again.request("POST", "/api/session");
    const std::optional<HttpReply> reply = again.reply();
    // The second knock is answered by the server itself and never reaches the user. The count then
    // goes from 1 to 2 for the third address, and the last entry is checked to be that one, so the
    // repeated knock can't have slipped in.
    QCOMPARE(reply->status, 429);
    QVERIFY(reply->body.contains("\"declined\""));
    HttpClient other(share.port(), QHostAddress(QStringLiteral("127.0.0.3")));
    other.request("POST", "/api/session");
    QTRY_COMPARE(share.knocks.size(), 2);
    QCOMPARE(share.knocks.back().second, QStringLiteral("127.0.0.3"));
}

void ShareServerTest::aFullQueueMakesRoomForANewcomer() {
    ShareFixture share;
    QVERIFY(share.start());
    QSignalSpy withdrawn(&share.server, &ShareServer::knockWithdrawn);
    std::vector<std::unique_ptr<HttpClient>> waiting;
    // One browser more than may wait, each from an address of its own, since an address is also
    // limited by itself. Waiting for each knock before the next fixes their order by age, on which
    // the choice of the one to go depends.
    for (int i = 0; i <= ShareServer::kMaxWaitingBrowsers; ++i) {
        waiting.push_back(std::make_unique<HttpClient>(
            share.port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))));
        waiting.back()->request("POST", "/api/session");
        QTRY_COMPARE(share.knocks.size(), i + 1);
    }
    // The first is the question on show; the next in age gave way.
    QCOMPARE(waiting[1]->reply()->status, 503);
    QCOMPARE(withdrawn.size(), 1);
    QCOMPARE(withdrawn.front().front().toULongLong(), share.knocks[1].first);
    QVERIFY(!waiting.front()->reply(0));
    // The newcomer's knock is a full one: it can be answered and lets its browser in.
    share.server.answer(share.knocks.back().first, true);
    QVERIFY(waiting.back()->reply()->body.contains("\"accepted\""));
}

// Knocking again, from a second browser or without the cookie, gives the token the address has.
void ShareServerTest::anAddressHoldsOneToken() {
    ShareFixture share;
    QVERIFY(share.start());
    HttpClient first(share.port());
    HttpClient second(share.port());
    const QByteArray token = share.letIn(first);
    // letIn() waits for a new knock, so the second browser does ask the user again; only the token
    // it gets is the old one. The first browser's copy must stay valid, as the request after this
    // shows.
    QCOMPARE(share.letIn(second), token);
    QCOMPARE(share.server.browserCount(), 1);
    first.request("GET", "/api/files", token);
    QCOMPARE(first.reply()->status, 200);
}

void ShareServerTest::browsersHeldAreBounded() {
    ShareFixture share;
    QVERIFY(share.start());
    QList<QByteArray> tokens;
    for (int i = 0; i <= BrowserTokens::kMaxBrowsers; ++i) {
        const QHostAddress address(QStringLiteral("127.0.%1.%2").arg(1 + i / 200).arg(1 + i % 200));
        HttpClient client(share.port(), address);
        tokens.append(share.letIn(client));
        QVERIFY(!tokens.back().isEmpty());
    }
    QCOMPARE(share.server.browserCount(), BrowserTokens::kMaxBrowsers);
    // The one unused longest made room.
    HttpClient first(share.port(), QHostAddress(QStringLiteral("127.0.1.1")));
    first.request("GET", "/api/files", tokens.front());
    QCOMPARE(first.reply()->status, 403);
    // This is the address of number 256: 1 + 256 / 200 is 2 and 1 + 256 % 200 is 57. It is the
    // last browser only while kMaxBrowsers is 256, so a new limit needs a new address here, as a
    // token works only from its own.
    HttpClient last(share.port(), QHostAddress(QStringLiteral("127.0.2.57")));
    last.request("GET", "/api/files", tokens.back());
    QCOMPARE(last.reply()->status, 200);
}

void ShareServerTest::foreignHostAndOriginRefused_data() {
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    // The Host field has to be an address, with or without a port. A name is refused with 421 even
    // if it leads to this device, because a browser would then count the share as part of the site
    // with that name.
    QTest::newRow("name for a host")
        << QByteArray("GET / HTTP/1.1\r\nHost: share.example:52527\r\n\r\n") << 421;
    QTest::newRow("address with a path")
        << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1/x\r\n\r\n") << 421;
    QTest::newRow("knock from another site")
        << QByteArray(
               "POST /api/session HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://evil.example\r\n"
               "Content-Length: 0\r\n\r\n")
        << 403;
    QTest::newRow("address with a port")
        << QByteArray("GET / HTTP/1.1\r\nHost: 127.0.0.1:52527\r\n\r\n") << 200;
    // A GET on the session asks without knocking, so it is answered at once. That lets the test
    // demand for every row that no knock was raised.
    QTest::newRow("knock from the page")
        << QByteArray(
               "GET /api/session HTTP/1.1\r\nHost: 127.0.0.1\r\nOrigin: http://127.0.0.1\r\n\r\n")
        << 200;
}

void ShareServerTest::foreignHostAndOriginRefused() {
    QFETCH(QByteArray, request);
    ShareFixture share;
    QVERIFY(share.start());
    HttpClient client(share.port());
    client.send(request);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QTEST(reply->status, "status");
    QVERIFY(share.knocks.isEmpty());
}

void ShareServerTest::download_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QByteArray>("contentRange");

    // Has to match the size of the content that download() offers. It comes to 3145745 bytes, no
    // multiple of a round block size, so the last block is a short one.
    const qint64 size = 3 * 1024 * 1024 + 17;
    const QByteArray whole = "bytes 0-" + QByteArray::number(size - 1);
    QTest::newRow("whole") << QByteArray("GET") << QByteArray() << 200 << 0ll << size
                           << QByteArray();
    // The last position in a range counts as part of it, so the rest of the file is "bytes
    // 1000000-3145744/3145745" and 2145745 bytes long; in the same way 10-19 is ten bytes.
    QTest::newRow("resumed") << QByteArray("GET") << QByteArray("Range: bytes=1000000-\r\n") << 206
                             << 1000000ll << size - 1000000
                             << "bytes 1000000-" + QByteArray::number(size - 1) + '/' +
                                    QByteArray::number(size);
    QTest::newRow("a middle part")
        << QByteArray("GET") << QByteArray("Range: bytes=10-19\r\n") << 206 << 10ll << 10ll
        << "bytes 10-19/" + QByteArray::number(size);
    // If-Range names a version that isn't the current one, so the range is dropped and the whole
    // file sent with 200. A browser would otherwise join the new part to an old beginning.
    QTest::newRow("changed since")
        << QByteArray("GET") << QByteArray("Range: bytes=10-19\r\nIf-Range: \"old\"\r\n") << 200
        << 0ll << size << QByteArray();
    // When no byte of the range exists, Content-Range gives only the size, so the browser can
    // correct its request.
    QTest::newRow("past the end") << QByteArray("GET") << QByteArray("Range: bytes=99999999-\r\n")
                                  << 416 << 0ll << 0ll << "bytes */" + QByteArray::number(size);
    // The length here is that of the body received, which is none; the Content-Length field still
    // gives the file's full size.
    QTest::newRow("head only") << QByteArray("HEAD") << QByteArray() << 200 << 0ll << 0ll
                               << QByteArray();
}

void ShareServerTest::download() {
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, fields);
    QFETCH(int, status);
    QFETCH(qint64, first);
    QFETCH(qint64, length);
    QFETCH(QByteArray, contentRange);

    ShareFixture share;
    const QByteArray content = pattern(3 * 1024 * 1024 + 17);
    const FileEntry file = share.offer(QStringLiteral("video.bin"), content);
    QVERIFY(share.start());
    QSignalSpy started(&share.server, &ShareServer::downloadStarted);
    HttpClient client(share.port());
    const QByteArray token = share.letIn(client);
    client.request(method, "/api/files/" + file.id.toLatin1(), token, QByteArray(), fields);
    const std::optional<HttpReply> reply = client.reply(30000);
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    QCOMPARE(reply->field("content-range"), contentRange);
    QCOMPARE(reply->field("cache-control"), "no-store");
    if (status == 416) {
        // A range that can't be served is not a download, so the user must not be shown one. The
        // same goes for HEAD further down.
        QCOMPARE(started.size(), 0);
        return;
    }
    QCOMPARE(reply->body, content.mid(first, length));
    QCOMPARE(reply->field("accept-ranges"), "bytes");
    QCOMPARE(reply->field("content-length").toLongLong(),
             method == "HEAD" ? content.size() : length);
    QCOMPARE(started.size(), method == "HEAD" ? 0 : 1);
    // The connection serves the next request.
    client.request("GET", "/api/files", token);
    QCOMPARE(client.reply()->status, 200);
}

void ShareServerTest::savedUnderItsExactName() {
    ShareFixture share;
    const QString name = QStringLiteral("Relevé \"final\"; 名前.pdf");
    const FileEntry file = share.offer(name, "x");
    QVERIFY(share.start());
    HttpClient client(share.port());
    client.request("GET", "/api/files/" + file.id.toLatin1(), share.letIn(client));
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    const QByteArray disposition = reply->field("content-disposition");
    // The plain filename is for browsers that don't read the encoded one. Here é, each quote and
    // each of the two Japanese characters become '_', since they can't stand in a quoted ASCII
    // string; the semicolon may stay, as the quotes enclose it.
    QVERIFY2(disposition.startsWith("attachment; filename=\"Relev_ _final_; __.pdf\""),
             disposition.constData());
    // The marker is 17 characters long, and everything after it is taken as the name, so filename*
    // has to remain the last parameter.
    const QByteArray encoded = disposition.mid(disposition.indexOf("filename*=UTF-8''") + 17);
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(encoded)), name);
    // This value stands without quotes, so a bare space, quote or semicolon would end the name too
    // early.
    QVERIFY(!encoded.contains(' ') && !encoded.contains('"') && !encoded.contains(';'));
}

void ShareServerTest::uploadsAreStoredAsReceivedFiles() {
    ShareFixture share;
    QVERIFY(share.start());
    QDir().mkpath(share.downloads());
    // A file of this name is already there, so the upload must move aside to "notes (1).txt"
    // rather than write over it.
    QFile existing(QDir(share.downloads()).filePath(QStringLiteral("notes.txt")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    QSignalSpy started(&share.server, &ShareServer::uploadStarted);
    HttpClient client(share.port());
    const QByteArray token = share.letIn(client);
    const QByteArray big = pattern(9 * 1024 * 1024 + 3);
    client.request("POST", "/api/uploads", token,
                   offerJson({{"notes.txt", 5}, {"big.bin", big.size()}, {"empty", 0}}));
    const std::optional<HttpReply> offered = client.reply();
    QVERIFY(offered);
    QCOMPARE(offered->status, 200);
    // The answer repeats the names as offered. The free name is chosen when the file is stored, so
    // "notes (1).txt" first shows up in the reply to its PUT.
    QVERIFY(offered->body.contains("\"names\":[\"notes.txt\",\"big.bin\",\"empty\"]"));
    QCOMPARE(started.size(), 1);
    auto *upload = started.front().front().value<ShareUpload *>();
    // The spies are set up before the first PUT, so that no stored file goes uncounted.
    QSignalSpy stored(upload, &ShareUpload::fileStored);
    QSignalSpy completed(upload, &ShareUpload::completed);
    // The body starts with {"id":" which is seven characters, and the id is the 16 after them. The
    // tests that read it this way need "id" to stay the first key.
    const QByteArray id = offered->body.mid(7, 16);

    // Out of order, a file waits its turn.
    client.request("PUT", "/api/uploads/" + id + "/2", token, QByteArray());
    // The refused PUT must not harm the upload: the same file is taken later, when its turn has
    // come.
    QCOMPARE(client.reply()->status, 409);
    const QList<QByteArray> bodies{"hello", big, QByteArray()};
    const QStringList names{QStringLiteral("notes (1).txt"), QStringLiteral("big.bin"),
                            QStringLiteral("empty")};
    for (int i = 0; i < bodies.size(); ++i) {
        client.request("PUT", "/api/uploads/" + id + '/' + QByteArray::number(i), token, bodies[i]);
        const std::optional<HttpReply> reply = client.reply(30000);
        QVERIFY(reply);
        QCOMPARE(reply->status, 200);
        QVERIFY2(reply->body.contains("\"name\":\"" + names[i].toUtf8() + '"'),
                 reply->body.constData());
        // The reply carries the hash of the content, which lets the sender compare what was stored
        // with what it sent.
        QVERIFY(reply->body.contains(Sha256::hexOf(bodies[i])));
        QFile storedFile(QDir(share.downloads()).filePath(names[i]));
        QVERIFY(storedFile.open(QIODevice::ReadOnly));
        QCOMPARE(storedFile.readAll(), bodies[i]);
    }
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed.front().front().value<TransferComplete>().result, TransferResult::Success);
    QCOMPARE(stored.size(), 3);
    // The full list shows the older notes.txt still in place and no working file left behind.
    QCOMPARE(share.downloadEntries(),
             (QStringList{QStringLiteral("big.bin"), QStringLiteral("empty"),
                          QStringLiteral("notes (1).txt"), QStringLiteral("notes.txt")}));
}

// A text offered is stored as a UTF-8 file named from its words, like any offered file.
void ShareServerTest::textIsStoredUnderItsWords() {
    ShareFixture share;
    QVERIFY(share.start());
    QSignalSpy started(&share.server, &ShareServer::uploadStarted);
    HttpClient client(share.port());
    const QByteArray token = share.letIn(client);
    // The same text as in the JSON below, where the line break is written as \n in escaped form.
    // Its accented letters take two bytes each in UTF-8, and the size the server works out has to
    // count bytes, not characters, or the PUT that follows wouldn't fit.
    const QByteArray text = "Réunion à 15 h, salle <b>4</b>\nhttps://example.org/plan";
    client.request("POST", "/api/uploads", token,
                   "{\"files\":[{\"text\":\"Réunion à 15 h, salle <b>4</b>\\nhttps://example.org/"
                   "plan\"}]}");
    const std::optional<HttpReply> offered = client.reply();
    QVERIFY(offered);
    QCOMPARE(offered->status, 200);
    const QString name = textFileName(QString::fromUtf8(text));
    QVERIFY2(offered->body.contains("\"names\":[\"" + name.toUtf8() + "\"]"),
             offered->body.constData());
    QCOMPARE(started.size(), 1);
    const auto *upload = started.front().front().value<ShareUpload *>();
    QCOMPARE(upload->files().front().size, text.size());
    QCOMPARE(upload->files().front().mimeType, QStringLiteral("text/plain"));
    QSignalSpy completed(upload, &ShareUpload::completed);

    // The offer has already carried the text, but the bytes are still sent by PUT, on the same
    // path as a file's.
    client.request("PUT", "/api/uploads/" + offered->body.mid(7, 16) + "/0", token, text);
    const std::optional<HttpReply> stored = client.reply();
    QVERIFY(stored);
    QCOMPARE(stored->status, 200);
    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(test::contentOf(QDir(share.downloads()).filePath(name)), text);
}

void ShareServerTest::smallTextsAreMarked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("text");

    // Either the type or the ending is enough, and the ending is compared without regard to case.
    // 64 KiB, or 65536 bytes, still counts as small and one byte more doesn't. Only the end of the
    // name matters, so notes.txt.exe is no text.
    const QString octets = QStringLiteral("application/octet-stream");
    QTest::newRow("a picked .txt") << "notes.txt" << octets << 12ll << true;
    QTest::newRow("in capitals") << "NOTES.TXT" << octets << 12ll << true;
    QTest::newRow("typed as plain text") << "README"
                                         << "text/plain" << 12ll << true;
    QTest::newRow("at the bound") << "notes.txt" << octets << 64 * 1024ll << true;
    QTest::newRow("past the bound") << "notes.txt" << octets << 64 * 1024ll + 1 << false;
    QTest::newRow("not a text") << "photo.jpg"
                                << "image/jpeg" << 12ll << false;
    QTest::newRow("text in the middle of the name") << "notes.txt.exe" << octets << 12ll << false;
}

// The page offers to show a file's text in place only when it is a small text.
void ShareServerTest::smallTextsAreMarked() {
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(qint64, size);
    QFETCH(bool, text);
    ShareFixture share;
    // The path leads to no file: the list is made from the entry's name, type and size alone.
    share.server.setFiles({{QStringLiteral("id-0"), name, QStringLiteral("/nowhere"), size, type}});
    QVERIFY(share.start());
    HttpClient client(share.port());
    client.request("GET", "/api/files", share.letIn(client));
    const std::optional<HttpReply> list = client.reply();
    QVERIFY(list && list->status == 200);
    QVERIFY2(list->body.contains(text ? "\"text\":true" : "\"text\":false"),
             list->body.constData());
}

void ShareServerTest::offerRefused_data() {
    QTest::addColumn<QByteArray>("offer");
    QTest::addColumn<qint64>("freeBytes"); // -1: plenty
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("reason");

    // 5000 bytes are offered with 4000 free, so the offer fails before a byte is sent. The text
    // row works the same way: "abcdef" is 6 bytes and 5 are free.
    QTest::newRow("no room") << offerJson({{"a.bin", 5000}}) << 4000ll << 507
                             << QByteArray("Not enough free space");
    // One bad name turns down the whole offer, including the good file before it.
    QTest::newRow("a name that can't be stored") << offerJson({{"fine.txt", 1}, {"..", 1}}) << -1ll
                                                 << 422 << QByteArray("Cannot store a file named");
    // U+202E makes the text after it display from right to left, so "invoice", the mark and
    // "fdp.exe" would look like "invoiceexe.pdf" while the file is an .exe. The doubled backslash
    // leaves the escape for the JSON reader to resolve.
    QTest::newRow("a name that reads as another")
        << offerJson({{"invoice\\u202Efdp.exe", 1}}) << -1ll << 422
        << QByteArray("Cannot store a file named");
    QTest::newRow("no files") << offerJson({}) << -1ll << 400 << QByteArray("No files offered");
    QTest::newRow("negative size")
        << offerJson({{"a", -1}}) << -1ll << 400 << QByteArray("needs a name and a size");
    QTest::newRow("not json") << QByteArray("{\"files\":") << -1ll << 400 << QByteArray();
    QTest::newRow("a text that is no string") << QByteArray("{\"files\":[{\"text\":5}]}") << -1ll
                                              << 400 << QByteArray("A text is a string");
    QTest::newRow("a text with no room") << QByteArray("{\"files\":[{\"text\":\"abcdef\"}]}") << 5ll
                                         << 507 << QByteArray("Not enough free space");
    // 300 KiB of spaces is no JSON either, but the answer is 413 and not 400: the size is judged
    // before the content is read as an offer.
    QTest::newRow("too large") << QByteArray(300 * 1024, ' ') << -1ll << 413 << QByteArray();
}

void ShareServerTest::offerRefused() {
    QFETCH(QByteArray, offer);
    QFETCH(qint64, freeBytes);
    QFETCH(int, status);
    QFETCH(QByteArray, reason);
    ShareFixture share;
    if (freeBytes >= 0)
        share.server.setShortage([freeBytes](const QList<FileMeta> &files) {
            return totalSize(files).value_or(0) > freeBytes
                       ? QStringLiteral("Not enough free space: needs more")
                       : QString();
        });
    QVERIFY(share.start());
    QSignalSpy started(&share.server, &ShareServer::uploadStarted);
    HttpClient client(share.port());
    client.request("POST", "/api/uploads", share.letIn(client), offer);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    QVERIFY2(reply->body.contains(reason), reply->body.constData());
    // A refused offer leaves no trace: no upload is announced to the user and the folder stays
    // empty.
    QCOMPARE(started.size(), 0);
    QCOMPARE(share.downloadEntries(), QStringList());
}

void ShareServerTest::uploadCutShortLeavesNothing() {
    ShareFixture share;
    QVERIFY(share.start());
    QSignalSpy started(&share.server, &ShareServer::uploadStarted);
    auto client = std::make_unique<HttpClient>(share.port());
    const QByteArray token = share.letIn(*client);
    client->request("POST", "/api/uploads", token, offerJson({{"cut.bin", 8 * 1024 * 1024}}));
    const QByteArray id = client->reply()->body.mid(7, 16);
    auto *upload = started.front().front().value<ShareUpload *>();
    QSignalSpy progressed(upload, &ShareUpload::progressed);
    QSignalSpy completed(upload, &ShareUpload::completed);
    // Written by hand because the head has to promise more than is sent: 8388608 bytes, the 8 MiB
    // of the offer, of which 3 MiB follow. The server is left waiting for the rest.
    client->send("PUT /api/uploads/" + id +
                 "/0 HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + ShareServer::kCookieName + '=' +
                 token + "\r\nContent-Length: 8388608\r\n\r\n" + pattern(3 * 1024 * 1024));
    // The connection is cut only after writing has begun. Cut earlier, there would be no partial
    // file, and the empty folder at the end would prove nothing.
    QTRY_VERIFY(!share.downloadEntries().isEmpty()); // the hidden file being written
    client.reset();
    QTRY_COMPARE(completed.size(), 1);
    const auto outcome = completed.front().front().value<TransferComplete>();
    QCOMPARE(outcome.result, TransferResult::Error);
    QVERIFY(outcome.reason->startsWith(QStringLiteral("Connection error")));
    QCOMPARE(share.downloadEntries(), QStringList());
}

void ShareServerTest::uploadEndedAsItsFileIsStored_data() {
    QTest::addColumn<bool>("browserLeaves"); // or the upload is cancelled
    QTest::addColumn<DiskStep>("heldAt");
    QTest::addColumn<TransferResult>("result");
    QTest::addColumn<bool>("stored");
    // Once the last byte has arrived the browser is no longer needed, so its leaving doesn't stop
    // the file. A cancel does, as long as the file has no final name yet. From the naming step on
    // the file stays and is reported as stored, although the upload itself ends as cancelled.
    QTest::newRow("the browser leaves as its file is made durable")
        << true << DiskStep::Sync << TransferResult::Success << true;
    QTest::newRow("cancelled as the file is made durable")
        << false << DiskStep::Sync << TransferResult::Cancelled << false;
    QTest::newRow("cancelled as the file takes its name")
        << false << DiskStep::Name << TransferResult::Cancelled << true;
}

void ShareServerTest::uploadEndedAsItsFileIsStored() {
    QFETCH(bool, browserLeaves);
    QFETCH(DiskStep, heldAt);
    QFETCH(TransferResult, result);
    QFETCH(bool, stored);
    // The disk thread waits at that step until the upload has ended.
    QSemaphore diskMayGo;
    // Set on the disk thread and read on the test's, hence atomic.
    std::atomic<bool> diskHeld = false;
    ShareFixture share;
    // A failed check returns from the test early, with the disk thread perhaps still waiting. The
    // guard is declared after the share and so runs before its destructor, which then doesn't meet
    // a thread that is stuck. After a normal run it adds a second release that nobody needs.
    const auto releaseTheDisk = qScopeGuard([&] { diskMayGo.release(); });
    share.server.setWriteThrottle([&](DiskStep step, qint64) {
        // Other steps pass freely; only the one named by the row is held.
        if (step != heldAt)
            return;
        diskHeld = true;
        diskMayGo.acquire();
    });
    QVERIFY(share.start());
    QSignalSpy started(&share.server, &ShareServer::uploadStarted);
    auto browser = std::make_unique<HttpClient>(share.port());
    const QByteArray token = share.letIn(*browser);
    browser->request("POST", "/api/uploads", token, offerJson({{"held.txt", 4}}));
    const QByteArray id = browser->reply()->body.mid(7, 16);
    auto *upload = started.front().front().value<ShareUpload *>();
    QSignalSpy storedSpy(upload, &ShareUpload::fileStored);
    QSignalSpy completed(upload, &ShareUpload::completed);
    browser->request("PUT", "/api/uploads/" + id + "/0", token, "held");
    // From here on the disk is known to be inside the step, so the end of the upload falls exactly
    // there and not a moment before or after.
    QTRY_VERIFY(diskHeld);

    if (browserLeaves) {
        browser.reset();
        // Answered once the share has seen the first connection end: the file still being
        // stored is not taken a second time.
        HttpClient again(share.port());
        again.request("PUT", "/api/uploads/" + id + "/0", token, "held");
        // The file still counts as being stored although its browser is gone, so a second PUT
        // meets a conflict instead of starting a second write under the same index.
        QCOMPARE(again.reply()->status, 409);
    } else {
        upload->cancel();
    }
    // Released only now that the upload has been ended, so the disk thread goes on with the step
    // after the fact.
    diskMayGo.release();

    QTRY_COMPARE(completed.size(), 1);
    QCOMPARE(completed.front().front().value<TransferComplete>().result, result);
    // The signal and the folder have to agree: a file is reported as stored exactly when it is
    // there under its name.
    QCOMPARE(storedSpy.size(), stored ? 1 : 0);
    QCOMPARE(share.downloadEntries(), stored ? QStringList{"held.txt"} : QStringList());
}

void ShareServerTest::uploadsPerBrowserBounded() {
    ShareFixture share;
    QVERIFY(share.start());
    HttpClient client(share.port());
    const QByteArray token = share.letIn(client);
    // No file is ever sent, so each upload stays open and counts against the browser. The offers
    // up to the limit get 200 and the one after it 429.
    for (int i = 0; i <= ShareServer::kMaxUploadsPerBrowser; ++i) {
        client.request("POST", "/api/uploads", token, offerJson({{"a", 1}}));
        QCOMPARE(client.reply()->status, i < ShareServer::kMaxUploadsPerBrowser ? 200 : 429);
    }
}

QTEST_GUILESS_MAIN(ShareServerTest)
#include "tst_share_server.moc"
