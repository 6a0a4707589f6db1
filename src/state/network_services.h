#pragma once

#include "browser_share.h"
#include "devices_notifier.h"
#include "discovery_service.h"
#include "download_location.h"
#include "incoming_request_handler.h"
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
// send does; received files go where the download location says. Making them starts nothing.
class NetworkServices : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::DiscoveryService *discovery READ discoveryObject CONSTANT)
    Q_PROPERTY(kestrova::TransferServer *server READ serverObject CONSTANT)
    Q_PROPERTY(kestrova::TransferClient *client READ clientObject CONSTANT)

public:
    NetworkServices(SettingsNotifier &settings, TransferNotifier &transfer,
                    DevicesNotifier &devices, DownloadLocation &location,
                    NetworkServicesOptions options = {}, QObject *parent = nullptr);
    // Stops discovery first, so nothing announces a receiver that is no longer listening, then
    // the receive server. Sessions still running are not waited for.
    ~NetworkServices() override;

    [[nodiscard]] DiscoveryService &discovery() { return m_discovery; }
    [[nodiscard]] TransferServer &server() { return m_server; }
    [[nodiscard]] TransferClient &client() { return m_client; }
    [[nodiscard]] IncomingRequestHandler &incomingRequests() { return m_incomingRequests; }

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
    // A connection failed before its request, so no transfer came of it: a request that can't
    // be read or stored, or a sender that went silent; for the terminal tool.
    void receiveFailed(const QString &reason);
    // A request ended without the user's answer: its time ran out, or its sender left. For the
    // window's notices; the request as a map.
    void requestExpired(const QVariantMap &request);
    void requestWithdrawn(const QVariantMap &request);
    // A request declined at once, without the user, and why (its files do not fit).
    void requestRefused(const QVariantMap &request, const QString &reason);

private:
    DiscoveryService *discoveryObject() { return &m_discovery; }
    TransferServer *serverObject() { return &m_server; }
    TransferClient *clientObject() { return &m_client; }

    SettingsNotifier &m_settings;
    TransferNotifier &m_transfer;
    std::optional<bool> m_askFirst;
    DiscoveryService m_discovery;
    TransferServer m_server;
    TransferClient m_client;
    IncomingRequestHandler m_incomingRequests;
};

} // namespace kestrova
