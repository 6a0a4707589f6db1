// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "transfer_record.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

namespace kestrova {

// One send or receive, from its start to its outcome: the peer and the files, the phase, the
// latest progress and how it ended. Its session reports into it and nothing else does, so what
// one transfer shows never changes another. A finished transfer changes no more.
class Transfer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isIncoming READ isIncoming CONSTANT)
    Q_PROPERTY(kestrova::Device peer READ peerDevice CONSTANT)
    // The peer's name, or its address when it has none.
    Q_PROPERTY(QString peerName READ peerName CONSTANT)
    // Its files and its peer in a line: "a.txt, b.txt, and 3 more to Laptop".
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(int fileCount READ fileCount CONSTANT)
    // Received files stored so far under their final names.
    Q_PROPERTY(int storedFileCount READ storedFileCount NOTIFY storedFileCountChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // A send whose request the receiver's user is deciding on; only while connecting.
    Q_PROPERTY(bool awaitingAnswer READ isAwaitingAnswer NOTIFY awaitingAnswerChanged)
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY phaseChanged)
    // The latest report; all zeros until the first.
    Q_PROPERTY(kestrova::TransferProgress progress READ progress NOTIFY progressed)
    Q_PROPERTY(bool hasProgress READ hasProgress NOTIFY progressed)
    // The outcome; meaningful once the phase is Done.
    Q_PROPERTY(kestrova::TransferComplete result READ result NOTIFY finished)
    // How a transfer that did not succeed ended, in words: who declined or didn't answer, why it
    // failed. Empty while it runs, after a success and after a cancel.
    Q_PROPERTY(QString outcomeText READ outcomeText NOTIFY finished)
    // What a received text holds, once its file is stored and read; empty for anything else.
    Q_PROPERTY(QString receivedText READ receivedText NOTIFY receivedTextChanged)

public:
    // TransferPhase as the views name it; a transfer is never idle.
    enum class Phase { Idle, Connecting, Transferring, Done };
    Q_ENUM(Phase)

    // A send starts connecting; a receive starts once its request was accepted.
    Transfer(bool incoming, Device peer, QList<FileMeta> files,
             PeerKind peerKind = PeerKind::Device, QObject *parent = nullptr);

    // How cancel() reaches the session, which then reports the outcome itself once it knows
    // what it stored. Without one, or once the session has gone, a cancel ends the transfer
    // itself.
    template<typename Session> void setCanceller(Session *session) {
        m_cancel = [session = QPointer<Session>(session)] {
            if (!session)
                return false;
            session->cancel();
            return true;
        };
    }
    void setAwaitingAnswer();
    void setProgress(const TransferProgress &progress);
    void setComplete(const TransferComplete &complete);
    void setStoredPath(qint64 index, const QString &path);
    // A receive accepted without a question because its sender is trusted; its record says so.
    void setAcceptedAsTrusted() { m_acceptedAsTrusted = true; }
    void setReceivedText(const QString &text);

    // Ends the transfer: its outcome is cancelled unless it had already ended. Files that were
    // being stored as it came are reported stored or are removed before it ends.
    Q_INVOKABLE void cancel();

    // Unique to this transfer, for telling transfers that run at once apart.
    [[nodiscard]] const QString &id() const { return m_id; }
    [[nodiscard]] bool isIncoming() const { return m_incoming; }
    [[nodiscard]] QString peerName() const { return m_peer.shownName(); }
    [[nodiscard]] const Device &peerDevice() const { return m_peer; }
    [[nodiscard]] QString subject() const;
    [[nodiscard]] int fileCount() const { return m_fileCount; }
    [[nodiscard]] int storedFileCount() const { return m_storedFileCount; }
    [[nodiscard]] qint64 totalBytes() const { return m_totalBytes; }
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool isAwaitingAnswer() const { return m_awaitingAnswer; }
    [[nodiscard]] bool isRunning() const { return m_phase != Phase::Done; }
    [[nodiscard]] TransferProgress progress() const {
        return m_progress.value_or(TransferProgress());
    }
    [[nodiscard]] bool hasProgress() const { return m_progress.has_value(); }
    [[nodiscard]] TransferComplete result() const { return m_outcome.value_or(TransferComplete()); }
    [[nodiscard]] QString outcomeText() const;
    // A receive of one small file offered as plain text, whose text may be shown once stored.
    [[nodiscard]] bool mayBeText() const { return m_mayBeText; }
    [[nodiscard]] const QString &receivedText() const { return m_receivedText; }
    [[nodiscard]] const std::optional<TransferProgress> &lastProgress() const { return m_progress; }
    [[nodiscard]] const std::optional<TransferComplete> &outcome() const { return m_outcome; }
    // The history's entry; meaningful once it has finished.
    [[nodiscard]] TransferRecord record() const;

signals:
    // After every change, once; each property also has its own signal.
    void changed();
    void phaseChanged();
    void awaitingAnswerChanged();
    void storedFileCountChanged();
    void receivedTextChanged();
    // Each progress report, as it comes.
    void progressed(const kestrova::TransferProgress &progress);
    // Once, with its outcome.
    void finished(const kestrova::TransferComplete &outcome);

private:
    void announce(bool phaseMoved, bool answerCameIn);

    QString m_id;
    bool m_incoming;
    Device m_peer;
    PeerKind m_peerKind;
    bool m_acceptedAsTrusted = false;
    // As many as the history keeps, so that a finished transfer holds no more than its record.
    QList<TransferRecord::File> m_files;
    int m_fileCount;
    int m_storedFileCount = 0;
    // Where the first stored file went.
    std::optional<QString> m_storedFolder;
    qint64 m_totalBytes = 0;
    bool m_mayBeText;
    QString m_receivedText;
    Phase m_phase;
    bool m_awaitingAnswer = false;
    std::optional<TransferProgress> m_progress;
    std::optional<TransferComplete> m_outcome;
    // Whether the session took the cancel.
    std::function<bool()> m_cancel;
    qint64 m_startedAt;
    qint64 m_finishedAt = 0;
};

} // namespace kestrova
