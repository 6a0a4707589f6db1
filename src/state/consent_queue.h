// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace kestrova {

// The questions put to the user, one on show at a time, in order of arrival: transfer requests
// and browsers alike. Each keeps its own time limit, counted from its arrival; one whose asker
// leaves is taken off. Every question ends with one reply to its asker, given once it is off the
// screen. A user's answer is heard on a later turn of the event loop, so the step that answered
// (a button's click, a line of input) is over before what the answer starts.
class ConsentQueue : public QObject {
    Q_OBJECT

public:
    enum class Answer { Yes, No, TimeRanOut, Withdrawn };
    // When the next question comes on show after one ends.
    enum class Turns {
        // At once, before the asker of the one that ended hears its reply.
        Overlapping,
        // Once that asker has heard its reply and acted on it; a question whose limit ran out
        // meanwhile is not put at all.
        OneByOne,
    };
    using Ticket = quint64;
    using Reply = std::function<void(Answer)>;

    ConsentQueue(std::chrono::milliseconds answerLimit, Turns turns, QObject *parent = nullptr);
    ~ConsentQueue() override;

    // subject says what the question is about when it comes on show, so it tells how things
    // stand then.
    Ticket ask(std::function<QVariant()> subject, Reply reply);
    // Its asker is gone; the reply is Withdrawn.
    void withdraw(Ticket ticket);
    // The user's answer to the question on show; nothing when none is.
    void accept();
    void decline();

    [[nodiscard]] bool isAsking() const { return m_subject.has_value(); }
    // What the question on show is about; invalid while none is.
    [[nodiscard]] QVariant subject() const { return m_subject.value_or(QVariant()); }
    // The questions still to be answered, the one on show among them.
    [[nodiscard]] qsizetype waitingCount() const { return m_waiting.size(); }

signals:
    void questionChanged();

private:
    struct Question {
        Ticket ticket;
        std::function<QVariant()> subject;
        Reply reply;
        QTimer *deadline = nullptr;
    };

    void answer(bool yes);
    // Takes the question off, tells its asker, and lets the next one come on show.
    void end(qsizetype index, Answer answer);
    void leaveScreen();
    void showNext();
    [[nodiscard]] static qsizetype indexOf(const QList<Question> &questions, Ticket ticket);

    std::chrono::milliseconds m_answerLimit;
    Turns m_turns;
    // The first is on show while there is a subject.
    QList<Question> m_waiting;
    // Answered by the user, their askers still to hear it.
    QList<Question> m_answered;
    std::optional<QVariant> m_subject;
    Ticket m_nextTicket = 0;
};

} // namespace kestrova
