// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QAbstractListModel>
#include <QtQmlIntegration>

namespace kestrova {

// The icon of a file kind in the window's icon set, by its media type.
QString fileIconName(const QString &mimeType);

// The files picked for sending, in the order picked. The same file picked twice is listed
// twice, each with its own id.
class PickedFiles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a FileSender")
    Q_PROPERTY(int count READ count NOTIFY filesChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY filesChanged)
    // "3 files  •  1.2 MB", "1 file  •  512 B".
    Q_PROPERTY(QString summary READ summary NOTIFY filesChanged)

public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, PathRole, SizeRole, SizeTextRole, IconRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Appends the files among the paths, as the file dialog or a drop gives them; gives the
    // names of what was no file (folders, vanished paths, links to the web) and was left out.
    Q_INVOKABLE QStringList addPaths(const QStringList &paths);
    Q_INVOKABLE QStringList addUrls(const QList<QUrl> &urls);
    // The notice for what was left out, naming the first few; empty when nothing was.
    Q_INVOKABLE static QString leftOutText(const QStringList &names);
    Q_INVOKABLE void remove(int row);
    Q_INVOKABLE void clear();

    [[nodiscard]] const QList<FileEntry> &entries() const { return m_entries; }
    [[nodiscard]] int count() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] qint64 totalBytes() const;
    [[nodiscard]] QString summary() const;

signals:
    void filesChanged();

private:
    QList<FileEntry> m_entries;
};

} // namespace kestrova
