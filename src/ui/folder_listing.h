#pragma once

#include <QAbstractListModel>
#include <QFileInfo>
#include <QtQmlIntegration>

namespace kestrova {

// One folder as the window's own file dialog shows it: its folders first, then its files, by
// name, hidden ones left out; sizes in the window's units. Files are picked by toggling them;
// the picks are kept while the user moves between folders.
class FolderListing : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    // Lists folders alone, for picking a folder.
    Q_PROPERTY(bool foldersOnly READ foldersOnly WRITE setFoldersOnly NOTIFY folderChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY pickedChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY pickedChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        PathRole,
        IsFolderRole,
        SizeTextRole,
        IconRole,
        PickedRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] QString folder() const { return m_folder; }
    // Lists another folder; one that can't be read is listed as empty.
    void setFolder(const QString &folder);
    [[nodiscard]] bool foldersOnly() const { return m_foldersOnly; }
    void setFoldersOnly(bool foldersOnly);
    [[nodiscard]] bool canGoUp() const;
    Q_INVOKABLE void goUp();
    // A folder row opens that folder; a file row is picked, or unpicked.
    Q_INVOKABLE void activate(int row);
    Q_INVOKABLE void clearPicks();

    [[nodiscard]] int pickedCount() const { return static_cast<int>(m_picked.size()); }
    // In the order they were picked.
    [[nodiscard]] QStringList picked() const { return m_picked; }

signals:
    void folderChanged();
    void pickedChanged();

private:
    void list(const QString &path);

    QString m_folder;
    bool m_foldersOnly = false;
    QFileInfoList m_entries;
    QStringList m_picked;
};

} // namespace kestrova
