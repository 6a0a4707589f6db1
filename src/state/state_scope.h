// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device_trust.h"
#include "devices_notifier.h"
#include "network_services.h"
#include "settings_notifier.h"
#include "transfer_notifier.h"

#include <QObject>
#include <memory>

namespace kestrova {

// The program-wide state handles. Each holder is made on its first use and kept until the
// scope ends; the settings are loaded as they are made. Ending the scope disposes of the
// network services before the holders they report into.
class StateScope : public QObject {
    Q_OBJECT
    Q_PROPERTY(kestrova::SettingsNotifier *settingsProvider READ settingsProvider CONSTANT)
    Q_PROPERTY(kestrova::TransferNotifier *transferProvider READ transferProvider CONSTANT)
    Q_PROPERTY(kestrova::DevicesNotifier *devicesProvider READ devicesProvider CONSTANT)
    Q_PROPERTY(
        kestrova::NetworkServices *networkServicesProvider READ networkServicesProvider CONSTANT)
    Q_PROPERTY(kestrova::BrowserShare *browserShareProvider READ browserShareProvider CONSTANT)
    Q_PROPERTY(
        kestrova::DownloadLocation *downloadLocationProvider READ downloadLocationProvider CONSTANT)
    Q_PROPERTY(kestrova::DeviceTrust *deviceTrustProvider READ deviceTrustProvider CONSTANT)

public:
    explicit StateScope(NetworkServicesOptions options = {}, QObject *parent = nullptr);

    SettingsNotifier *settingsProvider();
    TransferNotifier *transferProvider();
    DevicesNotifier *devicesProvider();
    NetworkServices *networkServicesProvider();
    BrowserShare *browserShareProvider();
    DownloadLocation *downloadLocationProvider();
    DeviceTrust *deviceTrustProvider();

private:
    NetworkServicesOptions m_options;
    std::unique_ptr<SettingsNotifier> m_settings;
    std::unique_ptr<TransferNotifier> m_transfer;
    std::unique_ptr<DevicesNotifier> m_devices;
    std::unique_ptr<DownloadLocation> m_downloadLocation;
    std::unique_ptr<DeviceTrust> m_deviceTrust;
    // Last, so they are destroyed first: the services report into the holders above.
    std::unique_ptr<NetworkServices> m_networkServices;
    std::unique_ptr<BrowserShare> m_browserShare;
};

} // namespace kestrova
