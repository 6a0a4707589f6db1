// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_download.h"

#include "http_exchange.h"
#include "send_disk.h"

namespace kestrova {

namespace {
// Sends a file, or a range of it, as the body of one answer, with signals carrying it between disk
// and exchange. Once the file is open the head goes out, then fill() asks for a chunk,
// onChunkRead() writes it and calls fill() again. When the send buffer is full the loop rests
// until readyForBody(). Every ending passes through end(), which reports only the first outcome.
constexpr qint64 kChunkBytes = 1024 * 1024;
} // namespace

ShareDownload::ShareDownload(HttpExchange *exchange, const HttpResponse &response, FileEntry file,
                             qint64 first, qint64 length, WorkerThreads &threads, QObject *parent)
    : QObject(parent)
    , m_exchange(exchange)
    , m_peerAddress(exchange->peerAddress())
    , m_response(std::make_unique<HttpResponse>(response))
    , m_file(std::move(file))
    , m_first(first)
    , m_length(length)
    , m_disk(std::make_unique<SendDisk>(threads)) {
    connect(m_disk.get(), &SendDisk::opened, this, &ShareDownload::onOpened);
    connect(m_disk.get(), &SendDisk::chunkRead, this, &ShareDownload::onChunkRead);
    connect(m_disk.get(), &SendDisk::failed, this, [this](const QString &reason) {
        // Before the head the browser can still be told; after it, only the cut says so.
        if (m_exchange && !m_headSent)
            m_exchange->respond(HttpResponse(409).set("Content-Type", "text/plain; charset=utf-8"),
                                reason.toUtf8());
        else if (m_exchange)
            m_exchange->abort();
        end({TransferResult::Error, reason, std::nullopt});
    });
    connect(exchange, &HttpExchange::readyForBody, this, &ShareDownload::fill);
    connect(exchange, &HttpExchange::bodySent, this, &ShareDownload::onSent);
    connect(exchange, &HttpExchange::responseSent, this, [this] {
        // Reported without asking the pacer, which may have held back the last bytes.
        reportProgress();
        end({TransferResult::Success, std::nullopt, std::nullopt});
    });
    connect(exchange, &HttpExchange::aborted, this, [this](const QString &reason) {
        end({TransferResult::Error, reason, std::nullopt});
    });
}

// Defined here because the header only declares the types its unique_ptr members delete.
ShareDownload::~ShareDownload() = default;

void ShareDownload::start() {
    m_pacer.start();
    m_disk->open(m_file.path, m_file.size, m_first);
}

void ShareDownload::cancel() {
    if (m_ended)
        return;
    // This counts on abort() raising no aborted(), whose error would otherwise reach end() before
    // the cancelled outcome.
    if (m_exchange)
        m_exchange->abort();
    end({TransferResult::Cancelled, std::nullopt, std::nullopt});
}

void ShareDownload::onOpened() {
    // The file may be opened after the download has ended or the exchange has gone; the QPointer
    // is then null.
    if (m_ended || !m_exchange)
        return;
    // Set before the head goes out, so a later disk failure cuts the connection instead of
    // starting a second answer.
    m_headSent = true;
    m_exchange->beginResponse(*m_response, m_length);
    reportProgress();
    // For an empty range this reads nothing, as 0 of 0 bytes are left, and responseSent() brings
    // the end.
    fill();
}

// One read at a time, each of at most a chunk, and only while the send buffer has room.
void ShareDownload::fill() {
    if (m_ended || !m_exchange || m_reading || m_requested >= m_length || !m_exchange->wantsBody())
        return;
    // A length of 2.5 MiB is read as 1 MiB, 1 MiB and 512 KiB.
    const qint64 size = std::min(kChunkBytes, m_length - m_requested);
    m_reading = true;
    // Counted when asked for, not when read, so m_requested runs ahead of m_sent.
    m_requested += size;
    m_disk->read(size);
}

void ShareDownload::onChunkRead(const QByteArray &chunk) {
    m_reading = false;
    if (m_ended || !m_exchange)
        return;
    m_exchange->writeBody(chunk);
    fill();
}

void ShareDownload::onSent(qint64 bytes) {
    m_sent += bytes;
    m_pacer.addBytes(bytes);
    if (m_pacer.takeReport())
        reportProgress();
}

void ShareDownload::reportProgress() {
    emit progressed(
        {0, 1, m_file.name, m_sent, m_length, m_sent, m_length, m_pacer.bytesPerSecond()});
}

void ShareDownload::end(const TransferComplete &outcome) {
    // The flag is set before the signal, so a handler that calls cancel() from completed() finds
    // the download already ended.
    if (std::exchange(m_ended, true))
        return;
    emit completed(outcome);
    // Deletion waits for the event loop because end() can run inside a signal of m_disk, which
    // this object owns.
    deleteLater();
}

} // namespace kestrova
