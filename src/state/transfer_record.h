#pragma once

#include "models.h"

#include <QList>
#include <QString>
#include <optional>

namespace kestrova {

// One finished transfer as the history keeps it: which way it went, with whom, which files
// (and, for a receive, where each was stored), how it ended and when.
struct TransferRecord {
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
    QList<File> files;
    qint64 totalBytes = 0;
    TransferResult result = TransferResult::Success;
    std::optional<QString> reason;
    // The folder received files went to; none for a send.
    std::optional<QString> folder;
    // Milliseconds since the epoch.
    qint64 startedAt = 0;
    qint64 finishedAt = 0;

    // One compact line of JSON, keys in a fixed order.
    [[nodiscard]] Json toJson() const;
    // None for anything that is not such an object: a damaged line is skipped, never fatal.
    static std::optional<TransferRecord> fromJson(const Json &object);

    friend bool operator==(const TransferRecord &, const TransferRecord &) = default;
};

} // namespace kestrova
