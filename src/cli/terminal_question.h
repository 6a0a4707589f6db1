// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstdio>

namespace kestrova::cli {

// One yes-or-no question at a time on the terminal, answered by a line of standard input. A
// line typed before a question never answers it; closed input answers no.
class TerminalQuestion : public QObject {
    Q_OBJECT

public:
    explicit TerminalQuestion(std::FILE *promptStream, QObject *parent = nullptr);

    // Shows the question; answered() follows once, unless it is withdrawn first.
    void ask(const QString &question);
    // The question was settled elsewhere (a time limit, its asker leaving): its line goes.
    void withdraw();
    [[nodiscard]] bool isAsking() const { return m_asking; }

signals:
    // why: "by you", or "no terminal input".
    void answered(bool yes, const QString &why);

private:
    void onInput();
    void answer(bool yes, const QString &why);

    std::FILE *m_promptStream;
    QByteArray m_pendingInput;
    bool m_inputClosed = false;
    bool m_asking = false;
};

} // namespace kestrova::cli
