// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "file_writer.h"

namespace kestrova {

// Writes around the page cache: the bytes are gathered into aligned blocks, several of which
// are on their way to the disk at once through io_uring, and the last few bytes that fill no
// block are written the usual way. Null, with the reason in plain words, where the file system
// or the system refuses; the file is then left as it was.
std::unique_ptr<FileWriter> openDirectFileWriter(QFile &file, QString *refusal);

} // namespace kestrova
