// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

namespace kestrova {

// Starting Kestrova when the user logs in: an entry in the desktop's autostart folder
// (kestrova.desktop in $XDG_CONFIG_HOME/autostart) that starts the program hidden, receiving in
// the background. The entry's presence is the setting.
class LoginStart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool isEnabled() const;
    // Writes or removes the entry; false when that failed, errorString() then says why.
    Q_INVOKABLE bool setEnabled(bool enabled);
    Q_INVOKABLE [[nodiscard]] QString errorString() const { return m_errorString; }

    [[nodiscard]] static QString entryPath();
    // The entry for the program at that path.
    [[nodiscard]] static QByteArray entryFor(const QString &program);

signals:
    void enabledChanged();

private:
    QString m_errorString;
};

} // namespace kestrova
