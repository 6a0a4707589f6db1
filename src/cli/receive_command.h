#pragma once

#include "discovery_service.h"
#include "event_printer.h"
#include "transfer_server.h"

#include <QObject>
#include <memory>
#include <optional>

namespace kestrova::cli {

class TerminalPrompter;

// `kestrova-cli receive`: the receive server without a window.
class ReceiveCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        // None follows the stored "ask_before_receiving".
        std::optional<bool> askFirst;
        bool json = false;
        bool once = false;
    };

    explicit ReceiveCommand(Options options, QObject *parent = nullptr);
    ~ReceiveCommand() override;

    // Starts receiving; false after printing the reason when it can't.
    bool start();
    // Stops at once; sessions in progress are abandoned and their partial files removed.
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void onIncoming(const IncomingRequest &request, const IncomingReply &reply);
    void onAnswered(const IncomingRequest &request, bool accepted, const QString &why);
    void onComplete(const TransferComplete &complete);

    Options m_options;
    std::unique_ptr<EventPrinter> m_printer;
    TransferServer m_server;
    // Makes this receiver visible to senders, and learns the senders it hears from.
    DiscoveryService m_discovery{nullptr};
    TerminalPrompter *m_prompter = nullptr;
};

} // namespace kestrova::cli
