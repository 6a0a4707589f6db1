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

// The name of a local server only this user reaches: a socket in the user's runtime folder, or
// on Windows a named pipe with the user's name in it.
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

// Runs onInterrupt on the event loop after Ctrl-C or a termination request, for as long as
// context lives; the default handling comes back when it goes.
void watchInterrupts(QObject &context, std::function<void()> onInterrupt);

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
