// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "incoming_request_handler.h"
#include "terminal_question.h"

#include <QObject>
#include <cstdio>

namespace kestrova::cli {

// The terminal's face of the incoming-request dialog: asks about the request that the handler
// puts to the user and answers it through the handler's queue, as the window's buttons do.
class TerminalPrompter : public QObject {
    Q_OBJECT

public:
    TerminalPrompter(IncomingRequestHandler &requests, std::FILE *promptStream,
                     QObject *parent = nullptr);

    // How the last answer given here came about: "by you" or "no terminal input".
    [[nodiscard]] QString lastAnswerWhy() const { return m_lastAnswerWhy; }

private:
    void ask(const IncomingRequest &request);

    IncomingRequestHandler &m_requests;
    std::FILE *m_promptStream;
    TerminalQuestion m_question;
    QString m_lastAnswerWhy;
};

} // namespace kestrova::cli
