#pragma once

#include "models.h"

#include <QString>
#include <functional>
#include <optional>

namespace kestrova {

// Whether the files of a request fit in the download folder, judged by the free space of the
// volume that holds it at the moment of asking.
class SpaceCheck {
public:
    // The free bytes of the volume holding a folder; none when they can't be told.
    using FreeBytes = std::function<std::optional<qint64>(const QString &folder)>;

    // What a decline for lack of space says to the sender.
    static inline const QString kDeclineReason = QStringLiteral("Not enough free space");

    // The folder received files would go to, asked at each check.
    using Folder = std::function<QString()>;

    explicit SpaceCheck(FreeBytes freeBytes = volumeFreeBytes, Folder folder = defaultFolder);

    // Empty when the request fits, or when the free space can't be told; otherwise why it does
    // not, for the user: "Not enough free space: needs X, Y free in FOLDER".
    [[nodiscard]] QString shortage(const IncomingRequest &request) const;

    // The volume's free bytes for this user, from the nearest folder on the path that exists.
    static std::optional<qint64> volumeFreeBytes(const QString &folder);
    static QString defaultFolder();

private:
    FreeBytes m_freeBytes;
    Folder m_folder;
};

} // namespace kestrova
