// SPDX-License-Identifier: GPL-3.0-or-later
#include "devices_notifier.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrova;

namespace {

// "a b' c": devices a, b and c; a prime marks a device whose name changed.
QList<Device> devicesFrom(const QString &text) {
    // Skipping empty parts makes "" an empty list instead of one token without a first character,
    // which the lines below would read.
    QList<Device> devices;
    for (const QString &token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The id is the first character alone, so "b" and "b'" are the same device under two
        // names. The address comes from that character's code, 97 for "a", and stays equal across
        // a rename, which leaves the name as the one difference.
        const QString id = token.left(1);
        devices.append({id,
                        token.endsWith(QLatin1Char('\'')) ? id + QStringLiteral(" (renamed)") : id,
                        QStringLiteral("192.168.1.") + QString::number(token.at(0).unicode()),
                        52526, DeviceType::Phone, 1000});
    }
    return devices;
}

// Reads through the public model interface, as a view would, so the result shows the row order as
// well as the names.
QString rowsOf(const DevicesNotifier &model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.data(model.index(row), DevicesNotifier::NameRole).toString());
    return rows.join(QLatin1Char(','));
}

// Same format as rowsOf(), so a model and a plain list can be compared as strings.
QString namesOf(const QList<Device> &devices) {
    QStringList names;
    for (const Device &device : devices)
        names.append(device.name);
    return names.join(QLatin1Char(','));
}

} // namespace

// The table in update_data() gives a list before and after, and how many signals of each kind may
// lead from one to the other. update() checks that the model reaches the new list with just those
// signals. The last test covers the values behind the role names.
class TstDevicesNotifier : public QObject {
    Q_OBJECT

private slots:
    void update_data();
    void update();
    void rolesShowEveryField();
};

// The four numbers count signals, not rows: two new peers in "first peers" mean two separate
// rowsInserted signals.
void TstDevicesNotifier::update_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("inserted");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("changed");

    QTest::newRow("first peers") << ""
                                 << "a b" << 2 << 0 << 0 << 0;
    QTest::newRow("everyone left") << "a b"
                                   << "" << 0 << 2 << 0 << 0;
    QTest::newRow("same peers heard again") << "a b"
                                            << "a b" << 0 << 0 << 0 << 0;
    QTest::newRow("a rename changes its row in place") << "a b c"
                                                       << "a b' c" << 0 << 0 << 0 << 1;
    QTest::newRow("a peer joins in the middle") << "a b"
                                                << "a x b" << 1 << 0 << 0 << 0;
    QTest::newRow("a peer leaves from the middle") << "a b c"
                                                   << "a c" << 0 << 1 << 0 << 0;
    // Bringing c to the front is one move. Moving a and b behind it would give the same order with
    // two.
    QTest::newRow("reordered") << "a b c"
                               << "c a b" << 0 << 0 << 1 << 0;
    // Here a and c go (two removals), x comes (one insertion), d passes b (one move) and d gets
    // its new name (one change).
    QTest::newRow("all at once") << "a b c d"
                                 << "d' x b" << 1 << 2 << 1 << 1;
    // The model holds both rows with the id a at first, so the update has to remove one of them
    // before or after the single move.
    QTest::newRow("a repeated identifier") << "a a b"
                                           << "b a" << 0 << 1 << 1 << 0;
}

void TstDevicesNotifier::update() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(int, inserted);
    QFETCH(int, removed);
    QFETCH(int, moved);
    QFETCH(int, changed);

    DevicesNotifier model;
    // The first list goes in before the spies exist, so they count the second update alone.
    model.update(devicesFrom(before));
    // The tester checks the model's consistency around its signals and reports a violation as a
    // failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changes(&model, &DevicesNotifier::devicesChanged);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moves(&model, &QAbstractItemModel::rowsMoved);
    QSignalSpy dataChanges(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    const QList<Device> next = devicesFrom(after);
    const QList<Device> returned = model.update(next);

    QCOMPARE(rowsOf(model), namesOf(next));
    QCOMPARE(namesOf(returned), namesOf(next));
    QCOMPARE(model.property("count").toInt(), next.size());
    // One signal per update, even for "same peers heard again", where no row signal is sent. It
    // carries the old list first and the new one second.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(namesOf(changes[0][0].value<QList<Device>>()), namesOf(devicesFrom(before)));
    QCOMPARE(namesOf(changes[0][1].value<QList<Device>>()), namesOf(next));
    // Views follow the smallest changes and keep the rows that stayed.
    QCOMPARE(resets.size(), 0);
    QCOMPARE(inserts.size(), inserted);
    QCOMPARE(removes.size(), removed);
    QCOMPARE(moves.size(), moved);
    QCOMPARE(dataChanges.size(), changed);
}

void TstDevicesNotifier::rolesShowEveryField() {
    DevicesNotifier model;
    model.update({{QStringLiteral("tab-1"), QStringLiteral("Tablet <b>"),
                   QStringLiteral("10.0.0.7"), 52526, DeviceType::Tablet, 1700000000123}});
    const QModelIndex row = model.index(0);
    const QHash<int, QByteArray> roles = model.roleNames();
    // Looks roles up by name instead of by enum value, since names are what QML delegates bind to.
    const auto value = [&](const QByteArray &name) {
        return model.data(row, roles.key(name));
    };

    QCOMPARE(value("id").toString(), QStringLiteral("tab-1"));
    QCOMPARE(value("name").toString(), QStringLiteral("Tablet <b>"));
    QCOMPARE(value("ip").toString(), QStringLiteral("10.0.0.7"));
    QCOMPARE(value("port").toLongLong(), 52526);
    QCOMPARE(value("deviceType").toInt(), static_cast<int>(DeviceType::Tablet));
    // This value needs more than 32 bits, so a role that narrowed it to int would fail here.
    QCOMPARE(value("lastSeenTimestamp").toLongLong(), 1700000000123);
}

QTEST_GUILESS_MAIN(TstDevicesNotifier)
#include "tst_devices_notifier.moc"
