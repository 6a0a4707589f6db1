// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_writer.h"
#include "platform.h"

#include <QFile>
#include <QString>
#include <memory>

namespace kestrova {

// One file as it arrives: written under a hidden temporary name in the download folder, it
// takes its final name only once verified and on disk. Until then it is removed again however
// the session ends, and claimed for as long as this object lives, so whoever clears the
// leftovers of processes that died leaves it alone.
class ReceivedFile {
public:
    // Creates the temporary file for `size` bytes; throws a file-system TransferError when it
    // can't.
    ReceivedFile(const QString &folder, const QString &displayName, qint64 size);
    ~ReceivedFile();
    ReceivedFile(const ReceivedFile &) = delete;
    ReceivedFile &operator=(const ReceivedFile &) = delete;

    void write(QByteArrayView bytes);
    // Once every byte is in the file; none of them need be durable yet.
    void finish();
    // Lets the system start putting the finished bytes on disk, so that the sync() of several
    // files waits for one journal commit rather than one each.
    void startWriteback();
    // Makes the finished bytes durable, and lets go of the file so that it can be renamed.
    void sync();
    // Gives the synced bytes the first free name of the numbering rule without replacing any
    // file. Gives the final path, as shown to the user. The name is durable once the folder is
    // synced, which is left to the owner so that one sync covers several names.
    QString commit(const QString &name);
    void discard();

    [[nodiscard]] const QString &folder() const { return m_folder; }

private:
    [[noreturn]] void failWriting() const;
    [[noreturn]] void fail(const QString &what, const QString &detail) const;

    QString m_folder;
    QString m_displayName;
    QFile m_file;
    platform::FileClaim m_claim;
    // Until every byte is in the file.
    std::unique_ptr<FileWriter> m_writer;
    bool m_committed = false;
};

} // namespace kestrova
