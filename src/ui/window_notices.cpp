#include "window_notices.h"

#include "byte_format.h"
#include "desktop_platform.h"
#include "format.h"
#include "notifier.h"
#include "settings_store.h"
#include "transfer_notifier.h"

#include <QWindow>

namespace kestrova {

namespace {

// Enough names to recognise the files by; the dialog lists them all.
constexpr qsizetype kNamesShown = 3;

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
    for (const FileMeta &file : request.files.first(qMin(kNamesShown, request.files.size())))
        names.append(visibleText(file.name));
    if (request.files.size() > kNamesShown)
        names.append(
            WindowNotices::tr("and %n more", nullptr, int(request.files.size() - kNamesShown)));
    return WindowNotices::tr("%1 wants to send you %2 (%3): %4")
        .arg(visibleText(request.senderDevice.name), fileCountText(request.files.size()),
             formatBytes(request.totalBytes, QLocale()), names.join(QStringLiteral(", ")));
}

} // namespace

WindowNotices::WindowNotices(TransferNotifier &transfer, Notifier &notifier, QWindow &window,
                             QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_notifier(notifier)
    , m_window(window) {
    TransferList *transfers = transfer.transfers();
    const auto showProgress = [this, transfers] {
        m_notifier.showProgress(fractionDone(*transfers));
    };
    connect(transfers, &TransferList::dataChanged, this, showProgress);
    connect(transfers, &TransferList::runningCountChanged, this, showProgress);
    connect(transfers, &TransferList::transferFinished, this, &WindowNotices::onTransferFinished);
    connect(&transfer, &TransferNotifier::incomingChanged, this, &WindowNotices::onIncomingChanged);
    connect(&notifier, &Notifier::activated, this, [this] { platform::raiseWindow(m_window); });
}

void WindowNotices::onIncomingChanged() {
    if (m_transfer.isAnswerPending() && m_transfer.question() && userLooksElsewhere())
        m_notifier.notify(tr("Incoming files"), requestText(*m_transfer.question()));
}

void WindowNotices::onTransferFinished(const Transfer *transfer) {
    const std::optional<TransferComplete> &outcome = transfer->outcome();
    if (transfer->isIncoming() && outcome && outcome->result == TransferResult::Success &&
        outcome->savedPath && userLooksElsewhere())
        m_notifier.notify(tr("Files received"), tr("The files are in %1").arg(*outcome->savedPath));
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
