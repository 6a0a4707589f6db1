// SPDX-License-Identifier: GPL-3.0-or-later
// The browser share's connection driven through whole exchanges: a byte stream, in arbitrary
// pieces, arrives over a socket pair, and a handler answers each request as its path says: at
// once without reading the body, after reading it, with the reading paused a while, streamed,
// on a later turn, never, or by ending the connection; "x-vouch" in the head vouches for the
// connection. Checks that each answer comes whole and in the order of its request, that a body
// is handed over exactly, that nothing follows an answer that closes, and that the connection
// ends with its peer.
//
// Input: a PiecedInput (without sizes, the stream comes at once).
#include "fuzz_check.h"
#include "http_connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdint>
#include <sys/socket.h>
#include <unistd.h>

using namespace kestrova;
using fuzz::require;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kStreamedBytes = 5000;
constexpr qint64 kStreamChunk = 1500;

// The exchanges the handler saw, by number.
struct Seen {
    QList<QByteArray> methods;
};

void streamBody(HttpExchange *exchange, const std::shared_ptr<qint64> &left) {
    while (*left > 0 && exchange->wantsBody()) {
        const qint64 n = std::min(*left, kStreamChunk);
        exchange->writeBody(QByteArray(n, 's'));
        *left -= n;
    }
}

void handle(HttpExchange *exchange, Seen &seen) {
    const HttpRequest &request = exchange->request();
    const QByteArray number = QByteArray::number(seen.methods.size());
    seen.methods.append(request.method);
    if (request.header("x-vouch"))
        exchange->vouch();
    const HttpResponse response = HttpResponse(200).set("X-Seq", number);
    const QByteArray &path = request.path;

    if (path.startsWith("/body") || path.startsWith("/pause")) {
        auto received = std::make_shared<qint64>(0);
        const qint64 length = request.contentLength;
        QObject::connect(exchange, &HttpExchange::bodyReceived, exchange,
                         [received, length](const QByteArray &chunk) {
                             *received += chunk.size();
                             require(*received <= length, "a body is never longer than said");
                         });
        QObject::connect(exchange, &HttpExchange::bodyComplete, exchange,
                         [exchange, received, length, response] {
                             require(*received == length, "a body complete is whole");
                             exchange->respond(response, QByteArray::number(*received));
                         });
        exchange->readBody();
        if (path.startsWith("/pause")) {
            exchange->setBodyPaused(true);
            QTimer::singleShot(0, exchange, [exchange] { exchange->setBodyPaused(false); });
        }
    } else if (path.startsWith("/stream")) {
        auto left = std::make_shared<qint64>(kStreamedBytes);
        exchange->beginResponse(response, kStreamedBytes);
        QObject::connect(exchange, &HttpExchange::readyForBody, exchange,
                         [exchange, left] { streamBody(exchange, left); });
        streamBody(exchange, left);
    } else if (path.startsWith("/later")) {
        QTimer::singleShot(0, exchange, [exchange, response] { exchange->respond(response, "l"); });
    } else if (path.startsWith("/abort")) {
        exchange->abort();
    } else if (!path.startsWith("/never")) {
        exchange->respond(response, path);
    }
}

// Reads the answers as a browser would, checking each as it completes.
class AnswerReader {
public:
    explicit AnswerReader(const Seen &seen)
        : m_seen(seen) {}

    void take(QByteArrayView bytes) {
        require(!m_closed || bytes.isEmpty(), "nothing follows an answer that closes");
        m_input.append(bytes);
        while (readOne()) {
        }
    }

    void finish() const { require(m_input.isEmpty(), "the last answer came whole"); }

private:
    bool readOne() {
        const qsizetype end = m_input.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const QByteArray head = m_input.left(end);
        require(head.startsWith("HTTP/1.1 "), "an answer starts with its status line");
        QByteArray sequence;
        qint64 length = -1;
        bool closes = false;
        for (const QByteArray &line : head.split('\n')) {
            const QByteArray field = line.trimmed().toLower();
            if (field.startsWith("x-seq: "))
                sequence = field.sliced(7);
            else if (field.startsWith("content-length: "))
                length = field.sliced(16).toLongLong();
            else if (field == "connection: close")
                closes = true;
        }
        require(length >= 0, "an answer says its length");
        // An answer without a number is the refusal of a head no handler saw.
        const bool refusal = sequence.isEmpty();
        const bool toHead = !refusal && m_seen.methods.value(m_answered) == "HEAD";
        const qint64 bodyLength = toHead ? 0 : length;
        if (m_input.size() < end + 4 + bodyLength)
            return false;
        m_input.remove(0, end + 4 + bodyLength);
        if (!refusal) {
            require(sequence.toLongLong() == m_answered, "answers come in the order asked");
            ++m_answered;
        }
        require(!refusal || closes, "a refusal closes the connection");
        m_closed = closes;
        return true;
    }

    const Seen &m_seen;
    QByteArray m_input;
    qint64 m_answered = 0;
    bool m_closed = false;
};

// Runs the event loop until a few turns in a row find nothing to do. The connection's own
// timers are never due within a run, so what happens follows from the input alone.
void settle() {
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    for (int idleTurns = 0, turn = 0; idleTurns < 4 && turn < 100000; ++turn) {
        const bool busy = dispatcher->processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        idleTurns = busy ? 0 : idleTurns + 1;
    }
}

void readAnswers(int fd, AnswerReader &reader) {
    char buffer[16384];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        reader.take(QByteArrayView(buffer, n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static int argc = 1;
    static char name[] = "fuzz_http_connection";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const std::optional<fuzz::PiecedInput> input = fuzz::PiecedInput::of(data, size);
    if (!input)
        return 0;
    int fds[2];
    require(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds) == 0, "a socket pair");
    auto *socket = new QTcpSocket;
    require(socket->setSocketDescriptor(fds[0]), "the socket takes its end of the pair");
    Seen seen;
    AnswerReader reader(seen);
    const QPointer<HttpConnection> connection = new HttpConnection(
        socket, [&seen](HttpExchange *exchange) { handle(exchange, seen); }, 30s, nullptr);
    connection->start();

    const QByteArrayView stream = input->stream;
    for (qsizetype at = 0, piece = 0; at < stream.size(); ++piece) {
        const qsizetype n =
            std::min<qint64>(input->pieceSize(piece, stream.size()), stream.size() - at);
        const ssize_t written = ::write(fds[1], stream.data() + at, n);
        if (written <= 0)
            break; // the connection reads no more: the rest would wait in the system
        at += written;
        settle();
        readAnswers(fds[1], reader);
    }
    ::shutdown(fds[1], SHUT_WR);
    settle();
    readAnswers(fds[1], reader);
    reader.finish();
    ::close(fds[1]);
    settle();
    require(!connection, "the connection ends with its peer");
    return 0;
}
