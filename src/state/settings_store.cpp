// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QUuid>

namespace kestrova {

namespace {

// Reads and writes the preferences through a QSettings object opened anew for each call, so the
// only state kept between calls is the last error text. load() checks the store's status first,
// then builds an AppSettings, filling in defaults for absent keys. The setters that report success
// go through save(), which syncs at once and turns a bad status into that error text. The last
// picked folder and the told flag bypass save(), so a failure there goes unreported. The strings
// below are the stored names: changing one orphans the values already saved under it.
const QString kDeviceId = QStringLiteral("device_id");
const QString kDeviceName = QStringLiteral("device_name");
const QString kAskBeforeReceiving = QStringLiteral("ask_before_receiving");
const QString kMaxSendRate = QStringLiteral("max_send_rate");
const QString kLastPickFolder = QStringLiteral("last_pick_folder");
const QString kRunInBackground = QStringLiteral("run_in_background");
const QString kDownloadFolder = QStringLiteral("download_folder");
const QString kKeptReceivingTold = QStringLiteral("kept_receiving_told");
const QString kDevices = QStringLiteral("devices");

// The registry under HKEY_CURRENT_USER on Windows, a file among the user's configuration
// elsewhere; a file in KESTROVA_HOME on every system when that is set.
QSettings openStore() {
    const QString home = platform::kestrovaHome();
    // QSettings can be neither copied nor moved, so each return builds the object directly in the
    // caller; returning a named local would not compile.
    if (!home.isEmpty())
        return QSettings(home + QStringLiteral("/settings.ini"), QSettings::IniFormat);
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrova"),
                     QStringLiteral("Kestrova"));
}

// Called only with a status other than NoError, so whatever is not AccessError is a format error.
QString statusText(QSettings::Status status) {
    return status == QSettings::AccessError
               ? QCoreApplication::translate("kestrova::SettingsStore",
                                             "the settings file can't be accessed")
               : QCoreApplication::translate("kestrova::SettingsStore",
                                             "the settings file is malformed");
}

// A rate edited by hand into something that is not a count of bytes falls back to the default
// rather than lifting the cap.
qint64 maxSendRateFrom(const QVariant &stored) {
    bool ok = false;
    // Text such as "fast" clears ok and "-5" parses but is negative, so both give the default,
    // while "0" is kept and means no cap.
    const qint64 rate = stored.toLongLong(&ok);
    return ok && rate >= 0 ? rate : AppSettings::kDefaultMaxSendRate;
}

} // namespace

std::optional<AppSettings> SettingsStore::load() {
    QSettings settings = openStore();
    // Checked before any value is read, since a store that can't be read would look like an empty
    // one and get a new identifier.
    if (settings.status() != QSettings::NoError) {
        m_errorString = statusText(settings.status());
        return std::nullopt;
    }
    QString deviceId = settings.value(kDeviceId).toString();
    if (deviceId.isEmpty()) {
        // The text form of a UUID opens with eight hex digits before its first hyphen, so this
        // keeps exactly that group.
        deviceId = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
        // An identifier that can't be stored would differ on every start, so the load fails
        // instead; save() has set the error text by then.
        if (!save(kDeviceId, deviceId))
            return std::nullopt;
    }
    // isValid() tells a missing key from a stored false, so a user who never chose stays distinct
    // from one who said no.
    const QVariant runInBackground = settings.value(kRunInBackground);
    // The values go in by position, so their order must follow that of AppSettings.
    return AppSettings{
        deviceId,
        settings.value(kDeviceName, defaultDeviceName()).toString(),
        settings.value(kAskBeforeReceiving, true).toBool(),
        maxSendRateFrom(settings.value(kMaxSendRate, AppSettings::kDefaultMaxSendRate)),
        runInBackground.isValid() ? std::optional(runInBackground.toBool()) : std::nullopt,
        settings.value(kDownloadFolder).toString()};
}

bool SettingsStore::saveDeviceName(const QString &deviceName) {
    return save(kDeviceName, deviceName);
}

bool SettingsStore::saveAskBeforeReceiving(bool askBeforeReceiving) {
    return save(kAskBeforeReceiving, askBeforeReceiving);
}

bool SettingsStore::saveMaxSendRate(qint64 bytesPerSecond) {
    // load() would read a negative rate back as the default, not as what was saved.
    if (bytesPerSecond < 0) {
        m_errorString =
            QCoreApplication::translate("kestrova::SettingsStore", "a send rate can't be negative");
        return false;
    }
    return save(kMaxSendRate, bytesPerSecond);
}

QString SettingsStore::location() {
    return QDir::toNativeSeparators(openStore().fileName());
}

QString SettingsStore::lastPickFolder() {
    return openStore().value(kLastPickFolder).toString();
}

void SettingsStore::saveLastPickFolder(const QString &folder) {
    // The temporary store writes its pending change when it is destroyed at the end of this
    // statement.
    openStore().setValue(kLastPickFolder, folder);
}

bool SettingsStore::keptReceivingTold() {
    return openStore().value(kKeptReceivingTold, false).toBool();
}

void SettingsStore::saveKeptReceivingTold() {
    openStore().setValue(kKeptReceivingTold, true);
}

bool SettingsStore::saveRunInBackground(bool runInBackground) {
    return save(kRunInBackground, runInBackground);
}

bool SettingsStore::saveDownloadFolder(const QString &folder) {
    return save(kDownloadFolder, folder);
}

QStringList SettingsStore::deviceEntries() const {
    return openStore().value(kDevices).toStringList();
}

bool SettingsStore::saveDeviceEntries(const QStringList &entries) {
    return save(kDevices, entries);
}

QString SettingsStore::defaultDeviceName() {
    const QString hostName = platform::hostName();
    return hostName.isEmpty() ? QString(AppSettings::kFallbackDeviceName) : hostName;
}

bool SettingsStore::save(const QString &key, const QVariant &value) {
    QSettings settings = openStore();
    settings.setValue(key, value);
    // setValue() changes only memory; sync() does the writing, so the status checked next covers
    // this value too. A success leaves m_errorString alone, so it has meaning only after a false.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        m_errorString = statusText(settings.status());
        return false;
    }
    return true;
}

} // namespace kestrova
