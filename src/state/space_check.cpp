// SPDX-License-Identifier: GPL-3.0-or-later
#include "space_check.h"

#include "download_location.h"
#include "format.h"
#include "transfer.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <limits>

namespace kestrova {

namespace {

// Judges whether offered files fit on the volume they would go to, and keeps account of the space
// promised to transfers still running. Volumes are told apart by the root path of the nearest
// existing folder, so a folder not yet made counts towards the right one, and two folders on one
// volume share their reservations. shortage() puts the result of shortfall() into words, and
// reserve() adds an entry that the transfer's own signals shrink and finally remove.
QString volumeOf(const QString &folder) {
    const QString existing = nearestExistingPath(folder);
    return existing.isEmpty() ? QString() : QStorageInfo(existing).rootPath();
}

} // namespace

SpaceCheck::SpaceCheck(FreeBytes freeBytes, DownloadTargetSource target, QObject *parent)
    : QObject(parent)
    , m_freeBytes(std::move(freeBytes))
    , m_target(std::move(target)) {}

std::optional<SpaceCheck::Shortfall> SpaceCheck::shortfall(const QList<FileMeta> &files) const {
    // Sizes past what 64 bits hold fit nowhere.
    const qint64 needed = totalSize(files).value_or(std::numeric_limits<qint64>::max());
    const DownloadTarget target = m_target();
    if (target.folder.isEmpty())
        return Shortfall{needed, 0, QString(), target.fallbackReason};
    const std::optional<qint64> volumeFree = m_freeBytes(target.folder);
    // Free space that can't be told counts as enough, so the offer is not refused for it.
    if (!volumeFree)
        return std::nullopt;
    // With 10 GB free and 4 GB reserved, 6 GB remain, so a 7 GB offer falls short. Reservations
    // can exceed what the volume has left once other programs fill it, hence the floor at zero.
    const qint64 free = std::max<qint64>(0, *volumeFree - reservedOn(target.folder));
    if (needed <= free)
        return std::nullopt;
    return Shortfall{needed, free, target.folder, QString()};
}

QString SpaceCheck::shortage(const IncomingRequest &request) const {
    const std::optional<Shortfall> missing = shortfall(request.files);
    if (!missing)
        return QString();
    if (missing->folder.isEmpty())
        return QCoreApplication::translate("kestrova::SpaceCheck",
                                           "Nowhere to store received files: %1")
            .arg(missing->reason);
    // Shown here only; the peer is told kDeclineReason, which stays as the wire has it.
    return QCoreApplication::translate("kestrova::SpaceCheck",
                                       "Not enough free space: needs %1, %2 free in %3")
        .arg(formatBytes(missing->needed, QLocale()), formatBytes(missing->free, QLocale()),
             missing->folder);
}

void SpaceCheck::reserve(const Transfer &transfer) {
    const Transfer *key = &transfer;
    // The volume is settled here, so a later change of the target folder does not move the
    // reservation.
    m_reservations.insert(key, {volumeOf(m_target().folder), transfer.totalBytes()});
    // The bytes written take their room from the volume itself.
    connect(key, &Transfer::progressed, this, [this, key](const TransferProgress &progress) {
        // Looked up on each signal, not held by reference, because other inserts and removals can
        // move the entries. A 100 MB transfer with 30 MB done still reserves 70 MB.
        const auto reservation = m_reservations.find(key);
        if (reservation != m_reservations.end())
            reservation->bytes = std::max<qint64>(0, key->totalBytes() - progress.bytesDone);
    });
    connect(key, &Transfer::finished, this, [this, key] { m_reservations.remove(key); });
    // Covers a transfer destroyed before it finishes. The pointer serves only as a key here, and
    // removing an absent key does nothing.
    connect(key, &QObject::destroyed, this, [this, key] { m_reservations.remove(key); });
}

qint64 SpaceCheck::reservedOn(const QString &folder) const {
    const QString volume = volumeOf(folder);
    qint64 reserved = 0;
    for (const Reservation &reservation : m_reservations)
        if (reservation.volume == volume)
            reserved += reservation.bytes;
    return reserved;
}

std::optional<qint64> SpaceCheck::volumeFreeBytes(const QString &folder) {
    const QString existing = nearestExistingPath(folder);
    if (existing.isEmpty())
        return std::nullopt;
    const QStorageInfo volume(existing);
    if (!volume.isValid() || !volume.isReady())
        return std::nullopt;
    return volume.bytesAvailable();
}

} // namespace kestrova
