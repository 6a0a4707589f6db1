// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop.h"
#include "state_scope.h"
#include "transfer_card.h"
#include "window_lifetime.h"

#include <QDir>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace kestrova::test {

class RecordingFolderOpener : public FolderOpener {
public:
    void openFolder(const QString &path) override { opened.append(path); }
    void openLink(const QUrl &url) override { openedLinks.append(url); }

    QStringList opened;
    QList<QUrl> openedLinks;
};

// Holds what a test put on it; copying records the text.
class RecordingClipboard : public Clipboard {
public:
    void copy(const QString &text) override { copied.append(text); }

    QStringList copied;
    QMimeData held;

protected:
    [[nodiscard]] const QMimeData *contents() const override { return &held; }
};

// Gives the files or the folder a test chose, as if the user picked them; nothing while there are
// none. Or, with ownDialog, asks for the window's own dialog as a desktop without one does.
class ScriptedFilePicker : public FilePicker {
public:
    void pickFiles() override {
        ++opened;
        if (ownDialog)
            return FilePicker::pickFiles();
        if (!nextPick.isEmpty())
            emit filesPicked(std::exchange(nextPick, {}));
    }

    void pickFolder(const QString &startFolder) override {
        folderStartedAt = startFolder;
        if (ownDialog)
            return FilePicker::pickFolder(startFolder);
        if (!nextFolder.isEmpty())
            emit folderPicked(std::exchange(nextFolder, {}));
    }

    QStringList nextPick;
    int opened = 0;
    bool ownDialog = false;
    QString nextFolder;
    QString folderStartedAt;
};

// Services that touch nothing beyond this process: receiving on a port the system picks,
// discovery on one it picks too and with no interface to announce on.
inline NetworkServicesOptions isolatedServices() {
    NetworkServicesOptions options;
    options.transferPort = 0;
    options.discovery.discoveryPort = 0;
    options.discovery.interfaces = [] {
        return QList<InterfaceAddresses>();
    };
    // Loopback is where the tests' receivers listen; none of it counts as this device.
    options.discovery.ownAddresses = [] {
        return QList<QHostAddress>();
    };
    return options;
}

// Isolated services that count how often discovery scans the interfaces: once as it starts,
// and once per rescan.
inline NetworkServicesOptions countingScans(const std::shared_ptr<int> &scans) {
    NetworkServicesOptions options = isolatedServices();
    options.discovery.interfaces = [scans] {
        ++*scans;
        return QList<InterfaceAddresses>();
    };
    return options;
}

// The real window on its own settings, in a temporary home. Make it, adjust the scope if
// needed, then load().
class WindowFixture {
    // First, so the settings are read from it; the engine last, so the scene goes before the
    // state it shows.
    std::unique_ptr<QTemporaryDir> m_home;

public:
    StateScope scope;
    ScriptedFilePicker filePicker;
    RecordingClipboard clipboard;
    RecordingFolderOpener folderOpener;
    Desktop desktop;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;
    // How the program ends around the window, once it is loaded.
    std::unique_ptr<WindowLifetime> lifetime;

    // Without a home of its own the window uses the environment's home and settings, as the
    // program does.
    enum class Home { Temporary, FromEnvironment };

    // With a tray, as a desktop that shows one for the program.
    explicit WindowFixture(NetworkServicesOptions options = isolatedServices(),
                           Home home = Home::Temporary, bool hasTray = false)
        : m_home(home == Home::Temporary ? prepareHome() : nullptr)
        , scope(std::move(options))
        , desktop(filePicker, clipboard, folderOpener, hasTray)
        , m_hasTray(hasTray) {
        // The style is chosen once per process, before the first scene.
        if (QQuickStyle::name() != QLatin1String("Material"))
            QQuickStyle::setStyle(QStringLiteral("Material"));
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    [[nodiscard]] QString homePath() const {
        return m_home ? m_home->path() : qEnvironmentVariable("HOME");
    }

    // The settings file the window will read, for a test to prepare before load().
    [[nodiscard]] static QString settingsFile() {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrova"),
                         QStringLiteral("Kestrova"))
            .fileName();
    }

    bool load() {
        scope.settingsProvider()->setRunInBackgroundByDefault(m_hasTray);
        engine.setInitialProperties({{QStringLiteral("scope"), QVariant::fromValue(&scope)},
                                     {QStringLiteral("desktop"), QVariant::fromValue(&desktop)}});
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kestrova/qml/Main.qml")));
        if (engine.rootObjects().isEmpty())
            return false;
        window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window)
            return false;
        filePicker.setWindow(window);
        scope.networkServicesProvider()->startWithSettings();
        lifetime = std::make_unique<WindowLifetime>(
            *scope.settingsProvider(), *scope.transferProvider()->transfers(), desktop, *window);
        return QTest::qWaitForWindowExposed(window);
    }

    [[nodiscard]] TransferCard &card() const {
        return *qobject_cast<TransferCard *>(object(QStringLiteral("transferCard")));
    }
    [[nodiscard]] ConsentQueue &requests() {
        return scope.networkServicesProvider()->incomingRequests().queue();
    }
    // Puts the request to the user as one that arrived would be; reply hears how it ended.
    void ask(
        const IncomingRequest &request, const QString &shortage = QString(),
        ConsentQueue::Reply reply = [](ConsentQueue::Answer) {}) {
        requests().ask(
            [=] {
                return QVariant::fromValue(IncomingQuestion{request, shortage});
            },
            std::move(reply));
    }

    // The item or object named so anywhere in the scene, popups included.
    [[nodiscard]] QQuickItem *item(const QString &name) const {
        return qobject_cast<QQuickItem *>(object(name));
    }
    // Lists make their rows as they are laid out, so the scene settles first.
    [[nodiscard]] QObject *object(const QString &name) const {
        (void)settle();
        return find(window->contentItem(), name);
    }
    // What a label or a figure reads.
    [[nodiscard]] QString text(const QString &name) const {
        const QObject *found = object(name);
        if (!found)
            return QStringLiteral("<no %1>").arg(name);
        const QVariant text = found->property("text");
        return (text.isValid() ? text : found->property("value")).toString();
    }
    // Shown on screen: an item visible itself and inside every parent, or an open popup.
    [[nodiscard]] bool isShown(const QString &name) const {
        const QObject *found = object(name);
        return found && found->property("visible").toBool() &&
               found->property("opacity").toReal() > 0;
    }

    // Waits until the layouts have placed everything after the last change.
    [[nodiscard]] bool settle() const { return QQuickTest::qWaitForPolish(window); }

    void click(const QString &name) const {
        QVERIFY(settle());
        QQuickItem *target = item(name);
        QVERIFY2(target, qPrintable(name));
        scrollIntoView(target);
        QVERIFY(settle());
        clickAt(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void clickAt(QPoint scenePoint) const {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint);
    }

private:
    bool m_hasTray;

    // As a user scrolls to what they are about to click: every page that scrolls around the
    // target is moved just far enough to show it.
    static void scrollIntoView(QQuickItem *target) {
        for (QQuickItem *up = target->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            const auto *content = up->property("contentItem").value<QQuickItem *>();
            const qreal top = target->mapToItem(content, QPointF(0, 0)).y();
            const qreal bottom = top + target->height();
            qreal y = up->property("contentY").toReal();
            if (bottom > y + up->height())
                y = bottom - up->height();
            if (top < y)
                y = top;
            up->setProperty("contentY", y);
        }
    }

    static std::unique_ptr<QTemporaryDir> prepareHome() {
        auto home = std::make_unique<QTemporaryDir>();
        qunsetenv("USERPROFILE");
        qputenv("HOME", home->path().toUtf8());
        const QDir dir(home->path());
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral(".local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral(".config")).toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QDir(home->path()).filePath(QStringLiteral(".config")));
        return home;
    }

    static QObject *find(QObject *from, const QString &name) {
        if (from->objectName() == name)
            return from;
        QObjectList next = from->children();
        if (auto *item = qobject_cast<QQuickItem *>(from))
            for (QQuickItem *child : item->childItems())
                if (!next.contains(child))
                    next.append(child);
        for (QObject *child : std::as_const(next))
            if (QObject *found = find(child, name))
                return found;
        return nullptr;
    }
};

} // namespace kestrova::test
