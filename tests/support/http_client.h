// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QList>
#include <QTcpSocket>
#include <QTest>
#include <optional>

namespace kestrova::test {

// One answer as the client read it; field names in lower case.
struct HttpReply {
    int status = 0;
    QList<std::pair<QByteArray, QByteArray>> fields;
    QByteArray body;

    [[nodiscard]] QByteArray field(QByteArrayView name) const {
        for (const auto &[key, value] : fields)
            if (key == name)
                return value;
        return QByteArray();
    }
};

// A browser's connection reduced to bytes: sends requests as written, reads answers framed by
// their Content-Length. It runs on the test's event loop, so waits go through the loop.
class HttpClient {
public:
    // From a local address of its choosing: 127.0.0.2 stands in for another device.
    explicit HttpClient(quint16 port, const QHostAddress &from = QHostAddress::LocalHost) {
        m_socket.bind(from);
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        // The kernel completes the handshake for a listener; nothing waits for the server.
        (void)m_socket.waitForConnected(5000);
        QObject::connect(&m_socket, &QTcpSocket::readyRead,
                         [this] { m_input += m_socket.readAll(); });
    }

    void send(const QByteArray &bytes) {
        m_socket.write(bytes);
        m_socket.flush();
    }

    // A request with the fields a browser on the share's page sends.
    void request(const QByteArray &method, const QByteArray &target,
                 const QByteArray &cookie = QByteArray(), const QByteArray &body = QByteArray(),
                 const QByteArray &extraFields = QByteArray()) {
        m_lastMethod = method;
        QByteArray head = method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!cookie.isEmpty())
            head += "Cookie: kestrova_session=" + cookie + "\r\n";
        if (!body.isEmpty() || method == "POST" || method == "PUT")
            head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        send(head + extraFields + "\r\n" + body);
    }

    // The next whole answer, waiting up to the time given; none when it did not come.
    std::optional<HttpReply> reply(int timeoutMs = 10000) {
        std::optional<HttpReply> reply;
        (void)QTest::qWaitFor([&] { return (reply = take()).has_value() || isClosed(); },
                              timeoutMs);
        return reply ? reply : take();
    }

    [[nodiscard]] bool isClosed() const {
        return m_socket.state() == QAbstractSocket::UnconnectedState;
    }
    QTcpSocket &socket() { return m_socket; }

private:
    std::optional<HttpReply> take() {
        const qsizetype end = m_input.indexOf("\r\n\r\n");
        if (end < 0)
            return std::nullopt;
        HttpReply reply;
        const QList<QByteArray> lines = m_input.left(end).split('\n');
        reply.status = lines.front().split(' ').value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            reply.fields.append(
                {lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
        }
        const qint64 length =
            m_lastMethod == "HEAD" ? 0 : reply.field("content-length").toLongLong();
        if (m_input.size() < end + 4 + length)
            return std::nullopt;
        reply.body = m_input.mid(end + 4, length);
        m_input.remove(0, end + 4 + length);
        return reply;
    }

    QTcpSocket m_socket;
    QByteArray m_input;
    QByteArray m_lastMethod;
};

} // namespace kestrova::test
