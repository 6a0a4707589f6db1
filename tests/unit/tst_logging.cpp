// SPDX-License-Identifier: GPL-3.0-or-later
#include "history_file.h"
#include "kestrova_core_log.h"
#include "kestrova_network_log.h"
#include "kestrova_state_log.h"
#include "kestrova_web_log.h"
#ifdef KESTROVA_WINDOW
#include "kestrova_ui_log.h"
#endif

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrova;

// Pins down the logging categories and what a failed history write logs. One test takes each
// category through its name, its levels by default and its debug level under a filter rule; the
// other sets up a path that can't be written and reads back the warning. MessageCapture swaps Qt's
// process-wide message handler for one that fills a static list, so it has to exist before the
// call whose messages are wanted.
Q_DECLARE_METATYPE(const QLoggingCategory *)

namespace {

struct Message {
    QString category;
    QtMsgType type;
    QString text;
};

// Keeps what is logged while it lives, in place of printing it.
class MessageCapture {
public:
    MessageCapture() { m_previous = qInstallMessageHandler(&MessageCapture::keep); }
    ~MessageCapture() {
        // The handler goes back first, so nothing more can land in the list that is then emptied
        // for the next capture.
        qInstallMessageHandler(m_previous);
        s_messages.clear();
    }
    // A copy would put the handler back a second time and empty the shared list.
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    [[nodiscard]] const QList<Message> &messages() const { return s_messages; }

private:
    // Static because Qt takes a plain function pointer. The category is copied, since the context
    // only lends its characters.
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &text) {
        s_messages.append({QString::fromLatin1(context.category), type, text});
    }

    static inline QList<Message> s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class LoggingTest : public QObject {
    Q_OBJECT

private slots:
    void categories_data();
    void categories();
    void historyThatCannotBeWrittenLeavesAWarning();
};

void LoggingTest::categories_data() {
    QTest::addColumn<const QLoggingCategory *>("category");
    QTest::addColumn<QString>("name");
    QTest::newRow("core") << &lcCore() << "kestrova.core";
    QTest::newRow("network") << &lcNetwork() << "kestrova.network";
    QTest::newRow("discovery") << &lcDiscovery() << "kestrova.discovery";
    QTest::newRow("state") << &lcState() << "kestrova.state";
    QTest::newRow("web") << &lcWeb() << "kestrova.web";
#ifdef KESTROVA_WINDOW
    QTest::newRow("ui") << &lcUi() << "kestrova.ui";
#endif
}

// Quiet unless asked: warnings only, and everything once the rule a report asks for is set.
void LoggingTest::categories() {
    QFETCH(const QLoggingCategory *, category);
    QFETCH(QString, name);
    QCOMPARE(QString::fromLatin1(category->categoryName()), name);
    QVERIFY(!category->isDebugEnabled());
    QVERIFY(!category->isInfoEnabled());
    QVERIFY(category->isWarningEnabled());

    QLoggingCategory::setFilterRules(QStringLiteral("kestrova.*=true"));
    const bool debugWhenAsked = category->isDebugEnabled();
    // The rules hold for the whole process and QVERIFY returns on failure, so they are reset
    // before the check; else later rows would start with debug on.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(debugWhenAsked);
}

void LoggingTest::historyThatCannotBeWrittenLeavesAWarning() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The history's folder is taken by a file, so neither the folder nor the file can be made.
    QFile blocker(dir.filePath(QStringLiteral("kestrova")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryFile history(dir.filePath(QStringLiteral("kestrova/history.jsonl")), 0);

    // Made only now, so that messages from the setup are not counted.
    const MessageCapture capture;
    history.append({TransferRecord{}});

    // Also keeps front() below from running on an empty list.
    QCOMPARE(capture.messages().size(), 1);
    const Message &message = capture.messages().front();
    QCOMPARE(message.category, QStringLiteral("kestrova.state"));
    QCOMPARE(message.type, QtWarningMsg);
    QVERIFY2(message.text.contains(QStringLiteral("history.jsonl")), qPrintable(message.text));
}

QTEST_GUILESS_MAIN(LoggingTest)
#include "tst_logging.moc"
