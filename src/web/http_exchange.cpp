// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_exchange.h"

#include "http_connection.h"

namespace kestrova {

// Passes what a handler asks of its exchange on to the connection that made it, naming itself so
// the connection can tell which request is meant. It keeps the request but no state of the answer.
// As the connection is also its QObject parent, the exchange goes with it at the latest.
HttpExchange::HttpExchange(HttpConnection &connection, HttpRequest request)
    : QObject(&connection)
    , m_connection(connection)
    , m_request(std::move(request)) {}

QString HttpExchange::peerAddress() const {
    return m_connection.peerAddress();
}

void HttpExchange::respond(const HttpResponse &response, const QByteArray &body) {
    beginResponse(response, body.size());
    writeBody(body);
}

void HttpExchange::beginResponse(const HttpResponse &response, qint64 contentLength) {
    m_connection.startResponse(this, response, contentLength);
}

void HttpExchange::writeBody(const QByteArray &chunk) {
    m_connection.writeBody(this, chunk);
}

bool HttpExchange::wantsBody() const {
    return m_connection.wantsBody(this);
}

void HttpExchange::readBody() {
    m_connection.readBody(this);
}

void HttpExchange::setBodyPaused(bool paused) {
    m_connection.setBodyPaused(this, paused);
}

void HttpExchange::vouch() {
    m_connection.vouch(this);
}

void HttpExchange::abort() {
    m_connection.abortExchange(this);
}

} // namespace kestrova
