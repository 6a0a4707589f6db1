#pragma once

#include "interface_scan.h"

#include <QObject>
#include <QtQmlIntegration>
#include <functional>

namespace kestrova {

// The IPv4 address the receive page shows: the first address of the first interface that is
// not virtual, container or loopback, leaving out loopback and link-local addresses and
// 192.168.137.1, which a computer sharing its connection gives itself. Empty when none is left.
// Narrower than the interfaces discovery announces on, which skip more names.
QString displayAddress(const QList<InterfaceAddresses> &interfaces);

// Where others reach this device and where what they send is stored, as the receive page shows
// them. Both are worked out on a turn of the event loop after this object is made, so the first
// frame never waits for them, and the folder again whenever another one is chosen; the address
// stays empty when it can't be found.
class ReceiveLocation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString localIp READ localIp NOTIFY localIpChanged)
    // The folder the user chose for received files; empty for the default one.
    Q_PROPERTY(
        QString chosenFolder READ chosenFolder WRITE setChosenFolder NOTIFY chosenFolderChanged)
    Q_PROPERTY(QString downloadsPath READ downloadsPath NOTIFY downloadsPathChanged)
    // Set when received files go to the temporary folder instead: why, for the user.
    Q_PROPERTY(
        QString downloadsFallbackReason READ downloadsFallbackReason NOTIFY downloadsPathChanged)

public:
    using InterfaceSource = std::function<QList<InterfaceAddresses>()>;

    explicit ReceiveLocation(QObject *parent = nullptr);

    [[nodiscard]] QString localIp() const { return m_localIp; }
    [[nodiscard]] QString chosenFolder() const { return m_chosenFolder; }
    void setChosenFolder(const QString &folder);
    [[nodiscard]] QString downloadsPath() const { return m_downloadsPath; }
    [[nodiscard]] QString downloadsFallbackReason() const { return m_downloadsFallbackReason; }

    // Where every ReceiveLocation made afterwards takes the interfaces from; the system's list
    // unless replaced. None restores the system's list.
    static void setInterfaceSource(InterfaceSource source);

signals:
    void chosenFolderChanged();
    void localIpChanged();
    void downloadsPathChanged();

private:
    void findDownloadsPath();
    void findLocalIp();

    QString m_localIp;
    QString m_chosenFolder;
    QString m_downloadsPath;
    QString m_downloadsFallbackReason;
};

} // namespace kestrova
