// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_response.h"

namespace kestrova {

// Gathers an answer's fields and writes them out as the bytes of its head. set() returns the
// response itself so that calls can be chained, and fields go out in the order they were first
// set. head() adds Content-Length and Connection after them from its arguments, so callers leave
// those two out of set(), or they would be sent twice.
HttpResponse &HttpResponse::set(const QByteArray &name, const QByteArray &value) {
    for (auto &field : m_fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
            // The name keeps its first spelling: setting "content-type" after "Content-Type"
            // changes the value alone.
            field.second = value;
            return *this;
        }
    m_fields.append({name, value});
    return *this;
}

QByteArray HttpResponse::head(qint64 contentLength, bool keepAlive) const {
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(m_status) + ' ' + reasonPhrase(m_status) + "\r\n";
    for (const auto &[name, value] : m_fields)
        head += name + ": " + value + "\r\n";
    // The length is stated as given, not measured, so a head can announce a body that is not sent
    // with it.
    head += "Content-Length: " + QByteArray::number(contentLength) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    return head + "\r\n";
}

QByteArray HttpResponse::reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 410:
        return "Gone";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 416:
        return "Range Not Satisfiable";
    case 421:
        return "Misdirected Request";
    case 422:
        return "Unprocessable Content";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    case 507:
        return "Insufficient Storage";
    // An unlisted status still gets a complete status line: 418 goes out as "HTTP/1.1 418 Status".
    default:
        return "Status";
    }
}

} // namespace kestrova
