// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "download_target.h"
#include "space_check.h"

#include <QObject>
#include <QString>
#include <optional>

namespace kestrova {

class SettingsNotifier;

// The path itself when it exists, else its nearest ancestor that does; empty when none does.
QString nearestExistingPath(const QString &path);

// Where received files go, for everything that stores them (the receive server, the browser
// share) and everything that shows it (the pages, the terminal tool): the folder chosen for
// them, else Downloads/Kestrova under USERPROFILE, else HOME, else the documents folder, made
// when missing. When that can't be made or written in, files go to a folder of the user's own
// data that only the user may enter, and fallbackReason says why; never to a folder that other
// users share. It alone removes the partial files that receivers which died left behind, and
// only those no transfer of any process still holds. Owns the space check of that folder.
class DownloadLocation : public QObject {
    Q_OBJECT
    // Where files go, as last worked out: first on a turn of the event loop after this object
    // is made, so the first frame never waits for it, and again after another folder is chosen
    // and for each transfer. Empty until then, or when there is nowhere to store files.
    Q_PROPERTY(QString folder READ folder NOTIFY folderChanged)
    // Set when files go to another folder than the chosen one, or nowhere: why, for the user.
    Q_PROPERTY(QString fallbackReason READ fallbackReason NOTIFY folderChanged)

public:
    explicit DownloadLocation(SpaceCheck::FreeBytes freeBytes = SpaceCheck::volumeFreeBytes,
                              QObject *parent = nullptr);

    // The chosen folder follows the settings' "download_folder", unless chosen says otherwise
    // (the terminal tool's --folder).
    void follow(SettingsNotifier &settings, std::optional<QString> chosen = std::nullopt);
    // Empty for the default folder.
    void setChosenFolder(const QString &chosen);

    // Makes the folder if needed and tells where files go now. The first time a folder is
    // found, the leftovers in it are cleared.
    DownloadTarget resolve();
    [[nodiscard]] QString folder() const { return m_resolved.folder; }
    [[nodiscard]] QString fallbackReason() const { return m_resolved.fallbackReason; }

    [[nodiscard]] SpaceCheck &space() { return m_space; }

    // Downloads/Kestrova under the home folder.
    [[nodiscard]] static QString defaultFolder();
    // The private folder files go to when the chosen one can't take them.
    [[nodiscard]] static QString fallbackFolder();

signals:
    void folderChanged();

private:
    // The chosen folder, or the default one without a choice; not made.
    [[nodiscard]] QString plannedFolder() const;
    static void removeLeftovers(const QString &folder);

    QString m_chosen;
    DownloadTarget m_resolved;
    QStringList m_cleared;
    SpaceCheck m_space;
};

} // namespace kestrova
