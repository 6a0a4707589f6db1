// SPDX-License-Identifier: GPL-3.0-or-later
#include "consent_prompt.h"

#include "browser_share.h"
#include "variant_maps.h"

namespace kestrova {

// Merges two sources of questions, the transfer request queue and the browser consent, into the
// single one the window shows. It stores no question itself: each getter reads the sources afresh,
// and their change signals are passed on as questionChanged. An answer goes to whichever source
// kind() names at that moment.
ConsentPrompt::ConsentPrompt(QObject *parent)
    : QObject(parent) {}

void ConsentPrompt::setScope(StateScope *scope) {
    if (scope == m_scope)
        return;
    // Both pointers are set and cleared together, so testing one covers both. Without the
    // disconnect, the old scope's queues would go on triggering updates here.
    if (m_requests) {
        disconnect(&m_requests->queue(), nullptr, this, nullptr);
        disconnect(m_browsers, nullptr, this, nullptr);
    }
    m_scope = scope;
    m_requests = scope ? &scope->networkServicesProvider()->incomingRequests() : nullptr;
    m_browsers = scope ? scope->browserShareProvider()->consent() : nullptr;
    if (scope) {
        connect(&m_requests->queue(), &ConsentQueue::questionChanged, this,
                &ConsentPrompt::questionChanged);
        connect(m_browsers, &BrowserConsent::questionChanged, this,
                &ConsentPrompt::questionChanged);
        // Crowding has no signal of its own here, because the crowded property notifies through
        // questionChanged.
        connect(m_browsers, &BrowserConsent::crowdedChanged, this, &ConsentPrompt::questionChanged);
    }
    // Emitted only after the pointers are replaced, so that bindings that read again at once see
    // the new scope's question.
    emit scopeChanged();
    emit questionChanged();
}

void ConsentPrompt::accept() {
    answer(true);
}

void ConsentPrompt::decline() {
    answer(false);
}

void ConsentPrompt::acceptAndTrust() {
    // Goes before the answer: remember() reads the sender from the question on show, which
    // answering may replace or remove.
    remember(&DeviceTrust::trust);
    answer(true);
}

void ConsentPrompt::declineAndBlock() {
    remember(&DeviceTrust::block);
    answer(false);
}

void ConsentPrompt::remember(bool (DeviceTrust::*enter)(const Device &)) {
    const std::optional<IncomingQuestion> question = transferQuestion();
    if (!question)
        return;
    DeviceTrust *trust = m_scope->deviceTrustProvider();
    // The member pointer selects trust or block. A false result is only reported, and the caller
    // still gives its answer.
    if (!(trust->*enter)(question->request.senderDevice))
        emit deviceListNotStored(trust->errorString());
}

void ConsentPrompt::answer(bool yes) {
    switch (kind()) {
    case Kind::TransferRequest:
        return yes ? m_requests->queue().accept() : m_requests->queue().decline();
    case Kind::Browser:
        return yes ? m_browsers->accept() : m_browsers->decline();
    case Kind::None:
        return;
    }
}

ConsentPrompt::Kind ConsentPrompt::kind() const {
    // The order of these two tests is what puts a transfer request before a browser when both are
    // waiting.
    if (m_requests && m_requests->queue().isAsking())
        return Kind::TransferRequest;
    if (m_browsers && m_browsers->isAnswerPending())
        return Kind::Browser;
    return Kind::None;
}

std::optional<IncomingQuestion> ConsentPrompt::transferQuestion() const {
    return m_requests ? m_requests->question() : std::nullopt;
}

QVariantMap ConsentPrompt::request() const {
    const std::optional<IncomingQuestion> question = transferQuestion();
    return question ? toVariantMap(question->request) : QVariantMap();
}

QString ConsentPrompt::shortage() const {
    const std::optional<IncomingQuestion> question = transferQuestion();
    return question ? question->shortage : QString();
}

// Does not depend on kind(), so the address stays readable while a transfer request is in front.
QString ConsentPrompt::address() const {
    return m_browsers ? m_browsers->address() : QString();
}

bool ConsentPrompt::isCrowded() const {
    return m_browsers && m_browsers->isCrowded();
}

} // namespace kestrova
