// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state_scope.h"
#include "text_files.h"
#include "worker_threads.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QtQmlIntegration>
#include <memory>

namespace kestrova {

// Sends typed text to a peer as one UTF-8 text file named from its first words, through the
// send of any file. The file is written off the window's thread into a private temporary folder
// and removed once its transfer has ended; what is left goes with the sender as the program
// ends.
class TextSender : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrova::StateScope *scope MEMBER m_scope REQUIRED)

public:
    explicit TextSender(QObject *parent = nullptr);
    ~TextSender() override;

    // Text of nothing but white space says nothing, so it is not sent.
    Q_INVOKABLE static bool canSend(const QString &text);
    // To the peer at this row of the devices list as it is now; failed tells when the text
    // could not be written.
    Q_INVOKABLE void send(const QString &text, int row);

signals:
    void failed(const QString &reason);

private:
    struct Pending {
        QString path;
        Device peer;
    };

    void onWritten(const QString &key, qint64 size, const QString &error);
    void removeFolder(const QString &key);

    QPointer<StateScope> m_scope;
    // Made at the first send; its destructor removes what the transfers left.
    std::unique_ptr<QTemporaryDir> m_folder;
    QHash<QString, Pending> m_pending;
    WorkerThreads m_diskThread;
    TextFiles *m_files;
};

} // namespace kestrova
