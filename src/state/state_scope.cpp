// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_scope.h"

namespace kestrova {

// Makes the program's shared holders on demand and hands out plain pointers to objects the scope
// goes on owning. Each getter builds its holder on the first call and fetches what that needs
// through the other getters, so asking for the network services first also brings up the settings,
// transfers, devices, download location and trust. These dependencies run one way; a getter that
// led back to its own caller would recurse without end.
StateScope::StateScope(NetworkServicesOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options)) {}

SettingsNotifier *StateScope::settingsProvider() {
    if (!m_settings) {
        m_settings = std::make_unique<SettingsNotifier>();
        // Built before the pointer is handed out, so callers get settings that have loaded or
        // failed.
        m_settings->build();
    }
    return m_settings.get();
}

TransferNotifier *StateScope::transferProvider() {
    if (!m_transfer)
        m_transfer = std::make_unique<TransferNotifier>(TransferHistory::defaultFilePath());
    return m_transfer.get();
}

DevicesNotifier *StateScope::devicesProvider() {
    if (!m_devices)
        m_devices = std::make_unique<DevicesNotifier>();
    return m_devices.get();
}

NetworkServices *StateScope::networkServicesProvider() {
    if (!m_networkServices)
        m_networkServices = std::make_unique<NetworkServices>(
            *settingsProvider(), *transferProvider(), *devicesProvider(),
            *downloadLocationProvider(), *deviceTrustProvider(), m_options);
    return m_networkServices.get();
}

BrowserShare *StateScope::browserShareProvider() {
    if (!m_browserShare)
        m_browserShare = std::make_unique<BrowserShare>(
            *settingsProvider(), *transferProvider(), *downloadLocationProvider(),
            m_options.browserShare, m_options.askFirst, m_options.answerLimit);
    return m_browserShare.get();
}

DeviceTrust *StateScope::deviceTrustProvider() {
    if (!m_deviceTrust)
        m_deviceTrust = std::make_unique<DeviceTrust>();
    return m_deviceTrust.get();
}

DownloadLocation *StateScope::downloadLocationProvider() {
    if (!m_downloadLocation) {
        m_downloadLocation = std::make_unique<DownloadLocation>(m_options.freeBytes);
        // Inside the check, so the location is tied to the settings once.
        m_downloadLocation->follow(*settingsProvider(), m_options.downloadFolder);
    }
    return m_downloadLocation.get();
}

} // namespace kestrova
