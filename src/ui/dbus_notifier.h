// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notifier.h"

#include <QDBusConnection>

namespace kestrova {

// Notices through the freedesktop notification service, and taskbar progress through the
// launcher-entry signal that docks and panels listen to. Every call is asynchronous; without a
// bus or a notification service nothing is shown and nothing fails.
class DbusNotifier : public Notifier {
    Q_OBJECT

public:
    explicit DbusNotifier(const QDBusConnection &bus, QObject *parent = nullptr);

    void notify(const QString &title, const QString &body) override;
    void showProgress(std::optional<double> fraction) override;

private slots:
    void onActionInvoked(uint id, const QString &action);

private:
    void send(const QString &title, const QString &body);

    QDBusConnection m_bus;
    uint m_shownId = 0; // the service's id of the latest notice; 0 before the first
    // The service may read the body as markup, and the body holds text from peers. Until the
    // service has said whether it does, a notice waits.
    std::optional<bool> m_bodyMarkup;
    std::optional<std::pair<QString, QString>> m_waiting;
    std::optional<int> m_shownPercent; // none while the taskbar shows no progress
};

} // namespace kestrova
