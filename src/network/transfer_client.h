#pragma once

#include "models.h"
#include "send_session.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace kestrova {

// The sending end of transfers: one send at a time, each reporting exactly one outcome.
class TransferClient : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultMaxBytesPerSecond = AppSettings::kDefaultMaxSendRate;

    // maxBytesPerSecond 0 sends as fast as the connection takes it.
    explicit TransferClient(qint64 maxBytesPerSecond = kDefaultMaxBytesPerSecond,
                            SendSession::Limits limits = {}, QObject *parent = nullptr);

    void sendFiles(QList<FileEntry> files, std::function<void(const TransferComplete &)> onComplete,
                   std::function<void(const TransferProgress &)> onProgress,
                   const Device &localDevice, const Device &target);
    // Applies from the next send on; 0 lifts the cap.
    void setMaxBytesPerSecond(qint64 maxBytesPerSecond) { m_maxBytesPerSecond = maxBytesPerSecond; }
    // Ends the send in progress, which reports cancelled before this returns.
    Q_INVOKABLE void cancel();

signals:
    // The send in progress has described its files and waits for the receiver's answer.
    void awaitingAnswer();

private:
    qint64 m_maxBytesPerSecond;
    SendSession::Limits m_limits;
    QPointer<SendSession> m_session;
};

} // namespace kestrova
