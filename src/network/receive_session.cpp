// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_session.h"

#include "file_naming.h"
#include "format.h"
#include "json_values.h"
#include "kestrova_network_log.h"
#include "protocol.h"
#include "socket_closing.h"
#include "transfer_error.h"
#include "worker_threads.h"

#include <QDateTime>
#include <QMetaMethod>
#include <QTcpSocket>
#include <functional>

namespace kestrova {

namespace {

using namespace std::chrono_literals;

// Every read waits this long for the next bytes; a silent peer then fails with a time-out.
constexpr auto kReadTimeout = 30s;
// The socket's own buffer once files flow.
constexpr qint64 kSocketBufferBytes = 1024 * 1024;
// Until the request is answered the peer is held back by a smaller one: connections that wait
// for room in the request budget, or for their answer, cost little each.
constexpr qint64 kRequestSocketBufferBytes = 64 * 1024;
// Bytes handed to the disk thread and not yet written; beyond this the session reads no more,
// and the socket's buffer and TCP hold the sender back.
constexpr qint64 kMaxBytesInFlight = 4 * 1024 * 1024;
// Once held back, the session reads on only when the disk has room for a chunk this large, so
// a disk slower than the network is handed few large chunks, each a few wake-ups of the disk
// threads and of this loop, rather than one as small as each write that made room.
constexpr qint64 kResumeRoom = 1024 * 1024;
// Files confirmed to the sender and still being made durable or named; beyond this the session
// reads no more, so neither open files nor the disk's queue grow with what a peer sends.
constexpr qsizetype kMaxFilesBeingSaved = 32;

TransferError formatError(const QString &message) {
    return TransferError(TransferError::Kind::Format, message);
}

// A key present with another type than expected fails the session, even where missing has a
// default; null counts as missing.
template<typename Check>
const Json *typedKey(const Json &frame, const char *key, Check isExpectedType,
                     const char *typeName) {
    const Json *value = json::find(frame, key);
    if (value && !isExpectedType(*value))
        throw formatError(
            QStringLiteral("\"%1\" must be %2").arg(QLatin1String(key), QLatin1String(typeName)));
    return value;
}

} // namespace

ReceiveSession::ReceiveSession(QTcpSocket *socket, SessionShared shared, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_shared(std::move(shared))
    , m_address(protocol::normalisedAddress(socket->peerAddress().toString()))
    , m_reader(socket) {
    m_socket->setParent(this);
    m_socket->setReadBufferSize(kRequestSocketBufferBytes);
    m_readTimer.setSingleShot(true);
    m_readTimer.setInterval(kReadTimeout);
    connect(&m_readTimer, &QTimer::timeout, this, [this] {
        fail(TransferError(TransferError::Kind::Timeout,
                           m_step == Step::Handshake
                               ? tr("The request did not arrive within 30 seconds")
                               : tr("No data arrived within 30 seconds"))
                 .text());
    });
}

ReceiveSession::~ReceiveSession() = default;

void ReceiveSession::start() {
    connect(m_socket, &QTcpSocket::readyRead, this, &ReceiveSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &ReceiveSession::onConnectionEnded);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            return; // the disconnected signal follows
        if (m_step == Step::Handshake && !m_anyByteArrived)
            return finish(); // reset before saying anything: nothing to report
        fail(TransferError(TransferError::Kind::Connection, m_socket->errorString()).text());
    });
    m_readTimer.start();
    onReadyRead();
}

void ReceiveSession::cancel() {
    if (m_step == Step::Finished)
        return;
    // At once: nothing more is read, written or sent, and the sender sees the connection end.
    // The session stops listening first, so the end it causes is not taken for the peer's.
    m_socket->disconnect(this);
    m_socket->abort();
    end({TransferResult::Cancelled, std::nullopt, std::nullopt});
}

void ReceiveSession::onReadyRead() {
    if (m_socket->bytesAvailable() > 0)
        m_anyByteArrived = true;
    // A chunk arrived: the wait for it is over and the next one starts now. The request alone
    // must arrive whole within one limit from the connection: sent a byte at a time it would
    // otherwise hold a connection for as long as the sender likes, before anyone accepted it.
    if (isWaitingForData() && m_step != Step::Handshake)
        m_readTimer.start();
    drive();
}

void ReceiveSession::onConnectionEnded() {
    m_peerGone = true;
    drive(); // what arrived before the end is still processed
    settleIfPeerGone();
}

// What the sender left behind is processed first: bytes still in the socket's buffer, bytes
// still on their way to the disk.
void ReceiveSession::settleIfPeerGone() {
    switch (m_step) {
    case Step::Finished:
    case Step::Verifying:
    case Step::Saving:
        return;
    case Step::Handshake:
        if (!m_anyByteArrived)
            return finish(); // a reachability probe: connect and close, nothing to report
        return fail(TransferError(TransferError::Kind::Connection, tr("Connection closed")).text());
    case Step::Answer:
        emit withdrawn();
        // Whoever has just accepted it follows a transfer that has to end.
        if (m_answer.value_or(false))
            return fail(TransferError::peerClosed(m_request.senderDevice.shownName()));
        return finish();
    case Step::Body:
        if (m_waitingForDisk)
            return;
        break;
    default:
        break;
    }
    fail(TransferError::peerClosed(m_request.senderDevice.shownName()));
}

void ReceiveSession::drive() {
    try {
        while (advance()) {
        }
    } catch (const TransferError &error) {
        fail(error.text());
    }
}

bool ReceiveSession::advance() {
    if (m_step == Step::Handshake && !admitRequest())
        return false;
    switch (m_step) {
    case Step::Handshake:
    case Step::Header:
    case Step::Checksum:
    case Step::Closing: {
        const std::optional<Json> frame = m_reader.readFrame();
        if (!frame)
            return false;
        if (m_step == Step::Handshake)
            handleHandshake(*frame);
        else if (m_step == Step::Header)
            handleHeader(*frame);
        else if (m_step == Step::Checksum)
            handleChecksum(*frame);
        else
            handleClosing(*frame);
        return true;
    }
    case Step::Body:
        return receiveBody();
    case Step::Answer:
    case Step::Verifying:
    case Step::Saving:
    case Step::Finished:
        return false;
    }
    return false;
}

bool ReceiveSession::admitRequest() {
    if (m_reservation.isHeld())
        return true;
    const std::optional<qint32> length = m_reader.readLength();
    if (!length)
        return false;
    m_reservation = m_shared.budget.reserve(m_address, *length);
    if (m_reservation.isHeld())
        return true;
    // The frame stays with the socket, whose small buffer holds the peer back, until another
    // request gives its room back. The request's time limit runs on meanwhile.
    if (!std::exchange(m_waitingForRoom, true))
        connect(
            &m_shared.budget, &RequestBudget::released, this,
            [this] {
                m_waitingForRoom = false;
                drive();
            },
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return false;
}

void ReceiveSession::handleHandshake(const Json &frame) {
    std::optional<IncomingRequest> request = protocol::handshakeFromJson(frame);
    if (!request)
        throw formatError(tr("Bad handshake"));
    m_request = std::move(*request);
    // Nobody is asked about a file that can't be stored, or whose name would read as another.
    m_storedNames.clear();
    for (const FileMeta &file : std::as_const(m_request.files)) {
        const std::optional<QString> storedName = storableFileName(file.name);
        if (!storedName)
            throw formatError(tr("Cannot store a file named \"%1\"").arg(visibleText(file.name)));
        m_storedNames.append(*storedName);
    }

    const QString address = m_address.isEmpty() ? m_request.senderDevice.ip : m_address;
    // The request names the sender where it actually connected from, not where it claims to
    // be, so whoever decides on it sees the real address.
    m_request.senderDevice =
        m_request.senderDevice.copyWith(address, QDateTime::currentMSecsSinceEpoch());
    m_hasRequest = true;
    emit peerSeen(m_request.senderDevice);

    // The owner may take as long as it likes; no read is waiting meanwhile.
    m_step = Step::Answer;
    m_readTimer.stop();
    const IncomingReply reply(this);
    if (isSignalConnected(QMetaMethod::fromSignal(&ReceiveSession::requested)))
        emit requested(m_request, reply);
    else
        reply.answer(false);
}

void ReceiveSession::onAnswer(bool accepted, const QString &declineReason) {
    if (m_step != Step::Answer)
        return;
    m_reservation.release();
    send(protocol::answerToJson(accepted, declineReason));
    if (!accepted)
        return finish();
    m_socket->setReadBufferSize(kSocketBufferBytes);
    const DownloadTarget target =
        m_shared.downloadTarget ? m_shared.downloadTarget() : DownloadTarget();
    if (target.folder.isEmpty())
        return fail(
            TransferError(TransferError::Kind::FileSystem,
                          tr("Nowhere to store received files: %1").arg(target.fallbackReason))
                .text());
    m_folder = target.folder;
    m_disk = std::make_unique<ReceiveDisk>(m_shared.diskThreads, m_shared.writeThrottle);
    connect(m_disk.get(), &ReceiveDisk::written, this, &ReceiveSession::onWritten);
    connect(m_disk.get(), &ReceiveDisk::digested, this, &ReceiveSession::onDigested);
    connect(m_disk.get(), &ReceiveDisk::synced, this, &ReceiveSession::onSynced);
    connect(m_disk.get(), &ReceiveDisk::committed, this, &ReceiveSession::onCommitted);
    connect(m_disk.get(), &ReceiveDisk::failed, this, &ReceiveSession::fail);
    m_pacer.start();
    m_fileIndex = -1;
    beginNextFile();
    drive();
}

void ReceiveSession::beginNextFile() {
    ++m_fileIndex;
    m_step = Step::Saving;
    m_readTimer.stop();
    continueWhenSaved();
}

// The next header waits for room among the files being saved, and the closing frame for all of
// them: a success means every file is durable under its name.
void ReceiveSession::continueWhenSaved() {
    if (m_step != Step::Saving)
        return;
    const bool lastDone = m_fileIndex >= m_request.files.size();
    if (m_savingFiles.size() >= (lastDone ? 1 : kMaxFilesBeingSaved))
        return;
    m_step = lastDone ? Step::Closing : Step::Header;
    m_readTimer.start();
}

void ReceiveSession::handleHeader(const Json &frame) {
    const Json *name = typedKey(frame, "name", std::mem_fn(&Json::is_string), "text");
    const Json *sizeValue = json::find(frame, "size");
    const std::optional<qint64> size = sizeValue ? json::integer(*sizeValue) : std::nullopt;
    if (!size)
        throw formatError(QStringLiteral("File header has no numeric \"size\""));

    // What the user accepted is stored: a header can't bring in a file under another name.
    m_fileName = m_request.files.at(m_fileIndex).name;
    if (name) {
        const QString headerName = json::toQString(name->get_ref<const std::string &>());
        if (headerName != m_fileName)
            throw formatError(QStringLiteral("File header names \"%1\"; the request offered \"%2\"")
                                  .arg(visibleText(headerName), visibleText(m_fileName)));
    }
    // The request was accepted, and its space checked, for the sizes it offered: a file may
    // arrive shorter, never longer.
    const qint64 offered = m_request.files.at(m_fileIndex).size;
    if (*size < 0 || *size > offered)
        throw formatError(
            QStringLiteral("File header announces %1 bytes for \"%2\"; the request offered %3")
                .arg(QString::number(*size), visibleText(m_fileName), QString::number(offered)));
    m_fileSize = *size;
    m_fileReceived = 0;
    m_fileWritten = 0;
    m_fileDigest.reset();
    m_expectedDigest.reset();
    m_disk->open(m_folder, m_storedNames.at(m_fileIndex), m_fileSize);
    reportProgress();
    m_step = Step::Body;
}

bool ReceiveSession::receiveBody() {
    if (m_fileReceived >= m_fileSize) {
        m_disk->finish();
        m_step = Step::Checksum;
        return true;
    }
    if (m_waitingForDisk)
        return false;
    const qint64 room = kMaxBytesInFlight - m_disk->bytesInFlight();
    if (room <= 0) {
        // Resumed as the disk catches up; no data is awaited meanwhile.
        m_waitingForDisk = true;
        m_readTimer.stop();
        return false;
    }
    const QByteArray chunk = m_reader.readBytes(std::min(m_fileSize - m_fileReceived, room));
    if (chunk.isEmpty())
        return false;
    m_disk->write(chunk);
    m_fileReceived += chunk.size();
    return true;
}

void ReceiveSession::handleChecksum(const Json &frame) {
    const Json *digest = typedKey(frame, "sha256", std::mem_fn(&Json::is_string), "text");
    m_expectedDigest =
        digest ? QByteArray::fromStdString(digest->get_ref<const std::string &>()).toLower()
               : QByteArray();
    m_step = Step::Verifying;
    m_readTimer.stop();
    verifyWhenDigested();
}

// The verdict waits for both the sender's digest and the disk's, and for nothing more: the file
// keeps its temporary name until the disk has made it durable behind the next ones.
void ReceiveSession::verifyWhenDigested() {
    if (m_step != Step::Verifying || !m_fileDigest)
        return;
    if (*m_expectedDigest != *m_fileDigest) {
        // The sender learns of the mismatch before the connection closes.
        send(protocol::verdictToJson(false));
        return fail(TransferError(TransferError::Kind::State,
                                  tr("Integrity check failed for ") + visibleText(m_fileName))
                        .text());
    }
    send(protocol::verdictToJson(true));
    m_disk->sync(m_storedNames.at(m_fileIndex));
    m_savingFiles.append(m_fileIndex);
    beginNextFile();
}

void ReceiveSession::handleClosing(const Json &frame) {
    const Json *success =
        typedKey(frame, "success", std::mem_fn(&Json::is_boolean), "a truth value");
    const bool succeeded = !success || success->get<bool>();
    end({succeeded ? TransferResult::Success : TransferResult::Error, std::nullopt, m_folder});
}

void ReceiveSession::onWritten(qint64 bytes) {
    if (m_step == Step::Finished)
        return;
    m_fileWritten += bytes;
    m_sessionBytes += bytes;
    m_pacer.addBytes(bytes);
    // The last bytes of a file are always reported, so every file reaches its full size.
    if (m_pacer.takeReport(m_fileWritten >= m_fileSize))
        reportProgress();
    if (m_waitingForDisk && diskHasRoomToResume()) {
        m_waitingForDisk = false;
        m_readTimer.start();
        drive();
        if (m_peerGone)
            settleIfPeerGone();
    }
}

// The rest of the file is room enough however little of it is left.
bool ReceiveSession::diskHasRoomToResume() const {
    const qint64 wanted = std::min(kResumeRoom, m_fileSize - m_fileReceived);
    return kMaxBytesInFlight - m_disk->bytesInFlight() >= wanted;
}

void ReceiveSession::onDigested(const QByteArray &hex) {
    m_fileDigest = hex;
    verifyWhenDigested();
    drive();
    if (m_peerGone)
        settleIfPeerGone();
}

// A session that has ended leaves the name to its discard, which gives it unless cancelled.
void ReceiveSession::onSynced() {
    if (m_step != Step::Finished)
        m_disk->commit();
}

void ReceiveSession::onCommitted(const QString &path) {
    // A session that ended after asking for the name hears of it before its outcome: the file
    // is stored all the same, and reported so.
    emit fileStored(m_savingFiles.takeFirst(), path);
    continueWhenSaved();
    drive();
    if (m_peerGone)
        settleIfPeerGone();
}

void ReceiveSession::reportProgress() {
    emit progressed({m_fileIndex, m_request.files.size(), m_fileName, m_fileWritten, m_fileSize,
                     m_sessionBytes, m_request.totalBytes, m_pacer.bytesPerSecond()});
}

void ReceiveSession::send(const Json &message) {
    m_socket->write(protocol::encodeFrame(message));
    m_socket->flush();
}

bool ReceiveSession::isWaitingForData() const {
    return m_step != Step::Answer && m_step != Step::Verifying && m_step != Step::Saving &&
           m_step != Step::Finished && !m_waitingForDisk;
}

void ReceiveSession::fail(const QString &reason) {
    // No transfer comes of a session before its request, and the window shows nothing of it.
    if (m_step == Step::Handshake)
        qCInfo(lcNetwork, "a connection from %ls ended before its request: %ls",
               qUtf16Printable(m_address), qUtf16Printable(reason));
    end({TransferResult::Error, reason, std::nullopt});
}

void ReceiveSession::end(const TransferComplete &outcome) {
    if (m_step == Step::Finished)
        return;
    // Reported once the file being written is gone, and the files confirmed to the sender are
    // stored unless the user cancelled: an outcome means nothing is left to clean up.
    finish([this, outcome] { emit completed(outcome); }, outcome.result == TransferResult::Cancelled
                                                             ? ReceiveDisk::Handed::Remove
                                                             : ReceiveDisk::Handed::Store);
}

void ReceiveSession::finish(const std::function<void()> &afterCleanUp, ReceiveDisk::Handed handed) {
    // Finished before anything is reported, so a report that reenters the loop finds a closed
    // session.
    m_step = Step::Finished;
    m_readTimer.stop();
    m_reservation.release();
    // The last frame (an answer, a verdict) still reaches the peer; the socket goes on its own.
    closeWhenFlushed(std::exchange(m_socket, nullptr));
    const auto done = [this, afterCleanUp] {
        if (afterCleanUp)
            afterCleanUp();
        deleteLater();
    };
    if (!m_disk)
        return done();
    // Discarded on the disk thread, after the writes queued to it.
    connect(m_disk.get(), &ReceiveDisk::discarded, this, done);
    m_disk->discard(handed);
}

IncomingReply::IncomingReply(ReceiveSession *session)
    : m_session(session) {}

void IncomingReply::answer(bool accepted) const {
    deliver(accepted, protocol::kDeclinedReason);
}

void IncomingReply::decline(const QString &reason) const {
    deliver(false, reason);
}

void IncomingReply::deliver(bool accepted, const QString &declineReason) const {
    if (!m_session || m_session->m_answer)
        return;
    m_session->m_answer = accepted;
    QMetaObject::invokeMethod(
        m_session,
        [session = m_session, accepted, declineReason] {
            session->onAnswer(accepted, declineReason);
        },
        Qt::QueuedConnection);
}

bool IncomingReply::isPending() const {
    return m_session && m_session->m_step == ReceiveSession::Step::Answer;
}

void IncomingReply::onWithdrawn(QObject *context, std::function<void()> whenWithdrawn) const {
    if (m_session)
        QObject::connect(m_session, &ReceiveSession::withdrawn, context, std::move(whenWithdrawn),
                         Qt::SingleShotConnection);
}

ReceiveSession *IncomingReply::session() const {
    return m_session;
}

} // namespace kestrova
