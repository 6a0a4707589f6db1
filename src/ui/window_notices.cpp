#include "window_notices.h"

#include "byte_format.h"
#include "desktop_platform.h"
#include "format.h"
#include "notifier.h"
#include "transfer_notifier.h"

#include <QWindow>

namespace kestrova {

namespace {

// Enough names to recognise the files by; the dialog lists them all.
constexpr qsizetype kNamesShown = 3;

bool sameRequest(const std::optional<IncomingRequest> &a, const IncomingRequest &b) {
    return a && a->senderDevice == b.senderDevice && a->files == b.files;
}

std::optional<double> fractionDone(const TransferState &state) {
    if (state.phase != TransferPhase::Transferring)
        return std::nullopt;
    if (!state.progress || state.progress->totalBytes <= 0)
        return 0.0;
    return double(state.progress->bytesDone) / double(state.progress->totalBytes);
}

// Peer text as it is, control characters replaced; a service that reads markup gets it escaped.
QString requestText(const IncomingRequest &request) {
    QStringList names;
    for (const FileMeta &file : request.files.first(qMin(kNamesShown, request.files.size())))
        names.append(visibleText(file.name));
    if (request.files.size() > kNamesShown)
        names.append(QStringLiteral("and %1 more").arg(request.files.size() - kNamesShown));
    return QStringLiteral("%1 wants to send you %2 (%3): %4")
        .arg(visibleText(request.senderDevice.name), fileCountText(request.files.size()),
             formatBytes(request.totalBytes), names.join(QStringLiteral(", ")));
}

} // namespace

WindowNotices::WindowNotices(TransferNotifier &transfer, Notifier &notifier, QWindow &window,
                             QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_notifier(notifier)
    , m_window(window) {
    connect(&transfer, &TransferNotifier::transferChanged, this, &WindowNotices::onTransferChanged);
    connect(&notifier, &Notifier::activated, this, [this] { platform::raiseWindow(m_window); });
}

void WindowNotices::onTransferChanged(const TransferState &previous, const TransferState &next) {
    m_notifier.showProgress(fractionDone(next));
    if (!userLooksElsewhere())
        return;
    if (next.incomingRequest && m_transfer.isAnswerPending() &&
        !sameRequest(previous.incomingRequest, *next.incomingRequest))
        m_notifier.notify(QStringLiteral("Incoming files"), requestText(*next.incomingRequest));
    else if (next.phase == TransferPhase::Done && previous.phase != TransferPhase::Done &&
             next.isIncoming && next.result && next.result->result == TransferResult::Success &&
             next.result->savedPath)
        m_notifier.notify(QStringLiteral("Files received"),
                          QStringLiteral("The files are in %1").arg(*next.result->savedPath));
}

bool WindowNotices::userLooksElsewhere() const {
    return !m_window.isActive() || m_window.visibility() == QWindow::Minimized;
}

} // namespace kestrova
