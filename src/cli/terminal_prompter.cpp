#include "terminal_prompter.h"

#include "console.h"
#include "format.h"

#include <QSocketNotifier>
#include <QTimer>
#include <unistd.h>

namespace kestrova::cli {

namespace {
using namespace std::chrono_literals;
constexpr auto kAnswerLimit = 25s;
const QString kTyped = QStringLiteral("by you");
} // namespace

TerminalPrompter::TerminalPrompter(std::FILE *promptStream, QObject *parent)
    : QObject(parent)
    , m_promptStream(promptStream) {
    auto *notifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            notifier->setEnabled(false);
            m_inputClosed = true;
        } else {
            m_pendingInput.append(buffer, count);
        }
        onInput();
    });
}

void TerminalPrompter::ask(const IncomingRequest &request, const IncomingReply &reply) {
    const quint64 id = m_nextId++;
    auto *deadline = new QTimer(this);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, this,
            [this, id] { settle(id, false, QStringLiteral("no answer within 25 seconds")); });
    deadline->start(kAnswerLimit);
    reply.onWithdrawn(this, [this, id] { drop(id); });
    m_queue.append({id, request, reply, deadline});
    showNext();
}

void TerminalPrompter::showNext() {
    if (m_queue.isEmpty() || m_frontShown)
        return;
    if (m_inputClosed)
        return settle(m_queue.front().id, false, QStringLiteral("no terminal input"));
    const IncomingRequest &request = m_queue.front().request;
    writeText(m_promptStream,
              QStringLiteral("Accept %1 files (%2) from %3? [y/N] ")
                  .arg(QString::number(request.files.size()), formatBytes(request.totalBytes),
                       visibleText(request.senderDevice.name)));
    m_frontShown = true;
    onInput(); // a line typed ahead answers at once
}

void TerminalPrompter::onInput() {
    if (m_queue.isEmpty() || !m_frontShown) {
        m_pendingInput.clear(); // nobody was asked: typing ahead must not accept a future request
        return;
    }
    const qsizetype lineEnd = m_pendingInput.indexOf('\n');
    if (lineEnd < 0) {
        if (m_inputClosed)
            settle(m_queue.front().id, false, QStringLiteral("no terminal input"));
        return;
    }
    const QByteArray line = m_pendingInput.left(lineEnd).trimmed().toLower();
    m_pendingInput.remove(0, lineEnd + 1);
    settle(m_queue.front().id, line == "y" || line == "yes", kTyped);
}

std::optional<TerminalPrompter::Question> TerminalPrompter::take(quint64 id, bool endPromptLine) {
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue[i].id != id)
            continue;
        Question question = m_queue.takeAt(i);
        question.deadline->deleteLater();
        if (i == 0 && m_frontShown) {
            m_frontShown = false;
            if (endPromptLine)
                writeLine(m_promptStream, QString());
        }
        return question;
    }
    return std::nullopt;
}

void TerminalPrompter::settle(quint64 id, bool accepted, const QString &why) {
    const bool typed = why == kTyped;
    if (const auto question = take(id, !typed)) {
        question->reply.answer(accepted);
        emit answered(question->request, accepted, why);
        showNext();
    }
}

void TerminalPrompter::drop(quint64 id) {
    if (const auto question = take(id, true)) {
        emit withdrawn(question->request);
        showNext();
    }
}

} // namespace kestrova::cli
