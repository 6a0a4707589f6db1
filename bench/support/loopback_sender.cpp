// SPDX-License-Identifier: GPL-3.0-or-later
#include "loopback_sender.h"

#include "bench_run.h"
#include "models.h"
#include "protocol.h"
#include "sha256.h"

#include <QByteArrayView>
#include <QtEndian>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace bench {

namespace {

// Small writes (frames, small bodies) are coalesced up to this size before a send.
constexpr qsizetype kCoalesceBytes = 64 * 1024;
// A sender that hears nothing for this long gives up instead of hanging the run.
constexpr int kSocketTimeoutSeconds = 120;

// One blocking TCP connection to the receiver on loopback.
class Connection {
public:
    explicit Connection(quint16 port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            throw std::runtime_error(systemError("socket"));
        const int on = 1;
        // Unthrottled: nothing waits for an acknowledgement before leaving.
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // A send or recv that waits this long fails with an errno other than EINTR, so the loops
        // below turn it into an exception.
        const timeval timeout{kSocketTimeoutSeconds, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            // The text is made before close, which may change errno. A constructor that throws
            // gets no destructor call, so the socket has to be closed here.
            const std::string error = systemError("connect to 127.0.0.1");
            ::close(m_fd);
            throw std::runtime_error(error);
        }
    }
    ~Connection() { ::close(m_fd); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Keeps the bytes in order while saving system calls. With 60,000 bytes pending, a piece of
    // 10,000 would pass 65,536, so the pending bytes go out first and the piece starts a new
    // batch. A 1 MiB chunk is above the limit by itself: it follows the flush straight to the
    // socket, without being copied. What stays pending leaves only with a later flush.
    void write(QByteArrayView bytes) {
        if (m_pending.size() + bytes.size() > kCoalesceBytes)
            flush();
        if (bytes.size() > kCoalesceBytes)
            sendAll(bytes);
        else
            m_pending.append(bytes);
    }

    void flush() {
        sendAll(m_pending);
        m_pending.clear();
    }

    // A frame is a four-byte big-endian length and then that many payload bytes, so 00 00 01 00
    // announces 256. The length is checked before the buffer is allocated, so a broken stream
    // cannot ask for gigabytes.
    kestrova::Json readFrame() {
        char lengthBytes[4];
        readExactly(lengthBytes, sizeof lengthBytes);
        const quint32 length = qFromBigEndian<quint32>(lengthBytes);
        if (length > static_cast<quint32>(kestrova::protocol::kMaxFrameLength))
            throw std::runtime_error("the receiver sent a frame of " + std::to_string(length) +
                                     " bytes");
        QByteArray payload(static_cast<qsizetype>(length), Qt::Uninitialized);
        readExactly(payload.data(), length);
        return kestrova::protocol::decodeFramePayload(payload);
    }

    // Ends our side and waits for the receiver to close its own: by then it has handled
    // every frame.
    void closeAndWait() {
        flush();
        ::shutdown(m_fd, SHUT_WR);
        char byte = 0;
        for (;;) {
            // Zero means the receiver has closed its side, the only good end here. A byte that
            // arrives instead breaks the protocol, since nothing may follow the closing frame.
            const ssize_t got = ::recv(m_fd, &byte, 1, 0);
            if (got == 0)
                return;
            if (got > 0)
                throw std::runtime_error("the receiver sent bytes after the closing frame");
            if (errno != EINTR)
                throw std::runtime_error(systemError("waiting for the receiver to close"));
        }
    }

private:
    void sendAll(QByteArrayView bytes) {
        const char *data = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            // send may take only part of the bytes, so the loop goes on from where it stopped.
            // EINTR means a signal came before anything was sent, and the same bytes are tried
            // again.
            const ssize_t sent = ::send(m_fd, data, static_cast<size_t>(left), 0);
            if (sent < 0) {
                if (errno == EINTR)
                    continue;
                throw std::runtime_error(systemError("send"));
            }
            data += sent;
            left -= sent;
        }
    }

    // TCP keeps no message boundaries, so one recv may give less than asked for. A close before
    // size bytes have come is an error, even between two frames.
    void readExactly(char *data, size_t size) {
        while (size > 0) {
            const ssize_t got = ::recv(m_fd, data, size, 0);
            if (got == 0)
                throw std::runtime_error("the receiver closed the connection");
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                throw std::runtime_error(systemError("recv"));
            }
            data += got;
            size -= static_cast<size_t>(got);
        }
    }

    int m_fd = -1;
    QByteArray m_pending;
};

// A missing key or a value that is not a boolean counts as a no, so an unexpected reply fails the
// session instead of passing for consent.
bool isTrue(const kestrova::Json &frame, const char *key) {
    const auto it = frame.find(key);
    return it != frame.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

// Runs the protocol in step with the receiver: handshake and its acceptance, then for each file a
// header, the raw bytes, a checksum and the verdict, and at last the closing frame. A
// std::exception on the way ends the session and becomes result.error with ok left false, so it
// does not escape the sender's thread. Figures of files finished before the failure stay in the
// result.
SendResult sendSession(quint16 port, const Pattern &pattern, const std::vector<BenchFile> &files,
                       const BeforeFile &beforeFile) {
    SendResult result;
    const double cpuStart = threadCpuSeconds();
    try {
        Connection connection(port);
        // Sessions sent at once are told apart by their id.
        static std::atomic<int> sessions{0};
        const QString sessionId = QStringLiteral("bench-session-%1").arg(++sessions);
        QList<kestrova::FileMeta> metas;
        qint64 totalBytes = 0;
        for (std::size_t i = 0; i < files.size(); ++i) {
            metas.append({QString::number(i), files[i].name, files[i].size,
                          QStringLiteral("application/octet-stream")});
            totalBytes += files[i].size;
        }
        const kestrova::Device self{QStringLiteral("bench-sender"), QStringLiteral("Bench sender"),
                                    QStringLiteral("127.0.0.1"),    0,
                                    kestrova::DeviceType::Desktop,  0};
        connection.write(kestrova::protocol::encodeFrame(
            kestrova::protocol::handshakeRequestToJson(sessionId, self, metas, totalBytes)));
        // The request is small and would otherwise stay in m_pending, leaving both sides waiting
        // for each other until the socket timeout. The flush before each verdict is there for the
        // same reason.
        connection.flush();
        if (!isTrue(connection.readFrame(), "accepted"))
            throw std::runtime_error("the receiver declined");

        // Connecting and the handshake are left out of the timing. What beforeFile takes counts in
        // seconds and streamSeconds, but not in fileSeconds, whose clock starts after it.
        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (beforeFile)
                beforeFile(i);
            const Clock::time_point fileStart = Clock::now();
            const BenchFile &file = files[i];
            connection.write(kestrova::protocol::encodeFrame(
                kestrova::protocol::fileHeaderToJson(metas[i].id, file.name, file.size)));
            kestrova::Sha256 hasher;
            // Each chunk is hashed and sent in one pass, so the file is never held whole. For a
            // size of 0 nothing is called, and the digest is that of no bytes.
            pattern.forEachChunk(file.seed, file.size, [&](QByteArrayView bytes) {
                hasher.update(bytes);
                connection.write(bytes);
            });
            const QByteArray digest = hasher.finalHex();
            connection.write(kestrova::protocol::encodeFrame(
                kestrova::protocol::checksumToJson(metas[i].id, QString::fromLatin1(digest))));
            connection.flush();
            // Overwritten for each file, so the value of the last one stands. It includes the
            // waits for the earlier verdicts but not for the last.
            result.streamSeconds = secondsSince(start);
            if (!isTrue(connection.readFrame(), "matched"))
                throw std::runtime_error("the receiver reported a checksum mismatch for " +
                                         file.name.toStdString());
            // Reached only after a good verdict, so digests and fileSeconds hold the same files in
            // the order of files.
            result.digests.push_back(digest);
            result.fileSeconds.push_back(secondsSince(fileStart));
        }
        result.seconds = secondsSince(start);
        connection.write(
            kestrova::protocol::encodeFrame(kestrova::protocol::closingToJson(sessionId)));
        connection.closeAndWait();
        result.ok = true;
    } catch (const std::exception &error) {
        result.error = error.what();
    }
    // Taken after success and failure alike. It covers this whole thread since the call began,
    // hashing, connecting and beforeFile included.
    result.cpuSeconds = threadCpuSeconds() - cpuStart;
    return result;
}

} // namespace bench
