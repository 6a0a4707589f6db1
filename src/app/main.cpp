#include "desktop.h"
#include "state_scope.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

int main(int argc, char *argv[]) {
    // A widgets application, for the system's file dialog.
    QApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Kestrova"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/qt/qml/Kestrova/app_icon.png")));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    kestrova::StateScope scope;
    kestrova::FilePicker filePicker;
    kestrova::Clipboard clipboard;
    kestrova::FolderOpener folderOpener;
    kestrova::Desktop desktop(filePicker, clipboard, folderOpener);

    QQmlApplicationEngine engine;
    // Where the module's files live in the resources; Qt 6.4 does not look there by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.setInitialProperties({{QStringLiteral("scope"), QVariant::fromValue(&scope)},
                                 {QStringLiteral("desktop"), QVariant::fromValue(&desktop)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kestrova/qml/Main.qml")));
    return QApplication::exec();
}
