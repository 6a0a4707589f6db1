// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace kestrova::test {

// Headless Chromium from Debian, scripted by tests/browser/driver.mjs through the DevTools
// protocol: each call sends one command and returns its answer, running the caller's event loop
// meanwhile, so a share in the same process keeps serving the browser.
class BrowserDriver {
public:
    BrowserDriver(const QString &node, const QString &script) {
        m_process.setProgram(node);
        m_process.setArguments({script});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (QFileInfo::exists(QFileInfo(script).dir().filePath(QStringLiteral("node_modules"))))
            m_process.start();
        else
            m_error = QStringLiteral("no node_modules beside %1: run npm ci there (scripts/test.sh "
                                     "does)")
                          .arg(script);
    }

    ~BrowserDriver() {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }

    // {"cmd": name, ...fields}.
    static QJsonObject command(const char *name, QJsonObject fields = {}) {
        fields.insert(QStringLiteral("cmd"), QLatin1String(name));
        return fields;
    }

    // The answer's fields; on failure "ok" is false and "error" says why.
    QJsonObject call(const QJsonObject &command, int timeoutMs = 120000) {
        if (!m_error.isEmpty())
            return failure(m_error);
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_process.canReadLine() && m_process.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        if (!m_process.canReadLine())
            return failure(QStringLiteral("no answer to %1").arg(command.value("cmd").toString()));
        return QJsonDocument::fromJson(m_process.readLine()).object();
    }

private:
    static QJsonObject failure(const QString &why) {
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), why}};
    }

    QProcess m_process;
    QString m_error;
};

} // namespace kestrova::test
