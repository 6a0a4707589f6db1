// SPDX-License-Identifier: GPL-3.0-or-later
#include "network_services.h"

#include "variant_maps.h"

#include <QDateTime>
#include <utility>

namespace kestrova {

// The constructor only connects things; nothing listens or announces until startWithSettings().
// The lambdas hold devices and location by reference, so both must outlive this object.
NetworkServices::NetworkServices(SettingsNotifier &settings, TransferNotifier &transfer,
                                 DevicesNotifier &devices, DownloadLocation &location,
                                 DeviceTrust &trust, NetworkServicesOptions options,
                                 QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_transfer(transfer)
    , m_askFirst(options.askFirst)
    , m_discovery([&devices](const QList<Device> &peers) { devices.update(peers); },
                  options.discovery)
    , m_server(options.transferPort)
    , m_incomingRequests(
          transfer, location.space(), trust, [this] { return asksFirst(); }, options.answerLimit) {
    // The folder is resolved when the server asks for it, so it is not fixed at construction.
    m_server.setDownloadTarget([&location] { return location.resolve(); });
    connect(&m_server, &TransferServer::sessionStarted, this, [this](ReceiveSession *session) {
        connect(session, &ReceiveSession::peerSeen, &m_discovery,
                &DiscoveryService::addOrUpdatePeer);
        connect(session, &ReceiveSession::requested, &m_incomingRequests,
                &IncomingRequestHandler::handle);
        connect(session, &ReceiveSession::completed, this,
                [this, session](const TransferComplete &outcome) {
                    // Once a session has a request, its failure is reported by the transfer or the
                    // handler. Before that there is nothing to show it on, so it is signalled
                    // here.
                    if (!session->hasRequest())
                        emit receiveFailed(outcome.reason.value_or(QString()));
                });
    });
    connect(&m_incomingRequests, &IncomingRequestHandler::answered, this,
            [this](const IncomingRequest &request, bool accepted,
                   IncomingRequestHandler::AnsweredBy by, const QString &reason) {
                // A timeout is reported as expired even when the reason given is a lack of space.
                // Answers by User and Block match neither branch and emit nothing.
                if (by == IncomingRequestHandler::AnsweredBy::TimeLimit)
                    emit requestExpired(toVariantMap(request));
                else if ((by == IncomingRequestHandler::AnsweredBy::Automatically ||
                          by == IncomingRequestHandler::AnsweredBy::Trust) &&
                         !accepted)
                    emit requestRefused(toVariantMap(request), reason);
            });
    connect(
        &m_incomingRequests, &IncomingRequestHandler::withdrawn, this,
        [this](const IncomingRequest &request) { emit requestWithdrawn(toVariantMap(request)); });
    connect(&m_discovery, &DiscoveryService::peerHeard, this, &NetworkServices::peerHeard);
    connect(&m_discovery, &DiscoveryService::pingFinished, this, &NetworkServices::pingFinished);
}

NetworkServices::~NetworkServices() {
    m_discovery.stop();
    m_server.stop();
}

void NetworkServices::startWithSettings() {
    // The flag is set and tested in one step, so a second call can't connect followSettings()
    // twice.
    if (std::exchange(m_followingSettings, true))
        return;
    connect(&m_settings, &SettingsNotifier::settingsChanged, this,
            &NetworkServices::followSettings);
    // Settings loaded earlier will not signal again, so they are handed over by hand. If they are
    // still loading, next is empty and the status is not Failed, so this call does nothing and the
    // signal does the work later.
    followSettings(std::nullopt, m_settings.settings());
}

// The receiver's state decides the role of this slot. While it is Starting, the first usable
// settings start the services; once it is Listening or Failed, only the announced name is
// followed.
void NetworkServices::followSettings(const std::optional<AppSettings> &previous,
                                     const std::optional<AppSettings> &next) {
    // For example, if "A" is stored and a rename to "B" could not be saved, "B" is announced. A
    // later change of the send rate arrives with "A" as both the previous and the next name, so
    // "B" stays.
    if (m_receiver.state() != ReceiverStatus::State::Starting) {
        // Only a new name is announced: a name that could not be stored stays announced while
        // other settings change.
        if (next && (!previous || previous->deviceName != next->deviceName))
            m_discovery.setDeviceName(next->deviceName);
        return;
    }
    if (m_settings.status() == SettingsNotifier::Status::Failed)
        m_receiver.setFailed(tr("the settings could not be read"));
    else if (next)
        start(*next);
}

// A peer that hears an announcement may send at once, so the server listens first.
void NetworkServices::start(const AppSettings &settings) {
    // Either branch moves the receiver out of Starting, which keeps followSettings() from starting
    // the services a second time.
    if (m_server.start()) {
        m_receiver.setListening(m_server.serverPort());
    } else {
        m_receiver.setFailed(m_server.errorString());
        emit listenFailed(m_server.errorString());
    }
    m_discovery.start(settings.deviceId, settings.deviceName);
}

bool NetworkServices::renameDevice(const QString &name) {
    const bool stored = m_settings.updateDeviceName(name);
    // A stored name has already reached discovery through settingsChanged once the services run.
    // This call covers the name that could not be stored, for which no signal comes.
    m_discovery.setDeviceName(name);
    return stored;
}

void NetworkServices::rescan() {
    m_discovery.rescan();
}

DiscoveryService::PingResult NetworkServices::pingIp(const QString &text) {
    return m_discovery.pingIp(text);
}

Transfer *NetworkServices::send(const QList<FileEntry> &files, const Device &target,
                                std::optional<qint64> maxBytesPerSecond) {
    const std::optional<AppSettings> settings = m_settings.settings();
    QList<FileMeta> offered;
    for (const FileEntry &file : files)
        offered.append({file.id, file.name, file.size, file.mimeType});
    Transfer *transfer = m_transfer.start(false, target, offered);
    // The limit belongs to the shared client, so it is set again before each send: the caller's
    // value first, then the stored rate, then the default. A limit given for one send therefore
    // does not carry over to the next.
    m_client.setMaxBytesPerSecond(maxBytesPerSecond.value_or(
        settings ? settings->maxSendRate : AppSettings::kDefaultMaxSendRate));
    SendSession *session = m_client.sendFiles(files, localDevice(settings), target);
    connect(session, &SendSession::awaitingAnswer, transfer, &Transfer::setAwaitingAnswer);
    connect(session, &SendSession::progressed, transfer, &Transfer::setProgress);
    connect(session, &SendSession::completed, transfer, &Transfer::setComplete);
    transfer->setCanceller(session);
    return transfer;
}

// An override from the options wins over the stored setting. The handler calls this for each
// request it has to decide by setting, so a changed setting applies from the next request on.
bool NetworkServices::asksFirst() const {
    if (m_askFirst)
        return *m_askFirst;
    const std::optional<AppSettings> settings = m_settings.settings();
    return !settings || settings->askBeforeReceiving;
}

Device NetworkServices::localDevice(const std::optional<AppSettings> &settings) {
    return {settings ? settings->deviceId : QStringLiteral("unknown"),
            settings ? settings->deviceName : QString(AppSettings::kFallbackDeviceName),
            QString(),
            protocol::kTransferPort,
            DeviceType::Desktop,
            QDateTime::currentMSecsSinceEpoch()};
}

} // namespace kestrova
