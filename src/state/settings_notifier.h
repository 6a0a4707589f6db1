// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "settings_store.h"

#include <QObject>
#include <optional>

namespace kestrova {

// The settings as one observable value: loading until build() has run, then the loaded
// settings or failed. Updates store first and replace the value second, so whoever reacts to
// the new value can rely on it being saved.
class SettingsNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(Status status READ status NOTIFY settingsChanged)
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY settingsChanged)
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY settingsChanged)
    Q_PROPERTY(bool askBeforeReceiving READ askBeforeReceiving NOTIFY settingsChanged)
    Q_PROPERTY(qint64 maxSendRate READ maxSendRate NOTIFY settingsChanged)
    // The caps to choose from, in order of speed: the ones offered and, where it is none of
    // them, the stored one, set by hand in the file, in its place rather than replaced unasked.
    // Numbers as QML has them: the QML tools of this Qt know no 64-bit integers in a list.
    Q_PROPERTY(QList<double> sendRateChoices READ sendRateChoices NOTIFY settingsChanged)
    Q_PROPERTY(QString location READ location CONSTANT)
    // What the user chose, or where they never did, the program's default for its desktop.
    Q_PROPERTY(bool runInBackground READ runInBackground NOTIFY settingsChanged)
    // The folder chosen for received files; empty for the default one.
    Q_PROPERTY(QString downloadFolder READ downloadFolder NOTIFY settingsChanged)

public:
    enum class Status { Loading, Loaded, Failed };
    Q_ENUM(Status)

    explicit SettingsNotifier(QObject *parent = nullptr);

    // Loads the stored settings; runs once, later calls do nothing.
    void build();
    // Each stores the value, then replaces the settings if there are any; false when the
    // value could not be stored, which leaves the settings as they were.
    Q_INVOKABLE bool updateDeviceName(const QString &name);
    Q_INVOKABLE bool updateAskBefore(bool value);
    Q_INVOKABLE bool updateMaxSendRate(qint64 bytesPerSecond);
    Q_INVOKABLE bool updateRunInBackground(bool value);
    Q_INVOKABLE bool updateDownloadFolder(const QString &folder);
    // Whether a closed window keeps receiving while the user has not said: only where the
    // desktop shows a tray to come back from, so the program decides.
    void setRunInBackgroundByDefault(bool value);

    // None while loading or after a failure.
    [[nodiscard]] std::optional<AppSettings> settings() const { return m_settings; }
    [[nodiscard]] Status status() const { return m_status; }
    // Why the settings failed to load or the last update failed to store.
    Q_INVOKABLE [[nodiscard]] QString errorString() const { return m_store.errorString(); }

    [[nodiscard]] QString deviceId() const;
    [[nodiscard]] QString deviceName() const;
    [[nodiscard]] bool askBeforeReceiving() const;
    [[nodiscard]] qint64 maxSendRate() const;
    [[nodiscard]] QList<double> sendRateChoices() const;
    [[nodiscard]] static QString location() { return SettingsStore::location(); }
    [[nodiscard]] bool runInBackground() const;
    [[nodiscard]] QString downloadFolder() const;

signals:
    void settingsChanged(const std::optional<kestrova::AppSettings> &previous,
                         const std::optional<kestrova::AppSettings> &next);

private:
    void replace(Status status, std::optional<AppSettings> settings);
    // Stores a value, then changes the settings with it; false when it could not be stored.
    template<typename Save, typename Change> bool update(Save save, Change change);

    SettingsStore m_store;
    Status m_status = Status::Loading;
    std::optional<AppSettings> m_settings;
    bool m_runInBackgroundByDefault = true;
};

} // namespace kestrova
