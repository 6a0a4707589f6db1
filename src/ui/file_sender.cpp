#include "file_sender.h"

namespace kestrova {

void FileSender::sendToDevice(int row) {
    if (!m_scope || m_files.count() == 0)
        return;
    const QList<Device> peers = m_scope->devicesProvider()->devices();
    if (row < 0 || row >= peers.size())
        return;
    const std::optional<AppSettings> settings = m_scope->settingsProvider()->settings();
    TransferClient &client = m_scope->networkServicesProvider()->client();
    TransferNotifier *transfer = m_scope->transferProvider();

    transfer->setPhase(TransferPhase::Connecting);
    client.setMaxBytesPerSecond(settings ? settings->maxSendRate
                                         : AppSettings::kDefaultMaxSendRate);
    // The outcome reaches the state on a later turn of the loop: a cancel from the transfer card
    // reports before it returns, and the card clears the state right after; the outcome must come
    // after that, so the card comes back with it.
    SendSession *session = client.sendFiles(
        m_files.entries(),
        [transfer, files = QPointer<PickedFiles>(&m_files)](const TransferComplete &outcome) {
            QMetaObject::invokeMethod(
                transfer,
                [transfer, files, outcome] {
                    transfer->setComplete(outcome);
                    if (outcome.result == TransferResult::Success && files)
                        files->clear();
                },
                Qt::QueuedConnection);
        },
        [transfer](const TransferProgress &progress) { transfer->setProgress(progress); },
        NetworkServices::localDevice(settings), peers.at(row));
    connect(session, &SendSession::awaitingAnswer, transfer, &TransferNotifier::setAwaitingAnswer);
}

} // namespace kestrova
