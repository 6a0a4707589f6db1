#include "desktop.h"
#include "desktop_platform.h"
#include "instance_client.h"
#include "instance_server.h"
#include "platform.h"
#include "renderer_choice.h"
#include "state_scope.h"
#include "window_notices.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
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

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QStringLiteral("Sends files directly between devices on the local network."));
    parser.addHelpOption();
    parser.addVersionOption();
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
        parser.process(app);
    }
}

// Another window of this user runs: it comes forward instead of a second one.
int raiseRunningWindow() {
    kestrova::platform::allowOtherProcessToRaise();
    kestrova::InstanceClient client(kestrova::InstanceChannel::forWindow().serverName,
                                    kRaisePatience);
    QObject::connect(&client, &kestrova::InstanceClient::finished, [](bool answered) {
        if (answered)
            std::puts("Kestrova is already running; its window was brought to the front.");
        else
            std::fputs("kestrova: another Kestrova window is running but did not answer\n", stderr);
        QCoreApplication::exit(answered ? 0 : 1);
    });
    client.raise();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // Ties the window to the installed desktop entry (its icon and name in docks on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("kestrova"));
    answerWithoutWindow(argc, argv);

    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);

    kestrova::InstanceServer instance;
    switch (instance.claim()) {
    case kestrova::InstanceServer::Claim::HeldElsewhere:
        return raiseRunningWindow();
    case kestrova::InstanceServer::Claim::Failed:
        std::fprintf(stderr, "kestrova: %s; another launch will open another window\n",
                     qPrintable(instance.errorString()));
        break;
    case kestrova::InstanceServer::Claim::Claimed:
        break;
    }

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Kestrova/app_icon.png")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    kestrova::chooseRenderer();

    kestrova::StateScope scope;
    const std::unique_ptr<kestrova::FileChooser> desktopChooser =
        kestrova::platform::desktopFileChooser();
    kestrova::FilePicker filePicker(desktopChooser.get());
    kestrova::Clipboard clipboard;
    kestrova::FolderOpener folderOpener;
    kestrova::Desktop desktop(filePicker, clipboard, folderOpener);
    const std::unique_ptr<kestrova::Notifier> notifier = kestrova::platform::desktopNotifier();

    QQmlApplicationEngine engine;
    // Where the module's files live in the resources; Qt 6.4 does not look there by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("scope"), QVariant::fromValue(&scope)},
                                 {QStringLiteral("desktop"), QVariant::fromValue(&desktop)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kestrova/qml/Main.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    filePicker.setWindow(window);
    QObject::connect(&instance, &kestrova::InstanceServer::raiseRequested, window,
                     [window] { kestrova::platform::raiseWindow(*window); });
    const kestrova::WindowNotices notices(*scope.transferProvider(), *notifier, *window);
    return QGuiApplication::exec();
}
