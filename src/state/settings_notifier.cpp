// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_notifier.h"

#include <algorithm>

namespace kestrova {

SettingsNotifier::SettingsNotifier(QObject *parent)
    : QObject(parent) {}

// Loads once: after the first call the status is Loaded or Failed, and further calls return at
// once.
void SettingsNotifier::build() {
    if (m_status != Status::Loading)
        return;
    std::optional<AppSettings> loaded = m_store.load();
    replace(loaded ? Status::Loaded : Status::Failed, std::move(loaded));
}

// Saves first and changes the copy in memory only if that worked, so a failed save emits nothing.
// With no settings in memory, the value is stored and true returned, but there is nothing to
// change or signal.
template<typename Save, typename Change> bool SettingsNotifier::update(Save save, Change change) {
    if (!save())
        return false;
    if (m_settings) {
        AppSettings next = *m_settings;
        change(next);
        replace(m_status, std::move(next));
    }
    return true;
}

bool SettingsNotifier::updateDeviceName(const QString &name) {
    return update([&] { return m_store.saveDeviceName(name); },
                  [&](AppSettings &next) { next = next.copyWith(name); });
}

bool SettingsNotifier::updateAskBefore(bool value) {
    return update([&] { return m_store.saveAskBeforeReceiving(value); },
                  [&](AppSettings &next) { next = next.copyWith(std::nullopt, value); });
}

bool SettingsNotifier::updateMaxSendRate(qint64 bytesPerSecond) {
    return update([&] { return m_store.saveMaxSendRate(bytesPerSecond); },
                  [&](AppSettings &next) { next.maxSendRate = bytesPerSecond; });
}

bool SettingsNotifier::updateRunInBackground(bool value) {
    return update([&] { return m_store.saveRunInBackground(value); },
                  [&](AppSettings &next) { next.runInBackground = value; });
}

bool SettingsNotifier::updateDownloadFolder(const QString &folder) {
    return update([&] { return m_store.saveDownloadFolder(folder); },
                  [&](AppSettings &next) { next.downloadFolder = folder; });
}

QString SettingsNotifier::deviceId() const {
    return m_settings ? m_settings->deviceId : QString();
}

QString SettingsNotifier::deviceName() const {
    return m_settings ? m_settings->deviceName : QString();
}

// Without settings the answer is true, so that the choice stays with the user.
bool SettingsNotifier::askBeforeReceiving() const {
    return m_settings ? m_settings->askBeforeReceiving : true;
}

qint64 SettingsNotifier::maxSendRate() const {
    return m_settings ? m_settings->maxSendRate : AppSettings::kDefaultMaxSendRate;
}

QList<double> SettingsNotifier::sendRateChoices() const {
    QList<double> rates(AppSettings::kSendRateChoices.begin(), AppSettings::kSendRateChoices.end());
    const auto stored = static_cast<double>(maxSendRate());
    // A stored rate outside the choices is inserted before the first larger one, or before the 0
    // entry if that comes first. Were the choices 10, 20 and 0, a stored 15 would give 10, 15, 20,
    // 0 and a stored 30 would give 10, 20, 30, 0.
    if (!rates.contains(stored))
        rates.insert(std::find_if(rates.cbegin(), rates.cend(),
                                  [stored](double rate) { return rate == 0 || rate > stored; }),
                     stored);
    return rates;
}

// The default matters only while no choice is stored, so listeners are told only if the resulting
// value changes. Both arguments of the signal are then the same settings, and a listener that
// compares them finds no difference.
void SettingsNotifier::setRunInBackgroundByDefault(bool value) {
    const bool before = runInBackground();
    m_runInBackgroundByDefault = value;
    if (runInBackground() != before)
        emit settingsChanged(m_settings, m_settings);
}

bool SettingsNotifier::runInBackground() const {
    return m_settings && m_settings->runInBackground ? *m_settings->runInBackground
                                                     : m_runInBackgroundByDefault;
}

QString SettingsNotifier::downloadFolder() const {
    return m_settings ? m_settings->downloadFolder : QString();
}

// Each change of the settings passes through here. The settings and the status are both in place
// before the signal, so a slot that calls the getters sees the new state, with the old one as its
// first argument.
void SettingsNotifier::replace(Status status, std::optional<AppSettings> settings) {
    const std::optional<AppSettings> previous = std::exchange(m_settings, std::move(settings));
    m_status = status;
    emit settingsChanged(previous, m_settings);
}

} // namespace kestrova
