// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "consent_queue.h"
#include "device_trust.h"
#include "incoming_reply.h"
#include "models.h"
#include "space_check.h"
#include "transfer_notifier.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <optional>

namespace kestrova {

// A transfer request as it is put to the user.
struct IncomingQuestion {
    IncomingRequest request;
    // Why its files can't be accepted (they do not fit), as it stood when it came on show;
    // empty when they can.
    QString shortage;
};

// Decides the incoming requests of the receiving side: declined at once from a blocked device,
// accepted at once from a trusted one or when the user does not want to be asked, otherwise
// put to the user through its consent queue. An accepted request
// becomes a transfer of its own. A request whose files
// do not fit in the download folder is never accepted: declined at once, or put to the user
// with the shortage shown, and checked again at the moment it would be accepted. Requests that
// arrive while one is on show wait their turn; each answer goes to its own session, and the
// next request is put only once the one before it is settled.
class IncomingRequestHandler : public QObject {
    Q_OBJECT

public:
    // Trust and Block: the sender's entry in the device list answered.
    enum class AnsweredBy { User, Automatically, TimeLimit, Trust, Block };
    Q_ENUM(AnsweredBy)

    static constexpr std::chrono::milliseconds kAnswerLimit{25000};

    // asksFirst is consulted once per request, when it arrives; an accepted request reserves
    // its bytes with spaceCheck.
    IncomingRequestHandler(TransferNotifier &transfer, SpaceCheck &spaceCheck, DeviceTrust &trust,
                           std::function<bool()> asksFirst,
                           std::chrono::milliseconds answerLimit = kAnswerLimit,
                           QObject *parent = nullptr);

    void handle(const IncomingRequest &request, const IncomingReply &reply);

    // Where the requests wait for the user; its subjects are IncomingQuestions.
    [[nodiscard]] ConsentQueue &queue() { return m_queue; }
    // The request on show, if any.
    [[nodiscard]] std::optional<IncomingQuestion> question() const;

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
    // Gives the session its answer, unless the files no longer fit, and tells who listens.
    void settle(const IncomingRequest &request, const IncomingReply &reply, bool accepted,
                AnsweredBy by);
    void begin(const IncomingRequest &request, const IncomingReply &reply, AnsweredBy by);
    void onReply(const IncomingRequest &request, const IncomingReply &reply,
                 ConsentQueue::Answer answer);

    TransferNotifier &m_transfer;
    std::function<bool()> m_asksFirst;
    SpaceCheck &m_spaceCheck;
    DeviceTrust &m_trust;
    ConsentQueue m_queue;
};

} // namespace kestrova

Q_DECLARE_METATYPE(kestrova::IncomingQuestion)
