// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state_scope.h"
#include "terminal_question.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace kestrova::cli {

// `kestrova-cli share`: the browser share without a window. Offers the files named, lets in
// browsers as the window would (asked on the terminal, or all with --accept), and tells of each
// browser and each finished download and upload until Ctrl-C.
class ShareCommand : public QObject {
    Q_OBJECT

public:
    struct Options {
        QStringList files;
        // None follows the stored "ask_before_receiving".
        std::optional<bool> askFirst;
        bool json = false;
    };

    explicit ShareCommand(Options options, QObject *parent = nullptr);

    // Starts sharing; false after printing the reason when it can't.
    bool start();
    // Stops sharing: what runs is cancelled and its partial files removed.
    void interrupt();

signals:
    void finished(int exitCode);

private:
    void onAnswered(const QString &address, bool accepted, bool byUser);
    void printSharing(const QList<FileEntry> &files, bool askFirst);

    Options m_options;
    StateScope m_scope;
    BrowserShare &m_share;
    std::unique_ptr<TerminalQuestion> m_question;
    QString m_lastAnswerWhy;
};

} // namespace kestrova::cli
