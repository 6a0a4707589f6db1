#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

namespace kestrova {

class WorkerThreads;

// Runs on the disk thread before each write of a received file, with the write's size: a way
// for tests and benchmarks to stand in a slow disk. None writes at once.
using WriteThrottle = std::function<void(qint64 bytes)>;

// A receive session's disk, on a thread beside the event loop: creates each file under a
// temporary name, writes and hashes its bytes, makes it durable and gives it its name, in the
// order it is told, and answers by signals on the session's thread. Bytes handed over and not
// yet written count as in flight, so the session can hold the peer back instead of memory
// growing. After a failure it does nothing more until the next file is opened.
class ReceiveDisk : public QObject {
    Q_OBJECT

public:
    ReceiveDisk(WorkerThreads &threads, WriteThrottle throttle, QObject *parent = nullptr);
    // Whatever was not committed is discarded; the thread ends on its own afterwards.
    ~ReceiveDisk() override;

    void open(const QString &folder, const QString &displayName);
    void write(const QByteArray &bytes);
    // Once every byte is written: digested().
    void finish();
    // The first free name of the numbering rule, never replacing a file: committed().
    void commit(const QString &name);
    // Removes the file not committed, if any: discarded().
    void discard();

    [[nodiscard]] qint64 bytesInFlight() const { return m_inFlight; }

signals:
    void written(qint64 bytes);
    void digested(const QByteArray &hex);
    void committed(const QString &path);
    void discarded();
    // A file-system failure, as the text a session reports.
    void failed(const QString &reason);

private:
    // Queues a call of the worker on its thread.
    template<typename Call> void post(Call call);

    QObject *m_worker;
    qint64 m_inFlight = 0;
};

} // namespace kestrova
