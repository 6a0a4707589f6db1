// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of every benchmark's run: its options, a temporary home with the download folder
// in it, and failures told as exceptions or as lines of problems.

#pragma once

#include "download_target.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

// "<what> <object>: <errno text>"; errno is read before anything can allocate.
std::string systemError(std::string_view what, std::string_view object = {});

// The verified line when there are no problems, else the first few problems and how many more.
void printProblems(const char *what, const QStringList &problems, const char *verified);

// The options a benchmark takes besides --quick.
enum Takes : unsigned {
    kTakesQuickOnly = 0,
    kTakesRounds = 1,
    kTakesSize = 2,
    kTakesSenders = 4,
    kTakesFiles = 8,
};

struct Options {
    bool quick = false;
    // Three unless asked otherwise; one in a quick run.
    int rounds = 3;
    // 0: the benchmark's own size.
    qint64 size = 0;
    // 0: the benchmark's own count.
    int senders = 0;
    // 0: the benchmark's own count and size of its many small files.
    int files = 0;
    qint64 fileBytes = 0;
};

// Reads the command line into options; gives the exit code when the run should not go ahead.
std::optional<int> parseOptions(int argc, char **argv, const char *quickMeaning, Options &options,
                                unsigned takes = kTakesQuickOnly);

// Points HOME (and so the download folder) into home; false after a message when home is unusable.
bool useAsHome(const QTemporaryDir &home);

// Downloads/Kestrova under the home folder, where the benchmarks' receivers store files.
kestrova::DownloadTarget benchDownloadTarget();

// Makes the download folder; empty after a message when it cannot be made or lies outside home,
// so a real user's folder is never written to.
QString makeDownloadFolder(const QTemporaryDir &home);

// The whole of a benchmark's main: reads the options, points HOME at a new temporary folder
// named after the benchmark, makes the download folder in it and gives
// run(options, home folder, download folder). An exception is a failure.
template<typename Run>
int benchMain(int argc, char **argv, const char *name, const char *quickMeaning, unsigned takes,
              Run run) {
    Options options;
    if (const std::optional<int> exitCode = parseOptions(argc, argv, quickMeaning, options, takes))
        return *exitCode;
    // A receiver closing early must show up as a send error, not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared first so it is removed last, after everything the run made has let go of its
    // files.
    QTemporaryDir home(QDir::tempPath() + u'/' + QLatin1StringView(name) +
                       QStringLiteral("-XXXXXX"));
    if (!useAsHome(home))
        return 1;

    QCoreApplication app(argc, argv);
    const QString folder = makeDownloadFolder(home);
    if (folder.isEmpty())
        return 1;
    try {
        return run(options, home.path(), folder);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "FAILURE: %s\n", error.what());
        return 1;
    }
}

template<typename Run>
int benchMain(int argc, char **argv, const char *name, const char *quickMeaning, Run run) {
    return benchMain(argc, argv, name, quickMeaning, kTakesQuickOnly, run);
}

} // namespace bench
