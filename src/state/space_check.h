// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_target.h"
#include "models.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace kestrova {

class Transfer;

// Whether the files offered fit where they would be stored, judged by the free space of the
// volume that holds the folder at the moment of asking, less what the transfers accepted
// before still need there. Every accepted receive, from a device or a browser, reserves the
// bytes it has yet to write until it ends, so offers accepted one after another can't share
// the same free space.
class SpaceCheck : public QObject {
    Q_OBJECT

public:
    // The free bytes of the volume holding a folder; none when they can't be told.
    using FreeBytes = std::function<std::optional<qint64>(const QString &folder)>;

    // What a decline for lack of space says to the sender.
    static inline const QString kDeclineReason = QStringLiteral("Not enough free space");

    struct Shortfall {
        qint64 needed = 0;
        // What is free for new transfers: what the volume has, less the reservations on it.
        qint64 free = 0;
        // Empty when there is nowhere to store files at all, and reason says why.
        QString folder;
        QString reason;
    };

    // target is asked for the folder at each check and each reservation.
    SpaceCheck(FreeBytes freeBytes, DownloadTargetSource target, QObject *parent = nullptr);

    // None when the files fit, or when the free space can't be told.
    [[nodiscard]] std::optional<Shortfall> shortfall(const QList<FileMeta> &files) const;
    // Empty when the request fits; otherwise why it does not, for the user: "Not enough free
    // space: needs X, Y free in FOLDER".
    [[nodiscard]] QString shortage(const IncomingRequest &request) const;

    // Holds the bytes the accepted transfer has yet to write, on the volume of the folder its
    // files go to, until it finishes or goes.
    void reserve(const Transfer &transfer);
    [[nodiscard]] qint64 reservedOn(const QString &folder) const;

    // The volume's free bytes for this user, from the nearest folder on the path that exists.
    static std::optional<qint64> volumeFreeBytes(const QString &folder);

private:
    struct Reservation {
        QString volume;
        qint64 bytes;
    };

    FreeBytes m_freeBytes;
    DownloadTargetSource m_target;
    QHash<const Transfer *, Reservation> m_reservations;
};

} // namespace kestrova
