// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_lifetime.h"

#include "desktop.h"
#include "settings_notifier.h"
#include "transfer_list.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace kestrova {

WindowLifetime::WindowLifetime(SettingsNotifier &settings, TransferList &transfers,
                               Desktop &desktop, QWindow &window, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_transfers(transfers)
    , m_window(window) {
    connect(&desktop, &Desktop::quitRequested, this, &WindowLifetime::quit);
    m_window.installEventFilter(this);
}

// QCoreApplication::quit() would first ask every window to close, which a window that keeps
// receiving refuses; exit() can't be refused.
void WindowLifetime::quit() {
    if (std::exchange(m_quitting, true))
        return;
    m_window.hide();
    m_transfers.cancelRunning(this, [] { QCoreApplication::exit(0); });
}

// The close is taken over before the window's own handling, which would tear the window
// down: it is hidden in either case.
bool WindowLifetime::eventFilter(QObject *watched, QEvent *event) {
    if (watched != &m_window || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    event->ignore();
    if (m_settings.runInBackground() && !m_quitting) {
        m_window.hide();
        emit keptReceiving();
    } else {
        quit();
    }
    return true;
}

} // namespace kestrova
