// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace kestrova {

// The user's preferences as they persist between runs, in the platform's native per-user store.
// Every call opens the store afresh, so a value saved by another instance is read back.
class SettingsStore {
public:
    // Reads the settings, making and storing the device identifier on the first run. None when
    // the store can't be read or written; errorString() then says why.
    std::optional<AppSettings> load();

    // Each gives false, with errorString() saying why, when the value could not be stored.
    bool saveDeviceName(const QString &deviceName);
    bool saveAskBeforeReceiving(bool askBeforeReceiving);
    // Bytes per second, 0 for no cap; a negative rate is refused.
    bool saveMaxSendRate(qint64 bytesPerSecond);
    bool saveRunInBackground(bool runInBackground);
    // Empty goes back to the default folder.
    bool saveDownloadFolder(const QString &folder);

    // The trusted and blocked devices, one entry a line; empty in a store of an older version.
    [[nodiscard]] QStringList deviceEntries() const;
    bool saveDeviceEntries(const QStringList &entries);

    [[nodiscard]] QString errorString() const { return m_errorString; }

    // Where the store keeps the settings, as shown to the user: a file, or a registry key on
    // Windows.
    static QString location();

    // The folder files were last picked from, for the next pick to start in; empty at first.
    // Not a setting: a failure to store it goes unmentioned.
    static QString lastPickFolder();
    static void saveLastPickFolder(const QString &folder);
    // Whether the user was told once that a closed window keeps receiving. Not a setting
    // either.
    static bool keptReceivingTold();
    static void saveKeptReceivingTold();

    // The computer's host name, or "Kestrova PC" when it can't be had.
    static QString defaultDeviceName();

private:
    bool save(const QString &key, const QVariant &value);

    QString m_errorString;
};

} // namespace kestrova
