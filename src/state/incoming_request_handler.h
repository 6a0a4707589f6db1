#pragma once

#include "incoming_reply.h"
#include "models.h"
#include "pending_answer.h"
#include "space_check.h"
#include "transfer_notifier.h"

#include <QList>
#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace kestrova {

// Decides the incoming requests of the receiving side: accepted at once when the user does not
// want to be asked, otherwise put to the user through the transfer state. An accepted request
// becomes a transfer of its own. A request whose files
// do not fit in the download folder is never accepted: declined at once, or put to the user
// with the shortage shown, and checked again at the moment it would be accepted. Requests that
// arrive while one is on show wait their turn in order of arrival; each keeps its own time limit,
// counted from its arrival, and its answer goes to its own session.
class IncomingRequestHandler : public QObject {
    Q_OBJECT

public:
    enum class AnsweredBy { User, Automatically, TimeLimit };
    Q_ENUM(AnsweredBy)

    static constexpr std::chrono::milliseconds kAnswerLimit{25000};

    // asksFirst is consulted once per request, when it arrives; an accepted request reserves
    // its bytes with spaceCheck.
    IncomingRequestHandler(TransferNotifier &transfer, SpaceCheck &spaceCheck,
                           std::function<bool()> asksFirst,
                           std::chrono::milliseconds answerLimit = kAnswerLimit,
                           QObject *parent = nullptr);

    void handle(const IncomingRequest &request, const IncomingReply &reply);

signals:
    void arrived(const kestrova::IncomingRequest &request);
    // The request is now the one put to the user.
    void asking(const kestrova::IncomingRequest &request);
    // reason says why a request was declined, for the user; empty when accepted.
    void answered(const kestrova::IncomingRequest &request, bool accepted,
                  kestrova::IncomingRequestHandler::AnsweredBy by, const QString &reason);
    // Its sender left before it was answered.
    void withdrawn(const kestrova::IncomingRequest &request);

private:
    struct Waiting {
        quint64 id;
        IncomingRequest request;
        IncomingReply reply;
        QTimer *deadline;
        // Made when the request is put to the user.
        std::optional<PendingAnswer> answer;
    };

    void showNext();
    // Gives the session its answer, unless the files no longer fit, and tells who listens.
    void settle(const IncomingRequest &request, const IncomingReply &reply, bool accepted,
                AnsweredBy by);
    void begin(const IncomingRequest &request, const IncomingReply &reply);
    void onAnswered(quint64 id, bool accepted);
    void onDeadline(quint64 id);
    void onWithdrawn(quint64 id);
    [[nodiscard]] qsizetype indexOf(quint64 id) const;
    Waiting takeAt(qsizetype index);

    TransferNotifier &m_transfer;
    std::function<bool()> m_asksFirst;
    std::chrono::milliseconds m_answerLimit;
    SpaceCheck &m_spaceCheck;
    QList<Waiting> m_waiting;
    quint64 m_nextId = 0;
};

} // namespace kestrova
