// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "http_exchange.h"
#include "http_request_parser.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

class QTcpSocket;

namespace kestrova {

// One browser connection: reads request heads, hands each to the handler as an exchange, and
// carries its body and its answer with bounded buffers both ways, one request at a time. A
// connection is kept open between requests only once its handler vouched for it; any other is
// closed after its first answer, so a browser nobody let in holds no connection for long. An idle
// connection, or one whose head does not arrive whole, is closed after 30 s; so is one whose body
// or reading of the answer stalls that long.
class HttpConnection : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(HttpExchange *exchange)>;

    static constexpr std::chrono::milliseconds kIdleLimit{30000};

    // idleLimit bounds the waits for a head, for body bytes and for the browser to take more
    // of an answer.
    HttpConnection(QTcpSocket *socket, Handler handler, std::chrono::milliseconds idleLimit,
                   QObject *parent);
    ~HttpConnection() override;

    void start();
    [[nodiscard]] const QString &peerAddress() const { return m_peerAddress; }
    [[nodiscard]] bool isVouched() const { return m_vouched; }
    // Waiting for a request head, with no exchange running.
    [[nodiscard]] bool isIdle() const { return m_step == Step::Head; }
    // Since when it waits for its next head; the earliest idle is the first to give way.
    [[nodiscard]] qint64 idleSince() const { return m_idleSince; }
    // Ends the connection at once, and with it its exchange.
    void abort();

signals:
    // The connection is over; it deletes itself afterwards.
    void ended();

private:
    friend class HttpExchange;

    enum class Step { Head, Exchange, Ended };

    void onReadyRead();
    void onBytesWritten(qint64 bytes);
    void readHeads();
    void refuse(int status);
    void deliverBody();
    // The exchange's calls; each does nothing once the exchange is no longer the current one.
    void startResponse(const HttpExchange *exchange, const HttpResponse &response,
                       qint64 contentLength);
    void writeBody(const HttpExchange *exchange, const QByteArray &chunk);
    [[nodiscard]] bool wantsBody(const HttpExchange *exchange) const;
    void readBody(const HttpExchange *exchange);
    void setBodyPaused(const HttpExchange *exchange, bool paused);
    void abortExchange(const HttpExchange *exchange);
    void vouch(const HttpExchange *exchange);
    void finishExchangeIfDone();
    // The stall limit runs while the peer owes body bytes or has answer bytes to take.
    void watch();
    // The connection ends: gracefully once what was written is sent, or at once.
    void end(const QString &reason, bool graceful);

    QTcpSocket *m_socket;
    Handler m_handler;
    QString m_peerAddress;
    HttpRequestParser m_parser;
    // Bytes read past the last head: the start of a body or of the next request.
    QByteArray m_input;
    QTimer m_timer;
    Step m_step = Step::Head;
    QPointer<HttpExchange> m_exchange;
    bool m_readingHeads = false;
    bool m_vouched = false;
    qint64 m_idleSince = 0;

    qint64 m_bodyRemaining = 0;
    bool m_bodyWanted = false;
    bool m_bodyPaused = false;
    // A small body its handler did not want is read and dropped, keeping the connection.
    bool m_discardingBody = false;

    bool m_bodyCompleted = false;
    bool m_responseStarted = false;
    bool m_responseSent = false;
    bool m_keepAlive = true;
    // Of the answer: body bytes its handler has still to write, head and body bytes written
    // to the socket and not yet taken by the system.
    qint64 m_bodyToWrite = 0;
    qint64 m_headUnsent = 0;
    qint64 m_unsent = 0;
};

} // namespace kestrova
