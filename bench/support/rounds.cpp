// SPDX-License-Identifier: GPL-3.0-or-later
#include "rounds.h"

#include "measuring.h"

#include <QFile>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// Reads the file to its end and throws the bytes away; what counts is the copy the kernel keeps. A
// source that can't be opened or read throws, so no round starts from a half-warmed state.
void readIntoPageCache(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error(systemError("open a source file", path.toStdString()));
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    std::vector<char> buffer(kMiB);
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
    }
    // Built before close(), which may change errno; it is used only when the last read failed.
    const std::string error = systemError("read a source file", path.toStdString());
    ::close(fd);
    // 0 is the end of the file, a negative count a failed read. The descriptor is already closed,
    // so throwing does not leak it.
    if (got < 0)
        throw std::runtime_error(error);
}

// Three figures at least, without an exponent; counts as they are.
std::string shown(double value) {
    char text[32];
    const bool whole = value == std::floor(value);
    // 1634.4 gives "1634", 12.34 gives "12.3", 0.5 gives "0.500", and a whole 2.0 gives "2".
    std::snprintf(text, sizeof text,
                  value >= 100 || whole ? "%.0f"
                  : value >= 10         ? "%.1f"
                                        : "%.3f",
                  value);
    return text;
}

} // namespace

// The pause comes last, so that it also covers the disk activity caused by the reads and the sync.
void settle(const Options &options, const QStringList &sources) {
    for (const QString &source : sources)
        readIntoPageCache(source);
    ::sync();
    std::this_thread::sleep_for(options.quick ? std::chrono::milliseconds(100)
                                              : std::chrono::milliseconds(2000));
}

// A linear search over a vector keeps the figures in the order of their first record, where a map
// would sort them by name.
void RoundFigures::record(const std::string &name, double value) {
    const auto figure = std::find_if(m_figures.begin(), m_figures.end(),
                                     [&](const auto &entry) { return entry.first == name; });
    if (figure == m_figures.end())
        m_figures.emplace_back(name, std::vector<double>{value});
    else
        figure->second.push_back(value);
}

// record() creates each entry with its first value, so the minimum and maximum are never taken of
// an empty list.
std::vector<std::string> RoundFigures::lines() const {
    std::vector<std::string> lines;
    for (const auto &[name, values] : m_figures)
        lines.push_back(name + ": " + shown(*std::min_element(values.begin(), values.end())) +
                        " / " + shown(percentile(values, 0.5)) + " / " +
                        shown(*std::max_element(values.begin(), values.end())));
    return lines;
}

void RoundFigures::print() const {
    for (const std::string &line : lines())
        std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace bench
