#include "transfer_notifier.h"

#include "variant_maps.h"

namespace kestrova {

static_assert(static_cast<int>(TransferNotifier::Phase::Done) ==
              static_cast<int>(TransferPhase::Done));

TransferNotifier::TransferNotifier(QObject *parent)
    : QObject(parent) {}

namespace {

// Any change of phase ends the wait for the receiver's answer.
TransferState withoutAwaitingAnswer(TransferState state) {
    state.awaitingAnswer = false;
    return state;
}

} // namespace

TransferState TransferNotifier::setPhase(TransferPhase phase) {
    replace(withoutAwaitingAnswer(m_state.copyWith(phase)));
    return m_state;
}

TransferState TransferNotifier::setProgress(const TransferProgress &progress) {
    replace(withoutAwaitingAnswer(m_state.copyWith(TransferPhase::Transferring, progress)));
    return m_state;
}

TransferState TransferNotifier::setComplete(const TransferComplete &complete) {
    replace(withoutAwaitingAnswer(m_state.copyWith(TransferPhase::Done, std::nullopt, complete)));
    return m_state;
}

void TransferNotifier::setAwaitingAnswer() {
    if (m_state.phase != TransferPhase::Connecting || m_state.isIncoming || m_state.awaitingAnswer)
        return;
    TransferState next = m_state;
    next.awaitingAnswer = true;
    replace(std::move(next));
}

void TransferNotifier::showIncoming(const IncomingRequest &request, const PendingAnswer &answer,
                                    const QString &shortage) {
    m_pendingAnswer = answer;
    m_incomingShortage = shortage;
    replace(m_state.copyWith(std::nullopt, std::nullopt, std::nullopt, request, true));
}

void TransferNotifier::acceptIncoming() {
    const std::optional<PendingAnswer> answer = takePendingAnswer();
    if (!answer)
        return;
    acceptAutomatically();
    answer->complete(true);
}

void TransferNotifier::declineIncoming() {
    reset();
}

void TransferNotifier::dismiss() {
    reset();
}

void TransferNotifier::acceptAutomatically() {
    replace(withoutAwaitingAnswer(m_state.copyWith(TransferPhase::Transferring, std::nullopt,
                                                   std::nullopt, std::nullopt, true)));
}

bool TransferNotifier::isAnswerPending() const {
    return m_pendingAnswer && !m_pendingAnswer->isCompleted();
}

QVariantMap TransferNotifier::progress() const {
    return m_state.progress ? toVariantMap(*m_state.progress) : QVariantMap();
}

QVariantMap TransferNotifier::result() const {
    return m_state.result ? toVariantMap(*m_state.result) : QVariantMap();
}

QVariantMap TransferNotifier::incomingRequest() const {
    return m_state.incomingRequest ? toVariantMap(*m_state.incomingRequest) : QVariantMap();
}

QString TransferNotifier::incomingShortage() const {
    return isAnswerPending() ? m_incomingShortage : QString();
}

void TransferNotifier::replace(TransferState next) {
    const TransferState previous = std::exchange(m_state, std::move(next));
    emit transferChanged(previous, m_state);
}

// The answer is taken before the state is replaced, so the one notification already shows it
// gone; its waiter hears it on a later turn of the loop either way.
void TransferNotifier::reset() {
    const std::optional<PendingAnswer> answer = takePendingAnswer();
    replace(TransferState{});
    if (answer)
        answer->complete(false);
}

std::optional<PendingAnswer> TransferNotifier::takePendingAnswer() {
    if (!isAnswerPending())
        return std::nullopt;
    return std::exchange(m_pendingAnswer, std::nullopt);
}

} // namespace kestrova
