#include "transfer_client.h"

namespace kestrova {

TransferClient::TransferClient(qint64 maxBytesPerSecond, SendSession::Limits limits,
                               QObject *parent)
    : QObject(parent)
    , m_maxBytesPerSecond(maxBytesPerSecond)
    , m_limits(limits) {}

void TransferClient::sendFiles(QList<FileEntry> files,
                               std::function<void(const TransferComplete &)> onComplete,
                               std::function<void(const TransferProgress &)> onProgress,
                               const Device &localDevice, const Device &target) {
    m_session =
        new SendSession(std::move(files), localDevice, target, m_maxBytesPerSecond, m_limits,
                        {std::move(onComplete), std::move(onProgress),
                         [this] {
                             emit awaitingAnswer();
                         }},
                        this);
    m_session->start();
}

void TransferClient::cancel() {
    if (m_session)
        m_session->cancel();
}

} // namespace kestrova
