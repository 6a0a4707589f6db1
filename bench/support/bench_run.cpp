// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_run.h"

#include "measuring.h"
#include "platform.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace bench {

// Gives the benchmark programs their error texts, problem reports, command line parsing and a
// temporary home to download into. systemError reads errno first, so it must be called before
// anything else can change it. The home functions build on each other: useAsHome sets HOME,
// benchDownloadTarget derives the folder from the home folder, and makeDownloadFolder creates it
// only if it lies inside the temporary one.
std::string systemError(std::string_view what, std::string_view object) {
    const char *reason = std::strerror(errno);
    std::string text(what);
    if (!object.empty())
        text.append(1, ' ').append(object);
    return text + ": " + reason;
}

void printProblems(const char *what, const QStringList &problems, const char *verified) {
    if (problems.isEmpty()) {
        std::printf("  verified: %s\n", verified);
        return;
    }
    constexpr qsizetype kShown = 10;
    // first() must not be asked for more than the list holds, hence the minimum. With 13 problems,
    // ten are printed and the line below reports 3 more.
    for (const QString &problem : problems.first(std::min(kShown, problems.size())))
        std::printf("  FAILURE (%s): %s\n", what, qPrintable(problem));
    if (problems.size() > kShown)
        std::printf("  FAILURE (%s): %lld more problems\n", what,
                    static_cast<long long>(problems.size() - kShown));
}

namespace {

// takes is a set of kTakes bits; an option whose bit is not set is left out of both the usage line
// and the explanations.
void printUsage(const char *program, const char *quickMeaning, unsigned takes) {
    std::fprintf(stderr, "usage: %s [--quick]%s%s%s%s\n  --quick      %s\n", program,
                 takes & kTakesRounds ? " [--rounds N]" : "",
                 takes & kTakesSize ? " [--size MiB]" : "",
                 takes & kTakesSenders ? " [--senders N]" : "",
                 takes & kTakesFiles ? " [--files N] [--file-bytes N]" : "", quickMeaning);
    if (takes & kTakesRounds)
        std::fprintf(stderr, "  --rounds N   how many rounds (3; 1 with --quick)\n");
    if (takes & kTakesSize)
        std::fprintf(stderr, "  --size MiB   the size of each file sent\n");
    if (takes & kTakesSenders)
        std::fprintf(stderr, "  --senders N  how many senders at once\n");
    if (takes & kTakesFiles)
        std::fprintf(stderr, "  --files N    how many small files\n"
                             "  --file-bytes N  the size of each small file\n");
}

// A whole number of at least 1, or nothing.
std::optional<qint64> countArgument(const char *text) {
    char *end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old value would look
    // like a failure.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // Refuses text without digits, trailing characters as in "12x", values out of range, and
    // anything below 1.
    if (errno != 0 || end == text || *end != '\0' || value < 1)
        return std::nullopt;
    return value;
}

} // namespace

// Returns the exit code when the program should stop, or nothing when it should go on with options
// filled in.
std::optional<int> parseOptions(int argc, char **argv, const char *quickMeaning, Options &options,
                                unsigned takes) {
    bool roundsGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option(argv[i]);
        // An unknown option also maps to kTakesQuickOnly, which gives it no value below and so
        // leads to the usage text.
        const unsigned needs = option == "--rounds"                              ? kTakesRounds
                               : option == "--size"                              ? kTakesSize
                               : option == "--senders"                           ? kTakesSenders
                               : option == "--files" || option == "--file-bytes" ? kTakesFiles
                                                                                 : kTakesQuickOnly;
        if (option == "--quick") {
            options.quick = true;
            continue;
        }
        // The next argument is consumed only if the option is known, this program takes it and an
        // argument follows.
        const std::optional<qint64> value =
            needs != kTakesQuickOnly && (takes & needs) && i + 1 < argc ? countArgument(argv[++i])
                                                                        : std::nullopt;
        // --help arrives here like any unknown option and differs only in its exit code, 0 instead
        // of 2.
        if (!value) {
            printUsage(argv[0], quickMeaning, takes);
            return option == "--help" ? 0 : 2;
        }
        if (needs == kTakesRounds) {
            options.rounds = static_cast<int>(std::min<qint64>(*value, 1000));
            roundsGiven = true;
        } else if (needs == kTakesSize) {
            // The cap is applied before the multiplication, so a huge argument cannot overflow the
            // byte count.
            options.size = std::min<qint64>(*value, 1024 * 1024) * kMiB;
        } else if (needs == kTakesSenders) {
            options.senders = static_cast<int>(std::min<qint64>(*value, 64));
        } else if (option == "--files") {
            options.files = static_cast<int>(std::min<qint64>(*value, 1000 * 1000));
        } else {
            options.fileBytes = std::min<qint64>(*value, 64 * kMiB);
        }
    }
    // Decided after the loop so that the order of options does not matter: "--rounds 5 --quick"
    // keeps 5 rounds.
    if (options.quick && !roundsGiven)
        options.rounds = 1;
    return std::nullopt;
}

bool useAsHome(const QTemporaryDir &home) {
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n",
                     qPrintable(home.errorString()));
        return false;
    }
    // This changes the environment of the whole process, so it belongs before other threads start.
    // home must outlive the run, as a QTemporaryDir by default removes its folder when destroyed.
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("USERPROFILE");
    return true;
}

kestrova::DownloadTarget benchDownloadTarget() {
    return {QDir(kestrova::platform::homeFolder()).filePath(QStringLiteral("Downloads/Kestrova")),
            QString()};
}

QString makeDownloadFolder(const QTemporaryDir &home) {
    const QString folder = benchDownloadTarget().folder;
    // The added slash keeps a sibling such as /tmp/ab from passing as inside /tmp/a. Nothing is
    // created unless this test passes, and an empty string tells the caller of failure.
    if (!QDir(folder).absolutePath().startsWith(QDir(home.path()).absolutePath() + u'/') ||
        !QDir().mkpath(folder)) {
        std::fprintf(stderr, "unexpected download folder: %s\n", qPrintable(folder));
        return {};
    }
    return folder;
}

} // namespace bench
