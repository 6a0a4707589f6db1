// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_share.h"

#include "format.h"
#include "share_download.h"
#include "share_upload.h"

#include <QDateTime>

namespace kestrova {

namespace {

// Browsers have no device of their own; each is known by where it connects from.
Device browserDevice(const QString &address) {
    // Two browsers at one address get the same id.
    return {QStringLiteral("browser:") + address, browserPeerName(), address, 0, DeviceType::Other,
            QDateTime::currentMSecsSinceEpoch()};
}

} // namespace

// m_server is declared before m_consent, which keeps a reference to it, so the server is built
// first and destroyed last. The callbacks given to the server capture this object and read its
// settings and location when called, not now.
BrowserShare::BrowserShare(SettingsNotifier &settings, TransferNotifier &transfer,
                           DownloadLocation &location, BrowserShareOptions options,
                           std::optional<bool> askFirst, std::chrono::milliseconds answerLimit,
                           QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_transfer(transfer)
    , m_location(location)
    , m_options(std::move(options))
    , m_askFirst(askFirst)
    , m_consent(
          m_server, [this] { return asksFirst(); }, answerLimit) {
    // The browser is told the sizes, never where files go on this device.
    m_server.setShortage([this](const QList<FileMeta> &files) {
        const std::optional<SpaceCheck::Shortfall> missing = m_location.space().shortfall(files);
        // An empty text stands for no shortfall.
        if (!missing)
            return QString();
        if (missing->folder.isEmpty())
            return QStringLiteral("This device has nowhere to store files");
        return QStringLiteral("%1: needs %2, %3 free")
            .arg(SpaceCheck::kDeclineReason, formatBytes(missing->needed),
                 formatBytes(missing->free));
    });
    // Resolved whenever the server asks, so a folder changed in the meantime is picked up without
    // a restart.
    m_server.setDownloadTarget([this] { return m_location.resolve(); });
    const auto nameDevice = [this] {
        const std::optional<AppSettings> loaded = m_settings.settings();
        // Settings that are not loaded give the fallback name, until settingsChanged brings the
        // stored one.
        m_server.setDeviceName(loaded ? loaded->deviceName
                                      : QString(AppSettings::kFallbackDeviceName));
    };
    // Called once by hand, as the signal only tells of later changes.
    nameDevice();
    connect(&m_settings, &SettingsNotifier::settingsChanged, this, nameDevice);
    connect(&m_server, &ShareServer::browsersChanged, this, &BrowserShare::browsersChanged);
    connect(&m_server, &ShareServer::downloadStarted, this, &BrowserShare::followDownload);
    connect(&m_server, &ShareServer::uploadStarted, this, &BrowserShare::followUpload);
}

BrowserShare::~BrowserShare() {
    // Done in the body, while the server, the consent and the error text still exist for whatever
    // stopping sets off.
    stop();
}

bool BrowserShare::start() {
    if (isRunning())
        return true;
    // Scanned anew at each start and kept, so links() names the addresses the server was given
    // even if the interfaces change later.
    m_addresses = m_options.addresses();
    if (m_addresses.isEmpty())
        m_errorString = tr("No network to share on: this device has no address "
                           "that nearby devices reach");
    else if (!m_server.start(m_addresses, m_options.port))
        m_errorString = m_server.errorString();
    else
        m_errorString.clear();
    // Sent after a failure too: errorString has no signal of its own and is announced through this
    // one.
    emit runningChanged();
    return isRunning();
}

void BrowserShare::stop() {
    // Without this, stopping an idle share would announce a change that did not happen.
    if (!isRunning())
        return;
    m_server.stop();
    emit runningChanged();
}

void BrowserShare::openView() {
    // The result is not needed here: the view opens even when the start fails, and errorString
    // carries the reason.
    start();
    m_viewOpen = true;
    emit viewOpenChanged();
}

void BrowserShare::closeView() {
    m_viewOpen = false;
    emit viewOpenChanged();
}

void BrowserShare::setFiles(const QList<FileEntry> &files) {
    m_server.setFiles(files);
    m_fileCount = static_cast<int>(files.size());
    emit filesChanged();
}

QStringList BrowserShare::links() const {
    QStringList links;
    // m_addresses keeps its content after a stop or a failed start, so it alone does not show that
    // anything listens.
    if (!isRunning())
        return links;
    for (const QHostAddress &address : m_addresses)
        links.append(QStringLiteral("http://%1:%2/")
                         .arg(address.toString(), QString::number(m_server.serverPort())));
    return links;
}

// The job reports into a transfer of its own, which cancels it.
template<typename Job> void BrowserShare::follow(Job *job, Transfer *transfer) {
    // A template because downloads and uploads are separate classes; each has to offer progressed
    // and completed with arguments that fit these slots.
    connect(job, &Job::progressed, transfer, &Transfer::setProgress);
    connect(job, &Job::completed, transfer, &Transfer::setComplete);
    transfer->setCanceller(job);
}

void BrowserShare::followDownload(ShareDownload *download) {
    const FileEntry &file = download->file();
    // The size comes from the download's length(), not from the file entry, so the transfer's
    // total is what this download reports. The false marks a download, where followUpload() passes
    // true.
    follow(download,
           m_transfer.start(false, browserDevice(download->peerAddress()),
                            {FileMeta{file.id, file.name, download->length(), file.mimeType}},
                            PeerKind::Browser));
}

void BrowserShare::followUpload(ShareUpload *upload) {
    Transfer *transfer = m_transfer.start(true, browserDevice(upload->peerAddress()),
                                          upload->files(), PeerKind::Browser);
    // Reserved in the same space() that the shortage callback asks, so what this upload is still
    // to take can count against the next one.
    m_location.space().reserve(*transfer);
    // Connected here and not in follow(), as only uploads store files on this device.
    connect(upload, &ShareUpload::fileStored, transfer, &Transfer::setStoredPath);
    follow(upload, transfer);
}

bool BrowserShare::asksFirst() const {
    // Tests whether an override was given, not its value: an override of false returns false here
    // and browsers are let in unasked.
    if (m_askFirst)
        return *m_askFirst;
    const std::optional<AppSettings> settings = m_settings.settings();
    // While no settings are loaded the user is asked, so a browser is not let in by default. Read
    // at each knock, a changed setting applies from the next browser on.
    return !settings || settings->askBeforeReceiving;
}

} // namespace kestrova
