// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbus_notifier.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

// The fake service gives this same id to every notice, so tests can tell a click on the notifier's
// own notice from one on another.
constexpr uint kNoticeId = 7;

// What one Notify call carried; a replacesId of 0 means that it replaces no earlier notice.
struct Shown {
    uint replacesId = 0;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
};

// The desktop's notification service, as far as the notifier uses it, on a connection of its
// own to the test's private session bus.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit FakeNotificationService(QStringList capabilities)
        : m_capabilities(std::move(capabilities))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                              QStringLiteral("notification-service"))) {
        // The object is registered before the name is claimed, so a caller who finds the service
        // by name also finds the object behind it.
        m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    ~FakeNotificationService() override {
        // Giving the name back lets the next test's service claim it, and leaves the bus without a
        // service for the test that needs none.
        m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    }

    QList<Shown> shown;
    QList<QVariantMap> dockUpdates;

public slots:
    QStringList GetCapabilities() { return m_capabilities; }
    // The parameter types make up the D-Bus signature callers use, so the unnamed ones have to
    // stay although nothing reads them.
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int) {
        shown.append({replacesId, summary, body, actions, hints});
        return kNoticeId;
    }

    void listenToTheDock() {
        // The empty service name accepts the signal from any sender; the path, interface and
        // signal name narrow it down to the launcher updates.
        m_bus.connect(QString(), QStringLiteral("/com/canonical/unity/launcherentry/kestrova"),
                      QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"),
                      this, SLOT(onDockUpdate(QString, QVariantMap)));
    }
    void onDockUpdate(const QString &app, const QVariantMap &properties) {
        // A failed comparison returns from this slot at once, so an update for another application
        // marks the test as failed and is not recorded.
        QCOMPARE(app, QStringLiteral("application://org.kestrova.Kestrova.desktop"));
        dockUpdates.append(properties);
    }

signals:
    // Emitting this sends it out on the bus, because the object was registered with all its
    // signals exported.
    void ActionInvoked(uint id, const QString &action);

private:
    QStringList m_capabilities;
    QDBusConnection m_bus;
};

} // namespace

class TstDbusNotifier : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void peerTextIsNeverReadAsMarkup_data();
    void peerTextIsNeverReadAsMarkup();
    void aNewNoticeReplacesTheLastOne();
    void onlyAClickOnOurNoticeActivates_data();
    void onlyAClickOnOurNoticeActivates();
    void withoutAServiceNothingIsShown();
    void theDockHearsEachVisibleChange();
};

void TstDbusNotifier::initTestCase() {
    // A failure here keeps the other tests from running, so a missing bus is reported once with
    // the way to provide one.
    if (!QDBusConnection::sessionBus().isConnected())
        QFAIL("runs on a session bus of its own: dbus-run-session");
}

void TstDbusNotifier::peerTextIsNeverReadAsMarkup_data() {
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    const QString peerText = QStringLiteral("<b>Eve</b> & <a href=\"x\">co</a>");
    // The body-markup capability decides: with it, <, >, & and the quotes turn into entities, so
    // the peer's tags show up as text.
    QTest::newRow("service reads markup")
        << QStringList{"body", "body-markup", "actions"}
        << QStringLiteral("&lt;b&gt;Eve&lt;/b&gt; &amp; &lt;a href=&quot;x&quot;&gt;co&lt;/a&gt;");
    // Without that capability the text has to go unchanged, since entities would be shown to the
    // user letter for letter.
    QTest::newRow("service shows plain text") << QStringList{"body", "actions"} << peerText;
}

void TstDbusNotifier::peerTextIsNeverReadAsMarkup() {
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    FakeNotificationService service(capabilities);
    DbusNotifier notifier(QDBusConnection::sessionBus());

    notifier.notify(QStringLiteral("Incoming files"),
                    QStringLiteral("<b>Eve</b> & <a href=\"x\">co</a>"));

    // Both ends live in this process, so the call gets through only while the event loop runs, and
    // the macro turns it while it checks.
    QTRY_COMPARE(service.shown.size(), 1);
    QCOMPARE(service.shown[0].summary, QStringLiteral("Incoming files"));
    QCOMPARE(service.shown[0].body, body);
    // "default" is the action a notification service reports when the notice itself is clicked, so
    // without it a click could not bring the window back.
    QVERIFY(service.shown[0].actions.contains(QStringLiteral("default")));
    QCOMPARE(service.shown[0].hints.value(QStringLiteral("desktop-entry")),
             QVariant(QStringLiteral("org.kestrova.Kestrova")));
}

void TstDbusNotifier::aNewNoticeReplacesTheLastOne() {
    FakeNotificationService service({"body"});
    DbusNotifier notifier(QDBusConnection::sessionBus());

    notifier.notify(QStringLiteral("Incoming files"), QStringLiteral("first"));
    // The id to replace comes back only in the service's answer, so the second notice is held
    // until the first has arrived.
    QTRY_COMPARE(service.shown.size(), 1);
    notifier.notify(QStringLiteral("Files received"), QStringLiteral("second"));
    QTRY_COMPARE(service.shown.size(), 2);

    QCOMPARE(service.shown[0].replacesId, 0u);
    QCOMPARE(service.shown[1].replacesId, kNoticeId);
}

void TstDbusNotifier::onlyAClickOnOurNoticeActivates_data() {
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("activations");
    QTest::newRow("our notice") << kNoticeId << "default" << 1;
    // An id of 8 where ours is 7: the service's signal goes to every listener on the bus, so
    // clicks on other programs' notices are heard here as well.
    QTest::newRow("another program's notice") << kNoticeId + 1 << "default" << 0;
    QTest::newRow("another action") << kNoticeId << "dismiss" << 0;
}

void TstDbusNotifier::onlyAClickOnOurNoticeActivates() {
    QFETCH(uint, id);
    QFETCH(QString, action);
    QFETCH(int, activations);
    FakeNotificationService service({"body", "actions"});
    DbusNotifier notifier(QDBusConnection::sessionBus());
    QSignalSpy activated(&notifier, &Notifier::activated);
    notifier.notify(QStringLiteral("Incoming files"), QStringLiteral("Eve wants to send you"));
    QTRY_COMPARE(service.shown.size(), 1);

    emit service.ActionInvoked(id, action);
    // The bus keeps the order: once this click is heard, the one before has been handled.
    emit service.ActionInvoked(kNoticeId, QStringLiteral("default"));

    // The closing click always counts, hence the + 1: "our notice" ends at 2, the two ignored rows
    // at 1.
    QTRY_COMPARE(activated.size(), activations + 1);
}

void TstDbusNotifier::withoutAServiceNothingIsShown() {
    DbusNotifier notifier(QDBusConnection::sessionBus());
    QSignalSpy activated(&notifier, &Notifier::activated);

    notifier.notify(QStringLiteral("Incoming files"), QStringLiteral("nobody listens"));
    notifier.showProgress(0.5);

    // Only that nothing fails and nothing is reported.
    QTest::qWait(200);
    QCOMPARE(activated.size(), 0);
}

void TstDbusNotifier::theDockHearsEachVisibleChange() {
    FakeNotificationService service({"body"});
    service.listenToTheDock();
    DbusNotifier notifier(QDBusConnection::sessionBus());

    // Six calls make three visible changes: 0.101 and 0.104 are both 10 percent, the second 0.5
    // repeats the first, and the second empty value hides a bar that is already hidden.
    for (const std::optional<double> fraction :
         {std::optional(0.101), std::optional(0.104), std::optional(0.5), std::optional(0.5),
          std::optional<double>(), std::optional<double>()})
        notifier.showProgress(fraction);

    QTRY_COMPARE(service.dockUpdates.size(), 3);
    // The check above passes as soon as the third update is in, so this wait gives a surplus one
    // time to arrive before counting again.
    QTest::qWait(100);
    QCOMPARE(service.dockUpdates.size(), 3);
    const QString progress = QStringLiteral("progress");
    const QString visible = QStringLiteral("progress-visible");
    // The value sent is the rounded one, 0.10 and not 0.101.
    QCOMPARE(service.dockUpdates[0].value(progress).toDouble(), 0.10);
    QCOMPARE(service.dockUpdates[0].value(visible).toBool(), true);
    QCOMPARE(service.dockUpdates[1].value(progress).toDouble(), 0.50);
    // The bar is hidden through its visibility flag, so the progress value in that update is not
    // checked.
    QCOMPARE(service.dockUpdates[2].value(visible).toBool(), false);
}

// An application object without a GUI is enough, as D-Bus and the waits need only an event loop.
QTEST_GUILESS_MAIN(TstDbusNotifier)
#include "tst_dbus_notifier.moc"
