// SPDX-License-Identifier: GPL-3.0-or-later
#include "picked_files.h"

#include "byte_format.h"
#include "format.h"
#include "protocol.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

namespace kestrova {

namespace {

// Enough to recognise what a drop of many things left out.
constexpr qsizetype kLeftOutNamed = 3;

} // namespace

// The first match wins: whole families by their prefix, then parts of the name that also catch
// variants, as "zip" does in application/gzip and "tar" in application/x-tar. What matches nothing
// gets the plain file icon.
QString fileIconName(const QString &mimeType) {
    if (mimeType.startsWith(QLatin1String("image/")))
        return QStringLiteral("file-image");
    if (mimeType.startsWith(QLatin1String("video/")))
        return QStringLiteral("file-video");
    if (mimeType.startsWith(QLatin1String("audio/")))
        return QStringLiteral("file-audio");
    if (mimeType.contains(QLatin1String("pdf")))
        return QStringLiteral("file-pdf");
    if (mimeType.contains(QLatin1String("zip")) || mimeType.contains(QLatin1String("tar")) ||
        mimeType.contains(QLatin1String("gz")))
        return QStringLiteral("file-archive");
    return QStringLiteral("file");
}

int PickedFiles::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant PickedFiles::data(const QModelIndex &index, int role) const {
    // An index that is invalid, out of range or has a parent is turned away here, so at() below
    // stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FileEntry &entry = m_entries.at(index.row());
    switch (role) {
    case IdRole:
        return entry.id;
    case NameRole:
        return entry.name;
    case PathRole:
        return entry.path;
    case SizeRole:
        return entry.size;
    case SizeTextRole:
        return formatFileSize(entry.size, QLocale());
    case IconRole:
        return fileIconName(entry.mimeType);
    default:
        return {};
    }
}

QHash<int, QByteArray> PickedFiles::roleNames() const {
    return {{IdRole, "entryId"}, {NameRole, "name"},         {PathRole, "path"},
            {SizeRole, "size"},  {SizeTextRole, "sizeText"}, {IconRole, "iconName"}};
}

// Adds the paths that are files and returns names for the rest, folders and missing paths alike.
// The entries are collected first, so the views get one insertion for the whole batch. Nothing
// compares paths: one given twice becomes two entries, each with its own id.
QStringList PickedFiles::addPaths(const QStringList &paths) {
    QList<FileEntry> added;
    QStringList leftOut;
    for (const QString &path : paths) {
        // Without cleaning, "/home/u/Photos/" would have an empty file name because of its last
        // slash; cleaned, it is reported as "Photos". The root has no name even then, so its path
        // is used.
        const QFileInfo info(QDir::cleanPath(path));
        if (!info.isFile()) {
            leftOut.append(info.fileName().isEmpty() ? path : info.fileName());
            continue;
        }
        added.append({QUuid::createUuid().toString(QUuid::WithoutBraces), info.fileName(),
                      info.absoluteFilePath(), info.size(),
                      protocol::mimeFromExtension(info.fileName())});
    }
    if (!added.isEmpty()) {
        // Both ends of the range are included: with 4 entries listed and 3 added, the new rows are
        // 4 to 6. The range has to be announced before m_entries grows.
        beginInsertRows({}, count(), count() + static_cast<int>(added.size()) - 1);
        m_entries.append(added);
        endInsertRows();
        emit filesChanged();
    }
    return leftOut;
}

QStringList PickedFiles::addUrls(const QList<QUrl> &urls) {
    QStringList paths;
    QStringList notLocal;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
        else
            notLocal.append(url.toDisplayString());
    }
    // Addresses that aren't local come after the names addPaths() left out, whatever their order
    // in the drop.
    return addPaths(paths) + notLocal;
}

QString PickedFiles::leftOutText(const QStringList &names) {
    QStringList quoted;
    // first() may not be asked for more names than there are, hence the smaller of the two
    // numbers.
    for (const QString &name : names.first(qMin(kLeftOutNamed, names.size())))
        quoted.append(tr("\u201c%1\u201d").arg(visibleText(name)));
    // Five names give the first three and "2 more"; %n also lets a translation choose the plural
    // form.
    if (names.size() > kLeftOutNamed)
        return tr("Only files can be sent: %1 and %n more were left out.", nullptr,
                  int(names.size() - kLeftOutNamed))
            .arg(quoted.join(QStringLiteral(", ")));
    // Two or three names are all shown, the last one joined with "and". Both parts go into a
    // single arg() call, so a "%2" inside a file name isn't taken for a placeholder.
    if (names.size() > 1)
        return tr("Only files can be sent: %1 were left out.")
            .arg(tr("%1 and %2")
                     .arg(quoted.first(quoted.size() - 1).join(QStringLiteral(", ")),
                          quoted.last()));
    if (names.size() == 1)
        return tr("Only files can be sent: %1 was left out.").arg(quoted.first());
    return {};
}

void PickedFiles::remove(int row) {
    if (row < 0 || row >= count())
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    emit filesChanged();
}

void PickedFiles::clear() {
    // An empty list returns early, so the views aren't reset and filesChanged() isn't sent for
    // nothing.
    if (m_entries.isEmpty())
        return;
    beginResetModel();
    m_entries.clear();
    endResetModel();
    emit filesChanged();
}

// Adds up the sizes noted when the files were picked; the disk isn't asked again.
qint64 PickedFiles::totalBytes() const {
    qint64 total = 0;
    for (const FileEntry &entry : m_entries)
        total += entry.size;
    return total;
}

QString PickedFiles::summary() const {
    return fileCountText(count()) + QStringLiteral("  \u2022  ") +
           formatFileSize(totalBytes(), QLocale());
}

} // namespace kestrova
