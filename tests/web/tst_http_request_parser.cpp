// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_range.h"
#include "http_request_parser.h"

#include <QTest>

using namespace kestrova;

// Feeds HttpRequestParser raw bytes and checks the result, the request it read and the bytes it
// left, then checks how RangeRequest turns a Range field and a body size into the part to send.
// The parser takes its buffer by reference and removes what it has read, which the checks on
// leftover input rest on. Functions ending in _data fill the tables whose rows the functions of
// the same name run on, one at a time.
class HttpRequestParserTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void piecesGiveTheSameRequest();
    void pipelinedRequestsStayApart();
    void range_data();
    void range();
};

namespace {

using Result = HttpRequestParser::Result;

// Each field must bring its own line end; the one added last makes the empty line that closes the
// head. With no fields the result is the request line and that empty line.
QByteArray get(const QByteArray &fields, const QByteArray &line = "GET /a?b=c HTTP/1.1") {
    return line + "\r\n" + fields + "\r\n";
}

} // namespace

void HttpRequestParserTest::parse_data() {
    QTest::addColumn<QByteArray>("input");
    // -1 means that the parser wants more input, and other values are the failure's HTTP status.
    // The two columns after this one are compared only in rows with 0.
    QTest::addColumn<int>("status"); // 0: complete
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<bool>("keepAlive");

    const QByteArray host = "Host: 10.0.0.2:52527\r\n";
    QTest::newRow("plain get") << get(host) << 0 << 0ll << true;
    // Carries no Host field, which is demanded only of HTTP/1.1 requests.
    QTest::newRow("1.0 closes") << get("", "GET / HTTP/1.0") << 0 << 0ll << false;
    QTest::newRow("1.0 kept alive")
        << get("Connection: Keep-Alive\r\n", "GET / HTTP/1.0") << 0 << 0ll << true;
    QTest::newRow("1.1 closed") << get(host + "Connection: close\r\n") << 0 << 0ll << false;
    QTest::newRow("put with length")
        << get(host + "Content-Length: 5\r\n", "PUT /u HTTP/1.1") << 0 << 5ll << true;
    // Repeated lengths count as one when they agree; the row with 5 and 6 is refused.
    QTest::newRow("same length twice")
        << get(host + "Content-Length: 7, 7\r\n", "PUT / HTTP/1.1") << 0 << 7ll << true;
    QTest::newRow("empty lines first") << "\r\n\r\n" + get(host) << 0 << 0ll << true;
    QTest::newRow("value with bytes past ascii")
        << get(host + "User-Agent: caf\xc3\xa9\r\n") << 0 << 0ll << true;

    QTest::newRow("chunked body") << get(host + "Transfer-Encoding: chunked\r\n", "PUT / HTTP/1.1")
                                  << 501 << 0ll << false;
    // A GET without a length has an empty body, but a POST must state one.
    QTest::newRow("post without length")
        << get(host, "POST /api/uploads HTTP/1.1") << 411 << 0ll << false;
    QTest::newRow("lengths disagree")
        << get(host + "Content-Length: 5\r\nContent-Length: 6\r\n", "PUT / HTTP/1.1") << 400 << 0ll
        << false;
    QTest::newRow("signed length")
        << get(host + "Content-Length: +5\r\n", "PUT / HTTP/1.1") << 400 << 0ll << false;
    // The number would fit 64 bits unsigned, but not a qint64, whose largest value is
    // 9223372036854775807.
    QTest::newRow("length past 64 bits")
        << get(host + "Content-Length: 9999999999999999999\r\n", "PUT / HTTP/1.1") << 400 << 0ll
        << false;
    QTest::newRow("1.1 without host") << get("") << 400 << 0ll << false;
    QTest::newRow("two hosts") << get(host + host) << 400 << 0ll << false;
    QTest::newRow("folded field") << get(host + "X-A: 1\r\n  2\r\n") << 400 << 0ll << false;
    QTest::newRow("space before colon") << get("Host : x\r\n") << 400 << 0ll << false;
    // The literal is split because a hex escape takes every hex digit after it: in one piece,
    // \x01b would be a single character.
    QTest::newRow("control character") << get(host + "X-A: a\x01"
                                                     "b\r\n")
                                       << 400 << 0ll << false;
    QTest::newRow("absolute target") << get(host, "GET http://x/ HTTP/1.1") << 400 << 0ll << false;
    QTest::newRow("space in target") << get(host, "GET /a b HTTP/1.1") << 400 << 0ll << false;
    QTest::newRow("other version") << get(host, "GET / HTTP/2.0") << 505 << 0ll << false;
    QTest::newRow("no version") << get(host, "GET /") << 400 << 0ll << false;
    // The slash comes on top of kMaxTargetBytes letters, so the target is one byte over the limit.
    QTest::newRow("target too long")
        << get(host, "GET /" + QByteArray(HttpRequestParser::kMaxTargetBytes, 'a') + " HTTP/1.1")
        << 414 << 0ll << false;
    // Must fail rather than ask for more, or a line without an end would let the buffer grow on
    // and on.
    QTest::newRow("line never ends") << QByteArray(8000, 'G') << 414 << 0ll << false;
    QTest::newRow("head too large")
        << get(host + "X-A: " + QByteArray(HttpRequestParser::kMaxHeadBytes, 'a') + "\r\n") << 431
        << 0ll << false;
    // Host comes first, so the loop's kMaxFields fields make one more than allowed.
    QByteArray manyFields = host;
    for (int i = 0; i < HttpRequestParser::kMaxFields; ++i)
        manyFields += "X-" + QByteArray::number(i) + ": 1\r\n";
    QTest::newRow("too many fields") << get(manyFields) << 431 << 0ll << false;
    // The empty line is missing, so the head could still go on.
    QTest::newRow("unfinished head")
        << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") << -1 << 0ll << false;
}

void HttpRequestParserTest::parse() {
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(qint64, contentLength);
    QFETCH(bool, keepAlive);

    HttpRequestParser parser;
    const Result result = parser.parse(input);
    if (status == -1) {
        QCOMPARE(result, Result::NeedMore);
        return;
    }
    if (status != 0) {
        QCOMPARE(result, Result::Failed);
        QCOMPARE(parser.failureStatus(), status);
        return;
    }
    QCOMPARE(result, Result::Complete);
    // The parser stops at the end of the head: the rows that state a length have no body, and
    // still complete with nothing left over.
    QVERIFY2(input.isEmpty(), input.constData());
    QCOMPARE(parser.request().contentLength, contentLength);
    QCOMPARE(parser.request().keepAlive, keepAlive);
    // Writing the request out and reading it again must give an equal one. The copy is not const
    // because the parser takes bytes from it.
    QByteArray again = HttpRequestParser::serialise(parser.request());
    HttpRequestParser reparser;
    QCOMPARE(reparser.parse(again), Result::Complete);
    QCOMPARE(reparser.request(), parser.request());
}

void HttpRequestParserTest::piecesGiveTheSameRequest() {
    const QByteArray whole = "PUT /api/uploads/ab/0?x=1 HTTP/1.1\r\nHost: 10.0.0.2\r\n"
                             "Cookie: kestrova_session=t\r\nContent-Length: 3\r\n\r\nabc";
    HttpRequestParser parser;
    QByteArray input;
    // Leaves out the 3 bytes of body. Parsing before each byte is added tries every unfinished
    // start of the head, from empty input to all but its last byte.
    for (const char byte : whole.first(whole.size() - 3)) {
        QCOMPARE(parser.parse(input), Result::NeedMore);
        input += byte;
    }
    QCOMPARE(parser.parse(input), Result::Complete);
    const HttpRequest &request = parser.request();
    QCOMPARE(request.method, "PUT");
    QCOMPARE(request.path, "/api/uploads/ab/0");
    QCOMPARE(request.query, "x=1");
    // The field was sent as "Cookie", so looking one up ignores case.
    QCOMPARE(request.header("cookie"), "kestrova_session=t");
    QCOMPARE(request.contentLength, 3);
}

void HttpRequestParserTest::pipelinedRequestsStayApart() {
    QByteArray input = "GET /a HTTP/1.1\r\nHost: h\r\n\r\nGET /b HTTP/1.1\r\nHost: h\r\n\r\n";
    HttpRequestParser parser;
    QCOMPARE(parser.parse(input), Result::Complete);
    QCOMPARE(parser.request().path, "/a");
    // Only the first request's bytes were taken; the second is read next by the same parser, with
    // no reset between.
    QCOMPARE(input, "GET /b HTTP/1.1\r\nHost: h\r\n\r\n");
    QCOMPARE(parser.parse(input), Result::Complete);
    QCOMPARE(parser.request().path, "/b");
}

void HttpRequestParserTest::range_data() {
    QTest::addColumn<QByteArray>("field"); // empty: none
    QTest::addColumn<qint64>("size");
    QTest::addColumn<RangeRequest::Kind>("kind");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");

    using Kind = RangeRequest::Kind;
    // In rows that are not Partial the last two columns are fillers, which range() does not
    // compare.
    QTest::newRow("none") << QByteArray() << 100ll << Kind::Whole << 0ll << 0ll;
    // Both ends are included, so this is 10 bytes.
    QTest::newRow("closed") << QByteArray("bytes=10-19") << 100ll << Kind::Partial << 10ll << 19ll;
    QTest::newRow("open") << QByteArray("bytes=90-") << 100ll << Kind::Partial << 90ll << 99ll;
    QTest::newRow("past the end") << QByteArray("bytes=90-500") << 100ll << Kind::Partial << 90ll
                                  << 99ll;
    // A suffix counts from the end: 100 - 10 gives 90, and the last byte is 99. One longer than
    // the body starts at 0.
    QTest::newRow("suffix") << QByteArray("bytes=-10") << 100ll << Kind::Partial << 90ll << 99ll;
    QTest::newRow("suffix longer than body")
        << QByteArray("bytes=-500") << 100ll << Kind::Partial << 0ll << 99ll;
    // Byte 99 is the last of 100, so nothing can be sent. This differs from the malformed or
    // multiple ranges below, which are ignored in favour of the whole body.
    QTest::newRow("starts past the end")
        << QByteArray("bytes=100-") << 100ll << Kind::Unsatisfiable << 0ll << 0ll;
    QTest::newRow("empty suffix") << QByteArray("bytes=-0") << 100ll << Kind::Unsatisfiable << 0ll
                                  << 0ll;
    QTest::newRow("empty body") << QByteArray("bytes=0-") << 0ll << Kind::Unsatisfiable << 0ll
                                << 0ll;
    QTest::newRow("several ranges")
        << QByteArray("bytes=0-1,5-6") << 100ll << Kind::Whole << 0ll << 0ll;
    QTest::newRow("backwards") << QByteArray("bytes=20-10") << 100ll << Kind::Whole << 0ll << 0ll;
    QTest::newRow("other unit") << QByteArray("items=0-1") << 100ll << Kind::Whole << 0ll << 0ll;
    QTest::newRow("negative") << QByteArray("bytes=-5-9") << 100ll << Kind::Whole << 0ll << 0ll;
    // An end too large for 64 bits makes the field ignored, while the readable 500 above is cut to
    // the last byte.
    QTest::newRow("huge number") << QByteArray("bytes=0-99999999999999999999") << 100ll
                                 << Kind::Whole << 0ll << 0ll;
}

void HttpRequestParserTest::range() {
    QFETCH(QByteArray, field);
    QFETCH(qint64, size);
    QFETCH(RangeRequest::Kind, kind);

    // An empty column stands for a request without the field, which is passed as no value rather
    // than as an empty one.
    const RangeRequest range =
        RangeRequest::of(field.isEmpty() ? std::nullopt : std::optional(field), size);
    QCOMPARE(range.kind, kind);
    if (kind == RangeRequest::Kind::Partial) {
        QTEST(range.first, "first");
        QTEST(range.last, "last");
    }
}

QTEST_GUILESS_MAIN(HttpRequestParserTest)
#include "tst_http_request_parser.moc"
