// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol.h"
#include "sample_files.h"
#include "sha256.h"

#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <optional>

namespace kestrova::test {

// The receiver's answers as they appear on the wire.
inline const QByteArray kAccepted = R"({"accepted":true,"reason":null})";
inline const QByteArray kDeclined = R"({"accepted":false,"reason":"Declined"})";
// What a request nobody answered in time is told.
inline const QByteArray kUnanswered = R"({"accepted":false,"reason":"No answer in time"})";

struct OfferedFile {
    QString name;
    QByteArray content;
};

inline Json handshakeFor(const QList<OfferedFile> &files) {
    QList<FileMeta> metas;
    qint64 total = 0;
    for (qsizetype i = 0; i < files.size(); ++i) {
        metas.append({QStringLiteral("file-%1").arg(i), files[i].name, files[i].content.size(),
                      protocol::mimeFromExtension(files[i].name)});
        total += files[i].content.size();
    }
    const Device sender{QStringLiteral("peer-1"),
                        QStringLiteral("Test Peer"),
                        QString(),
                        52526,
                        DeviceType::Phone,
                        1};
    return protocol::handshakeRequestToJson(QStringLiteral("6f1c1e8e-0f7a-4b8e-9b1e-3f2d1c0b9a88"),
                                            sender, metas, total);
}

// A peer that speaks the wire protocol byte by byte, driven from a test on the event loop
// that the server under test shares: every wait spins that loop. Its waits for what must come
// are long, because a verdict follows a file made durable, which a disk kept busy by the rest
// of the suite can hold up for seconds; a test that expects nothing passes a short wait.
class TestPeer {
    static constexpr int kAnswerWaitMs = 30000;

public:
    explicit TestPeer(quint16 port) {
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        (void)QTest::qWaitFor(
            [this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, 5000);
    }

    [[nodiscard]] bool isConnected() const {
        return m_socket.state() == QAbstractSocket::ConnectedState;
    }

    void sendRaw(const QByteArray &bytes) {
        m_socket.write(bytes);
        m_socket.flush();
    }
    void sendFrame(const Json &object) { sendRaw(protocol::encodeFrame(object)); }

    void sendFile(qsizetype index, const OfferedFile &file) {
        sendFrame(protocol::fileHeaderToJson(QStringLiteral("file-%1").arg(index), file.name,
                                             file.content.size()));
        sendRaw(file.content);
        sendFrame(protocol::checksumToJson(QStringLiteral("file-%1").arg(index),
                                           QString::fromLatin1(Sha256::hexOf(file.content))));
    }

    // Files sent one by one, each answered by a matching verdict, then the closing frame.
    // False as soon as the receiver answers anything else.
    bool sendAllFiles(const QList<OfferedFile> &files) {
        for (qsizetype i = 0; i < files.size(); ++i) {
            sendFile(i, files[i]);
            if (readFramePayload() != QByteArrayView(R"({"matched":true,"reason":null})"))
                return false;
        }
        sendFrame(protocol::closingToJson(QStringLiteral("closing")));
        return true;
    }

    // A whole accepted transfer, from the handshake to the closing frame.
    bool deliver(const QList<OfferedFile> &files) {
        sendFrame(handshakeFor(files));
        return readFramePayload() == kAccepted && sendAllFiles(files);
    }

    // The next frame as its raw payload bytes, so tests can check them exactly.
    std::optional<QByteArray> readFramePayload(int timeoutMs = kAnswerWaitMs) {
        const bool complete = QTest::qWaitFor(
            [this] {
                if (m_socket.bytesAvailable() < 4)
                    return false;
                const QByteArray head = m_socket.peek(4);
                const auto length = qFromBigEndian<quint32>(head.constData());
                return m_socket.bytesAvailable() >= 4 + qint64(length);
            },
            timeoutMs);
        if (!complete)
            return std::nullopt;
        const auto length = qFromBigEndian<quint32>(m_socket.read(4).constData());
        return m_socket.read(length);
    }

    // True once the server has closed its end.
    bool waitForClose(int timeoutMs = kAnswerWaitMs) {
        return QTest::qWaitFor(
            [this] {
                return m_socket.state() == QAbstractSocket::UnconnectedState ||
                       m_socket.state() == QAbstractSocket::ClosingState;
            },
            timeoutMs);
    }

    void close() { m_socket.disconnectFromHost(); }
    void reset() { m_socket.abort(); }

private:
    QTcpSocket m_socket;
};

} // namespace kestrova::test
