// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "worker_threads.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace kestrova {

class FolderReader;

// One folder as the window's own file dialog shows it: its folders first, then its files, by
// name, hidden ones left out; sizes in the window's units. Files are picked by toggling them;
// the picks are kept while the user moves between folders. When a folder is wanted, its files
// are listed too, but only its folders can be opened. The disk is read on a thread of its own,
// so a slow or unreachable folder never holds the window: the folder shown changes once its
// entries have arrived, and only the last folder asked for is shown.
class FolderListing : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    // Only folders can be opened, for picking a folder; files are listed beside them.
    Q_PROPERTY(bool foldersOnly READ foldersOnly WRITE setFoldersOnly NOTIFY foldersOnlyChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY pickedChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY pickedChanged)
    // Why the last path typed or folder made went wrong, in words for the user; empty when
    // nothing did.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(QString homeFolder READ homeFolder CONSTANT)
    Q_PROPERTY(QString downloadsFolder READ downloadsFolder CONSTANT)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PathRole,
        IsFolderRole,
        SizeTextRole,
        IconRole,
        PickedRole,
        // A folder, or a file while files are picked: what a click acts on.
        AvailableRole
    };

    struct Entry {
        QString name;
        QString path;
        bool folder = false;
        qint64 size = 0;
    };
    // What a path named when it was read.
    enum class Found { Folder, File, Nothing, Unreadable };

    explicit FolderListing(QObject *parent = nullptr);
    ~FolderListing() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString folder() const { return m_folder; }
    // Lists another folder; one that can't be read is shown empty, with the problem said.
    void setFolder(const QString &folder);
    [[nodiscard]] bool foldersOnly() const { return m_foldersOnly; }
    void setFoldersOnly(bool foldersOnly);
    [[nodiscard]] bool canGoUp() const;
    Q_INVOKABLE void goUp();
    // A folder row opens that folder; a file row is picked, or unpicked.
    Q_INVOKABLE void activate(int row);
    // As the user confirms the row: a file is picked if it wasn't, then confirmed; a folder
    // opens.
    Q_INVOKABLE void confirm(int row);
    // A path typed or pasted, absolute, from the home folder ("~/…") or from the folder shown: a
    // folder opens, or is confirmed when it is the one already shown and a folder is wanted; a
    // file, when files are picked, is picked and confirmed.
    Q_INVOKABLE void openPath(const QString &typed);
    // A new folder in the one shown, which then opens.
    Q_INVOKABLE void makeFolder(const QString &name);
    Q_INVOKABLE void clearPicks();

    [[nodiscard]] int pickedCount() const { return static_cast<int>(m_picked.size()); }
    // In the order they were picked.
    [[nodiscard]] QStringList picked() const { return m_picked; }
    [[nodiscard]] QString problem() const { return m_problem; }
    [[nodiscard]] static QString homeFolder();
    [[nodiscard]] static QString downloadsFolder();

signals:
    void folderChanged();
    void foldersOnlyChanged();
    void pickedChanged();
    void problemChanged();
    // What the user asked for is in the picks, or is the folder shown: the dialog can close.
    void confirmed();

private:
    enum class Purpose { Show, Typed };

    void read(const QString &path, Purpose purpose);
    void onRead(quint64 request, const QString &path, Found found, const QList<Entry> &entries);
    void onMade(const QString &path, const QString &problem);
    void show(const QString &path, const QList<Entry> &entries);
    // The row's entry if a click acts on it.
    [[nodiscard]] const Entry *availableEntry(int row) const;
    void togglePick(const QString &path);
    void setProblem(const QString &problem);

    QString m_folder;
    bool m_foldersOnly = false;
    QList<Entry> m_entries;
    QStringList m_picked;
    QString m_problem;
    // Every read is numbered; a reply to any but the last is dropped.
    quint64 m_lastRequest = 0;
    Purpose m_lastPurpose = Purpose::Show;
    WorkerThreads m_diskThread;
    FolderReader *m_reader = nullptr;
};

} // namespace kestrova
