#pragma once

#include "incoming_reply.h"
#include "models.h"

#include <QList>
#include <QObject>
#include <cstdio>
#include <optional>

class QTimer;

namespace kestrova::cli {

// Puts incoming requests to the person at the terminal, one at a time, in order of arrival.
// Each request has 25 seconds from its arrival; unanswered, it is declined.
class TerminalPrompter : public QObject {
    Q_OBJECT

public:
    explicit TerminalPrompter(std::FILE *promptStream, QObject *parent = nullptr);

    void ask(const IncomingRequest &request, const IncomingReply &reply);

signals:
    // why: "by you", "no answer within 25 seconds", "no terminal input"
    void answered(const IncomingRequest &request, bool accepted, const QString &why);
    void withdrawn(const IncomingRequest &request);

private:
    struct Question {
        quint64 id;
        IncomingRequest request;
        IncomingReply reply;
        QTimer *deadline;
    };

    void showNext();
    void onInput();
    std::optional<Question> take(quint64 id, bool endPromptLine);
    void settle(quint64 id, bool accepted, const QString &why);
    void drop(quint64 id);

    std::FILE *m_promptStream;
    QList<Question> m_queue;
    QByteArray m_pendingInput;
    quint64 m_nextId = 0;
    bool m_inputClosed = false;
    bool m_frontShown = false;
};

} // namespace kestrova::cli
