#include "terminal_prompter.h"

#include "console.h"
#include "format.h"
#include "platform.h"

#include <QSocketNotifier>

namespace kestrova::cli {

namespace {
const QString kTyped = QStringLiteral("by you");
const QString kNoInput = QStringLiteral("no terminal input");
} // namespace

TerminalPrompter::TerminalPrompter(TransferNotifier &transfer, IncomingRequestHandler &requests,
                                   std::FILE *promptStream, QObject *parent)
    : QObject(parent)
    , m_transfer(transfer)
    , m_promptStream(promptStream) {
    auto *notifier = new QSocketNotifier(platform::standardInput(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        char buffer[256];
        const qint64 count = platform::readStandardInput(buffer, sizeof buffer);
        if (count <= 0) {
            notifier->setEnabled(false);
            m_inputClosed = true;
        } else {
            m_pendingInput.append(buffer, count);
        }
        onInput();
    });
    connect(&requests, &IncomingRequestHandler::asking, this, &TerminalPrompter::ask);
    // A question settled elsewhere (its time limit, its sender leaving) ends the prompt line.
    connect(&transfer, &TransferNotifier::incomingChanged, this, [this] {
        if (m_asking && !m_transfer.isAnswerPending()) {
            m_asking = false;
            clearLive(m_promptStream, LiveLine::Question);
        }
    });
}

void TerminalPrompter::ask(const IncomingRequest &request) {
    if (m_inputClosed)
        return answer(false, kNoInput);
    const QString shortage = m_transfer.incomingShortage();
    if (!shortage.isEmpty())
        writeLine(m_promptStream, shortage + QStringLiteral("; it can only be declined."));
    showLive(m_promptStream, LiveLine::Question,
             QStringLiteral("Accept %1 files (%2) from %3? [y/N] ")
                 .arg(QString::number(request.files.size()), formatBytes(request.totalBytes),
                      visibleText(request.senderDevice.name)));
    m_asking = true;
    onInput(); // a line typed ahead answers at once
}

void TerminalPrompter::onInput() {
    if (!m_asking) {
        m_pendingInput.clear(); // nobody was asked: typing ahead must not accept a future request
        return;
    }
    const qsizetype lineEnd = m_pendingInput.indexOf('\n');
    if (lineEnd < 0) {
        if (m_inputClosed) {
            clearLive(m_promptStream, LiveLine::Question);
            answer(false, kNoInput);
        }
        return;
    }
    const QByteArray line = m_pendingInput.left(lineEnd).trimmed().toLower();
    m_pendingInput.remove(0, lineEnd + 1);
    forgetLive(m_promptStream);
    answer(line == "y" || line == "yes", kTyped);
}

void TerminalPrompter::answer(bool accepted, const QString &why) {
    m_asking = false;
    m_lastAnswerWhy = why;
    if (accepted)
        m_transfer.acceptIncoming();
    else
        m_transfer.declineIncoming();
}

} // namespace kestrova::cli
