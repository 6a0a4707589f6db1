// SPDX-License-Identifier: GPL-3.0-or-later
#include "send_session.h"

#include "format.h"
#include "json_values.h"
#include "kestrova_network_log.h"
#include "protocol.h"
#include "socket_closing.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <QFileInfo>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QUuid>
#include <algorithm>

namespace kestrova {

namespace {

constexpr qint64 kChunkBytes = 131072;
// Chunks the disk may read ahead of the connection.
constexpr qsizetype kChunksReadAhead = 8;
// What the connection may hold beyond what it has written: enough that it is never empty
// while this loop is busy elsewhere, and still little memory per send.
constexpr qint64 kQueuedBytes = 2 * 1024 * 1024;
// A file sent from its own descriptor is hashed this far ahead of the connection, so what
// goes out was read already and is in the system's cache, in steps large enough that the disk
// thread and this loop wake each other a few hundred times per gigabyte.
constexpr qint64 kHashedAhead = 8 * 1024 * 1024;
constexpr qint64 kHashStepBytes = 2 * 1024 * 1024;
constexpr qint64 kRateWindowMs = 1000;

QString errorText(TransferError::Kind kind, const QString &message) {
    return TransferError(kind, message).text();
}

// A present key of another type fails the send; missing or null counts as false.
bool truthValue(const Json &frame, const char *key) {
    const Json *value = json::find(frame, key);
    if (!value)
        return false;
    if (!value->is_boolean())
        throw TransferError(TransferError::Kind::Format,
                            QStringLiteral("\"%1\" must be a truth value").arg(QLatin1String(key)));
    return value->get<bool>();
}

} // namespace

SendSession::SendSession(QList<FileEntry> files, Device localDevice, Device target,
                         qint64 maxBytesPerSecond, Limits limits, WorkerThreads &diskThreads,
                         QObject *parent)
    : QObject(parent)
    , m_diskThreads(diskThreads)
    , m_files(std::move(files))
    , m_localDevice(std::move(localDevice))
    , m_target(std::move(target))
    , m_maxBytesPerSecond(maxBytesPerSecond)
    , m_limits(limits)
    , m_socket(new QTcpSocket(this))
    , m_reader(m_socket) {
    // Transfers go straight to the peer on the local network, never through a proxy.
    m_socket->setProxy(QNetworkProxy::NoProxy);
    m_deadline.setSingleShot(true);
    m_ratePause.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_step == Step::Connecting)
            return fail(tr("%1 did not reply within %2 seconds. Is it on and on this network?")
                            .arg(m_target.shownName())
                            .arg(m_limits.connect.count() / 1000.0));
        fail(errorText(TransferError::Kind::Timeout,
                       m_step == Step::Body ? tr("The receiver took no data for %1 seconds")
                                                  .arg(m_limits.stall.count() / 1000.0)
                                            : tr("No answer from the receiver within %1 seconds")
                                                  .arg(m_limits.answer.count() / 1000.0)));
    });
    connect(&m_ratePause, &QTimer::timeout, this, &SendSession::sendChunks);
}

void SendSession::start() {
    m_sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    for (const FileEntry &file : std::as_const(m_files))
        m_totalBytes += file.size;

    connect(m_socket, &QTcpSocket::connected, this, &SendSession::onConnected);
    connect(m_socket, &QTcpSocket::readyRead, this, &SendSession::drive);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &SendSession::onBytesWritten);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &SendSession::onSocketError);
    const quint16 port = m_target.port < 1 || m_target.port > 65535
                             ? protocol::kTransferPort
                             : static_cast<quint16>(m_target.port);
    m_deadline.start(m_limits.connect);
    // The socket can fail before connectToHost returns (no route, or a refusal Windows' sockets
    // already know of); on the next turn of the loop the caller holds the session and hears it.
    QMetaObject::invokeMethod(
        this,
        [this, port] {
            if (m_step == Step::Connecting)
                m_socket->connectToHost(protocol::normalisedAddress(m_target.ip), port);
        },
        Qt::QueuedConnection);
}

void SendSession::cancel() {
    m_cancelled = true;
    fail(QString());
}

void SendSession::onConnected() {
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QList<FileMeta> metas;
    for (const FileEntry &file : std::as_const(m_files))
        metas.append({file.id, file.name, file.size, file.mimeType});
    send(protocol::handshakeRequestToJson(m_sessionId, m_localDevice, metas, m_totalBytes));
    m_step = Step::Answer;
    emit awaitingAnswer();
    awaitFrame();
}

// Said as a person would: who can't be reached, and what to check.
void SendSession::onSocketError() {
    if (m_step == Step::Finished)
        return;
    const QString peer = m_target.shownName();
    switch (m_socket->error()) {
    case QAbstractSocket::RemoteHostClosedError:
        drive(); // a frame that arrived with the close still counts
        return fail(TransferError::peerClosed(peer));
    case QAbstractSocket::ConnectionRefusedError:
        return fail(tr("%1 is not answering. Is Kestrova open on it?").arg(peer));
    case QAbstractSocket::HostNotFoundError:
        return fail(tr("No device called %1 was found").arg(peer));
    case QAbstractSocket::NetworkError:
        if (m_step == Step::Connecting)
            return fail(tr("%1 can't be reached from here. Is it on the same network?").arg(peer));
        break;
    default:
        break;
    }
    fail(errorText(TransferError::Kind::Connection, m_socket->errorString()));
}

void SendSession::drive() {
    if (m_step != Step::Answer && m_step != Step::Verdict)
        return; // nothing is expected now; it is read when it is
    try {
        const std::optional<Json> frame = m_reader.readFrame();
        if (!frame)
            return;
        m_deadline.stop();
        if (m_step == Step::Answer)
            handleAnswer(*frame);
        else
            handleVerdict(*frame);
    } catch (const TransferError &error) {
        fail(error.text());
    }
}

void SendSession::handleAnswer(const Json &frame) {
    if (!truthValue(frame, "accepted")) {
        const Json *reason = json::find(frame, "reason");
        const QString text =
            reason && reason->is_string()
                ? visibleText(json::toQString(reason->get_ref<const std::string &>()))
                : declinedWithoutReason();
        return complete(
            {TransferResult::Declined,
             text == protocol::kUnansweredReason ? unansweredReason(m_target.shownName()) : text,
             std::nullopt});
    }
    m_pacer.start();
    m_disk = std::make_unique<SendDisk>(m_diskThreads);
    connect(m_disk.get(), &SendDisk::opened, this, &SendSession::onOpened);
    connect(m_disk.get(), &SendDisk::chunkRead, this, &SendSession::onChunkRead);
    connect(m_disk.get(), &SendDisk::hashed, this, &SendSession::onHashed);
    connect(m_disk.get(), &SendDisk::digested, this, &SendSession::onDigested);
    connect(m_disk.get(), &SendDisk::failed, this, &SendSession::fail);
    beginFile();
}

void SendSession::beginFile() {
    ++m_fileIndex;
    if (m_fileIndex == m_files.size()) {
        send(protocol::closingToJson(m_sessionId));
        return complete({TransferResult::Success, std::nullopt, std::nullopt});
    }
    if (m_cancelled)
        return fail(QString());
    const FileEntry &entry = m_files.at(m_fileIndex);
    m_step = Step::Opening;
    m_headerSent = false;
    m_fileInChunks = false;
    m_fileQueued = 0;
    m_fileSent = 0;
    m_disk->open(entry.path, entry.size);
}

// The file is there, of the size it was picked with: its header goes out and its bytes follow
// as the disk reads them.
void SendSession::onOpened(const std::shared_ptr<const SendableFile> &file) {
    if (m_step != Step::Opening)
        return;
    // Whatever the disk reported before this belongs to an earlier opening of the file.
    m_chunks.clear();
    m_readsPending = 0;
    m_fileRequested = 0;
    m_fileHashed = 0;
    m_fileDigest.reset();
    if (file && !m_fileInChunks) {
        m_fileWriter = std::make_unique<FileToSocket>(m_socket->socketDescriptor(), file);
        connect(m_fileWriter.get(), &FileToSocket::writable, this, &SendSession::sendChunks);
    }
    // Still opening while the header goes out: the socket may tell it has written it at once.
    const bool first = !std::exchange(m_headerSent, true);
    if (first) {
        const FileEntry &entry = m_files.at(m_fileIndex);
        send(protocol::fileHeaderToJson(entry.id, entry.name, entry.size));
        m_bytesBeforeFile = m_bytesSent;
        m_rateWindowStartMs = m_pacer.elapsedMs();
        m_rateWindowBytes = 0;
    }
    m_step = Step::Body;
    if (first)
        report(0, m_bytesSent);
    sendChunks();
}

void SendSession::reopenForChunks() {
    const FileEntry &entry = m_files.at(m_fileIndex);
    qCInfo(lcNetwork, "%ls can't be sent from its descriptor; it is read in chunks instead",
           qUtf16Printable(entry.path));
    m_fileWriter.reset();
    m_fileInChunks = true;
    m_step = Step::Opening;
    m_disk->open(entry.path, entry.size);
}

// Refills the read-ahead once half of it has gone, in one request, so the disk thread wakes
// once for several chunks.
void SendSession::readAhead() {
    const qint64 size = m_files.at(m_fileIndex).size;
    const qsizetype room = kChunksReadAhead - m_chunks.size() - m_readsPending;
    if (room < kChunksReadAhead / 2)
        return;
    const qsizetype count =
        std::min<qint64>(room, (size - m_fileRequested + kChunkBytes - 1) / kChunkBytes);
    if (count <= 0)
        return;
    m_disk->read(kChunkBytes, count);
    m_fileRequested = std::min(size, m_fileRequested + count * kChunkBytes);
    m_readsPending += count;
}

void SendSession::onChunkRead(const QByteArray &chunk) {
    if (m_step != Step::Body)
        return;
    --m_readsPending;
    m_chunks.append(chunk);
    sendChunks();
}

// Keeps the disk hashing up to kHashedAhead in front of the connection, asked again once half
// of it has gone.
void SendSession::hashAhead() {
    const qint64 size = m_files.at(m_fileIndex).size;
    const qint64 end = std::min(size, m_fileSent + kHashedAhead);
    const qint64 room = end - m_fileRequested;
    if (room <= 0 || (room < kHashedAhead / 2 && end < size))
        return;
    const qint64 steps = (room + kHashStepBytes - 1) / kHashStepBytes;
    m_disk->hash(kHashStepBytes, steps);
    m_fileRequested = std::min(size, m_fileRequested + steps * kHashStepBytes);
}

void SendSession::onHashed(qint64 end) {
    if (m_step != Step::Body)
        return;
    m_fileHashed = end;
    sendChunks();
}

void SendSession::onDigested(const QByteArray &hex) {
    m_fileDigest = hex;
    if (m_step == Step::Body)
        sendChunks();
}

// Keeps the connection's queue topped up while it drains, so it is not left idle between
// chunks; under a rate cap, stops at the schedule and goes on when the pause ends.
void SendSession::sendChunks() {
    if (m_cancelled)
        return fail(QString());
    if (m_ratePause.isActive())
        return;
    // Under a cap, what was written before a pause is shown once it ends, as the speed then is.
    showPendingProgress();
    if (m_fileWriter) {
        writeFromFile();
        if (m_ratePause.isActive())
            return; // the file's end too waits for the pause to end
        showPendingProgress();
    }
    if (m_step != Step::Body)
        return; // failed, cancelled while reporting, or opened again
    if (m_fileSent >= m_files.at(m_fileIndex).size) {
        if (m_fileDigest)
            finishFile();
        return; // the digest follows the last chunk
    }
    if (m_fileWriter) {
        hashAhead();
    } else {
        queueChunks();
        readAhead();
    }
}

void SendSession::queueChunks() {
    while (!m_chunks.isEmpty() && m_socket->bytesToWrite() < kQueuedBytes) {
        const QByteArray chunk = m_chunks.takeFirst();
        m_socket->write(chunk);
        m_fileQueued += chunk.size();
        if (!m_deadline.isActive())
            m_deadline.start(m_limits.stall);
        if (pauseForRate(chunk.size()))
            break;
    }
}

// Hands what the disk has hashed to the connection straight from the file, once the socket
// holds nothing of its own that must go first (the header). Bytes count as sent once the
// system has taken them, as the socket's own do once it has written them.
void SendSession::writeFromFile() {
    if (m_socket->bytesToWrite() > 0) {
        if (!m_deadline.isActive())
            m_deadline.start(m_limits.stall);
        return; // onBytesWritten() comes back
    }
    while (m_fileSent < m_fileHashed) {
        // Under a cap a chunk at a time, so the pauses fall where the schedule has them.
        const qint64 count = m_maxBytesPerSecond > 0
                                 ? std::min(kChunkBytes, m_fileHashed - m_fileSent)
                                 : m_fileHashed - m_fileSent;
        const FileToSocket::Result result = m_fileWriter->write(m_fileSent, count);
        switch (result.outcome) {
        case FileToSocket::Outcome::Written:
            // The file ended before what was hashed of it: it shrank since.
            if (result.count == 0) {
                const FileEntry &entry = m_files.at(m_fileIndex);
                return fail(
                    SendDisk::changedReason(entry.path, entry.size, QFileInfo(entry.path).size()));
            }
            m_fileSent += result.count;
            m_deadline.stop();
            m_pacer.addBytes(result.count);
            m_pendingReport += result.count;
            if (pauseForRate(result.count))
                return;
            break;
        case FileToSocket::Outcome::Full:
            if (!m_deadline.isActive())
                m_deadline.start(m_limits.stall);
            return;
        case FileToSocket::Outcome::Unsupported:
            if (m_fileSent == 0)
                return reopenForChunks();
            return fail(errorText(TransferError::Kind::Connection, result.error));
        case FileToSocket::Outcome::PeerClosed:
            return fail(TransferError::peerClosed(m_target.shownName()));
        case FileToSocket::Outcome::Failed:
            return fail(errorText(TransferError::Kind::Connection, result.error));
        }
    }
}

bool SendSession::pauseForRate(qint64 count) {
    if (m_maxBytesPerSecond <= 0)
        return false;
    const qint64 now = m_pacer.elapsedMs();
    if (now - m_rateWindowStartMs >= kRateWindowMs) {
        m_rateWindowStartMs = now;
        m_rateWindowBytes = 0;
    }
    m_rateWindowBytes += count;
    const qint64 dueMs = m_rateWindowBytes * 1000 / m_maxBytesPerSecond;
    const qint64 elapsedMs = now - m_rateWindowStartMs;
    if (elapsedMs >= dueMs)
        return false;
    m_ratePause.start(std::chrono::milliseconds(dueMs - elapsedMs));
    return true;
}

// The header frame went out ahead of the file's bytes, and the checksum goes out only after
// them, so what the connection still holds of this file tells how much of it has left.
void SendSession::onBytesWritten() {
    if (m_step != Step::Body)
        return;
    if (m_fileWriter) {
        if (m_socket->bytesToWrite() == 0) {
            m_deadline.stop();
            sendChunks();
        }
        return;
    }
    const qint64 taken = m_fileQueued - std::min(m_socket->bytesToWrite(), m_fileQueued);
    const qint64 count = taken - m_fileSent;
    if (count <= 0)
        return;
    m_fileSent = taken;
    if (m_socket->bytesToWrite() == 0)
        m_deadline.stop();
    else
        m_deadline.start(m_limits.stall);
    m_pacer.addBytes(count);
    m_pendingReport += count;
    sendChunks();
}

void SendSession::showPendingProgress() {
    if (m_pendingReport > 0)
        reportChunkProgress(std::exchange(m_pendingReport, 0));
}

void SendSession::reportChunkProgress(qint64 count) {
    if (m_pacer.takeReport()) {
        // A file shows as complete only once the receiver has verified it.
        const auto shown = static_cast<qint64>(
            0.95 * static_cast<double>(std::min(m_fileSent, m_files.at(m_fileIndex).size)));
        report(shown, m_bytesBeforeFile + shown);
    }
    m_bytesSent += count;
}

void SendSession::finishFile() {
    m_fileWriter.reset();
    send(protocol::checksumToJson(m_files.at(m_fileIndex).id, QString::fromLatin1(*m_fileDigest)));
    m_step = Step::Verdict;
    awaitFrame();
    drive();
}

void SendSession::handleVerdict(const Json &frame) {
    if (!truthValue(frame, "matched")) {
        const Json *reason = json::find(frame, "reason");
        const QString text = !reason ? QStringLiteral("null")
                             : reason->is_string()
                                 ? json::toQString(reason->get_ref<const std::string &>())
                                 : QString::fromUtf8(protocol::encodeJson(*reason));
        return fail(errorText(TransferError::Kind::State,
                              tr("Receiver reported integrity failure: ") + visibleText(text)));
    }
    report(m_files.at(m_fileIndex).size, m_bytesSent);
    beginFile();
}

void SendSession::report(qint64 fileBytesDone, qint64 bytesDone) {
    const FileEntry &entry = m_files.at(m_fileIndex);
    emit progressed({m_fileIndex, m_files.size(), entry.name, fileBytesDone, entry.size, bytesDone,
                     m_totalBytes, m_pacer.bytesPerSecond()});
}

void SendSession::send(const Json &message) {
    m_socket->write(protocol::encodeFrame(message));
    m_socket->flush();
}

void SendSession::awaitFrame() {
    m_deadline.start(m_limits.answer);
}

void SendSession::fail(const QString &reason) {
    if (m_step == Step::Finished)
        return;
    // Whatever went wrong after a cancel is the cancel.
    complete(m_cancelled ? TransferComplete{TransferResult::Cancelled, std::nullopt, std::nullopt}
                         : TransferComplete{TransferResult::Error, reason, std::nullopt});
}

void SendSession::complete(const TransferComplete &outcome) {
    if (m_step == Step::Finished)
        return;
    m_step = Step::Finished;
    m_deadline.stop();
    m_ratePause.stop();
    m_fileWriter.reset();
    m_disk.reset();
    if (outcome.result == TransferResult::Success)
        closeWhenFlushed(m_socket); // the closing frame still reaches the receiver
    else
        m_socket->abort();
    deleteLater();
    emit completed(outcome);
}

} // namespace kestrova
