// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QTemporaryDir>

namespace kestrova::test {

// Where a program run with this home (through KESTROVA_HOME) keeps its settings and its own
// files, the history among them.
inline QString kestrovaFolderIn(const QString &home) {
    return QDir(home).filePath(QStringLiteral(".kestrova"));
}
inline QString settingsFileIn(const QString &home) {
    return QDir(kestrovaFolderIn(home)).filePath(QStringLiteral("settings.ini"));
}

// A home folder of the test's own, holding the settings, Kestrova's own files and the download
// folder, so neither the user's files nor their settings are touched.
class TemporaryHome {
public:
    TemporaryHome() {
        qunsetenv("USERPROFILE");
        qputenv("HOME", m_folder.path().toUtf8());
        qputenv("KESTROVA_HOME", kestrovaFolder().toUtf8());
    }

    [[nodiscard]] QString path() const { return m_folder.path(); }
    [[nodiscard]] QString kestrovaFolder() const { return kestrovaFolderIn(path()); }
    [[nodiscard]] QString settingsFile() const { return settingsFileIn(path()); }
    [[nodiscard]] QString downloads() const {
        return QDir(m_folder.path()).filePath(QStringLiteral("Downloads/Kestrova"));
    }
    // The download folder's files, hidden ones included, by name.
    [[nodiscard]] QStringList downloadedFiles() const {
        return QDir(downloads()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private:
    QTemporaryDir m_folder;
};

} // namespace kestrova::test
