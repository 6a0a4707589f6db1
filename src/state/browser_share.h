// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser_consent.h"
#include "download_location.h"
#include "interface_scan.h"
#include "settings_notifier.h"
#include "share_server.h"
#include "transfer_notifier.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace kestrova {

class ShareDownload;
class ShareUpload;

struct BrowserShareOptions {
    quint16 port = ShareServer::kPort;
    // Where the share listens: by default the addresses discovery announces on, where nearby
    // devices reach this one.
    std::function<QList<QHostAddress>()> addresses = [] {
        return usableAddresses(InterfaceSource{});
    };
};

// The browser share as the window and the terminal tool run it: off until started, on the
// addresses discovery announces on, offering the files picked for sending. Browsers are let in
// through its consent; every download and upload becomes a transfer of its own, with its
// progress, its outcome and its entry in the history. Stopping it, or its end with the
// program, cancels what runs and forgets every browser.
class BrowserShare : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    // "http://ADDRESS:52527/" for each address listened on; the first is the one to show.
    Q_PROPERTY(QStringList links READ links NOTIFY runningChanged)
    Q_PROPERTY(QString link READ link NOTIFY runningChanged)
    // Why the last start failed; empty after a start that succeeded.
    Q_PROPERTY(QString errorString READ errorString NOTIFY runningChanged)
    // Whether the window shows the share's view; the share runs on while it is closed.
    Q_PROPERTY(bool viewOpen READ isViewOpen NOTIFY viewOpenChanged)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filesChanged)
    // Browsers let in since the share started.
    Q_PROPERTY(int browserCount READ browserCount NOTIFY browsersChanged)
    Q_PROPERTY(kestrova::BrowserConsent *consent READ consent CONSTANT)

public:
    // askFirst overrides the stored "ask before receiving"; uploads go where location says,
    // and reserve their space there.
    BrowserShare(SettingsNotifier &settings, TransferNotifier &transfer, DownloadLocation &location,
                 BrowserShareOptions options = {}, std::optional<bool> askFirst = std::nullopt,
                 std::chrono::milliseconds answerLimit = BrowserConsent::kAnswerLimit,
                 QObject *parent = nullptr);
    ~BrowserShare() override;

    // Listens; true when it already does. On failure errorString says why.
    Q_INVOKABLE bool start();
    Q_INVOKABLE void stop();
    // Starts the share unless it runs, and shows its view.
    Q_INVOKABLE void openView();
    Q_INVOKABLE void closeView();

    void setFiles(const QList<FileEntry> &files);

    [[nodiscard]] bool isRunning() const { return m_server.isRunning(); }
    [[nodiscard]] QStringList links() const;
    [[nodiscard]] QString link() const { return links().value(0); }
    [[nodiscard]] const QString &errorString() const { return m_errorString; }
    [[nodiscard]] bool isViewOpen() const { return m_viewOpen; }
    [[nodiscard]] int fileCount() const { return m_fileCount; }
    [[nodiscard]] int browserCount() const { return m_server.browserCount(); }
    [[nodiscard]] BrowserConsent *consent() { return &m_consent; }

signals:
    void runningChanged();
    void viewOpenChanged();
    void filesChanged();
    void browsersChanged();

private:
    template<typename Job> void follow(Job *job, Transfer *transfer);
    void followDownload(ShareDownload *download);
    void followUpload(ShareUpload *upload);
    [[nodiscard]] bool asksFirst() const;

    SettingsNotifier &m_settings;
    TransferNotifier &m_transfer;
    DownloadLocation &m_location;
    BrowserShareOptions m_options;
    std::optional<bool> m_askFirst;
    ShareServer m_server;
    BrowserConsent m_consent;
    QList<QHostAddress> m_addresses;
    QString m_errorString;
    bool m_viewOpen = false;
    int m_fileCount = 0;
};

} // namespace kestrova
