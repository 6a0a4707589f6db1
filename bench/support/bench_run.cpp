// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_run.h"

#include "platform.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bench {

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
    for (const QString &problem : problems.first(std::min(kShown, problems.size())))
        std::printf("  FAILURE (%s): %s\n", what, qPrintable(problem));
    if (problems.size() > kShown)
        std::printf("  FAILURE (%s): %lld more problems\n", what,
                    static_cast<long long>(problems.size() - kShown));
}

std::optional<int> parseOptions(int argc, char **argv, const char *quickMeaning, Options &options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            options.quick = true;
        } else {
            std::fprintf(stderr, "usage: %s [--quick]\n  --quick  %s\n", argv[0], quickMeaning);
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    return std::nullopt;
}

bool useAsHome(const QTemporaryDir &home) {
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder: %s\n",
                     qPrintable(home.errorString()));
        return false;
    }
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
    if (!QDir(folder).absolutePath().startsWith(QDir(home.path()).absolutePath() + u'/') ||
        !QDir().mkpath(folder)) {
        std::fprintf(stderr, "unexpected download folder: %s\n", qPrintable(folder));
        return {};
    }
    return folder;
}

} // namespace bench
