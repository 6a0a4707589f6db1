// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_request_parser.h"

#include <algorithm>

namespace kestrova {

namespace {

// Cuts one request head at a time off the front of a byte buffer and turns it into an HttpRequest.
// parse() waits for the blank line that ends a head, then reads the request line, the fields and
// the framing in that order, stopping at the first failure status. Between calls it keeps how far
// it has searched and how many empty-line bytes it has dropped, so a caller passes the same
// buffer, only adding at its end, until a head is taken.
constexpr QByteArrayView kLineEnd("\r\n");
constexpr QByteArrayView kHeadEnd("\r\n\r\n");
// The longest target with room for the method and the version around it.
constexpr qsizetype kMaxRequestLine = HttpRequestParser::kMaxTargetBytes + 32;
constexpr qsizetype kMaxMethodBytes = 16;
// More digits could pass what 64 bits hold.
constexpr qsizetype kMaxLengthDigits = 18;

bool isTokenChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(QByteArrayView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Visible characters, spaces and tabs; bytes past ASCII pass as opaque.
bool isFieldValueChar(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would fail the comparison with
    // 0x20 without the cast.
    const auto byte = static_cast<uchar>(c);
    return byte == '\t' || (byte >= 0x20 && byte != 0x7f);
}

// Bytes past ASCII fail either way: on the first comparison where char is signed, on the second
// where it is not.
bool isTargetChar(char c) {
    return c > 0x20 && c < 0x7f;
}

QByteArrayView trimmed(QByteArrayView text) {
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

// The digits are checked before converting because toLongLong() would also take a sign. Leading
// zeros count towards the limit.
std::optional<qint64> decimal(QByteArrayView digits) {
    if (digits.isEmpty() || digits.size() > kMaxLengthDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return digits.toLongLong();
}

// Each comma-separated element of the fields of that name, trimmed.
QList<QByteArrayView> listElements(const HttpRequest &request, QByteArrayView name) {
    // The elements are views into the request's own values and last only while its headers are
    // left unchanged.
    QList<QByteArrayView> elements;
    for (const auto &[field, value] : request.headers) {
        if (field != name)
            continue;
        // The bound includes the value's size so that a trailing comma or an empty value gives an
        // empty element: "5," gives "5" and "", and decimal() then refuses the second.
        for (qsizetype from = 0; from <= value.size();) {
            qsizetype comma = value.indexOf(',', from);
            if (comma < 0)
                comma = value.size();
            elements.append(trimmed(QByteArrayView(value).sliced(from, comma - from)));
            from = comma + 1;
        }
    }
    return elements;
}

} // namespace

HttpRequestParser::Result HttpRequestParser::parse(QByteArray &input) {
    qsizetype emptyLines = 0;
    while (QByteArrayView(input).sliced(emptyLines).startsWith(kLineEnd))
        emptyLines += kLineEnd.size();
    if (emptyLines > 0) {
        input.remove(0, emptyLines);
        // Removing bytes from the front shifts the rest, so the old search position no longer
        // holds.
        m_scanned = 0;
        // The total carries over between calls, so empty lines that trickle in still add up: 8192
        // of them make 16384 bytes and pass, one more fails.
        m_emptyLineBytes += emptyLines;
        if (m_emptyLineBytes > kMaxHeadBytes)
            return fail(400);
    }
    const qsizetype lineEnd = input.indexOf(kLineEnd);
    // A line whose end has not come is bounded too. The limit is 4096 + 32 = 4128 bytes, so 4129
    // bytes without a line end fail at once.
    if (lineEnd > kMaxRequestLine || (lineEnd < 0 && input.size() > kMaxRequestLine))
        return fail(414);
    // The end may be split between two reads, so the search steps back three bytes. If 100 bytes
    // were searched and the last three are "\r\n\r", it resumes at 97 and finds the end once "\n"
    // arrives.
    const qsizetype end =
        input.indexOf(kHeadEnd, std::max<qsizetype>(0, m_scanned - (kHeadEnd.size() - 1)));
    if (end < 0 || end + kHeadEnd.size() > kMaxHeadBytes) {
        m_scanned = input.size();
        return input.size() > kMaxHeadBytes || end >= 0 ? fail(431) : Result::NeedMore;
    }

    // Starts blank so that no field or query of the request before carries over.
    m_request = HttpRequest();
    const QByteArrayView head = QByteArrayView(input).first(end);
    // The head's end begins with a line end, so lineEnd is at least 0 and at most end here. With
    // no fields the two are equal and the loop below does not run.
    int status = readRequestLine(head.first(lineEnd));
    int fields = 0;
    for (qsizetype from = lineEnd + kLineEnd.size(); status == 0 && from < head.size();) {
        qsizetype next = head.indexOf(kLineEnd, from);
        // The last field has no line end left, as head stops before it.
        if (next < 0)
            next = head.size();
        status = ++fields > kMaxFields ? 431 : readField(head.sliced(from, next - from));
        from = next + kLineEnd.size();
    }
    if (status == 0)
        status = readFraming();
    // head is a view into input, so this has to come after the last use of it; m_request holds
    // copies. A malformed head is taken off as well.
    input.remove(0, end + kHeadEnd.size());
    m_scanned = 0;
    m_emptyLineBytes = 0;
    return status == 0 ? Result::Complete : fail(status);
}

HttpRequestParser::Result HttpRequestParser::fail(int status) {
    m_failureStatus = status;
    return Result::Failed;
}

int HttpRequestParser::readRequestLine(QByteArrayView line) {
    // Splitting at the outermost spaces leaves a stray one inside the target, where isTargetChar()
    // refuses it: "GET /a b HTTP/1.1" has the target "/a b".
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype lastSpace = line.lastIndexOf(' ');
    if (firstSpace < 0 || lastSpace == firstSpace)
        return 400;
    const QByteArrayView method = line.first(firstSpace);
    const QByteArrayView target = line.sliced(firstSpace + 1, lastSpace - firstSpace - 1);
    const QByteArrayView version = line.sliced(lastSpace + 1);
    if (!isToken(method) || method.size() > kMaxMethodBytes)
        return 400;
    // The line's bound alone is looser: "GET " and " HTTP/1.1" take 13 of its 4128 bytes, which
    // would leave 4115 for the target.
    if (target.size() > kMaxTargetBytes)
        return 414;
    if (!target.startsWith('/') || !std::all_of(target.begin(), target.end(), isTargetChar))
        return 400;
    // A version of the right shape but another number gets 505, as "HTTP/2.0" does; "HTTP/2" is
    // too short for that and gets 400.
    if (version == "HTTP/1.1" || version == "HTTP/1.0")
        m_request.minorVersion = version.back() - '0';
    else if (version.size() == 8 && version.startsWith("HTTP/") && version.at(6) == '.')
        return 505;
    else
        return 400;

    m_request.method = method.toByteArray();
    // "/a?b?c" gives the path "/a" and the query "b?c"; "/a?" gives an empty query, the same as
    // "/a".
    const qsizetype question = target.indexOf('?');
    m_request.path = (question < 0 ? target : target.first(question)).toByteArray();
    if (question >= 0)
        m_request.query = target.sliced(question + 1).toByteArray();
    return 0;
}

int HttpRequestParser::readField(QByteArrayView line) {
    const qsizetype colon = line.indexOf(':');
    // A name followed by white space, or a line folded onto the one before, can be read two
    // ways; neither is guessed at.
    if (colon < 0 || !isToken(line.first(colon)))
        return 400;
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    if (!std::all_of(value.begin(), value.end(), isFieldValueChar))
        return 400;
    // Lowering the name here is what lets header() and listElements() compare exactly.
    m_request.headers.append({line.first(colon).toByteArray().toLower(), value.toByteArray()});
    return 0;
}

int HttpRequestParser::readFraming() {
    const auto hosts = std::count_if(m_request.headers.cbegin(), m_request.headers.cend(),
                                     [](const auto &field) { return field.first == "host"; });
    // Only an HTTP/1.0 request may come without a host; two are refused in either version.
    if (hosts > 1 || (hosts == 0 && m_request.minorVersion == 1))
        return 400;
    if (m_request.header("transfer-encoding"))
        return 501;

    // Lengths are compared as numbers across fields and list elements alike: "5, 05" gives 5, "5,
    // 6" fails.
    std::optional<qint64> length;
    for (const QByteArrayView element : listElements(m_request, "content-length")) {
        const std::optional<qint64> value = decimal(element);
        // Lengths that disagree leave the body's end in doubt.
        if (!value || (length && *length != *value))
            return 400;
        length = value;
    }
    // An explicit length of 0 satisfies this; other methods without a length are taken to have no
    // body.
    if (!length && (m_request.method == "POST" || m_request.method == "PUT"))
        return 411;
    m_request.contentLength = length.value_or(0);

    bool close = false;
    bool keepAlive = false;
    for (const QByteArrayView option : listElements(m_request, "connection")) {
        close = close || option.compare("close", Qt::CaseInsensitive) == 0;
        keepAlive = keepAlive || option.compare("keep-alive", Qt::CaseInsensitive) == 0;
    }
    // "close" wins when both options are sent. HTTP/1.1 stays open unless told otherwise, HTTP/1.0
    // only when asked to.
    m_request.keepAlive = !close && (m_request.minorVersion == 1 || keepAlive);
    return 0;
}

QByteArray HttpRequestParser::serialise(const HttpRequest &request) {
    QByteArray head = request.method + ' ' + request.path;
    if (!request.query.isEmpty())
        head += '?' + request.query;
    head += " HTTP/1." + QByteArray::number(request.minorVersion) + "\r\n";
    for (const auto &[name, value] : request.headers)
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

} // namespace kestrova
