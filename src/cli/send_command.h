#pragma once

#include "event_printer.h"
#include "transfer_client.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace kestrova::cli {

// `kestrova-cli send --to ADDRESS[:PORT] FILE...`: one send, then exit.
class SendCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        QString to;
        QStringList files;
        qint64 maxBytesPerSecond = TransferClient::kDefaultMaxBytesPerSecond;
        bool json = false;
    };

    explicit SendCommand(Options options, QObject *parent = nullptr);

    // Checks the files and starts sending; false after printing the reason when it can't.
    bool start();
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void onComplete(const TransferComplete &complete);

    Options m_options;
    std::unique_ptr<EventPrinter> m_printer;
    TransferClient m_client;
};

} // namespace kestrova::cli
