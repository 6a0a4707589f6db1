// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser_share.h"
#include "devices_notifier.h"
#include "discovery_service.h"
#include "download_location.h"
#include "incoming_request_handler.h"
#include "receiver_status.h"
#include "settings_notifier.h"
#include "transfer_client.h"
#include "transfer_notifier.h"
#include "transfer_server.h"

#include <QObject>
#include <QVariantMap>
#include <chrono>
#include <optional>

namespace kestrova {

struct NetworkServicesOptions {
    quint16 transferPort = protocol::kTransferPort;
    DiscoveryEnvironment discovery;
    std::chrono::milliseconds answerLimit = IncomingRequestHandler::kAnswerLimit;
    // Overrides the stored "ask_before_receiving" (the terminal tool's --accept and --ask).
    std::optional<bool> askFirst;
    // For the download location: how free space is told, and a folder that overrides the
    // stored "download_folder" (the terminal tool's --folder).
    SpaceCheck::FreeBytes freeBytes = SpaceCheck::volumeFreeBytes;
    std::optional<QString> downloadFolder;
    BrowserShareOptions browserShare;
};

// The program's three network services, made once and wired to the state holders: the peer
// table publishes into the devices, each receive session has its request decided by the
// incoming-request handler and, once accepted, reports into a transfer of its own, as each
// send does; received files go where the download location says. Making them starts
// nothing; the window has them started with the settings and reaches them only through this
// object.
class NetworkServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::ReceiverStatus *receiver READ receiver CONSTANT)

public:
    NetworkServices(SettingsNotifier &settings, TransferNotifier &transfer,
                    DevicesNotifier &devices, DownloadLocation &location, DeviceTrust &trust,
                    NetworkServicesOptions options = {}, QObject *parent = nullptr);
    // Stops discovery first, so nothing announces a receiver that is no longer listening, then
    // the receive server. Sessions still running are not waited for.
    ~NetworkServices() override;

    [[nodiscard]] DiscoveryService &discovery() { return m_discovery; }
    [[nodiscard]] TransferServer &server() { return m_server; }
    [[nodiscard]] TransferClient &client() { return m_client; }
    [[nodiscard]] IncomingRequestHandler &incomingRequests() { return m_incomingRequests; }
    [[nodiscard]] ReceiverStatus *receiver() { return &m_receiver; }

    // Starts the receive server and then discovery as soon as the settings are loaded, at once
    // when they are; discovery runs even when the server can't listen, so peers are still found
    // to send to. Settings that fail to load leave both off for the run. From then on discovery
    // announces the name the settings hold. Only the first call counts.
    void startWithSettings();

    // Stores the device's name and announces it; false when it could not be stored. The name
    // is announced either way: the running instance goes by what the user asked for.
    Q_INVOKABLE bool renameDevice(const QString &name);
    // Scans the interfaces again, announces and sweeps at once.
    Q_INVOKABLE void rescan();
    // Has discovery probe one typed address; pingFinished tells the outcome.
    Q_INVOKABLE kestrova::DiscoveryService::PingResult pingIp(const QString &text);

    // Sends the files to the target as a transfer of its own, at the stored "max_send_rate"
    // unless told another; this device describes itself as the settings say.
    Transfer *send(const QList<FileEntry> &files, const Device &target,
                   std::optional<qint64> maxBytesPerSecond = std::nullopt);

    // Whether the next incoming request is put to the user. Settings still loading or failed
    // to load leave the choice to the user.
    [[nodiscard]] bool asksFirst() const;
    // This device as the settings describe it to a receiver; without settings (still loading,
    // or failed) "unknown" named "Kestrova PC".
    [[nodiscard]] static Device localDevice(const std::optional<AppSettings> &settings);

signals:
    // The receive server could not listen as the services started; why, in the system's words.
    void listenFailed(const QString &reason);
    // Discovery's: a peer announced itself, and the probe of a typed address ended.
    void peerHeard(const QString &deviceId, qint64 timestamp);
    void pingFinished(const QString &address, bool answered);
    // A connection failed before its request, so no transfer came of it: a request that can't
    // be read or stored, or a sender that went silent; for the terminal tool.
    void receiveFailed(const QString &reason);
    // A request ended without the user's answer: its time ran out, or its sender left. For the
    // window's notices; the request as a map.
    void requestExpired(const QVariantMap &request);
    void requestWithdrawn(const QVariantMap &request);
    // A request declined at once, without the user, and why (its files do not fit). A blocked
    // device's is not: nobody is told of it.
    void requestRefused(const QVariantMap &request, const QString &reason);

private:
    void followSettings(const std::optional<AppSettings> &previous,
                        const std::optional<AppSettings> &next);
    void start(const AppSettings &settings);

    SettingsNotifier &m_settings;
    TransferNotifier &m_transfer;
    std::optional<bool> m_askFirst;
    DiscoveryService m_discovery;
    TransferServer m_server;
    TransferClient m_client;
    IncomingRequestHandler m_incomingRequests;
    ReceiverStatus m_receiver;
    bool m_followingSettings = false;
};

} // namespace kestrova
