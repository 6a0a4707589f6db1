// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "incoming_request_handler.h"
#include "state_scope.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQmlIntegration>

namespace kestrova {

class BrowserConsent;

// The one question the window shows, read from the consent queues: a transfer request goes
// before a browser, whose question waits meanwhile with its time running.
class ConsentPrompt : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrova::StateScope *scope READ scope WRITE setScope NOTIFY scopeChanged REQUIRED)
    Q_PROPERTY(Kind kind READ kind NOTIFY questionChanged)
    // The transfer request on show as a map; empty for any other question.
    Q_PROPERTY(QVariantMap request READ request NOTIFY questionChanged)
    // Why the request on show can't be accepted (its files do not fit); empty when it can.
    Q_PROPERTY(QString shortage READ shortage NOTIFY questionChanged)
    // The address of the browser asked about, which waits while a transfer request goes first;
    // empty while no browser is asked about.
    Q_PROPERTY(QString address READ address NOTIFY questionChanged)
    // True while as many browsers wait as the share lets wait: a host may be knocking from many
    // addresses to keep others out, and the one to let in may be further back.
    Q_PROPERTY(bool crowded READ isCrowded NOTIFY questionChanged)

public:
    enum class Kind { None, TransferRequest, Browser };
    Q_ENUM(Kind)

    explicit ConsentPrompt(QObject *parent = nullptr);

    [[nodiscard]] StateScope *scope() const { return m_scope; }
    void setScope(StateScope *scope);

    // The user's answer to the question on show; nothing when none is.
    Q_INVOKABLE void accept();
    Q_INVOKABLE void decline();
    // For a transfer request: trusts its sender and accepts it, or blocks its sender and
    // declines it. The answer is given even when the device list could not be stored.
    Q_INVOKABLE void acceptAndTrust();
    Q_INVOKABLE void declineAndBlock();

    [[nodiscard]] Kind kind() const;
    [[nodiscard]] QVariantMap request() const;
    [[nodiscard]] QString shortage() const;
    [[nodiscard]] QString address() const;
    [[nodiscard]] bool isCrowded() const;

signals:
    void scopeChanged();
    void questionChanged();
    void deviceListNotStored(const QString &reason);

private:
    void answer(bool yes);
    // Enters the sender of the request on show in the device list.
    void remember(bool (DeviceTrust::*enter)(const Device &));
    [[nodiscard]] std::optional<IncomingQuestion> transferQuestion() const;

    QPointer<StateScope> m_scope;
    IncomingRequestHandler *m_requests = nullptr;
    BrowserConsent *m_browsers = nullptr;
};

} // namespace kestrova
