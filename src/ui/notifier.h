// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <optional>

namespace kestrova {

// The desktop outside the window: notices in its notification area, and progress on the
// window's taskbar entry. This one shows nothing, for desktops that offer neither.
class Notifier : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces the notice shown before, if it is still up. Both texts are plain text.
    virtual void notify(const QString &title, const QString &body) {
        Q_UNUSED(title);
        Q_UNUSED(body);
    }
    // A fraction from 0 to 1; none takes the bar away.
    virtual void showProgress(std::optional<double> fraction) { Q_UNUSED(fraction); }

signals:
    // The user clicked the latest notice.
    void activated();
};

} // namespace kestrova
