// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"
#include "desktop_platform.h"
#include "instance_client.h"
#include "instance_server.h"
#include "platform.h"
#include "renderer_choice.h"
#include "state_scope.h"
#include "translations.h"
#include "window_lifetime.h"
#include "window_notices.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

namespace {

// A window that holds the lock but does not listen yet is still starting; one that has not
// answered by then is taken to be stuck.
constexpr auto kRaisePatience = std::chrono::seconds(5);

const QString kBackground = QStringLiteral("background");

// The descriptions are read in the user's language, so the translations come first.
void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "kestrova::Window", "Sends files directly between devices on the local network."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {kBackground, QCoreApplication::translate(
                          "kestrova::Window",
                          "Start without showing the window, receiving in the background.")});
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("kestrova::Window", "Files to send, picked on the Send page."),
        QStringLiteral("[FILE...]"));
}

// The files of the command line as full paths; missing ones too, so the window says so.
QStringList filesFrom(const QCommandLineParser &parser) {
    QStringList paths;
    for (const QString &argument : parser.positionalArguments())
        paths.append(QFileInfo(argument).absoluteFilePath());
    return paths;
}

// --help and --version need no display, so they are answered before the window system is
// reached; the toolkit's own options are not known yet and are let through here.
void answerWithoutWindow(int &argc, char *argv[]) {
    QCommandLineParser parser;
    describe(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    (void)parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))) {
        const QCoreApplication app(argc, argv);
        const kestrova::Translations translations;
        QCommandLineParser translated;
        describe(translated);
        translated.process(app);
    }
}

// Another window of this user runs: it comes forward instead of a second one, with the files
// to send. Started in the background, there is nothing to do.
int raiseRunningWindow(const QStringList &paths, bool background) {
    if (background && paths.isEmpty()) {
        std::puts(qPrintable(
            QCoreApplication::translate("kestrova::Window", "Kestrova is already running.")));
        return 0;
    }
    kestrova::platform::allowOtherProcessToRaise();
    kestrova::InstanceClient client(kestrova::InstanceChannel::forWindow().serverName,
                                    kRaisePatience);
    QObject::connect(&client, &kestrova::InstanceClient::finished, [&paths](bool answered) {
        if (answered)
            std::puts(qPrintable(
                paths.isEmpty()
                    ? QCoreApplication::translate(
                          "kestrova::Window",
                          "Kestrova is already running; its window was brought to the front.")
                    : QCoreApplication::translate(
                          "kestrova::Window",
                          "Kestrova is already running; the files were added to its window.")));
        else
            std::fprintf(
                stderr, "kestrova: %s\n",
                qPrintable(QCoreApplication::translate(
                    "kestrova::Window", "another Kestrova window is running but did not answer")));
        QCoreApplication::exit(answered ? 0 : 1);
    });
    client.raise(paths);
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in docks on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrova.Kestrova"));
    answerWithoutWindow(argc, argv);

    QGuiApplication app(argc, argv);
    const kestrova::Translations translations;
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    const QStringList paths = filesFrom(parser);
    const bool background = parser.isSet(kBackground);
    kestrova::InstanceServer instance;
    switch (instance.claim()) {
    case kestrova::InstanceServer::Claim::HeldElsewhere:
        return raiseRunningWindow(paths, background);
    case kestrova::InstanceServer::Claim::Failed:
        std::fprintf(
            stderr, "kestrova: %s\n",
            qPrintable(QCoreApplication::translate("kestrova::Window",
                                                   "%1; another launch will open another window")
                           .arg(instance.errorString())));
        break;
    case kestrova::InstanceServer::Claim::Claimed:
        break;
    }

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Kestrova/app_icon.png")));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kestrova::chooseRenderer();

    kestrova::StateScope scope;
    const std::unique_ptr<kestrova::FileChooser> desktopChooser =
        kestrova::platform::desktopFileChooser();
    kestrova::FilePicker filePicker(desktopChooser.get());
    kestrova::Clipboard clipboard;
    kestrova::FolderOpener folderOpener;
    const bool hasTray = kestrova::platform::hasTray();
    kestrova::Desktop desktop(filePicker, clipboard, folderOpener, hasTray);
    // Without a tray a hidden window is out of the user's reach, so closing it quits unless
    // the user chose to keep receiving.
    scope.settingsProvider()->setRunInBackgroundByDefault(hasTray);
    const std::unique_ptr<kestrova::Notifier> notifier = kestrova::platform::desktopNotifier();

    QQmlApplicationEngine engine;
    // Where the module's files live in the resources; Qt 6.4 does not look there by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("scope"), QVariant::fromValue(&scope)},
                                 {QStringLiteral("desktop"), QVariant::fromValue(&desktop)},
                                 {QStringLiteral("startHidden"), background && paths.isEmpty()}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kestrova/qml/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    filePicker.setWindow(window);
    // Once the window is there to tell a receive server that can't listen.
    scope.networkServicesProvider()->startWithSettings();
    // The program ends only through its lifetime: a hidden window is no reason to end.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    kestrova::WindowLifetime lifetime(*scope.settingsProvider(),
                                      *scope.transferProvider()->transfers(), desktop, *window);
    QObject::connect(&instance, &kestrova::InstanceServer::raiseRequested, window,
                     [window] { kestrova::platform::raiseWindow(*window); });
    QObject::connect(&instance, &kestrova::InstanceServer::filesOffered, &desktop,
                     &kestrova::Desktop::offerFiles);
    if (!paths.isEmpty())
        desktop.offerFiles(paths);
    kestrova::WindowNotices notices(*scope.transferProvider(),
                                    scope.networkServicesProvider()->incomingRequests(), *notifier,
                                    *window);
    QObject::connect(&lifetime, &kestrova::WindowLifetime::keptReceiving, &notices,
                     [&notices, hasTray] { notices.tellKeptReceiving(hasTray); });
    return QGuiApplication::exec();
}
