#include "folder_listing.h"

#include "format.h"
#include "picked_files.h"
#include "protocol.h"

#include <QDir>

namespace kestrova {

int FolderListing::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant FolderListing::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QFileInfo &entry = m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return entry.fileName();
    case PathRole:
        return entry.absoluteFilePath();
    case IsFolderRole:
        return entry.isDir();
    case SizeTextRole:
        return entry.isDir() ? QString() : formatFileSize(entry.size(), QLocale());
    case IconRole:
        return entry.isDir() ? QStringLiteral("folder")
                             : fileIconName(protocol::mimeFromExtension(entry.fileName()));
    case PickedRole:
        return m_picked.contains(entry.absoluteFilePath());
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderListing::roleNames() const {
    return {{NameRole, "name"},         {PathRole, "path"},     {IsFolderRole, "isFolder"},
            {SizeTextRole, "sizeText"}, {IconRole, "iconName"}, {PickedRole, "picked"}};
}

void FolderListing::setFolder(const QString &folder) {
    const QString path = QDir(folder).absolutePath();
    if (path != m_folder)
        list(path);
}

void FolderListing::setFoldersOnly(bool foldersOnly) {
    if (foldersOnly == m_foldersOnly)
        return;
    m_foldersOnly = foldersOnly;
    list(m_folder);
}

void FolderListing::list(const QString &path) {
    beginResetModel();
    m_folder = path;
    const QDir::Filters kinds = m_foldersOnly ? QDir::AllDirs : QDir::AllDirs | QDir::Files;
    m_entries = QDir(path).entryInfoList(kinds | QDir::NoDotAndDotDot,
                                         QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    endResetModel();
    emit folderChanged();
}

bool FolderListing::canGoUp() const {
    return !QDir(m_folder).isRoot();
}

void FolderListing::goUp() {
    QDir dir(m_folder);
    if (dir.cdUp())
        setFolder(dir.absolutePath());
}

void FolderListing::activate(int row) {
    if (row < 0 || row >= rowCount())
        return;
    const QFileInfo entry = m_entries.at(row);
    if (entry.isDir())
        return setFolder(entry.absoluteFilePath());
    const QString path = entry.absoluteFilePath();
    if (!m_picked.removeOne(path))
        m_picked.append(path);
    emit dataChanged(index(row), index(row), {PickedRole});
    emit pickedChanged();
}

void FolderListing::clearPicks() {
    if (m_picked.isEmpty())
        return;
    m_picked.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {PickedRole});
    emit pickedChanged();
}

} // namespace kestrova
