// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>

class QFile;

namespace kestrova {

// Puts a file's bytes into it in order from its first byte, one way or another. Making them
// durable is left to whoever owns the file, once flush() has put down the last of them.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    // The way suited to a file, open and empty in `file`, that is announced to take `size`
    // bytes: a large one has its room set aside, is handed to the disk step by step and leaves
    // the page cache once on the disk, where the system allows; everything else is written
    // through the cache and stays there. `file` must outlive the writer.
    static std::unique_ptr<FileWriter> open(QFile &file, qint64 size);

    // False once a write has failed; errorString() says why.
    virtual bool write(QByteArrayView bytes) = 0;
    // Once true, every byte written is in the file, which is exactly as long as they are.
    virtual bool flush() = 0;
    [[nodiscard]] virtual QString errorString() const = 0;
};

} // namespace kestrova
