// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_transfers.h"
#include "window_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Puts the window into one state after another and checks what a separate process can read of it
// over the accessibility bus. Each data row pairs a scene, which acts on a loaded window, with the
// nodes that must then be shown. The test body loads a fresh window, plays the scene, waits for it
// to settle and takes one snapshot of the tree as JSON. The expected nodes and the rules for
// buttons are both checked on that snapshot through the same recursive walk. The bus has to be
// switched on in the environment beforehand, which is checked before any row runs.
Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The window's accessibility tree as a screen reader reads it over the desktop's accessibility
// bus, from a process of its own while this one keeps answering.
QJsonObject readTree() {
    QProcess reader;
    // The script is given this process's id, the one thing that tells it which program to read.
    reader.start(
        QStringLiteral(KESTROVA_SYSTEM_PYTHON),
        {QStringLiteral(KESTROVA_ATSPI_TREE), QString::number(QCoreApplication::applicationPid())});
    // The spy waits by running the event loop, so the window can answer the reader's calls
    // meanwhile. Blocking on the process instead would leave each side waiting for the other.
    // start() doesn't run the event loop, so attaching the spy after it misses nothing.
    QSignalSpy finished(&reader, &QProcess::finished);
    // A reader that can't be started never emits finished, so that case takes the full 60 seconds
    // to fail.
    if (!finished.wait(60000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {};
    }
    // Output that isn't a JSON object also comes out empty, so the caller has one test for every
    // kind of failure: isEmpty().
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

using Visit = std::function<void(const QJsonObject &node, const QString &path)>;

// Goes depth first, each node before its children, and hands on a path that grows with the depth,
// such as /frame"Main"/push button"Send". A missing key reads as an empty string or array, so a
// node without children ends the recursion. A visitor can't stop the walk; returning early only
// skips its own node.
void walk(const QJsonObject &node, const Visit &visit, const QString &path = {}) {
    const QString here = path + QLatin1Char('/') + node[QLatin1String("role")].toString() +
                         QLatin1Char('"') + node[QLatin1String("name")].toString() +
                         QLatin1Char('"');
    visit(node, here);
    for (const QJsonValue &child : node[QLatin1String("children")].toArray())
        walk(child.toObject(), visit, here);
}

QStringList statesOf(const QJsonObject &node) {
    QStringList states;
    for (const QJsonValue &state : node[QLatin1String("states")].toArray())
        states.append(state.toString());
    return states;
}

// What a screen reader must find shown: a node of that role and name, with these states and
// without those, and, where given, that description.
struct Expected {
    QString role;
    QString name;
    // Every one of these must be present, and not one of notStates; an empty list demands nothing.
    QStringList states;
    QStringList notStates;
    // Left empty, the description isn't compared at all.
    QString description;
};

// One node has to meet all the conditions at once; a role matching here and a name there don't add
// up. Several nodes may share a role and name, and one good match among them is enough.
bool isFound(const QJsonObject &tree, const Expected &want) {
    bool found = false;
    walk(tree, [&](const QJsonObject &node, const QString &) {
        const QStringList states = statesOf(node);
        // Once a match is found the rest of the tree is still walked, but found stays true. The
        // "showing" state is demanded of every match, so a node that is in the tree without being
        // on show doesn't count.
        found = found || (node[QLatin1String("role")].toString() == want.role &&
                          node[QLatin1String("name")].toString() == want.name &&
                          states.contains(QLatin1String("showing")) &&
                          std::all_of(want.states.begin(), want.states.end(),
                                      [&](const QString &s) { return states.contains(s); }) &&
                          std::none_of(want.notStates.begin(), want.notStates.end(),
                                       [&](const QString &s) { return states.contains(s); }) &&
                          (want.description.isEmpty() ||
                           node[QLatin1String("description")].toString() == want.description));
    });
    return found;
}

// The name Laptop comes back in the label that the last data row looks for.
IncomingRequest requestFromLaptop() {
    return requestFrom(QStringLiteral("Laptop"),
                       {{QStringLiteral("1"), QStringLiteral("report.pdf"), 1536, {}}});
}

// 425 of 1000 bytes is 42.5%, which the progress bar's description must read. With a single file,
// the file's figures and the totals have to agree.
TransferProgress halfway() {
    TransferProgress progress;
    progress.fileCount = 1;
    progress.fileName = QStringLiteral("a.txt");
    progress.fileBytesDone = 425;
    progress.fileSize = 1000;
    progress.bytesDone = 425;
    progress.totalBytes = 1000;
    return progress;
}

} // namespace

using Scene = std::function<void(WindowFixture &)>;
// QtTest keeps column values in QVariants, so both column types must be known to the meta-type
// system.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(QList<Expected>)

class TstAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aScreenReaderReadsTheWindow_data();
    void aScreenReaderReadsTheWindow();
};

// QtTest calls this before the other tests and skips them if it fails. An unset or non-numeric
// variable reads as 0 and fails too.
void TstAccessibility::initTestCase() {
    QVERIFY2(qEnvironmentVariableIntValue("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") == 1,
             "the window tells the accessibility bus only when asked to");
}

void TstAccessibility::aScreenReaderReadsTheWindow_data() {
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<QList<Expected>>("expected");

    // The scene runs long after its row is built, so nav is captured by value; a reference would
    // point at a string already gone.
    const auto page = [](const QString &nav) {
        return Scene([nav](WindowFixture &w) { w.click(nav); });
    };
    // As states, the tab must have both; as notStates, it must have neither. Most page rows check
    // a second tab that way, so that two tabs can't both pass for the current one.
    const QStringList current{QStringLiteral("selected"), QStringLiteral("checked")};

    // The scene does nothing, because this is the page a freshly loaded window shows.
    QTest::newRow("the send page")
        << Scene([](WindowFixture &) {})
        << QList<Expected>{{QStringLiteral("page tab"), QStringLiteral("Send"), current, {}, {}},
                           {QStringLiteral("page tab"), QStringLiteral("Receive"), {}, current, {}},
                           {QStringLiteral("page tab"), QStringLiteral("Send Files"), {}, {}, {}}};
    QTest::newRow("the receive page")
        << page(QStringLiteral("navReceive"))
        << QList<Expected>{
               {QStringLiteral("page tab"), QStringLiteral("Receive"), current, {}, {}},
               {QStringLiteral("page tab"), QStringLiteral("Send"), {}, current, {}},
               {QStringLiteral("page tab"), QStringLiteral("Receive Files"), {}, {}, {}}};
    QTest::newRow("the history page")
        << page(QStringLiteral("navHistory"))
        << QList<Expected>{
               {QStringLiteral("page tab"), QStringLiteral("History"), current, {}, {}},
               {QStringLiteral("page tab"), QStringLiteral("Recent Transfers"), {}, {}, {}}};
    QTest::newRow("the settings page")
        << page(QStringLiteral("navSettings"))
        << QList<Expected>{
               {QStringLiteral("page tab"), QStringLiteral("Settings"), current, {}, {}},
               {QStringLiteral("page tab"), QStringLiteral("Send"), {}, current, {}}};
    // The file's name and size match those in halfway(), so the progress set next fits this
    // transfer.
    QTest::newRow("a transfer under way") << Scene([](WindowFixture &w) {
        Transfer *transfer = w.scope.transferProvider()->start(
            false, requestFromLaptop().senderDevice,
            {{QStringLiteral("1"), QStringLiteral("a.txt"), 1000, {}}});
        transfer->setProgress(halfway());
    })
                                          << QList<Expected>{{QStringLiteral("progress bar"),
                                                              QStringLiteral("Transfer progress"),
                                                              {},
                                                              {},
                                                              QStringLiteral("42.5%")}};
    QTest::newRow("a request to answer")
        << Scene([](WindowFixture &w) {
               w.ask(requestFromLaptop());
               // The snapshot must not be taken before the dialog is up, so the scene itself waits
               // for it.
               QTRY_VERIFY(w.isShown(QStringLiteral("incomingDialog")));
           })
        << QList<Expected>{
               {QStringLiteral("dialog"), QStringLiteral("Incoming Transfer"), {}, {}, {}},
               {QStringLiteral("label"),
                QStringLiteral("Laptop wants to send you files:"),
                {},
                {},
                {}}};
}

// Besides what each view must say, everywhere: a button has a name, and no empty text inside it
// that a screen reader would stop on.
void TstAccessibility::aScreenReaderReadsTheWindow() {
    QFETCH(Scene, scene);
    QFETCH(QList<Expected>, expected);
    // Each row gets a window of its own, so no page, transfer or request carries over to the next.
    WindowFixture w;
    QVERIFY(w.load());
    scene(w);
    QTest::qWait(400); // transitions run out
    QVERIFY(w.settle());

    const QJsonObject tree = readTree();
    // Without this, a failed read would show up as a missing node, or pass the button checks for
    // want of buttons.
    QVERIFY(!tree.isEmpty());

    for (const Expected &want : expected)
        QVERIFY2(isFound(tree, want),
                 qPrintable(QStringLiteral("no %1 \"%2\" shown with [%3] and without [%4]")
                                .arg(want.role, want.name, want.states.join(QLatin1Char(' ')),
                                     want.notStates.join(QLatin1Char(' ')))));

    // Faults are gathered and reported together, so one run names every bad button with its path.
    QStringList faults;
    walk(tree, [&faults](const QJsonObject &node, const QString &path) {
        const QString role = node[QLatin1String("role")].toString();
        if (role != QLatin1String("push button"))
            return;
        if (node[QLatin1String("name")].toString().isEmpty())
            faults.append(path + QStringLiteral(": a button without a name"));
        // This second walk starts at the button, so the paths it reports begin there and not at
        // the window.
        walk(node, [&faults, &node](const QJsonObject &inside, const QString &at) {
            // The walk visits the button itself first, which is not something inside it. The
            // objects are compared by content.
            if (inside != node &&
                inside[QLatin1String("role")].toString() == QLatin1String("label") &&
                inside[QLatin1String("name")].toString().isEmpty())
                faults.append(at + QStringLiteral(": an empty label inside a button"));
        });
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TstAccessibility)
#include "tst_accessibility.moc"
