// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminal_question.h"

#include "console.h"
#include "platform.h"

namespace kestrova::cli {

TerminalQuestion::TerminalQuestion(std::FILE *promptStream, QObject *parent)
    : QObject(parent)
    , m_promptStream(promptStream) {
    // An empty piece stands for the end of input. onInput() runs for it too, so an open question
    // is settled rather than left waiting.
    platform::watchStandardInput(*this, [this](const QByteArray &piece) {
        if (piece.isEmpty())
            m_inputClosed = true;
        else
            m_pendingInput.append(piece);
        onInput();
    });
}

void TerminalQuestion::ask(const QString &question) {
    // Here answered() is emitted before ask() returns, so callers must be ready for the answer by
    // then.
    if (m_inputClosed)
        return answer(false, tr("no terminal input"));
    showLive(m_promptStream, LiveLine::Question, question);
    m_asking = true;
    onInput(); // a line typed ahead answers at once
}

// Does nothing without an open question, so it may be called at any time, even from a slot of
// answered().
void TerminalQuestion::withdraw() {
    if (!std::exchange(m_asking, false))
        return;
    clearLive(m_promptStream, LiveLine::Question);
}

void TerminalQuestion::onInput() {
    if (!m_asking) {
        m_pendingInput.clear(); // nobody was asked: typing ahead must not answer a future question
        return;
    }
    const qsizetype lineEnd = m_pendingInput.indexOf('\n');
    if (lineEnd < 0) {
        // A last line without its newline does not count: "y" and then the end of input answers
        // no.
        if (m_inputClosed) {
            clearLive(m_promptStream, LiveLine::Question);
            answer(false, tr("no terminal input"));
        }
        return;
    }
    // Trimming also drops the carriage return of a CRLF line. Anything but y or yes, an empty line
    // included, means no.
    const QByteArray line = m_pendingInput.left(lineEnd).trimmed().toLower();
    m_pendingInput.remove(0, lineEnd + 1);
    forgetLive(m_promptStream);
    answer(line == "y" || line == "yes", tr("by you"));
}

void TerminalQuestion::answer(bool yes, const QString &why) {
    // Cleared before the signal, so that a slot can ask the next question without having it reset
    // here.
    m_asking = false;
    emit answered(yes, why);
}

} // namespace kestrova::cli
