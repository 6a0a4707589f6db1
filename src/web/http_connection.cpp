// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_connection.h"

#include "protocol.h"
#include "socket_closing.h"

#include <QTcpSocket>
#include <chrono>

namespace kestrova {

namespace {

// What the connection reads ahead of its handler, and writes ahead of the browser.
constexpr qint64 kReadBufferBytes = 1024 * 1024;
// wantsBody() turns false at this many unsent bytes. It is a threshold rather than a cap, as
// writeBody() takes a chunk whole even when that goes past it.
constexpr qint64 kSendBufferBytes = 2 * 1024 * 1024;
// A body its handler did not want is dropped up to this size; past it the connection closes.
constexpr qint64 kDiscardLimit = 64 * 1024;

// Raw ticks of the steady clock, fit for comparing with each other but not for telling the time of
// day.
qint64 now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, Handler handler,
                               std::chrono::milliseconds idleLimit, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler))
    , m_peerAddress(protocol::normalisedAddress(socket->peerAddress().toString()))
    , m_idleSince(now()) {
    // The connection owns the socket from here until a graceful end gives it up.
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kReadBufferBytes);
    m_timer.setSingleShot(true);
    m_timer.setInterval(idleLimit);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // While a head is awaited there is no exchange to tell, so no reason is given.
        if (m_step == Step::Head)
            return end(QString(), false);
        // Dividing by 1000.0 keeps fractions: 1500 ms reads as 1.5.
        const QString limit = QString::number(m_timer.intervalAsDuration().count() / 1000.0);
        end(m_bodyRemaining > 0 ? tr("No data arrived within %1 seconds").arg(limit)
                                : tr("The browser took nothing for %1 seconds").arg(limit),
            false);
    });
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::start() {
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpConnection::onBytesWritten);
    connect(m_socket, &QTcpSocket::disconnected, this,
            [this] { end(tr("The browser closed the connection"), false); });
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A close by the peer is left to the disconnected signal, which gives its own reason.
        if (error != QAbstractSocket::RemoteHostClosedError)
            end(m_socket->errorString(), false);
    });
    m_timer.start();
    // Bytes may have arrived before readyRead was connected, and no signal would come for them.
    readHeads();
}

void HttpConnection::abort() {
    end(tr("The share stopped"), false);
}

void HttpConnection::onReadyRead() {
    if (m_step == Step::Head)
        readHeads();
    else if (m_step == Step::Exchange)
        deliverBody();
}

void HttpConnection::readHeads() {
    // A handler can lead back here through finishExchangeIfDone(). The nested call returns, and
    // the outer loop goes on if the step is Head again.
    if (m_readingHeads)
        return;
    m_readingHeads = true;
    while (m_step == Step::Head) {
        // m_input holds at most one byte more than the head limit; further bytes wait in the
        // socket's buffer.
        const qint64 room = HttpRequestParser::kMaxHeadBytes + 1 - m_input.size();
        if (room > 0)
            m_input.append(m_socket->read(room));
        const HttpRequestParser::Result result = m_parser.parse(m_input);
        // No readyRead comes for bytes already buffered: what the parser let go of (empty
        // lines before a head) makes room for them now.
        if (result == HttpRequestParser::Result::NeedMore && m_socket->bytesAvailable() == 0)
            break;
        if (result == HttpRequestParser::Result::NeedMore)
            continue;
        if (result == HttpRequestParser::Result::Failed) {
            refuse(m_parser.failureStatus());
            break;
        }
        HttpRequest request = m_parser.request();
        // The state of the last exchange is reset before the handler runs, since it may answer or
        // ask for the body at once.
        m_step = Step::Exchange;
        m_bodyRemaining = request.contentLength;
        m_bodyWanted = m_bodyPaused = m_discardingBody = m_bodyCompleted = false;
        m_responseStarted = m_responseSent = false;
        m_keepAlive = request.keepAlive;
        m_bodyToWrite = m_headUnsent = m_unsent = 0;
        // The handler may take its time; watch() starts the limit again once the browser owes
        // something.
        m_timer.stop();
        m_exchange = new HttpExchange(*this, std::move(request));
        m_handler(m_exchange);
        // An answer given at once is sent on a later turn; the next head waits for it.
    }
    m_readingHeads = false;
}

void HttpConnection::refuse(int status) {
    const HttpResponse response = HttpResponse(status)
                                      .set("Content-Type", "text/plain; charset=utf-8")
                                      .set("X-Content-Type-Options", "nosniff")
                                      .set("Cache-Control", "no-store");
    const QByteArray body = QByteArray::number(status) + ' ' + HttpResponse::reasonPhrase(status);
    m_socket->write(response.head(body.size(), false) + body);
    end(QString(), true);
}

void HttpConnection::deliverBody() {
    // A receiver of bodyReceived may pause, abort or lose the exchange, so the pointer is guarded
    // and the loop checks its state anew for each chunk.
    const QPointer<HttpExchange> exchange = m_exchange;
    while (m_step == Step::Exchange && m_bodyWanted && !m_bodyPaused && m_bodyRemaining > 0) {
        QByteArray chunk;
        if (!m_input.isEmpty()) {
            // Bytes read along with the head come first, and those past the body stay for the next
            // request: with 25 buffered and 10 owed, 10 are taken and 15 remain.
            chunk = m_input.left(m_bodyRemaining);
            m_input.remove(0, chunk.size());
        } else {
            chunk = m_socket->read(std::min(m_bodyRemaining, kReadBufferBytes));
        }
        if (chunk.isEmpty())
            break;
        m_bodyRemaining -= chunk.size();
        watch();
        if (!m_discardingBody && exchange)
            emit exchange->bodyReceived(chunk);
    }
    // A request without a body gets here too, so readBody() on it still leads to one bodyComplete.
    if (m_step != Step::Exchange || !m_bodyWanted || m_bodyRemaining > 0 || m_bodyCompleted)
        return;
    m_bodyCompleted = true;
    watch();
    if (!m_discardingBody && exchange)
        emit exchange->bodyComplete();
    finishExchangeIfDone();
}

void HttpConnection::startResponse(const HttpExchange *exchange, const HttpResponse &response,
                                   qint64 contentLength) {
    if (exchange != m_exchange || m_step != Step::Exchange || m_responseStarted)
        return;
    m_responseStarted = true;
    // The vouching is read here, so vouch() has to come before the answer starts to keep the
    // connection open after it.
    m_keepAlive = m_keepAlive && m_vouched;
    // A body nobody asked for: with 10 KiB left it is read and dropped and the connection may
    // stay; with 100 KiB left it is not read and the connection closes after the answer.
    if (m_bodyRemaining > 0 && !m_bodyWanted) {
        m_discardingBody = m_bodyRemaining <= kDiscardLimit;
        m_bodyWanted = m_discardingBody;
        m_keepAlive = m_keepAlive && m_discardingBody;
    }
    const QByteArray head = response.head(contentLength, m_keepAlive);
    // An answer to HEAD announces the length but owes no body bytes.
    m_bodyToWrite = exchange->request().method == "HEAD" ? 0 : contentLength;
    m_headUnsent = head.size();
    m_unsent += head.size();
    m_socket->write(head);
    watch();
    // Body bytes already buffered bring no readyRead, so the dropping is started from here.
    if (m_discardingBody)
        QMetaObject::invokeMethod(this, &HttpConnection::deliverBody, Qt::QueuedConnection);
}

void HttpConnection::writeBody(const HttpExchange *exchange, const QByteArray &chunk) {
    if (exchange != m_exchange || m_step != Step::Exchange || m_bodyToWrite <= 0 || chunk.isEmpty())
        return;
    // What exceeds the announced length is cut off: with 10 bytes still owed, a chunk of 20 gives
    // its first 10.
    const QByteArray part = chunk.size() > m_bodyToWrite ? chunk.left(m_bodyToWrite) : chunk;
    m_bodyToWrite -= part.size();
    m_unsent += part.size();
    m_socket->write(part);
    watch();
}

bool HttpConnection::wantsBody(const HttpExchange *exchange) const {
    return exchange == m_exchange && m_step == Step::Exchange && m_bodyToWrite > 0 &&
           m_unsent < kSendBufferBytes;
}

void HttpConnection::readBody(const HttpExchange *exchange) {
    if (exchange != m_exchange || m_step != Step::Exchange || m_bodyWanted)
        return;
    m_bodyWanted = true;
    // Its handler hears the first bytes after it has connected to them.
    QMetaObject::invokeMethod(this, &HttpConnection::deliverBody, Qt::QueuedConnection);
}

void HttpConnection::setBodyPaused(const HttpExchange *exchange, bool paused) {
    if (exchange != m_exchange || m_bodyPaused == paused)
        return;
    m_bodyPaused = paused;
    // A pause stops the limit for body bytes, as the wait is then the handler's. Resuming delivers
    // directly, since buffered bytes raise no new signal.
    watch();
    if (!paused)
        deliverBody();
}

void HttpConnection::abortExchange(const HttpExchange *exchange) {
    if (exchange != m_exchange)
        return;
    m_exchange = nullptr; // its owner asked for it: nothing to tell
    end(QString(), false);
}

void HttpConnection::vouch(const HttpExchange *exchange) {
    if (exchange == m_exchange)
        m_vouched = true;
}

void HttpConnection::onBytesWritten(qint64 bytes) {
    m_unsent -= bytes;
    // The head went out first, so it is counted off first: with 200 head bytes unsent, 700 written
    // bytes report 500 of the body.
    const qint64 headPart = std::min(bytes, m_headUnsent);
    m_headUnsent -= headPart;
    const QPointer<HttpExchange> exchange = m_exchange;
    if (bytes > headPart && exchange)
        emit exchange->bodySent(bytes - headPart);
    // A receiver of bodySent may have ended the connection.
    if (m_step != Step::Exchange)
        return;
    watch();
    if (exchange && wantsBody(exchange))
        emit exchange->readyForBody();
    finishExchangeIfDone();
}

void HttpConnection::finishExchangeIfDone() {
    // The answer is done when its whole body was handed over and the system has taken every byte.
    if (m_step != Step::Exchange || !m_responseStarted || m_bodyToWrite > 0 || m_unsent > 0)
        return;
    // This can run again while the request body is still being read; the flag keeps responseSent
    // to one emission.
    if (!std::exchange(m_responseSent, true) && m_exchange)
        emit m_exchange->responseSent();
    if (m_step != Step::Exchange || (m_keepAlive && m_bodyRemaining > 0))
        return; // the rest of the body is still read
    if (m_exchange)
        m_exchange->deleteLater();
    m_exchange = nullptr;
    if (!m_keepAlive)
        return end(QString(), true);
    // The next request may already lie in m_input, so the heads are read without waiting for a
    // signal.
    m_step = Step::Head;
    m_idleSince = now();
    m_timer.start();
    readHeads();
}

void HttpConnection::watch() {
    if (m_step != Step::Exchange)
        return;
    const bool owedBody = m_bodyWanted && !m_bodyPaused && m_bodyRemaining > 0;
    // start() restarts a running timer, so the limit counts from the latest progress rather than
    // from the start of the transfer.
    if (owedBody || m_unsent > 0)
        m_timer.start();
    else
        m_timer.stop();
}

void HttpConnection::end(const QString &reason, bool graceful) {
    if (m_step == Step::Ended)
        return;
    // An exchange whose answer was sent and whose body was read in full is not reported as
    // aborted.
    const bool interrupted = m_step == Step::Exchange && !(m_responseSent && m_bodyRemaining == 0);
    // Set before any signal goes out, so that a call back into end() returns at once.
    m_step = Step::Ended;
    m_timer.stop();
    if (const QPointer<HttpExchange> exchange = std::exchange(m_exchange, nullptr)) {
        if (interrupted)
            emit exchange->aborted(reason.isEmpty() ? tr("The connection closed") : reason);
        exchange->deleteLater();
    }
    // Without this, closing the socket would call back into this object.
    m_socket->disconnect(this);
    if (graceful) {
        closeWhenFlushed(std::exchange(m_socket, nullptr));
    } else {
        m_socket->abort();
    }
    emit ended();
    // Deletion is deferred because this may run inside a signal of the socket, the timer or the
    // exchange.
    deleteLater();
}

} // namespace kestrova
