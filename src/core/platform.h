// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <functional>

class QFile;
class QObject;

// The few operating-system calls Qt does not offer, and the rules that differ between systems,
// with one branch for Windows and one for everything else. Nothing outside this module calls
// the platform directly; the calls that need the window system are in src/ui's
// desktop_platform.h.
namespace kestrova::platform {

// USERPROFILE, else HOME, else the documents folder; empty when none is known.
QString homeFolder();

// The computer's host name; empty when it can't be had.
QString hostName();

// The folder KESTROVA_HOME names when it is an absolute path, else empty. Kestrova then keeps
// its settings and its own files there rather than where the system keeps a user's, so a copy
// carried on a stick, or a run kept apart from the user's, has a store of its own.
QString kestrovaHome();

// The folder of Kestrova's own files (the history, and what must stay private when no better
// place is had): kestrovaHome(), else Kestrova among the user's data (XDG_DATA_HOME's; on Windows
// LOCALAPPDATA's, which only the user may enter); not made.
QString dataFolderPath();
// dataFolderPath(), made if missing and, as makePrivateFolder() asks, the user's alone. Empty when
// it can't be had.
QString privateDataFolder();

// The folder for what a running program leaves for later launches (its lock, its socket): the
// session's runtime folder when it is one (an absolute path to a folder of the user's own, mode
// 0700), else privateDataFolder(), never a folder shared with other users. Empty when neither
// can be had.
QString userRuntimeFolder();

// The name of a local server only this user reaches: a socket in userRuntimeFolder(), or on
// Windows a named pipe with the user's security identifier in it (the pipe's own permissions
// keep others out). Empty without a runtime folder, or on Windows without the identifier.
QString userServerName(const QString &name);

// Lets the process that is asked next bring its window to the front. Windows only lets the
// program the user just started do that, so it hands the right on; elsewhere nothing is needed.
void allowOtherProcessToRaise();

// Whether the stream is a terminal.
bool isTerminal(std::FILE *stream);

// Runs onInput on the event loop with each piece of standard input as it comes, and once with
// an empty piece at its end or on an error, for as long as context lives. Windows consoles and
// pipes can't be watched, so a thread of its own waits on them there.
void watchStandardInput(QObject &context, std::function<void(const QByteArray &)> onInput);

// Runs onInterrupt on the event loop after Ctrl-C or a termination request (SIGTERM; on a
// Windows console Ctrl-Break), for as long as context lives, and for one context at a time;
// the default handling comes back when it goes.
void watchInterrupts(QObject &context, std::function<void()> onInterrupt);

// Lifts the soft limit on open files to the hard limit, so idle connections can't starve
// the listener of descriptors.
void raiseOpenFileLimit();

// Starts writing the dirty pages of a range of a file (a length of 0: to its end) to disk
// without waiting, so the final flush is short and a large file does not pile up in memory.
void startWriteback(QFile &file, qint64 offset, qint64 length);

// Whether dropWrittenPages() takes the file's pages out of the page cache; where not, why, in
// plain words.
bool canDropWrittenPages(QFile &file, QString *reason);

// Waits until the disk has the pages of a range of the file (a length of 0: to its end) and
// drops them from the page cache, so a large file read by no one does not push out of it what
// the machine is using. A failure of the disk is left for the sync that follows to report.
void dropWrittenPages(QFile &file, qint64 offset, qint64 length);

// Sets aside room for the file to grow to `size` bytes without changing its size, where the
// file system can; nothing where it can't, and the writes then find out whether it fits.
void reserveFileSpace(QFile &file, qint64 size);

// Forces the file's contents to the disk.
bool syncFile(QFile &file);

// Forces a folder's entries (a rename into it) to the disk.
bool syncFolder(const QString &path);

// Holds a file as in use by this process, through a handle of its own, until it is destroyed:
// whatever happens to the handle the file is written through (closed for a rename, say),
// removeUnclaimedFile leaves it alone, in this process and in every other. A process that dies
// lets go of its claims.
class FileClaim {
public:
    FileClaim() = default;
    // Claims the file open in `file`; not held when the path no longer leads to that file or
    // another process is just removing it. Where the file system has no locks the claim holds
    // without protecting anything, and nothing there is ever removed as unclaimed.
    explicit FileClaim(const QFile &file);
    ~FileClaim();
    FileClaim(FileClaim &&other) noexcept;
    FileClaim &operator=(FileClaim &&other) noexcept;

    [[nodiscard]] bool isHeld() const;

private:
    void release();

    qintptr m_handle = -1;
};

// Hides a file whose name starts with a dot, or shows it again. Elsewhere the dot alone hides
// it; Windows shows such a file unless it has the hidden attribute, which a rename keeps. On
// failure false, and why in plain words.
bool setDotFileHidden(const QString &path, bool hidden, QString *error);

// Removes a regular file unless a FileClaim holds it or it is open for writing (Windows);
// false when it stays.
bool removeUnclaimedFile(const QString &path);

// Makes the folder and its parents when missing; the folder itself is made for this user alone
// and must be a folder (not a link) owned by this user that nobody else may enter. On failure
// false, and why in plain words.
bool makePrivateFolder(const QString &path, QString *why);

enum class MoveResult { Moved, TargetExists, Failed };
// Renames within one folder without ever replacing an existing file.
MoveResult moveNoReplace(const QString &from, const QString &to, QString *error);

} // namespace kestrova::platform
