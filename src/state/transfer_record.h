// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QList>
#include <QString>
#include <optional>

namespace kestrova {

// Middle of the text replaced by an ellipsis so that it is at most maxLength UTF-16 units long;
// the end (a name's extension) stays, and no surrogate pair is split.
QString elideMiddle(const QString &text, qsizetype maxLength);

// Who the other side of a transfer was: a device, which names itself, or a browser, which has
// no name of its own and is called one in the language the window shows.
enum class PeerKind { Device, Browser };

// "Web browser" in the user's language.
QString browserPeerName();

// One finished transfer as the history keeps it: which way it went, with whom, which files
// (and, for a receive, where each was stored), how it ended and when. What a peer chose is kept
// to a bounded size however much it offered: the first files, and names cut short.
struct TransferRecord {
    static constexpr qsizetype kMaxFiles = 20;
    static constexpr qsizetype kMaxNameLength = 128;
    static constexpr qsizetype kMaxReasonLength = 512;

    struct File {
        QString name;
        qint64 size = 0;
        // Where a received file was stored; empty when it was not (or the file was sent).
        QString storedPath;

        friend bool operator==(const File &, const File &) = default;
    };

    bool incoming = false;
    QString peerName;
    QString peerAddress;
    // The first kMaxFiles of them at most.
    QList<File> files;
    // All of them, listed or not.
    qint64 fileCount = 0;
    qint64 totalBytes = 0;
    TransferResult result = TransferResult::Success;
    std::optional<QString> reason;
    // The folder received files went to; none for a send.
    std::optional<QString> folder;
    // Milliseconds since the epoch.
    qint64 startedAt = 0;
    qint64 finishedAt = 0;
    // Lines of older versions have none: they were devices, or browsers named as then.
    PeerKind peerKind = PeerKind::Device;
    // A receive accepted without a question because its sender is a trusted device.
    bool acceptedAsTrusted = false;
    // The first line of a received text; none for files.
    std::optional<QString> firstLine = std::nullopt;

    // The name the history shows: the peer's own, a browser's in today's language.
    [[nodiscard]] QString shownPeerName() const;

    // A request this device declined, as it stands now: nothing was received.
    static TransferRecord declined(const IncomingRequest &request, std::optional<QString> reason);

    // Keeps the first kMaxFiles files, elides the names, the peer's texts and a text's line;
    // fileCount stays (or becomes) the number of files there were.
    void keepWithinBounds();

    // One compact line of JSON, keys in a fixed order.
    [[nodiscard]] Json toJson() const;
    // None for anything that is not such an object: a damaged line is skipped, never fatal.
    // Kept within bounds; a line of an older version lists every file and has no "fileCount".
    static std::optional<TransferRecord> fromJson(const Json &object);

    friend bool operator==(const TransferRecord &, const TransferRecord &) = default;
};

} // namespace kestrova
