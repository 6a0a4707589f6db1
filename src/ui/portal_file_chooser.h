// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_chooser.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace kestrova {

// The file dialog of the XDG desktop portal, which every current Linux desktop offers through
// its own backend: the desktop's native dialog, over D-Bus, without linking its toolkit.
class PortalFileChooser : public FileChooser {
    Q_OBJECT

public:
    explicit PortalFileChooser(const QDBusConnection &bus, QObject *parent = nullptr);

    void open(const QString &parentWindow, const QString &title, const QString &folder,
              bool aFolder) override;

private slots:
    void onResponse(uint response, const QVariantMap &results);

private:
    void stopListening();

    QDBusConnection m_bus;
    QString m_requestPath; // the request under way, empty when none
    int m_requests = 0;
};

} // namespace kestrova
