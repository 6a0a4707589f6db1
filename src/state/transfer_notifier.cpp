#include "transfer_notifier.h"

#include "variant_maps.h"

namespace kestrova {

TransferNotifier::TransferNotifier(const QString &historyFile, QObject *parent)
    : QObject(parent)
    , m_history(historyFile) {
    connect(&m_transfers, &TransferList::transferFinished, this,
            [this](Transfer *transfer) { m_history.append(transfer->record()); });
}

Transfer *TransferNotifier::start(bool incoming, const Device &peer, const QList<FileMeta> &files,
                                  PeerKind peerKind) {
    auto *transfer = new Transfer(incoming, peer, files, peerKind);
    m_transfers.add(transfer);
    if (!(m_cardOpen && m_chosen && m_shown && m_shown->isRunning()))
        follow(transfer, false);
    return transfer;
}

void TransferNotifier::show(Transfer *transfer) {
    if (transfer)
        follow(transfer, true);
}

void TransferNotifier::openCard() {
    if (!m_shown || !m_shown->isRunning()) {
        m_shown = m_transfers.newestRunning();
        m_chosen = false;
    }
    m_cardOpen = m_shown != nullptr;
    emit cardChanged();
}

void TransferNotifier::closeCard() {
    if (m_shown && !m_shown->isRunning())
        return dismiss();
    m_cardOpen = false;
    emit cardChanged();
}

void TransferNotifier::dismiss() {
    m_shown = m_transfers.newestRunning();
    m_chosen = false;
    m_cardOpen = m_shown != nullptr;
    emit cardChanged();
}

void TransferNotifier::follow(Transfer *transfer, bool chosen) {
    m_shown = transfer;
    m_chosen = chosen;
    m_cardOpen = true;
    emit cardChanged();
}

void TransferNotifier::showIncoming(const IncomingRequest &request, const PendingAnswer &answer,
                                    const QString &shortage) {
    m_pendingAnswer = answer;
    m_question = request;
    m_incomingShortage = shortage;
    emit incomingChanged();
}

void TransferNotifier::acceptIncoming() {
    if (isAnswerPending())
        endQuestion(true);
}

void TransferNotifier::declineIncoming() {
    endQuestion(false);
}

// The question is gone from the state before its waiter hears the answer, on a later turn of
// the loop.
void TransferNotifier::endQuestion(bool yes) {
    const std::optional<PendingAnswer> answer = std::exchange(m_pendingAnswer, std::nullopt);
    const bool hadQuestion = m_question.has_value();
    m_question.reset();
    m_incomingShortage.clear();
    if (hadQuestion)
        emit incomingChanged();
    if (answer)
        answer->complete(yes);
}

bool TransferNotifier::isAnswerPending() const {
    return m_pendingAnswer && !m_pendingAnswer->isCompleted();
}

QVariantMap TransferNotifier::incomingRequest() const {
    return m_question ? toVariantMap(*m_question) : QVariantMap();
}

QString TransferNotifier::incomingShortage() const {
    return isAnswerPending() ? m_incomingShortage : QString();
}

} // namespace kestrova
