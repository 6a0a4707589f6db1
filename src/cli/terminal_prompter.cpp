// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_prompter.h"

#include "console.h"
#include "format.h"

namespace kestrova::cli {

TerminalPrompter::TerminalPrompter(IncomingRequestHandler &requests, std::FILE *promptStream,
                                   QObject *parent)
    : QObject(parent)
    , m_requests(requests)
    , m_promptStream(promptStream)
    , m_question(promptStream) {
    connect(&m_question, &TerminalQuestion::answered, this, [this](bool yes, const QString &why) {
        m_lastAnswerWhy = why;
        if (yes)
            m_requests.queue().accept();
        else
            m_requests.queue().decline();
    });
    connect(&requests, &IncomingRequestHandler::asking, this, &TerminalPrompter::ask);
    // A question settled elsewhere (its time limit, its sender leaving) ends the prompt line.
    connect(&requests.queue(), &ConsentQueue::questionChanged, this, [this] {
        if (!m_requests.queue().isAsking())
            m_question.withdraw();
    });
}

void TerminalPrompter::ask(const IncomingRequest &request) {
    const QString shortage = m_requests.question()->shortage;
    if (!shortage.isEmpty())
        writeLine(m_promptStream, tr("%1; it can only be declined.").arg(shortage));
    //: The answer is read as y or n: keep "[y/N]" as it is.
    m_question.ask(tr("Accept %n files (%1) from %2? [y/N] ", nullptr, int(request.files.size()))
                       .arg(formatBytes(request.totalBytes, QLocale()),
                            visibleText(request.senderDevice.name)));
}

} // namespace kestrova::cli
