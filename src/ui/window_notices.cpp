// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_notices.h"

#include "byte_format.h"
#include "desktop_platform.h"
#include "format.h"
#include "incoming_request_handler.h"
#include "notifier.h"
#include "settings_store.h"
#include "transfer_notifier.h"

#include <QWindow>

namespace kestrova {

namespace {

// Over every running transfer together; none while nothing runs.
std::optional<double> fractionDone(const TransferList &transfers) {
    qint64 done = 0;
    qint64 total = 0;
    bool running = false;
    for (const Transfer *transfer : transfers.transfers()) {
        if (!transfer->isRunning())
            continue;
        running = true;
        if (const auto &progress = transfer->lastProgress()) {
            done += progress->bytesDone;
            total += progress->totalBytes;
        }
    }
    if (!running)
        return std::nullopt;
    return total > 0 ? double(done) / double(total) : 0.0;
}

// Peer text as it is, control characters replaced; a service that reads markup gets it escaped.
QString requestText(const IncomingRequest &request) {
    QStringList names;
    for (const FileMeta &file :
         request.files.first(std::min(kFileNamesShown, request.files.size())))
        names.append(file.name);
    return WindowNotices::tr("%1 wants to send you %2 (%3): %4")
        .arg(visibleText(request.senderDevice.name), fileCountText(request.files.size()),
             formatBytes(request.totalBytes, QLocale()),
             fileNamesText(names, request.files.size()));
}

} // namespace

WindowNotices::WindowNotices(TransferNotifier &transfer, IncomingRequestHandler &requests,
                             Notifier &notifier, QWindow &window, QObject *parent)
    : QObject(parent)
    , m_notifier(notifier)
    , m_window(window) {
    TransferList *transfers = transfer.transfers();
    const auto showProgress = [this, transfers] {
        m_notifier.showProgress(fractionDone(*transfers));
    };
    connect(transfers, &TransferList::dataChanged, this, showProgress);
    connect(transfers, &TransferList::runningCountChanged, this, showProgress);
    connect(transfers, &TransferList::transferFinished, this, &WindowNotices::onTransferFinished);
    connect(&requests, &IncomingRequestHandler::asking, this, &WindowNotices::onAsking);
    connect(&notifier, &Notifier::activated, this, [this] { platform::raiseWindow(m_window); });
}

void WindowNotices::onAsking(const IncomingRequest &request) {
    if (userLooksElsewhere())
        m_notifier.notify(tr("Incoming files"), requestText(request));
}

// A receive that ends unseen, accepted without asking, is not lost: its notice says what came
// from whom and how it ended. A cancel was the user's own doing.
void WindowNotices::onTransferFinished(const Transfer *transfer) {
    const std::optional<TransferComplete> &outcome = transfer->outcome();
    if (!transfer->isIncoming() || !outcome || outcome->result == TransferResult::Cancelled ||
        !userLooksElsewhere())
        return;
    if (outcome->result == TransferResult::Success) {
        if (outcome->savedPath)
            m_notifier.notify(tr("Files received"),
                              transfer->subject() + QLatin1Char('\n') +
                                  tr("The files are in %1").arg(*outcome->savedPath));
        return;
    }
    m_notifier.notify(tr("Receive failed"),
                      transfer->subject() + QLatin1Char('\n') + transfer->outcomeText());
}

// Once ever rather than once per run: a window started at login and closed every day would
// repeat it daily, and what it says stays true; the Settings switch keeps saying it.
void WindowNotices::tellKeptReceiving(bool withTray) {
    if (SettingsStore::keptReceivingTold())
        return;
    SettingsStore::saveKeptReceivingTold();
    m_notifier.notify(
        tr("Kestrova keeps receiving in the background"),
        withTray ? tr("Its tray icon brings the window back. To quit, choose \u201cQuit\u201d in "
                      "the tray icon's menu, or press Ctrl+Q in the window.")
                 : tr("Start Kestrova again to bring the window back, then press Ctrl+Q in it "
                      "to quit."));
}

bool WindowNotices::userLooksElsewhere() const {
    return !m_window.isActive() || m_window.visibility() == QWindow::Minimized;
}

} // namespace kestrova
