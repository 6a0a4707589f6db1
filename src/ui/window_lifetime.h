// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWindow;

namespace kestrova {

class Desktop;
class SettingsNotifier;
class TransferList;

// How the program ends around its window. Closing the window hides it while Kestrova keeps
// receiving and quits otherwise. Quitting (Ctrl+Q, the tray's "Quit", such a close) takes the
// window away at once, cancels every running transfer so that each reaches the history as
// cancelled, and ends the event loop with 0 once none runs; nothing can refuse it.
class WindowLifetime : public QObject {
    Q_OBJECT

public:
    WindowLifetime(SettingsNotifier &settings, TransferList &transfers, Desktop &desktop,
                   QWindow &window, QObject *parent = nullptr);

    void quit();

signals:
    // The window was closed and Kestrova receives on without it.
    void keptReceiving();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsNotifier &m_settings;
    TransferList &m_transfers;
    QWindow &m_window;
    bool m_quitting = false;
};

} // namespace kestrova
