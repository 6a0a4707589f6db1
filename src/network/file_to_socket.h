// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QFile;
class QSocketNotifier;

namespace kestrova {

// A descriptor of its own for a file being sent, shared by the disk thread that opened and
// reads it and the connection that sends from it; closed when the last holder lets go.
class SendableFile {
public:
    // The file open in `file`, where the system can hand its bytes to a connection without
    // them passing through this process (Linux, a regular file); null elsewhere or when the
    // descriptor can't be had.
    static std::shared_ptr<const SendableFile> of(const QFile &file);

    ~SendableFile();
    SendableFile(const SendableFile &) = delete;
    SendableFile &operator=(const SendableFile &) = delete;

    [[nodiscard]] int descriptor() const { return m_descriptor; }

    enum class Viewed {
        Done,
        // The system can't map this file; nothing was viewed.
        Unmappable,
        // The file ended before offset + count, or was cut short while its bytes were viewed.
        Shrunk,
    };
    // Hands `count` bytes from `offset` to `view` in place, through a read-only mapping of the
    // system's cache, so they are never copied. `view` must not own anything that needs its
    // destructor: a file cut short under it ends the call from inside it.
    Viewed viewMapped(qint64 offset, qint64 count,
                      const std::function<void(QByteArrayView)> &view) const;

private:
    explicit SendableFile(int descriptor)
        : m_descriptor(descriptor) {}

    int m_descriptor;
};

// Writes ranges of a file to a connected socket straight from the system's cache (sendfile),
// on the socket's own non-blocking descriptor. What the socket object still buffers would
// come after these bytes on the wire, so it must hold nothing while they are written.
class FileToSocket : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Written,
        // The connection takes nothing now; writable() follows once it does.
        Full,
        // This file or connection can't be sent from this way; nothing was written.
        Unsupported,
        PeerClosed,
        Failed,
    };
    struct Result {
        Outcome outcome = Outcome::Written;
        qint64 count = 0;
        // The system's words, for Unsupported and Failed.
        QString error;
    };

    FileToSocket(qintptr socket, std::shared_ptr<const SendableFile> file,
                 QObject *parent = nullptr);
    ~FileToSocket() override;

    // Up to count bytes of the file from offset: fewer when the connection takes fewer.
    Result write(qint64 offset, qint64 count);

signals:
    void writable();

private:
    qintptr m_socket;
    std::shared_ptr<const SendableFile> m_file;
    QSocketNotifier *m_writable = nullptr;
};

} // namespace kestrova
