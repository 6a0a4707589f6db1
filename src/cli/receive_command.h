// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "event_printer.h"
#include "state_scope.h"

#include <QObject>
#include <memory>
#include <optional>

namespace kestrova::cli {

class TerminalPrompter;

// `kestrova-cli receive`: the window's receiving side, with the terminal as its face.
class ReceiveCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        // None follows the stored "ask_before_receiving".
        std::optional<bool> askFirst;
        bool json = false;
        bool once = false;
        // None follows the stored "download_folder".
        std::optional<QString> folder;
    };

    explicit ReceiveCommand(Options options, QObject *parent = nullptr);

    // Starts receiving; false after printing the reason when it can't.
    bool start();
    // Stops at once; sessions in progress are abandoned and their partial files removed.
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void onAnswered(const IncomingRequest &request, bool accepted,
                    IncomingRequestHandler::AnsweredBy by, const QString &reason);
    // Each accepted request's transfer, as it starts.
    void follow(Transfer *transfer);
    // An empty transferId for a request or connection that ended before it became a transfer.
    void onComplete(const QString &transferId, const TransferComplete &complete);
    // Says whether the window holds the busy transfer port, then finishes.
    void reportPortHolder();

    Options m_options;
    std::unique_ptr<EventPrinter> m_printer;
    StateScope m_scope;
    NetworkServices &m_services;
    TerminalPrompter *m_prompter = nullptr;
};

} // namespace kestrova::cli
