#include "settings_notifier.h"

namespace kestrova {

SettingsNotifier::SettingsNotifier(QObject *parent)
    : QObject(parent) {}

void SettingsNotifier::build() {
    if (m_status != Status::Loading)
        return;
    std::optional<AppSettings> loaded = m_store.load();
    replace(loaded ? Status::Loaded : Status::Failed, std::move(loaded));
}

bool SettingsNotifier::updateDeviceName(const QString &name) {
    if (!m_store.saveDeviceName(name))
        return false;
    if (m_settings)
        replace(m_status, m_settings->copyWith(name));
    return true;
}

bool SettingsNotifier::updateAskBefore(bool value) {
    if (!m_store.saveAskBeforeReceiving(value))
        return false;
    if (m_settings)
        replace(m_status, m_settings->copyWith(std::nullopt, value));
    return true;
}

bool SettingsNotifier::updateMaxSendRate(qint64 bytesPerSecond) {
    if (!m_store.saveMaxSendRate(bytesPerSecond))
        return false;
    if (m_settings) {
        AppSettings next = *m_settings;
        next.maxSendRate = bytesPerSecond;
        replace(m_status, std::move(next));
    }
    return true;
}

QString SettingsNotifier::deviceId() const {
    return m_settings ? m_settings->deviceId : QString();
}

QString SettingsNotifier::deviceName() const {
    return m_settings ? m_settings->deviceName : QString();
}

bool SettingsNotifier::askBeforeReceiving() const {
    return m_settings ? m_settings->askBeforeReceiving : true;
}

qint64 SettingsNotifier::maxSendRate() const {
    return m_settings ? m_settings->maxSendRate : AppSettings::kDefaultMaxSendRate;
}

void SettingsNotifier::replace(Status status, std::optional<AppSettings> settings) {
    const std::optional<AppSettings> previous = std::exchange(m_settings, std::move(settings));
    m_status = status;
    emit settingsChanged(previous, m_settings);
}

} // namespace kestrova
