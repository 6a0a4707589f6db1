// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser_tokens.h"
#include "download_target.h"
#include "http_server.h"
#include "models.h"
#include "receive_disk.h"
#include "share_page.h"
#include "worker_threads.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace kestrova {

class ShareDownload;
class ShareUpload;

// The browser share: serves its page in the language each browser asks for, lets browsers in
// once they are accepted, lists the files picked for sending and sends each on request, and
// stores the files and texts a browser offers.
//
// A browser knocks (POST /api/session) and its request waits until answer() lets it in or not;
// a browser let in gets an unguessable token in a cookie that scripts can't read and other
// sites can't send, tied to its address (see BrowserTokens). An address turned away waits
// 30 s before it may knock again; a knock that finds the queue full takes the place of the
// oldest waiting one but the one on show. Every request but the page's own files and the knock
// needs it, or is refused with 403. Files are named by their identifier, never by a path. A
// request's host must be an address, so a name another site controls can't reach the share,
// and a request that changes anything must come from the share's own page.
//
// Reports through signals: who knocks, and each download and upload as it starts, to be
// followed and cancelled as a transfer of its own.
class ShareServer : public QObject {
    Q_OBJECT

public:
    static constexpr quint16 kPort = 52527;
    // Offers a browser may have running at once.
    static constexpr int kMaxUploadsPerBrowser = 3;
    // Browsers whose knock waits at once.
    static constexpr int kMaxWaitingBrowsers = 8;
    static inline const QByteArray kCookieName = "kestrova_session";

    // Why the files offered do not fit where they would be stored; empty when they do.
    using Shortage = std::function<QString(const QList<FileMeta> &files)>;

    explicit ShareServer(QObject *parent = nullptr);
    ~ShareServer() override;

    // Listens on every address; false, with errorString(), when it can't.
    bool start(const QList<QHostAddress> &addresses, quint16 port = kPort);
    // Cancels what runs, forgets every browser let in and stops listening.
    void stop();

    [[nodiscard]] bool isRunning() const { return m_http.isListening(); }
    [[nodiscard]] quint16 serverPort() const { return m_http.serverPort(); }
    [[nodiscard]] const QString &errorString() const { return m_http.errorString(); }
    // Browsers let in and not yet forgotten.
    [[nodiscard]] int browserCount() const { return static_cast<int>(m_browsers.size()); }

    void setFiles(const QList<FileEntry> &files) { m_files = files; }
    void setDeviceName(const QString &name) { m_deviceName = name; }
    void setShortage(Shortage shortage) { m_shortage = std::move(shortage); }
    // The uploads' disk, as slow as tests and benchmarks need.
    void setWriteThrottle(WriteThrottle throttle) { m_writeThrottle = std::move(throttle); }
    // Asked for the folder of each offer as it is accepted.
    void setDownloadTarget(DownloadTargetSource target) { m_downloadTarget = std::move(target); }

    // The knocking browser is let in, or told no; nothing once it has left.
    void answer(quint64 knock, bool accepted);

signals:
    void knocked(quint64 knock, const QString &address);
    // The browser left before its knock was answered.
    void knockWithdrawn(quint64 knock);
    void browsersChanged();
    void downloadStarted(kestrova::ShareDownload *download);
    void uploadStarted(kestrova::ShareUpload *upload);

private:
    struct Knock {
        QPointer<HttpExchange> exchange;
        QString address;
    };
    struct Upload {
        QPointer<ShareUpload> upload;
        QByteArray token;
    };

    void route(HttpExchange *exchange);
    void routeBrowser(HttpExchange &exchange, const QByteArray &token);
    void servePage(HttpExchange &exchange);
    void knock(HttpExchange &exchange);
    void displaceWaitingKnock();
    [[nodiscard]] bool isTurnedAway(const QString &address) const;
    void turnAway(const QString &address);
    void forgetUnusedBrowsers();
    void sendFile(HttpExchange &exchange, const QString &id);
    void offer(HttpExchange &exchange, const QByteArray &token, const QByteArray &body);
    void receiveFile(HttpExchange &exchange, const QByteArray &token, QByteArrayView target);
    [[nodiscard]] Json sessionJson(const char *state) const;
    // The token of the browser the request comes from, renewed; empty when it was not let in.
    QByteArray admittedToken(const HttpExchange &exchange);
    [[nodiscard]] int uploadsOf(const QByteArray &token) const;

    // Declared before what runs on it: its threads are waited for last.
    WorkerThreads m_diskThreads;
    HttpServer m_http;
    QList<FileEntry> m_files;
    QString m_deviceName;
    Shortage m_shortage;
    WriteThrottle m_writeThrottle;
    SharePage m_page;
    BrowserTokens m_browsers;
    QTimer m_forgetTimer;
    // In order of arrival, as they are asked.
    QMap<quint64, Knock> m_knocks;
    QHash<QString, qint64> m_turnedAway; // address: when it may knock again
    DownloadTargetSource m_downloadTarget;
    quint64 m_nextKnock = 0;
    QHash<QString, Upload> m_uploads;
};

} // namespace kestrova
