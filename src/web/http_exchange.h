// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_request.h"
#include "http_response.h"

#include <QObject>

namespace kestrova {

class HttpConnection;

// One request on a connection and the answer to it, as its handler sees them. The connection
// makes one for each request head it reads and drops it once the answer is sent and the
// request's body read, or when the connection ends; a handler that keeps it holds a QPointer.
class HttpExchange : public QObject {
    Q_OBJECT

public:
    HttpExchange(HttpConnection &connection, HttpRequest request);

    [[nodiscard]] const HttpRequest &request() const { return m_request; }
    [[nodiscard]] QString peerAddress() const;

    // The whole answer at once; to a HEAD request the head alone, with the body's length.
    void respond(const HttpResponse &response, const QByteArray &body = QByteArray());
    // An answer whose body follows in writeBody() calls, contentLength bytes in all; a HEAD
    // request's answer is complete with its head.
    void beginResponse(const HttpResponse &response, qint64 contentLength);
    void writeBody(const QByteArray &chunk);
    // Whether the connection's send buffer has room for more of the body.
    [[nodiscard]] bool wantsBody() const;

    // The request's body as it arrives: bodyReceived() for each piece, then bodyComplete().
    // Paused, the connection reads no more and TCP holds the browser back.
    void readBody();
    void setBodyPaused(bool paused);

    // The browser behind the request was let in: its connection stays open between requests
    // and never gives way to a newcomer. Called before the answer starts.
    void vouch();

    // Ends the connection at once; nothing more is sent or reported.
    void abort();

signals:
    void bodyReceived(const QByteArray &chunk);
    void bodyComplete();
    // The send buffer has room again for more of the body.
    void readyForBody();
    // Bytes of the answer's body the system took.
    void bodySent(qint64 bytes);
    void responseSent();
    // The connection ended before the answer was sent and the body read, and why.
    void aborted(const QString &reason);

private:
    HttpConnection &m_connection;
    HttpRequest m_request;
};

} // namespace kestrova
