// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_upload.h"

#include "format.h"
#include "http_exchange.h"
#include "json_values.h"
#include "receive_disk.h"
#include "share_responses.h"
#include "transfer_error.h"

#include <QFileInfo>

namespace kestrova {

namespace {

using namespace std::chrono_literals;

constexpr auto kNextFileLimit = 30s;
// Bytes handed to the disk thread and not yet written; beyond this the connection reads no
// more, and its buffers and TCP hold the browser back.
constexpr qint64 kMaxBytesInFlight = 4 * 1024 * 1024;

} // namespace

ShareUpload::ShareUpload(QString peerAddress, QList<FileMeta> files, QStringList storedNames,
                         QString folder, WorkerThreads &threads, WriteThrottle throttle,
                         QObject *parent)
    : QObject(parent)
    , m_peerAddress(std::move(peerAddress))
    , m_files(std::move(files))
    , m_storedNames(std::move(storedNames))
    , m_folder(std::move(folder))
    , m_totalBytes(totalSize(m_files).value_or(0))
    , m_disk(std::make_unique<ReceiveDisk>(threads, std::move(throttle))) {
    connect(m_disk.get(), &ReceiveDisk::written, this, &ShareUpload::onWritten);
    connect(m_disk.get(), &ReceiveDisk::digested, this, [this](const QByteArray &hex) {
        if (m_ended)
            return;
        m_digest = hex;
        m_disk->sync(m_storedNames.at(m_index));
    });
    connect(m_disk.get(), &ReceiveDisk::synced, this, [this] {
        if (!m_ended)
            m_disk->commit();
    });
    connect(m_disk.get(), &ReceiveDisk::committed, this, &ShareUpload::onCommitted);
    connect(m_disk.get(), &ReceiveDisk::failed, this, &ShareUpload::fail);
    m_nextFileTimer.setSingleShot(true);
    m_nextFileTimer.setInterval(kNextFileLimit);
    connect(&m_nextFileTimer, &QTimer::timeout, this, [this] {
        fail(TransferError(TransferError::Kind::Timeout,
                           tr("The browser sent no file within 30 seconds"))
                 .text());
    });
    m_nextFileTimer.start();
    m_pacer.start();
}

ShareUpload::~ShareUpload() = default;

bool ShareUpload::awaits(qsizetype index) const {
    return !m_ended && !m_arriving && index == m_index;
}

void ShareUpload::receive(HttpExchange *exchange) {
    const FileMeta &file = m_files.at(m_index);
    m_exchange = exchange;
    m_arriving = true;
    m_nextFileTimer.stop();
    if (exchange->request().contentLength != file.size) {
        const QString reason = QStringLiteral("The browser sent %1 bytes for \"%2\"; it offered %3")
                                   .arg(QString::number(exchange->request().contentLength),
                                        visibleText(file.name), QString::number(file.size));
        respondError(*exchange, 400, reason);
        return fail(TransferError(TransferError::Kind::Format, reason).text());
    }
    connect(exchange, &HttpExchange::bodyReceived, this, &ShareUpload::onBody);
    connect(exchange, &HttpExchange::aborted, this, [this](const QString &reason) {
        fail(TransferError(TransferError::Kind::Connection, reason).text());
    });
    // Every byte of the file is in: it is stored whether or not the browser waits for the answer.
    connect(exchange, &HttpExchange::bodyComplete, this, [this, exchange] {
        disconnect(exchange, &HttpExchange::aborted, this, nullptr);
        m_disk->finish();
    });
    m_fileWritten = 0;
    m_disk->open(m_folder, m_storedNames.at(m_index), file.size);
    reportProgress();
    exchange->readBody();
}

void ShareUpload::cancel() {
    if (m_ended)
        return;
    if (m_exchange)
        m_exchange->abort();
    end({TransferResult::Cancelled, std::nullopt, std::nullopt});
}

void ShareUpload::onBody(const QByteArray &chunk) {
    m_disk->write(chunk);
    if (m_disk->bytesInFlight() >= kMaxBytesInFlight && m_exchange)
        m_exchange->setBodyPaused(true);
}

void ShareUpload::onWritten(qint64 bytes) {
    if (m_ended)
        return;
    m_fileWritten += bytes;
    m_bytesWritten += bytes;
    m_pacer.addBytes(bytes);
    if (m_pacer.takeReport(m_fileWritten >= m_files.at(m_index).size))
        reportProgress();
    if (m_exchange && m_disk->bytesInFlight() < kMaxBytesInFlight)
        m_exchange->setBodyPaused(false);
}

// The browser hears the file arrived once it has its name and is on disk.
void ShareUpload::onCommitted(const QString &path) {
    // An upload that ended after asking for the name hears of it before its outcome: the file
    // is stored all the same, and reported so.
    emit fileStored(m_index, path);
    if (m_ended)
        return;
    if (m_exchange)
        respondJson(*m_exchange, 200,
                    Json{{"name", json::fromQString(QFileInfo(path).fileName())},
                         {"sha256", m_digest.toStdString()}});
    m_exchange = nullptr;
    m_arriving = false;
    if (++m_index == m_files.size())
        return end({TransferResult::Success, std::nullopt, m_folder});
    m_nextFileTimer.start();
}

void ShareUpload::reportProgress() {
    const FileMeta &file = m_files.at(m_index);
    emit progressed({m_index, m_files.size(), file.name, m_fileWritten, file.size, m_bytesWritten,
                     m_totalBytes, m_pacer.bytesPerSecond()});
}

void ShareUpload::fail(const QString &reason) {
    if (m_exchange)
        respondError(*m_exchange, 500, reason);
    end({TransferResult::Error, reason, std::nullopt});
}

void ShareUpload::end(const TransferComplete &outcome) {
    if (std::exchange(m_ended, true))
        return;
    m_nextFileTimer.stop();
    m_exchange = nullptr;
    // Reported once the file being written is gone: an outcome means nothing is left to clean
    // up.
    connect(m_disk.get(), &ReceiveDisk::discarded, this, [this, outcome] {
        emit completed(outcome);
        deleteLater();
    });
    m_disk->discard();
}

} // namespace kestrova
