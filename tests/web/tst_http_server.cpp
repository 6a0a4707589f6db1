// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_client.h"
#include "http_server.h"

#include <QTest>

using namespace kestrova;
using namespace std::chrono_literals;
using test::HttpClient;
using test::HttpReply;

namespace {

// Answers GET with the path it was asked for; reads a PUT's body whole before answering; keeps
// what the last aborted exchange was told. Vouches for every connection but those of strangers,
// whose paths start with /stranger.
class EchoServer {
public:
    // The handler captures this, so an EchoServer has to stay where it was built; a copy or move
    // would leave the server calling into the old object.
    EchoServer()
        : server([this](HttpExchange *exchange) { handle(exchange); }) {
        // Short, so that the tests that wait for an idle close finish quickly. The stalled body
        // row expects "0.3 seconds" in its abort reason, so the two change together; tests that
        // hold connections open raise the limit before they start.
        server.setIdleLimit(300ms);
    }

    // Port 0 lets the system pick a free port, so port() is of use to a client only after this has
    // succeeded.
    bool start() { return server.listen({QHostAddress::LocalHost}, 0); }
    quint16 port() const { return server.serverPort(); }

    HttpServer server;
    QString abortReason;

private:
    void handle(HttpExchange *exchange) {
        // Vouching comes before the answer, since the answer's Connection field already tells the
        // client whether the connection stays open.
        if (!exchange->request().path.startsWith("/stranger"))
            exchange->vouch();
        if (exchange->request().method != "PUT")
            return exchange->respond(HttpResponse(200), exchange->request().path);
        // The body arrives after this method has returned, so the buffer is shared by the two
        // lambdas that fill and send it and lives as long as their connections do.
        auto body = std::make_shared<QByteArray>();
        QObject::connect(exchange, &HttpExchange::bodyReceived, exchange,
                         [body](const QByteArray &chunk) { body->append(chunk); });
        QObject::connect(exchange, &HttpExchange::bodyComplete, exchange,
                         [exchange, body] { exchange->respond(HttpResponse(200), *body); });
        QObject::connect(exchange, &HttpExchange::aborted, exchange,
                         [this](const QString &reason) { abortReason = reason; });
        // Reading starts last, once the handlers are connected, so that no chunk or end of body
        // can be signalled before someone listens.
        exchange->readBody();
    }
};

} // namespace

class HttpServerTest : public QObject {
    Q_OBJECT

private slots:
    void idleConnectionsAreClosed_data();
    void idleConnectionsAreClosed();
    void requestsOnOneConnectionAreAnsweredInOrder();
    void aBadHeadIsAnsweredThenClosed();
    void bufferedBytesAreRead_data();
    void bufferedBytesAreRead();
    void onlyConnectionsVouchedForStayOpen_data();
    void onlyConnectionsVouchedForStayOpen();
    void aDeviceHoldsOnlySoManyConnections();
    void aFullTableMakesRoomForNewcomers_data();
    void aFullTableMakesRoomForNewcomers();
};

void HttpServerTest::idleConnectionsAreClosed_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("answers");
    QTest::addColumn<QString>("abortReason");

    QTest::newRow("silent") << QByteArray() << 0 << QString();
    QTest::newRow("a head that never ends")
        << QByteArray("GET / HTTP/1.1\r\nHost: h\r\n") << 0 << QString();
    QTest::newRow("idle after an answer")
        << QByteArray("GET /a HTTP/1.1\r\nHost: h\r\n\r\n") << 1 << QString();
    // Nine of the 100 announced bytes arrive. The head was complete, so an exchange is under way
    // and is told why it ends; in the other rows no PUT is waiting for its body and the reason
    // stays empty.
    QTest::newRow("a body that stalls")
        << QByteArray("PUT /u HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\nonly ten.") << 0
        << QStringLiteral("No data arrived within 0.3 seconds");
}

void HttpServerTest::idleConnectionsAreClosed() {
    QFETCH(QByteArray, sent);
    QFETCH(int, answers);
    EchoServer echo;
    QVERIFY(echo.start());
    HttpClient client(echo.port());
    client.send(sent);
    // Waiting for the close first means the number of answers is final when they are counted, and
    // reply(0) need not wait for more.
    QTRY_VERIFY(client.isClosed());
    int answered = 0;
    while (client.reply(0))
        ++answered;
    QCOMPARE(answered, answers);
    QTEST(echo.abortReason, "abortReason");
}

void HttpServerTest::requestsOnOneConnectionAreAnsweredInOrder() {
    EchoServer echo;
    QVERIFY(echo.start());
    HttpClient client(echo.port());
    // Three requests go out in one write, and "hello" runs straight into the next GET: the server
    // must take exactly the five bytes of Content-Length, or the third request is misread. The
    // last one speaks HTTP/1.0 and doesn't ask for keep-alive, so its answer closes the
    // connection.
    client.send("GET /first HTTP/1.1\r\nHost: h\r\n\r\nPUT /u HTTP/1.1\r\nHost: h\r\n"
                "Content-Length: 5\r\n\r\nhelloGET /last HTTP/1.0\r\n\r\n");
    QCOMPARE(client.reply()->body, "/first");
    const std::optional<HttpReply> put = client.reply();
    QCOMPARE(put->body, "hello");
    QCOMPARE(put->field("connection"), "keep-alive");
    const std::optional<HttpReply> last = client.reply();
    QCOMPARE(last->body, "/last");
    QCOMPARE(last->field("connection"), "close");
    QTRY_VERIFY(client.isClosed());
}

void HttpServerTest::aBadHeadIsAnsweredThenClosed() {
    EchoServer echo;
    QVERIFY(echo.start());
    HttpClient client(echo.port());
    // A chunked body is refused with 501. The connection has to close after that, because the
    // unread chunks would otherwise be taken for the next request's head.
    client.send("PUT /u HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n");
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QCOMPARE(reply->status, 501);
    QTRY_VERIFY(client.isClosed());
}

void HttpServerTest::bufferedBytesAreRead_data() {
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<int>("status");

    // One run is 12 KiB. Two make 24 KiB and are refused with 400; one run before a head of some
    // 8,000 bytes passes 16 KiB in sum but is accepted, so the empty lines must not use up the
    // room a head has.
    const QByteArray emptyLines = QByteArray("\r\n").repeated(6 * 1024);
    QTest::newRow("over 16 KiB of empty lines")
        << emptyLines + emptyLines + "GET / HTTP/1.1\r\nHost: h\r\n\r\n"
        << 400;
    QTest::newRow("empty lines before a long head")
        << emptyLines + "GET / HTTP/1.1\r\nHost: h\r\nX-Pad: " + QByteArray(8000, 'p') + "\r\n\r\n"
        << 200;
}

// All of it arrives at once: no further bytes come to wake the connection.
void HttpServerTest::bufferedBytesAreRead() {
    QFETCH(QByteArray, sent);
    EchoServer echo;
    QVERIFY(echo.start());
    HttpClient client(echo.port());
    client.send(sent);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QTEST(reply->status, "status");
}

void HttpServerTest::onlyConnectionsVouchedForStayOpen_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("kept");
    QTest::newRow("vouched for") << QByteArray("/a") << true;
    QTest::newRow("a stranger's") << QByteArray("/stranger") << false;
}

void HttpServerTest::onlyConnectionsVouchedForStayOpen() {
    QFETCH(QByteArray, path);
    QFETCH(bool, kept);
    EchoServer echo;
    QVERIFY(echo.start());
    HttpClient client(echo.port());
    client.request("GET", path);
    const std::optional<HttpReply> reply = client.reply();
    QVERIFY(reply);
    QCOMPARE(reply->field("connection"), kept ? "keep-alive" : "close");
    // The announced Connection value is also tested in fact: a second request on the same client
    // is answered, or the server closes.
    if (kept) {
        client.request("GET", path);
        QCOMPARE(client.reply()->body, path);
    } else {
        QTRY_VERIFY(client.isClosed());
    }
}

void HttpServerTest::aDeviceHoldsOnlySoManyConnections() {
    EchoServer echo;
    // The held connections wait through the whole test: no idle limit may close them first.
    echo.server.setIdleLimit(30s);
    QVERIFY(echo.start());
    std::vector<std::unique_ptr<HttpClient>> clients;
    // The loop runs once more than the limit, so the last client is the one turned away. Another
    // loopback address is then still served, which shows that the count is kept per address, and
    // the oldest connection has survived.
    for (int i = 0; i <= HttpServer::kMaxConnectionsPerAddress; ++i)
        clients.push_back(std::make_unique<HttpClient>(echo.port()));
    QTRY_VERIFY(clients.back()->isClosed());
    HttpClient other(echo.port(), QHostAddress(QStringLiteral("127.0.0.2")));
    other.request("GET", "/");
    QCOMPARE(other.reply()->status, 200);
    clients.front()->request("GET", "/");
    QCOMPARE(clients.front()->reply()->status, 200);
}

void HttpServerTest::aFullTableMakesRoomForNewcomers_data() {
    QTest::addColumn<bool>("vouched");
    QTest::addColumn<bool>("loneFirst");
    QTest::addColumn<int>("displaced"); // the held connection closed; -1: none

    QTest::newRow("idle strangers give way") << false << false << 0;
    QTest::newRow("the busiest address gives way first") << false << true << 1;
    QTest::newRow("browsers vouched for keep theirs") << true << false << -1;
}

// Four addresses of one host fill every slot, silent or with a request vouched for; a device
// of its own may have come first.
void HttpServerTest::aFullTableMakesRoomForNewcomers() {
    QFETCH(bool, vouched);
    QFETCH(bool, loneFirst);
    QFETCH(int, displaced);
    EchoServer echo;
    echo.server.setIdleLimit(HttpConnection::kIdleLimit);
    QVERIFY(echo.start());
    std::vector<std::unique_ptr<HttpClient>> held;
    for (int i = 0; i < HttpServer::kMaxConnections; ++i) {
        const int host = i - (loneFirst ? 1 : 0);
        const int address = host < 0 ? 9 : 2 + host / HttpServer::kMaxConnectionsPerAddress;
        held.push_back(std::make_unique<HttpClient>(
            echo.port(), QHostAddress(QStringLiteral("127.0.0.%1").arg(address))));
        if (vouched) {
            held.back()->request("GET", "/held");
            // The reply shows that the request was handled, and so vouched for, before the next
            // client connects.
            QVERIFY(held.back()->reply());
        }
        // Taken in turn, the oldest first; the listener's backlog stays short.
        QCoreApplication::processEvents();
    }
    HttpClient newcomer(echo.port(), QHostAddress(QStringLiteral("127.0.0.8")));
    newcomer.request("GET", "/stranger");
    QCOMPARE(newcomer.reply().has_value(), displaced >= 0);
    if (displaced >= 0)
        QTRY_VERIFY(held[displaced]->isClosed());
    for (int i = 0; i < HttpServer::kMaxConnections; ++i)
        QVERIFY(i == displaced || !held[i]->isClosed());
    // Picks a held connection that was not displaced: 1 if 0 gave way, otherwise 0, which in the
    // loneFirst row is the lone device itself.
    const int kept = displaced == 0 ? 1 : 0;
    held[kept]->request("GET", "/held");
    QVERIFY(held[kept]->reply());
}

QTEST_GUILESS_MAIN(HttpServerTest)
#include "tst_http_server.moc"
