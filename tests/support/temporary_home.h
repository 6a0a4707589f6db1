#pragma once

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace kestrova::test {

// A home folder of the test's own, holding the settings and the download folder, so neither
// the user's files nor their settings are touched.
class TemporaryHome {
public:
    TemporaryHome() {
        qunsetenv("USERPROFILE");
        qputenv("HOME", m_folder.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(m_folder.path()).filePath(QStringLiteral(".config")));
    }

    [[nodiscard]] QString path() const { return m_folder.path(); }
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
