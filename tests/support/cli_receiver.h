// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "protocol.h"
#include "temporary_home.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace kestrova::test {

// The environment of a kestrova-cli child with a home, settings and data folder of its own.
inline QProcessEnvironment cliEnvironment(const QString &home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("USERPROFILE"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KESTROVA_HOME"), kestrovaFolderIn(home));
    return env;
}

// `kestrova-cli receive` as a child process with a home and settings folder of its own,
// its JSON events collected line by line.
class CliReceiver {
public:
    explicit CliReceiver(const QString &home = QString())
        : m_home(home.isEmpty() ? m_ownHome.path() : home) {
        m_process.setProcessEnvironment(cliEnvironment(m_home));
    }

    ~CliReceiver() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    void start(const QStringList &options) {
        m_process.start(QStringLiteral(KESTROVA_CLI_PATH), QStringList{"receive"} + options);
    }

    // True once an event of that kind has been printed; the events stay readable in events().
    bool waitForEvent(const std::string &kind, int timeoutMs = 10000) {
        return QTest::qWaitFor(
            [&] {
                collect();
                return std::any_of(m_events.begin(), m_events.end(),
                                   [&](const Json &e) { return e.value("event", "") == kind; });
            },
            timeoutMs);
    }

    std::optional<int> waitForExit(int timeoutMs = 10000) {
        if (!QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; },
                             timeoutMs))
            return std::nullopt;
        collect();
        return m_process.exitCode();
    }

    const QList<Json> &events() {
        collect();
        return m_events;
    }
    Json lastEvent(const std::string &kind) {
        collect();
        for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
            if (it->value("event", "") == kind)
                return *it;
        return Json();
    }

    QProcess &process() { return m_process; }
    // As the program reports it, with the system's separators.
    QString folder() const {
        return QDir::toNativeSeparators(
            QDir(m_home).filePath(QStringLiteral("Downloads/Kestrova")));
    }
    QString home() const { return m_home; }
    QString kestrovaFolder() const { return kestrovaFolderIn(m_home); }
    QString settingsFile() const { return settingsFileIn(m_home); }
    QByteArray standardError() { return m_stderr += textLines(m_process.readAllStandardError()); }
    QByteArray standardOutput() {
        collect();
        return m_stdout;
    }

private:
    // A Windows program ends its text lines with "\r\n".
    static QByteArray textLines(QByteArray text) {
#ifdef Q_OS_WIN
        text.replace("\r\n", "\n");
#endif
        return text;
    }

    void collect() {
        const QByteArray output = textLines(m_process.readAllStandardOutput());
        m_stdout += output;
        m_pending += output;
        qsizetype end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(end);
            m_pending.remove(0, end + 1);
            m_events.append(
                Json::parse(line.constData(), line.constData() + line.size(), nullptr, false));
        }
    }

    QTemporaryDir m_ownHome;
    QString m_home;
    QProcess m_process;
    QByteArray m_pending;
    QByteArray m_stdout;
    QByteArray m_stderr;
    QList<Json> m_events;
};

} // namespace kestrova::test
