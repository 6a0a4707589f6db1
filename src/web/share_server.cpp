// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_server.h"

#include "browser_tokens.h"
#include "byte_range.h"
#include "file_naming.h"
#include "format.h"
#include "json_values.h"
#include "kestrova_web_log.h"
#include "protocol.h"
#include "share_download.h"
#include "share_responses.h"
#include "share_upload.h"
#include "transfer_error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <array>

namespace kestrova {

namespace {

// Decides what each HTTP request to the share gets. route() checks host and origin, looks for the
// browser's token, serves the page, its files and the session without one, and leaves the rest to
// routeBrowser(). A knock stays in m_knocks until answer() takes it, its exchange aborts or a
// newer knock displaces it. An offer becomes an entry in m_uploads, and later PUT requests hand
// that upload its files one by one. Downloads and uploads are children of the server, which is how
// stop() and the destructor find them.
constexpr QByteArrayView kPagePath("/");
constexpr QByteArrayView kTextsPath("/texts.json");
constexpr QByteArrayView kFilesPath("/api/files");
// The closing slash keeps the list and a single file apart: "/api/files" equals kFilesPath, while
// "/api/files/7" starts with this prefix and leaves "7" as the identifier.
constexpr QByteArrayView kFilePrefix("/api/files/");
constexpr QByteArrayView kUploadsPath("/api/uploads");
constexpr QByteArrayView kUploadPrefix("/api/uploads/");
// Bounds the JSON of an offer, not the files it announces. A text is part of that JSON in full, so
// it counts towards this limit.
constexpr qint64 kMaxOfferBytes = 256 * 1024;
constexpr qsizetype kMaxOfferedFiles = 1000;
constexpr qint64 kMaxShownTextBytes = 64 * 1024;
const QString kPlainText = QStringLiteral("text/plain");
// How long an address whose knock was declined, or not answered in time, waits to knock again.
constexpr qint64 kKnockAgainAfterMs = 30000;
// How often tokens unused for too long are looked for.
constexpr std::chrono::minutes kForgetInterval{1};

struct PageFile {
    QByteArrayView path;
    const char *resource;
    QByteArrayView contentType;
};

constexpr std::array kPageFiles{
    PageFile{"/app.js", ":/kestrova/web/app.js", "text/javascript; charset=utf-8"},
    PageFile{"/app.css", ":/kestrova/web/app.css", "text/css; charset=utf-8"},
    PageFile{"/icon.svg", ":/kestrova/web/icon.svg", "image/svg+xml"},
};

// The pointer leads into a constant array, so it stays valid as long as the program runs. Null
// tells route() to try the next kind of path.
const PageFile *pageFileAt(QByteArrayView path) {
    for (const PageFile &file : kPageFiles)
        if (file.path == path)
            return &file;
    return nullptr;
}

QByteArray readResource(const char *name) {
    QFile file(QString::fromLatin1(name));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    qCWarning(lcWeb, "the page's %s is missing from the program: %ls", name,
              qUtf16Printable(file.errorString()));
    return QByteArray();
}

// Only an address, or this machine's own name, may name the share: a page whose own name was
// made to point at this device (DNS rebinding) is turned away.
bool isAddressHost(const HttpRequest &request) {
    // The scheme is put in front so that QUrl can split the field: "localhost:52527" gives the
    // host "localhost" and leaves the port out of the comparison. A missing field gives an empty
    // host, which is no address and is refused.
    const QUrl url(QStringLiteral("http://") +
                   QString::fromLatin1(request.header("host").value_or(QByteArray())));
    // A Host field holds a host and perhaps a port. With user info, "localhost@other" would have
    // the host "other", and "localhost/x" would carry a path, so both forms are refused.
    if (!url.isValid() || !url.userInfo().isEmpty() || url.path().size() > 0)
        return false;
    return url.host() == QLatin1String("localhost") || !QHostAddress(url.host()).isNull();
}

// Requests that change anything come from the share's own page; other sites' pages are
// refused. Clients that name no origin are not browsers acting for another site.
bool isSameOrigin(const HttpRequest &request) {
    const std::optional<QByteArray> origin = request.header("origin");
    return request.method == "GET" || request.method == "HEAD" || !origin ||
           *origin == "http://" + request.header("host").value_or(QByteArray());
}

// Sends the 405 itself when the method is not listed, so a caller that gets false must return
// without responding. For GET and HEAD the field reads "Allow: GET, HEAD".
bool allows(HttpExchange &exchange, std::initializer_list<QByteArrayView> methods) {
    for (const QByteArrayView method : methods)
        if (exchange.request().method == method)
            return true;
    QByteArray allowed;
    for (const QByteArrayView method : methods)
        allowed += (allowed.isEmpty() ? "" : ", ") + method.toByteArray();
    exchange.respond(shareResponse(405, "text/plain; charset=utf-8").set("Allow", allowed),
                     "405 Method Not Allowed");
    return false;
}

// The value of one cookie of the Cookie field; empty when it is not there.
QByteArray cookie(const HttpRequest &request, QByteArrayView name) {
    const QByteArray field = request.header("cookie").value_or(QByteArray());
    for (const QByteArray &pair : field.split(';')) {
        const QByteArray trimmed = pair.trimmed();
        // The "=" must follow the name directly, or a cookie called "kestrova_session2" would
        // match too. The first match wins, and sliced() stays in range because startsWith() was
        // tested before it.
        if (trimmed.startsWith(name) && trimmed.sliced(name.size()).startsWith('='))
            return trimmed.sliced(name.size() + 1);
    }
    return QByteArray();
}

// The name for saving: a plain fallback for old browsers, and the exact name in UTF-8 as
// RFC 6266 and RFC 8187 give it.
QByteArray contentDisposition(const QString &name) {
    QByteArray fallback;
    // A quote or backslash would end or escape the quoted string, and a control character could
    // break the field, so each becomes "_". The loop goes by UTF-16 units: "é.txt" gives "_.txt",
    // and an emoji gives two underscores.
    for (const QChar c : name)
        fallback += c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\'
                        ? char(c.unicode())
                        : '_';
    // The characters listed are left as they are, besides the letters, digits and "-._~" that Qt
    // never encodes; together they are what RFC 8187 allows unencoded. "ü 1.txt" becomes
    // "%C3%BC%201.txt".
    return "attachment; filename=\"" + fallback + "\"; filename*=UTF-8''" +
           name.toUtf8().toPercentEncoding("!#$&+^`|");
}

QByteArray entityTag(const FileEntry &file) {
    // The time is read from the disk for each request, while the size is the one in the entry, so
    // a file saved again after it was picked gets a new tag. The identifier is written in hex so
    // that nothing in it can end the quoted tag: "7" becomes "37".
    const qint64 modified = QFileInfo(file.path).lastModified().toMSecsSinceEpoch();
    return '"' + file.id.toLatin1().toHex() + '-' + QByteArray::number(file.size, 16) + '-' +
           QByteArray::number(modified, 16) + '"';
}

// A file offered by its name and size, or a text to be stored as a file named by its words,
// sent in UTF-8 as the file's body.
FileMeta offeredFile(const Json &item, const QString &id) {
    // A "text" member wins over a name and size in the same item. An item that is no object finds
    // no members here or below, and so ends in the error for a missing name or size.
    if (const Json *text = item.is_object() ? json::find(item, "text") : nullptr) {
        if (!text->is_string())
            throw TransferError(TransferError::Kind::Format, QStringLiteral("A text is a string"));
        const std::string &utf8 = text->get_ref<const std::string &>();
        // The size counts UTF-8 bytes, not characters, because it has to match the body sent
        // later: "é" counts as 2.
        return {id, textFileName(json::toQString(utf8)), static_cast<qint64>(utf8.size()),
                kPlainText};
    }
    const Json *name = item.is_object() ? json::find(item, "name") : nullptr;
    const Json *size = item.is_object() ? json::find(item, "size") : nullptr;
    // A missing size and one that json::integer can't give both become -1 and are refused together
    // with negative ones. Zero passes, so an empty file can be offered.
    const qint64 bytes = size ? json::integer(*size).value_or(-1) : -1;
    if (!name || !name->is_string() || bytes < 0)
        throw TransferError(TransferError::Kind::Format,
                            QStringLiteral("Each file needs a name and a size"));
    const QString offeredName = json::toQString(name->get<std::string>());
    return {id, offeredName, bytes, protocol::mimeFromExtension(offeredName)};
}

// A small text file the page can show: a picked .txt is typed by its name alone.
bool isShownAsText(const FileEntry &file) {
    return file.size <= kMaxShownTextBytes &&
           (file.mimeType == kPlainText ||
            file.name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive));
}

// Collects a small body, bounded by the Content-Length it was checked against, then hands it on.
void collectBody(HttpExchange &exchange, const std::function<void(const QByteArray &)> &done) {
    // Both connections share the buffer, which keeps it alive after this function returns. They
    // have the exchange as their context, so they end with it and done is not called for an
    // exchange that is gone.
    auto body = std::make_shared<QByteArray>();
    QObject::connect(&exchange, &HttpExchange::bodyReceived, &exchange,
                     [body](const QByteArray &chunk) { body->append(chunk); });
    QObject::connect(&exchange, &HttpExchange::bodyComplete, &exchange,
                     [body, done] { done(*body); });
    // Reading starts only once both signals are connected, so that no chunk can arrive unheard.
    exchange.readBody();
}

} // namespace

ShareServer::ShareServer(QObject *parent)
    : QObject(parent)
    , m_http([this](HttpExchange *exchange) { route(exchange); }) {
    // The timer is only set up here; it runs from a successful start() until stop().
    m_forgetTimer.setInterval(kForgetInterval);
    connect(&m_forgetTimer, &QTimer::timeout, this, &ShareServer::forgetUnusedBrowsers);
}

// What runs goes first: its disks are waited for.
ShareServer::~ShareServer() {
    // Closing comes first so that no new request reaches a server being taken apart. The children
    // are deleted by hand because QObject's own destructor would do it only after the members,
    // m_diskThreads among them, were already destroyed.
    m_http.close();
    qDeleteAll(findChildren<ShareDownload *>(Qt::FindDirectChildrenOnly));
    qDeleteAll(findChildren<ShareUpload *>(Qt::FindDirectChildrenOnly));
}

bool ShareServer::start(const QList<QHostAddress> &addresses, quint16 port) {
    if (!m_http.listen(addresses, port))
        return false;
    m_forgetTimer.start();
    return true;
}

void ShareServer::stop() {
    // findChildren() returns a list of its own, so a child that leaves the server while it is
    // cancelled does not disturb the loop.
    for (ShareDownload *download : findChildren<ShareDownload *>(Qt::FindDirectChildrenOnly))
        download->cancel();
    for (ShareUpload *upload : findChildren<ShareUpload *>(Qt::FindDirectChildrenOnly))
        upload->cancel();
    m_http.close();
    m_forgetTimer.stop();
    // The wait of declined addresses goes along with the tokens, so after a new start() each
    // browser has to knock again and may do so at once. The picked files and the device name are
    // kept.
    m_browsers.clear();
    m_turnedAway.clear();
    emit browsersChanged();
}

void ShareServer::answer(quint64 knock, bool accepted) {
    // Taking the knock out first makes a second answer to the same number do nothing, and keeps a
    // later abort of the exchange from being reported as a withdrawn knock. The exchange is null
    // both for an unknown number and for one whose browser has left.
    const Knock waiting = m_knocks.take(knock);
    if (!waiting.exchange)
        return;
    if (!accepted) {
        // The wait is noted before the reply goes out, so the browser's next knock already meets
        // it. Being declined is a regular outcome and is sent with status 200.
        turnAway(waiting.address);
        return respondJson(*waiting.exchange, 200, sessionJson("declined"));
    }
    const QByteArray token = m_browsers.letIn(waiting.address);
    // route() vouches only for exchanges that arrive with a valid token. This one arrived without,
    // so it is done here.
    waiting.exchange->vouch();
    // The cookie has no expiry and is thus a session cookie for the browser; how long the token
    // itself is good is up to m_browsers.
    waiting.exchange->respond(
        shareResponse(200, "application/json")
            .set("Set-Cookie", kCookieName + '=' + token + "; Path=/; HttpOnly; SameSite=Strict"),
        protocol::encodeJson(sessionJson("accepted")));
    emit browsersChanged();
}

void ShareServer::route(HttpExchange *exchange) {
    const HttpRequest &request = exchange->request();
    // The host is checked before the origin because isSameOrigin() compares the two with each
    // other: a page under a foreign name pointed at this device would send that name in both
    // fields and match.
    if (!isAddressHost(request))
        return respondError(*exchange, 421, QStringLiteral("Open the share by its address"));
    if (!isSameOrigin(request))
        return respondError(*exchange, 403, QStringLiteral("Not from the share's own page"));

    // The token is looked up before the path is, so even loading the page renews it.
    const QByteArray token = admittedToken(*exchange);
    if (!token.isEmpty())
        exchange->vouch();
    if (request.path == kPagePath || request.path == kTextsPath) {
        if (allows(*exchange, {"GET", "HEAD"}))
            servePage(*exchange);
        return;
    }
    if (const PageFile *file = pageFileAt(request.path)) {
        if (allows(*exchange, {"GET", "HEAD"}))
            exchange->respond(shareResponse(200, file->contentType.toByteArray()),
                              readResource(file->resource));
        return;
    }
    if (request.path == "/api/session") {
        if (!allows(*exchange, {"GET", "POST"}))
            return;
        // A browser that was already let in gets its state back even for a POST, without a new
        // question to the user.
        if (!token.isEmpty())
            return respondJson(*exchange, 200, sessionJson("accepted"));
        // No answer is sent for a knock that is queued: the exchange stays open until answer() or
        // displaceWaitingKnock() responds.
        if (request.method == "POST")
            return knock(*exchange);
        return respondJson(*exchange, 200, sessionJson("none"));
    }
    // From here on a token is needed. Unknown paths are refused the same way, so a browser gets a
    // 404 for them only once it was let in.
    if (token.isEmpty())
        return respondError(*exchange, 403,
                            QStringLiteral("This browser has not been let in to the share"));
    routeBrowser(*exchange, token);
}

void ShareServer::routeBrowser(HttpExchange &exchange, const QByteArray &token) {
    const HttpRequest &request = exchange.request();
    const QByteArray &path = request.path;
    if (path == kFilesPath) {
        if (!allows(exchange, {"GET"}))
            return;
        Json files = Json::array();
        for (const FileEntry &file : std::as_const(m_files))
            files.push_back({{"id", json::fromQString(file.id)},
                             {"name", json::fromQString(file.name)},
                             {"size", file.size},
                             {"type", json::fromQString(file.mimeType)},
                             {"text", isShownAsText(file)}});
        // The list extends the session object, so one request tells the page its state, the files
        // and how many uploads it may run.
        Json list = sessionJson("accepted");
        list["files"] = std::move(files);
        list["maxUploads"] = kMaxUploadsPerBrowser;
        return respondJson(exchange, 200, list);
    }
    if (path.startsWith(kFilePrefix)) {
        if (allows(exchange, {"GET", "HEAD"}))
            sendFile(exchange, QString::fromLatin1(path.sliced(kFilePrefix.size())));
        return;
    }
    if (path == kUploadsPath) {
        if (!allows(exchange, {"POST"}))
            return;
        // Checked before any of the body is read, since collectBody() sets no limit of its own.
        if (request.contentLength > kMaxOfferBytes)
            return respondError(exchange, 413, QStringLiteral("The offer is too large"));
        // The body arrives after this method has returned, so the token is captured by value. The
        // bare pointer to the exchange holds because the callback is bound to the exchange's life.
        collectBody(exchange, [this, exchange = &exchange, token](const QByteArray &body) {
            offer(*exchange, token, body);
        });
        return;
    }
    if (path.startsWith(kUploadPrefix)) {
        if (allows(exchange, {"PUT", "DELETE"}))
            receiveFile(exchange, token, QByteArrayView(path).sliced(kUploadPrefix.size()));
        return;
    }
    respondError(exchange, 404, QStringLiteral("Nothing here"));
}

// The page and its texts in the language the browser asks for.
void ShareServer::servePage(HttpExchange &exchange) {
    const HttpRequest &request = exchange.request();
    // The HTML and the JSON texts come from the same rendering, so a browser that sends the same
    // Accept-Language for both gets page and script in one language.
    const SharePage::Rendering &page =
        m_page.rendering(request.header("accept-language").value_or(QByteArray()));
    const bool isPage = request.path == kPagePath;
    exchange.respond(shareResponse(200, isPage ? "text/html; charset=utf-8" : "application/json")
                         .set("Content-Language", page.language)
                         .set("Vary", "Accept-Language"),
                     isPage ? page.html : page.texts);
}

void ShareServer::knock(HttpExchange &exchange) {
    const QString address = exchange.peerAddress();
    if (isTurnedAway(address))
        return respondJson(exchange, 429, sessionJson("declined"));
    // One knock may wait per address, so a second browser behind the same address is told "busy"
    // until the first is answered.
    for (const Knock &waiting : std::as_const(m_knocks))
        if (waiting.address == address)
            return respondJson(exchange, 429, sessionJson("busy"));
    // Room is made before the new knock goes in: with 8 waiting, one leaves and the new one is the
    // eighth again.
    if (m_knocks.size() >= kMaxWaitingBrowsers)
        displaceWaitingKnock();
    // Numbers only grow and QMap sorts by key, so the map's order is the order of arrival that
    // displaceWaitingKnock() relies on.
    const quint64 id = m_nextKnock++;
    m_knocks.insert(id, {&exchange, address});
    // remove() returns 0 once the knock was answered or displaced, so its withdrawal is not
    // reported a second time. The knock is in the map before knocked() is emitted, and a slot may
    // call answer() right away.
    connect(&exchange, &HttpExchange::aborted, this, [this, id] {
        if (m_knocks.remove(id))
            emit knockWithdrawn(id);
    });
    emit knocked(id, address);
}

void ShareServer::sendFile(HttpExchange &exchange, const QString &id) {
    const auto file = std::find_if(m_files.cbegin(), m_files.cend(),
                                   [&id](const FileEntry &entry) { return entry.id == id; });
    if (file == m_files.cend())
        return respondError(exchange, 404, QStringLiteral("No such file"));
    const HttpRequest &request = exchange.request();
    const QByteArray tag = entityTag(*file);
    // A resumed download whose file changed meanwhile starts again from the beginning.
    const std::optional<QByteArray> ifRange = request.header("if-range");
    // The condition groups as (no If-Range, or it equals the tag). A date in If-Range never equals
    // a tag, so it also drops the range and gets the whole file.
    const RangeRequest range = RangeRequest::of(
        !ifRange || *ifRange == tag ? request.header("range") : std::nullopt, file->size);
    if (range.kind == RangeRequest::Kind::Unsatisfiable)
        return exchange.respond(
            shareResponse(416, "text/plain; charset=utf-8")
                .set("Content-Range", "bytes */" + QByteArray::number(file->size)),
            "416 Range Not Satisfiable");
    const bool partial = range.kind == RangeRequest::Kind::Partial;
    // For a file of 1000 bytes, "bytes=200-499" gives first 200 and length 300, and the field
    // below reads "bytes 200-499/1000", as both ends are included.
    const qint64 first = partial ? range.first : 0;
    const qint64 length = partial ? range.length() : file->size;
    HttpResponse response = shareResponse(partial ? 206 : 200, file->mimeType.toLatin1())
                                .set("Content-Disposition", contentDisposition(file->name))
                                .set("Accept-Ranges", "bytes")
                                .set("ETag", tag);
    if (partial)
        response.set("Content-Range", "bytes " + QByteArray::number(range.first) + '-' +
                                          QByteArray::number(range.last) + '/' +
                                          QByteArray::number(file->size));
    // HEAD gets the same fields and length, but no ShareDownload is made, so it is not reported as
    // a transfer.
    if (request.method == "HEAD")
        return exchange.beginResponse(response, length);
    auto *download =
        new ShareDownload(&exchange, response, *file, first, length, m_diskThreads, this);
    // Emitted before start(), so that whoever follows the download is connected before it does
    // anything.
    emit downloadStarted(download);
    download->start();
}

void ShareServer::offer(HttpExchange &exchange, const QByteArray &token, const QByteArray &body) {
    QList<FileMeta> files;
    QStringList storedNames;
    try {
        const Json offered = protocol::decodeFramePayload(body);
        const Json *list = json::find(offered, "files");
        if (!list || !list->is_array() || list->empty() || list->size() > kMaxOfferedFiles)
            throw TransferError(TransferError::Kind::Format, QStringLiteral("No files offered"));
        // The identifier is the file's position in the offer, read before the append: "0", "1",
        // "2" and so on.
        for (const Json &item : *list)
            files.append(offeredFile(item, QString::number(files.size())));
    } catch (const TransferError &error) {
        return respondError(exchange, 400, error.text());
    }
    // One name that can't be stored refuses the whole offer, before anything is created. Otherwise
    // storedNames matches files entry by entry.
    for (const FileMeta &file : std::as_const(files)) {
        const std::optional<QString> storedName = storableFileName(file.name);
        if (!storedName)
            return respondError(
                exchange, 422,
                QStringLiteral("Cannot store a file named \"%1\"").arg(visibleText(file.name)));
        storedNames.append(*storedName);
    }
    if (!totalSize(files))
        return respondError(exchange, 400, QStringLiteral("The sizes add up to too much"));
    if (const QString shortage = m_shortage ? m_shortage(files) : QString(); !shortage.isEmpty())
        return respondError(exchange, 507, shortage);
    // Counted after the body is in, not when the request came, so offers that were sent side by
    // side see each other's uploads. With 3 running, the fourth is refused.
    if (uploadsOf(token) >= kMaxUploadsPerBrowser)
        return respondError(
            exchange, 429, QStringLiteral("At most %1 uploads at once").arg(kMaxUploadsPerBrowser));

    // The browser is told nothing of where files go on this device, or why they can't.
    const DownloadTarget target = m_downloadTarget ? m_downloadTarget() : DownloadTarget();
    if (target.folder.isEmpty())
        return respondError(exchange, 507,
                            QStringLiteral("This device has nowhere to store files"));

    const QString id = QString::fromLatin1(newToken().left(16));
    auto *upload = new ShareUpload(exchange.peerAddress(), files, storedNames, target.folder,
                                   m_diskThreads, m_writeThrottle, this);
    // The entry and its removal are in place before uploadStarted() is emitted, so an upload
    // cancelled straight from a slot is still cleared away when it completes.
    m_uploads.insert(id, {upload, token});
    connect(upload, &ShareUpload::completed, this, [this, id] { m_uploads.remove(id); });
    emit uploadStarted(upload);
    // The page is told the names as stored, which can differ from those it offered.
    Json stored = Json::array();
    for (const QString &name : std::as_const(storedNames))
        stored.push_back(json::fromQString(name));
    respondJson(exchange, 200, Json{{"id", json::fromQString(id)}, {"names", std::move(stored)}});
}

void ShareServer::receiveFile(HttpExchange &exchange, const QByteArray &token,
                              QByteArrayView target) {
    // "ab12/0" splits into the upload "ab12" and the file 0. Without a slash the whole of it is
    // the identifier, the form DELETE needs.
    const qsizetype slash = target.indexOf('/');
    const QString id = QString::fromLatin1(slash < 0 ? target : target.first(slash));
    const Upload upload = m_uploads.value(id);
    // An unknown identifier yields an empty entry with a null pointer. Another browser's upload
    // gets the same 404, which does not reveal that it exists.
    if (!upload.upload || upload.token != token)
        return respondError(exchange, 404, QStringLiteral("No such upload"));
    if (exchange.request().method == "DELETE") {
        if (slash >= 0)
            return respondError(exchange, 404, QStringLiteral("Nothing here"));
        upload.upload->cancel();
        return respondJson(exchange, 200, Json::object());
    }
    bool isNumber = false;
    // isNumber stays false without a slash and turns false for text such as "x", so awaits() is
    // asked only about a number that was really read.
    const qsizetype index = slash < 0 ? -1 : target.sliced(slash + 1).toLongLong(&isNumber);
    if (!isNumber || !upload.upload->awaits(index))
        return respondError(exchange, 409,
                            QStringLiteral("Files are taken one at a time, in the order offered"));
    upload.upload->receive(&exchange);
}

// The oldest knock is the question on show and stays; the next oldest gives way and is told to
// knock again, so a few hosts that knock again and again can't keep a newcomer out of the queue.
void ShareServer::displaceWaitingKnock() {
    // The caller comes here only with a full queue, so a limit of at least 2 guarantees that the
    // second entry exists.
    static_assert(kMaxWaitingBrowsers >= 2);
    const auto displaced = std::next(m_knocks.begin());
    const quint64 id = displaced.key();
    // Key and exchange are copied out because erase() ends the iterator. The pointer is a QPointer
    // and tested again below, as a slot of knockWithdrawn() may have ended the exchange.
    const QPointer<HttpExchange> exchange = displaced->exchange;
    m_knocks.erase(displaced);
    emit knockWithdrawn(id);
    if (exchange)
        respondJson(*exchange, 503, sessionJson("busy"));
}

bool ShareServer::isTurnedAway(const QString &address) const {
    const auto until = m_turnedAway.constFind(address);
    // An entry that has run out counts as absent even while it is still stored. If it was set at
    // 1000, it ends at 31000: a knock at 30999 is refused, one at 31000 is let through.
    return until != m_turnedAway.cend() && *until > BrowserTokens::steadyClock();
}

// Only knocks that waited are turned away, at most one per address and time limit, so the list
// stays short; the addresses whose wait is over go as a new one comes.
void ShareServer::turnAway(const QString &address) {
    const qint64 now = BrowserTokens::steadyClock();
    m_turnedAway.removeIf([now](QHash<QString, qint64>::iterator until) { return *until <= now; });
    m_turnedAway.insert(address, now + kKnockAgainAfterMs);
}

// A running upload is use of its browser's token.
void ShareServer::forgetUnusedBrowsers() {
    // admits() is called for its renewal alone and its result is not used. It has to come before
    // forgetUnused(), since one large file can take longer than a token may lie unused without any
    // new request.
    for (const Upload &upload : std::as_const(m_uploads))
        if (upload.upload)
            m_browsers.admits(upload.token, upload.upload->peerAddress());
    if (m_browsers.forgetUnused())
        emit browsersChanged();
}

Json ShareServer::sessionJson(const char *state) const {
    // The states sent are "none", "busy", "declined" and "accepted"; each reply about the session
    // is built on this object.
    return Json{{"state", state},
                {"device", json::fromQString(m_deviceName)},
                {"version", KESTROVA_VERSION}};
}

QByteArray ShareServer::admittedToken(const HttpExchange &exchange) {
    const QByteArray token = cookie(exchange.request(), kCookieName);
    // A request without the cookie yields an empty token, and that is returned whatever admits()
    // says, so an empty result reliably means "not let in".
    return m_browsers.admits(token, exchange.peerAddress()) ? token : QByteArray();
}

int ShareServer::uploadsOf(const QByteArray &token) const {
    return static_cast<int>(
        std::count_if(m_uploads.cbegin(), m_uploads.cend(), [&token](const Upload &upload) {
            // An entry whose upload object is already gone does not count against the browser's
            // limit.
            return upload.upload && upload.token == token;
        }));
}

} // namespace kestrova
