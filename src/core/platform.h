#pragma once

#include <QString>

class QFile;

// The few operating-system calls Qt does not offer, with one branch for Windows and one for
// everything else. Nothing outside this module calls the platform directly.
namespace kestrova::platform {

// Lifts the soft limit on open files to the hard limit, so idle connections can't starve
// the listener of descriptors.
void raiseOpenFileLimit();

// Starts writing a file's dirty pages to disk without waiting, so the final flush is short
// and a large file does not pile up in memory.
void startWriteback(QFile &file);

// Forces the file's contents to the disk.
bool syncFile(QFile &file);

// Forces a folder's entries (a rename into it) to the disk.
bool syncFolder(const QString &path);

enum class MoveResult { Moved, TargetExists, Failed };
// Renames within one folder without ever replacing an existing file.
MoveResult moveNoReplace(const QString &from, const QString &to, QString *error);

} // namespace kestrova::platform
