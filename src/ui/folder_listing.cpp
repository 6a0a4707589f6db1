// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder_listing.h"

#include "format.h"
#include "picked_files.h"
#include "protocol.h"

#include <QDir>
#include <QStandardPaths>

// Two objects split the work: FolderListing, the model the window uses, and FolderReader, which
// lists and makes folders on m_diskThread. Navigation goes through read(), which numbers the
// request and posts it; the reader answers with done(), and onRead() then shows the folder, sets a
// problem or confirms what was typed. makeFolder() posts make() instead, and its made() reply
// leads through onMade() to a read of the new folder. Entry and Found travel in signals between
// threads, so the meta-type system has to know them for queued delivery.
Q_DECLARE_METATYPE(kestrova::FolderListing::Entry)
Q_DECLARE_METATYPE(kestrova::FolderListing::Found)

namespace kestrova {

// The listing's disk work, on its own thread: it reads what it is told and reports.
class FolderReader : public QObject {
    Q_OBJECT

public:
    // Each call emits done() once, with the request number handed back unchanged. Existence is
    // checked first because a missing path is no folder either and would otherwise be reported as
    // a file.
    void read(quint64 request, const QString &path) {
        const QFileInfo info(path);
        if (!info.exists())
            return emit done(request, path, FolderListing::Found::Nothing, {});
        if (!info.isDir())
            return emit done(request, path, FolderListing::Found::File, {});
        const QDir folder(path);
        if (!folder.isReadable())
            return emit done(request, path, FolderListing::Found::Unreadable, {});
        QList<FolderListing::Entry> entries;
        // A folder's size is stored as 0, since data() shows no size text for folders.
        for (const QFileInfo &entry :
             folder.entryInfoList(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                  QDir::DirsFirst | QDir::Name | QDir::IgnoreCase))
            entries.append({entry.fileName(), entry.absoluteFilePath(), entry.isDir(),
                            entry.isDir() ? 0 : entry.size()});
        emit done(request, path, FolderListing::Found::Folder, entries);
    }

    // The attempt comes first and the questions after it, so the outcome rests on mkdir() itself
    // and not on a check that may be outdated by then. An empty problem in made() means success.
    void make(const QString &parent, const QString &name) {
        const QString path = QDir(parent).filePath(name);
        if (QDir(parent).mkdir(name))
            return emit made(path, {});
        // The system says no more than that it failed; what is there tells why.
        if (QFileInfo::exists(path))
            return emit made(
                path, FolderListing::tr("There is already something named %1 here.").arg(name));
        if (!QFileInfo(parent).isWritable())
            return emit made(path, FolderListing::tr("Could not create %1: you may not add to "
                                                     "this folder.")
                                       .arg(name));
        emit made(path, FolderListing::tr("Could not create the folder %1.").arg(name));
    }

signals:
    void done(quint64 request, const QString &path, kestrova::FolderListing::Found found,
              const QList<kestrova::FolderListing::Entry> &entries);
    // With a problem, in words for the user, when it was not made.
    void made(const QString &path, const QString &problem);
};

// The reader gets no parent, because Qt can't move an object that has one to another thread.
FolderListing::FolderListing(QObject *parent)
    : QAbstractListModel(parent)
    , m_reader(new FolderReader) {
    m_diskThread.adopt(m_reader);
    connect(m_reader, &FolderReader::done, this, &FolderListing::onRead);
    connect(m_reader, &FolderReader::made, this, &FolderListing::onMade);
}

FolderListing::~FolderListing() {
    // Members are destroyed after this body, so m_diskThread still exists while the reader is
    // released.
    WorkerThreads::release(m_reader);
}

int FolderListing::rowCount(const QModelIndex &parent) const {
    // The list is flat: a valid parent is one of its rows, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant FolderListing::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case NameRole:
        return entry.name;
    case PathRole:
        return entry.path;
    case IsFolderRole:
        return entry.folder;
    case SizeTextRole:
        return entry.folder ? QString() : formatFileSize(entry.size, QLocale());
    case IconRole:
        return entry.folder ? QStringLiteral("folder")
                            : fileIconName(protocol::mimeFromExtension(entry.name));
    case PickedRole:
        return m_picked.contains(entry.path);
    case AvailableRole:
        return entry.folder || !m_foldersOnly;
    default:
        return {};
    }
}

QHash<int, QByteArray> FolderListing::roleNames() const {
    return {{NameRole, "name"},          {PathRole, "path"},     {IsFolderRole, "isFolder"},
            {SizeTextRole, "sizeText"},  {IconRole, "iconName"}, {PickedRole, "picked"},
            {AvailableRole, "available"}};
}

// Returns before anything is read: m_folder and the rows stay as they are until onRead() gets the
// reply.
void FolderListing::setFolder(const QString &folder) {
    read(QDir(folder).absolutePath(), Purpose::Show);
}

void FolderListing::setFoldersOnly(bool foldersOnly) {
    if (foldersOnly == m_foldersOnly)
        return;
    m_foldersOnly = foldersOnly;
    // Availability of the file rows depends on this flag, so the views have to ask again. An empty
    // list has no last row to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {AvailableRole});
    emit foldersOnlyChanged();
}

// The purpose need not travel with the request: onRead() drops every reply but the last one's, so
// m_lastPurpose fits the reply it handles. If reads 4 and 5 are posted in a row, reply 4 finds
// m_lastRequest at 5 and is ignored.
void FolderListing::read(const QString &path, Purpose purpose) {
    m_lastPurpose = purpose;
    WorkerThreads::post(m_reader, [request = ++m_lastRequest, path](FolderReader &reader) {
        reader.read(request, path);
    });
}

void FolderListing::onRead(quint64 request, const QString &path, Found found,
                           const QList<Entry> &entries) {
    if (request != m_lastRequest)
        return;
    const bool typed = m_lastPurpose == Purpose::Typed;
    switch (found) {
    case Found::Folder:
        setProblem({});
        // Typing a new folder's path only shows it; typing the path of the folder already shown is
        // what chooses it. Both paths were made absolute beforehand, so comparing the text is
        // enough.
        if (typed && m_foldersOnly && path == m_folder)
            return emit confirmed();
        return show(path, entries);
    case Found::Unreadable:
        // The unreadable folder still becomes m_folder, so goUp() leads out of it to its parent.
        show(path, {});
        return setProblem(tr("Kestrova may not read this folder."));
    case Found::File:
        if (!typed || m_foldersOnly)
            return setProblem(tr("%1 is a file, not a folder.").arg(path));
        setProblem({});
        // togglePick() would unpick a file that is already picked, so it is called only for a
        // missing one.
        if (!m_picked.contains(path))
            togglePick(path);
        return emit confirmed();
    case Found::Nothing:
        return setProblem(tr("There is no file or folder %1.").arg(path));
    }
}

// Path and rows change inside one model reset, so a view never pairs new rows with the old path;
// folderChanged() follows once both are in place.
void FolderListing::show(const QString &path, const QList<Entry> &entries) {
    beginResetModel();
    m_folder = path;
    m_entries = entries;
    endResetModel();
    emit folderChanged();
}

// m_folder is empty until the first folder has been shown, and there is no way up from there or
// from a root.
bool FolderListing::canGoUp() const {
    return !m_folder.isEmpty() && !QDir(m_folder).isRoot();
}

void FolderListing::goUp() {
    if (canGoUp())
        setFolder(QFileInfo(m_folder).absolutePath());
}

// The pointer leads into m_entries and holds only until show() replaces the list, so callers use
// it at once and don't keep it.
const FolderListing::Entry *FolderListing::availableEntry(int row) const {
    if (row < 0 || row >= rowCount() || !data(index(row), AvailableRole).toBool())
        return nullptr;
    return &m_entries.at(row);
}

void FolderListing::activate(int row) {
    const Entry *entry = availableEntry(row);
    if (!entry)
        return;
    if (entry->folder)
        setFolder(entry->path);
    else
        togglePick(entry->path);
}

void FolderListing::confirm(int row) {
    const Entry *entry = availableEntry(row);
    // activate() opens a folder and ignores a row that isn't available, so both cases can be left
    // to it.
    if (!entry || entry->folder)
        return activate(row);
    if (!m_picked.contains(entry->path))
        togglePick(entry->path);
    emit confirmed();
}

void FolderListing::togglePick(const QString &path) {
    if (!m_picked.removeOne(path))
        m_picked.append(path);
    // A pick may lie in a folder that isn't shown; then no row matches and only pickedChanged() is
    // sent.
    for (qsizetype row = 0; row < m_entries.size(); ++row)
        if (m_entries.at(row).path == path)
            emit dataChanged(index(int(row)), index(int(row)), {PickedRole});
    emit pickedChanged();
}

void FolderListing::openPath(const QString &typed) {
    QString path = typed.trimmed();
    // With /home/u as home, "~/Music" loses its first character and becomes /home/u/Music. A name
    // such as "~old" is left alone and taken as relative to the folder shown.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path = homeFolder() + path.mid(1);
    // absoluteFilePath() leaves an absolute path as it is. cleanPath() removes "..", doubled
    // slashes and a trailing slash, which the comparison with m_folder in onRead() relies on.
    read(QDir::cleanPath(QDir(m_folder).absoluteFilePath(path)), Purpose::Typed);
}

void FolderListing::makeFolder(const QString &name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return setProblem(tr("Give the new folder a name."));
    // Qt takes "/" as a separator on every platform, so it is refused beside the system's own; the
    // name must stay a single step below m_folder.
    if (trimmed.contains(QLatin1Char('/')) || trimmed.contains(QDir::separator()))
        return setProblem(tr("A folder's name can't contain %1.").arg(QDir::separator()));
    // The folder is copied into the task, which runs on the reader's thread and must not touch
    // m_folder.
    WorkerThreads::post(m_reader, [folder = m_folder, trimmed](FolderReader &reader) {
        reader.make(folder, trimmed);
    });
}

void FolderListing::onMade(const QString &path, const QString &problem) {
    // On success the problem is empty, which also clears a message left from an earlier attempt.
    setProblem(problem);
    if (problem.isEmpty())
        setFolder(path);
}

void FolderListing::clearPicks() {
    if (m_picked.isEmpty())
        return;
    m_picked.clear();
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {PickedRole});
    emit pickedChanged();
}

void FolderListing::setProblem(const QString &problem) {
    if (problem == m_problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

QString FolderListing::homeFolder() {
    return QDir::homePath();
}

QString FolderListing::downloadsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
}

} // namespace kestrova

#include "folder_listing.moc"
