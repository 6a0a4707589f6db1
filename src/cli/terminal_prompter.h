#pragma once

#include "incoming_request_handler.h"
#include "transfer_notifier.h"

#include <QObject>
#include <cstdio>

namespace kestrova::cli {

// The terminal's face of the incoming-request dialog: asks about the request that the handler
// puts to the user and answers it through the transfer state, as the window's buttons do.
class TerminalPrompter : public QObject {
    Q_OBJECT

public:
    TerminalPrompter(TransferNotifier &transfer, IncomingRequestHandler &requests,
                     std::FILE *promptStream, QObject *parent = nullptr);

    // How the last answer given here came about: "by you" or "no terminal input".
    [[nodiscard]] QString lastAnswerWhy() const { return m_lastAnswerWhy; }

private:
    void ask(const IncomingRequest &request);
    void onInput();
    void answer(bool accepted, const QString &why);

    TransferNotifier &m_transfer;
    std::FILE *m_promptStream;
    QByteArray m_pendingInput;
    QString m_lastAnswerWhy;
    bool m_inputClosed = false;
    bool m_asking = false;
};

} // namespace kestrova::cli
