// SPDX-License-Identifier: GPL-3.0-or-later
#include "download_location.h"

#include "file_naming.h"
#include "platform.h"
#include "settings_notifier.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace kestrova {

namespace {

// What stands in the way of making the folder or writing in it, as far as the file system tells.
QString whyNotUsable(const QString &folder) {
    // A relative path is reported before the file system is looked at. The default folder comes
    // out relative when there is no home folder, hence the first message.
    if (QDir::isRelativePath(folder))
        return platform::homeFolder().isEmpty()
                   ? DownloadLocation::tr("no home folder is set")
                   : DownloadLocation::tr("%1 is not a full path").arg(folder);
    // For /data/in/new with only /data present, the message names /data; if /data/in is a plain
    // file, it names that file.
    const QString existing = nearestExistingPath(folder);
    const QFileInfo blocker(existing);
    if (!existing.isEmpty() && !blocker.isDir())
        return DownloadLocation::tr("%1 is not a folder").arg(QDir::toNativeSeparators(existing));
    if (!existing.isEmpty() && !blocker.isWritable())
        return DownloadLocation::tr("%1 is not writable").arg(QDir::toNativeSeparators(existing));
    return DownloadLocation::tr("%1 could not be created").arg(folder);
}

} // namespace

// Climbs one level at a time: with only /a present, /a/b/c leads to /a/b and then /a.
QString nearestExistingPath(const QString &path) {
    QString existing = QDir::cleanPath(QDir::fromNativeSeparators(path));
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        // A root is its own parent; without this test a missing drive would keep the loop going
        // forever.
        if (parent == existing)
            return {};
        existing = parent;
    }
    return existing;
}

// m_space is the last member, so what resolve() uses is built before it and destroyed after it.
DownloadLocation::DownloadLocation(SpaceCheck::FreeBytes freeBytes, QObject *parent)
    : QObject(parent)
    , m_space(std::move(freeBytes), [this] { return resolve(); }) {
    QTimer::singleShot(0, this, &DownloadLocation::resolve);
}

void DownloadLocation::follow(SettingsNotifier &settings, std::optional<QString> chosen) {
    // chosen is copied into the slot because it is needed at every change. Given but empty, it
    // still overrides the settings and means the default folder.
    const auto followSettings = [this, &settings, chosen = std::move(chosen)] {
        setChosenFolder(chosen.value_or(settings.downloadFolder()));
    };
    // The signal tells only of later changes, so the present setting is taken here.
    followSettings();
    connect(&settings, &SettingsNotifier::settingsChanged, this, followSettings);
}

void DownloadLocation::setChosenFolder(const QString &chosen) {
    // Settings changes that leave the folder alone end here.
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    // Until this runs, folder() still gives the old folder, while a direct call of resolve()
    // already uses the new one.
    QTimer::singleShot(0, this, &DownloadLocation::resolve);
}

// Cleaned so that /data/in/ and /data/./in give the same text: resolve() compares folders as plain
// strings.
QString DownloadLocation::plannedFolder() const {
    return m_chosen.isEmpty() ? defaultFolder()
                              : QDir::toNativeSeparators(QDir::cleanPath(m_chosen));
}

// Tries the planned folder, then the private one, and otherwise returns an empty folder with both
// reasons. mkpath() also succeeds for a folder that already exists, so writability is checked
// separately.
DownloadTarget DownloadLocation::resolve() {
    const QString planned = plannedFolder();
    DownloadTarget target{planned, QString()};
    // A relative folder would land wherever the program happened to start.
    if (!QDir::isAbsolutePath(planned) || !QDir().mkpath(planned) ||
        !QFileInfo(planned).isWritable()) {
        target.fallbackReason = whyNotUsable(planned);
        QString why;
        const QString fallback = fallbackFolder();
        if (QDir::isAbsolutePath(fallback) && platform::makePrivateFolder(fallback, &why)) {
            target.folder = QDir::toNativeSeparators(fallback);
        } else {
            target.folder.clear();
            target.fallbackReason =
                tr("%1, and no private folder to use instead: %2").arg(target.fallbackReason, why);
        }
    }
    // Going from one folder to another and back clears each once, so later calls for the same
    // folder skip the listing.
    if (!target.folder.isEmpty() && !m_cleared.contains(target.folder)) {
        m_cleared.append(target.folder);
        removeLeftovers(target.folder);
    }
    // A new reason for the same folder is announced too. m_resolved is set first, so listeners
    // read the new values.
    if (target.folder != m_resolved.folder || target.fallbackReason != m_resolved.fallbackReason) {
        m_resolved = target;
        emit folderChanged();
    }
    return target;
}

// Relative when the home folder is empty; resolve() then turns to the private folder.
QString DownloadLocation::defaultFolder() {
    return QDir::toNativeSeparators(
        QDir(platform::homeFolder()).filePath(QStringLiteral("Downloads/Kestrova")));
}

QString DownloadLocation::fallbackFolder() {
    return platform::dataFolderPath() + QStringLiteral("/Received");
}

// Partial files are claimed by the transfer writing them for as long as it runs, in whichever
// process: what nobody claims is what a receiver that died left behind.
void DownloadLocation::removeLeftovers(const QString &folder) {
    const QDir dir(folder);
    // QDir leaves hidden and system files out unless asked for them.
    const QStringList leftovers =
        dir.entryList({kPartialFilePrefix + QLatin1Char('*') + kPartialFileSuffix},
                      QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &leftover : leftovers)
        platform::removeUnclaimedFile(dir.filePath(leftover));
}

} // namespace kestrova
