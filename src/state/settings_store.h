#pragma once

#include "models.h"

#include <QString>
#include <optional>

namespace kestrova {

// The user's preferences as they persist between runs, in the platform's native per-user store.
class SettingsStore {
public:
    // Reads the settings, making and storing the device identifier on the first run. None when
    // the store can't be read or written; errorString() then says why.
    std::optional<AppSettings> load();

    [[nodiscard]] QString errorString() const { return m_errorString; }

    // The computer's host name, or "Kestrova PC" when it can't be had.
    static QString defaultDeviceName();

private:
    bool store(const QString &key, const QVariant &value);

    QString m_errorString;
};

} // namespace kestrova
