// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the browser share's page as Chromium shows it, on a desktop and on a phone, waiting
// to be let in and then with files offered, uploaded and refused, a text sent and one shown.
// The browser asks for the language KESTROVA_LANGUAGE names (de, ja, pt_BR, ...), else English:
//   KESTROVA_LANGUAGE=ja kestrova-share-screenshots OUTPUT_FOLDER
// Runs the share in this process on loopback; run it in a network namespace of its own.
#include "browser_driver.h"
#include "browser_share.h"
#include "sample_files.h"
#include "temporary_home.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cstdio>

using namespace kestrova;
using test::BrowserDriver;

namespace {

// One window size to picture; its name also becomes the driver's name for the page and the ending
// of the picture's file name.
struct Screen {
    const char *name;
    int width;
    int height;
    bool mobile;
};

// Holds the share, the files it offers and the browser that visits it. The constructor prepares
// the offer, render() starts both sides and goes through the screens, and renderOn() takes two
// pictures of each. A step that fails ends the run, as the later ones build on the page it left.
class Renderer {
public:
    explicit Renderer(const QDir &output)
        : m_output(output)
        , m_browser(QStringLiteral(KESTROVA_NODE), QStringLiteral(KESTROVA_BROWSER_DRIVER)) {
        m_settings.build();
        m_settings.updateDeviceName(QStringLiteral("Studio workstation"));
        BrowserShareOptions options;
        options.addresses = [] {
            return QList<QHostAddress>{QHostAddress::LocalHost};
        };
        m_share = std::make_unique<BrowserShare>(m_settings, m_transfer, m_location, options, true);
        const QDir picked(m_picked.path());
        QList<FileEntry> files;
        // The id comes from the list's length before the entry joins it, so these four become f0
        // to f3.
        for (const auto &[name, size] :
             {std::pair{QStringLiteral("IMG_2041.JPG"), 2400000},
              {QStringLiteral("Quarterly report - final version with the appendix.pdf"), 830000},
              {QStringLiteral("voice note.m4a"), 5100000},
              {QStringLiteral("project.zip"), 12000}})
            files.append({QStringLiteral("f%1").arg(files.size()), name,
                          test::writeFileOfSize(picked.path(), name, size), size,
                          QStringLiteral("application/octet-stream")});
        const QByteArray note = "Door code 4711, parking on level -2.\n"
                                "Slides: https://example.org/review/2041-final\n";
        // Fifth in the list, so its id is f4, the one renderOn() passes to copyText. A file added
        // before it would shift that id.
        files.append({QStringLiteral("f%1").arg(files.size()), QStringLiteral("Door code.txt"),
                      test::writeFile(picked.path(), QStringLiteral("Door code.txt"), note),
                      note.size(), QStringLiteral("application/octet-stream")});
        m_share->setFiles(files);
    }

    bool render() {
        if (!m_share->start() || !call("launch", {{"downloadFolder", m_picked.path()}}))
            return false;
        for (const Screen &screen :
             {Screen{"desktop", 1280, 860, false}, Screen{"phone", 390, 844, true}})
            if (!renderOn(screen))
                return false;
        return true;
    }

private:
    // The waiting picture has to be taken before accept() moves the page on, and the second one
    // after the uploads, the text and the copy have left their marks on it.
    bool renderOn(const Screen &screen) {
        const QString page = QLatin1String(screen.name);
        const QDir sending(m_sending.path());
        if (!call("open", {{"name", page},
                           {"url", m_share->link()},
                           {"width", screen.width},
                           {"height", screen.height},
                           {"mobile", screen.mobile},
                           {"acceptLanguage", m_acceptLanguage}}) ||
            !call("waitVisible", {{"name", page}, {"selector", "#waiting"}}) ||
            !shoot(page, QStringLiteral("share-page-waiting-") + page))
            return false;
        // The page's knock is handled by this process's event loop, so the wait has to keep
        // processing events; a plain sleep would hold the knock back. It lasts 30 seconds at most.
        const QDeadlineTimer deadline(30000);
        while (!m_share->consent()->isAnswerPending() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        m_share->consent()->accept();
        const QJsonArray stored{
            test::writeFileOfSize(sending.path(), QStringLiteral("holiday photo.jpg"), 3100000),
            test::writeFileOfSize(sending.path(), QStringLiteral("notes.txt"), 1200)};
        if (!call("waitVisible", {{"name", page}, {"selector", "#shared"}}) ||
            !call("upload", {{"name", page}, {"files", stored}}))
            return false;
        // With 1000000 bytes reported free, the 4000000 of film.mkv do not fit, which gives the
        // picture its refused upload.
        m_freeBytes = 1000000;
        // Kept in a variable so the reset below happens whether or not the command succeeded.
        // Without that reset the phone's holiday photo.jpg, 3100000 bytes, would meet the same
        // limit.
        const bool refused =
            call("upload", {{"name", page},
                            {"files", QJsonArray{test::writeFileOfSize(
                                          sending.path(), QStringLiteral("film.mkv"), 4000000)}}});
        m_freeBytes.reset();
        return refused &&
               call("sendText", {{"name", page},
                                 {"text", QStringLiteral("Running ten minutes late, start "
                                                         "without me")}}) &&
               call("copyText", {{"name", page}, {"fileId", "f4"}}) &&
               shoot(page, QStringLiteral("share-page-") + page) &&
               call("closePage", {{"name", page}});
    }

    // Prints the path only once the picture was taken, so standard output lists finished pictures,
    // such as share-page-waiting-phone.png.
    bool shoot(const QString &page, const QString &name) {
        const QString path = m_output.filePath(name + QStringLiteral(".png"));
        if (!call("screenshot", {{"name", page}, {"path", path}}))
            return false;
        std::printf("%s\n", qPrintable(path));
        return true;
    }

    // An answer without "ok" counts as a failure, since a missing value reads as false. Errors go
    // to standard error, apart from the paths shoot() prints.
    bool call(const char *name, const QJsonObject &fields) {
        const QJsonObject answer = m_browser.call(BrowserDriver::command(name, fields));
        if (!answer.value("ok").toBool())
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(answer.value("error").toString()));
        return answer.value("ok").toBool();
    }

    QDir m_output;
    // Language tags use hyphens where locale names use underscores, so pt_BR becomes pt-BR.
    // English is used only when the variable is not set.
    const QString m_acceptLanguage =
        qEnvironmentVariable("KESTROVA_LANGUAGE", QStringLiteral("en")).replace(u'_', u'-');
    test::TemporaryHome m_home;
    QTemporaryDir m_picked;
    QTemporaryDir m_sending;
    std::optional<qint64> m_freeBytes;
    SettingsNotifier m_settings;
    TransferNotifier m_transfer;
    // Looks at m_freeBytes on every query, so a value set in renderOn() counts from the next one;
    // while it is empty, the volume's real figure is used.
    DownloadLocation m_location{[this](const QString &folder) {
        return m_freeBytes ? m_freeBytes : SpaceCheck::volumeFreeBytes(folder);
    }};
    // Declared after the notifiers and the location it is given, so it is destroyed before them;
    // the browser, declared last, goes first.
    std::unique_ptr<BrowserShare> m_share;
    BrowserDriver m_browser;
};

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // mkpath() also succeeds for a folder that already exists. Exit code 2 means a wrong call or a
    // folder that could not be made, 1 a rendering that failed.
    if (arguments.size() != 2 || !QDir().mkpath(arguments.at(1))) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER (made when missing)\n", argv[0]);
        return 2;
    }
    Renderer renderer{QDir(arguments.at(1))};
    return renderer.render() ? 0 : 1;
}
