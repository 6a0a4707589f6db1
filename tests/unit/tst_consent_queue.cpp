// SPDX-License-Identifier: GPL-3.0-or-later
#include "consent_queue.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace kestrova;
using namespace std::chrono_literals;

using Turns = ConsentQueue::Turns;
// Lets the table below hold the enum in a QVariant; like every use of this macro it stands at
// global scope.
Q_DECLARE_METATYPE(ConsentQueue::Turns)

namespace {

// The other times are derived from this: "pause" is half of it, "stall" twice and "wait" three
// times, so changing it keeps their relation.
constexpr int kLimitMs = 100;

QString answerName(ConsentQueue::Answer answer) {
    switch (answer) {
    case ConsentQueue::Answer::Yes:
        return QStringLiteral("yes");
    case ConsentQueue::Answer::No:
        return QStringLiteral("no");
    case ConsentQueue::Answer::TimeRanOut:
        return QStringLiteral("late");
    case ConsentQueue::Answer::Withdrawn:
        return QStringLiteral("gone");
    }
    return {};
}

} // namespace

// Each row of steps_data() is a small script that steps() plays on a fresh queue while writing
// down what is shown and what askers hear. The order within that log is what is tested, above all
// whether a reply comes before or after the event loop turns.
class TstConsentQueue : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void theSubjectTellsHowThingsStandWhenItComesOnShow();
};

void TstConsentQueue::steps_data() {
    QTest::addColumn<Turns>("turns");
    QTest::addColumn<QStringList>("steps");
    // What was seen, in order: "on x" and "off" as the question on show changes, "x yes", "x no",
    // "x late" and "x gone" as askers hear their replies, "|" where the event loop turned.
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("onShow");

    // Leaving out onShow means that no question may be left on show at the end.
    const auto row = [](const char *name, Turns turns, const QStringList &steps, const char *seen,
                        const char *onShow = "") {
        QTest::newRow(name) << turns << steps << QString::fromUtf8(seen)
                            << QString::fromUtf8(onShow);
    };
    const Turns one = Turns::OneByOne;
    const Turns overlapping = Turns::Overlapping;
    row("a question waits for the user", one, {"ask x"}, "on x", "x");
    // The question goes off show within accept() itself, but the asker hears the reply only once
    // the loop turns, hence "off" before the bar and "x yes" after it.
    row("accept says yes, heard after the step that answered", one, {"ask x", "accept", "loop"},
        "on x, off, |, x yes");
    row("decline says no", one, {"ask x", "decline", "loop"}, "on x, off, |, x no");
    // The second accept finds nothing on show, so it neither changes the log nor answers x again.
    row("two accepts answer once", one, {"ask x", "accept", "accept", "loop"},
        "on x, off, |, x yes");
    row("nothing to answer", one, {"accept", "decline", "loop"}, "|");
    row("no answer within the limit says no", one, {"ask x", "wait"}, "on x, |, off, x late");
    // The stall lasts 200 ms against a limit of 100, so the limit has passed before the reply is
    // delivered; the answer already given still stands.
    row("an answer given in time wins over the limit", one, {"ask x", "accept", "stall", "loop"},
        "on x, off, |, x yes");
    row("one by one: the next comes once the answer before it is heard", one,
        {"ask x", "ask y", "accept", "loop"}, "on x, off, |, x yes, on y", "y");
    row("one by one: one asked while an answer is on its way waits for it", one,
        {"ask x", "accept", "ask y", "loop"}, "on x, off, |, x yes, on y", "y");
    // Compare the one-by-one row above: here y replaces x within accept(), with no "off" between
    // them and before x has its reply.
    row("overlapping: the next comes at once", overlapping, {"ask x", "ask y", "accept", "loop"},
        "on x, on y, |, x yes", "y");
    // y runs out while x's answer is on its way, so its asker hears "late" and the log has no "on
    // y".
    row("one by one: a limit that passed meanwhile is not asked", one,
        {"ask x", "ask y", "accept", "stall", "loop"}, "on x, off, |, x yes, y late");
    // x is asked at 0 ms and runs out at 100; y is asked at about 50 and runs out at about 150. y
    // therefore gets only some 50 ms on show, because its limit counted while it waited behind x.
    row("each limit counts from its arrival", overlapping, {"ask x", "pause", "ask y", "wait"},
        "on x, |, |, on y, x late, off, y late");
    row("one by one: withdrawn on show", one, {"ask x", "ask y", "withdraw x"},
        "on x, off, x gone, on y", "y");
    row("overlapping: withdrawn on show", overlapping, {"ask x", "ask y", "withdraw x"},
        "on x, on y, x gone", "y");
    row("withdrawn while it waits its turn", one, {"ask x", "ask y", "withdraw y"}, "on x, y gone",
        "x");
    // The withdrawal overtakes the accept: x hears "gone" in place of "yes", and the loop
    // afterwards brings no second reply.
    row("withdrawn while its answer is on its way", one,
        {"ask x", "ask y", "accept", "withdraw x", "loop"}, "on x, off, x gone, on y, |", "y");
}

void TstConsentQueue::steps() {
    QFETCH(Turns, turns);
    QFETCH(QStringList, steps);
    QFETCH(QString, seen);
    QFETCH(QString, onShow);

    ConsentQueue queue(std::chrono::milliseconds(kLimitMs), turns);
    QStringList log;
    QMap<QString, ConsentQueue::Ticket> tickets;
    // The handler reads the queue's state, so the queue has to be up to date before it emits the
    // signal. Connecting before the first step gets the first "on" into the log.
    connect(&queue, &ConsentQueue::questionChanged, this, [&] {
        log.append(queue.isAsking() ? QStringLiteral("on ") + queue.subject().toString()
                                    : QStringLiteral("off"));
    });
    for (const QString &step : steps) {
        // The step is cut at its first space: "withdraw x" gives the verb "withdraw" and the name
        // "x", while "accept" gives an empty name.
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1);
        if (verb == QLatin1String("ask")) {
            tickets[name] = queue.ask([name] { return QVariant(name); },
                                      [&log, name](ConsentQueue::Answer answer) {
                                          log.append(name + QLatin1Char(' ') + answerName(answer));
                                      });
        } else if (verb == QLatin1String("accept")) {
            queue.accept();
        } else if (verb == QLatin1String("decline")) {
            queue.decline();
        } else if (verb == QLatin1String("withdraw")) {
            queue.withdraw(tickets.value(name));
        } else if (verb == QLatin1String("stall")) {
            // The loop is held past every limit, so the limits and the answer are due together.
            QThread::msleep(2 * kLimitMs);
        } else if (verb == QLatin1String("loop")) {
            // The bar is written before the loop turns, so everything heard during that turn comes
            // after it.
            log.append(QStringLiteral("|"));
            QCoreApplication::processEvents();
        } else if (verb == QLatin1String("pause")) {
            log.append(QStringLiteral("|"));
            QTest::qWait(kLimitMs / 2);
        } else if (verb == QLatin1String("wait")) {
            log.append(QStringLiteral("|"));
            QTest::qWait(3 * kLimitMs);
        } else {
            // A misspelt step fails its row instead of being skipped unnoticed.
            QFAIL(qPrintable(step));
        }
    }

    QCOMPARE(log.join(QStringLiteral(", ")), seen);
    QCOMPARE(queue.isAsking(), !onShow.isEmpty());
    QCOMPARE(queue.subject().toString(), onShow);
}

// What a question is about is asked for once, as it comes on show: a request that waited
// behind another shows how things stand after the one before it was settled.
void TstConsentQueue::theSubjectTellsHowThingsStandWhenItComesOnShow() {
    // The limit is far longer than the test should take, so no question runs out during it.
    ConsentQueue queue(5s, Turns::OneByOne);
    int state = 0;
    int described = 0;
    const auto subject = [&] {
        ++described;
        return QVariant(state);
    };
    // The first reply changes the state, so the value the second question reports tells whether it
    // was described before or after that reply was heard.
    queue.ask(subject, [&](ConsentQueue::Answer) { state = 7; });
    queue.ask(subject, [](ConsentQueue::Answer) {});
    QCOMPARE(described, 1);
    QCOMPARE(queue.subject().toInt(), 0);

    // The spy starts after the first question came on show, so the two changes expected are that
    // one going off and the second coming on.
    QSignalSpy changed(&queue, &ConsentQueue::questionChanged);
    queue.accept();
    QTRY_COMPARE(changed.size(), 2);
    QCOMPARE(described, 2);
    QCOMPARE(queue.subject().toInt(), 7);
    // The question on show counts as waiting too, as nothing else is left in the queue.
    QCOMPARE(queue.waitingCount(), 1);
}

QTEST_GUILESS_MAIN(TstConsentQueue)
#include "tst_consent_queue.moc"
