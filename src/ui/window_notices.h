// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QObject>

class QWindow;

namespace kestrova {

class IncomingRequestHandler;
class Notifier;
class Transfer;
class TransferNotifier;

// Tells the desktop what the window can't show while the user looks elsewhere: a request that
// waits for an answer, a receive that finished, and once ever that a closed window left
// Kestrova receiving. The taskbar entry follows the progress at all times, over all running
// transfers. Clicking a notice brings the window, with whatever it shows, to the front.
class WindowNotices : public QObject {
    Q_OBJECT

public:
    WindowNotices(TransferNotifier &transfer, IncomingRequestHandler &requests, Notifier &notifier,
                  QWindow &window, QObject *parent = nullptr);

    // The window was closed and Kestrova receives on: said once ever, with how to come back
    // and how to quit, from the tray if there is one.
    void tellKeptReceiving(bool withTray);

private:
    void onAsking(const IncomingRequest &request);
    void onTransferFinished(const Transfer *transfer);
    [[nodiscard]] bool userLooksElsewhere() const;

    Notifier &m_notifier;
    QWindow &m_window;
};

} // namespace kestrova
