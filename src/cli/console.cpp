// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include "platform.h"

#include <QCoreApplication>

namespace kestrova::cli {

namespace {

// Writes lines to a stream while keeping one unfinished line, a progress bar or a question, below
// them. The record of that open line lives for the whole run, one for stderr and one for the rest.
// showLive fills it, writeLine prints it again after its own text, and clearLive and forgetLive
// empty it.
struct Live {
    LiveLine kind = LiveLine::Progress;
    QString text; // empty: none
};

Live &liveOf(std::FILE *stream) {
    static Live out;
    static Live err;
    return stream == stderr ? err : out;
}

// Starts a fresh line: erases the live one on a terminal, ends it elsewhere.
QString lineStart(std::FILE *stream) {
    return isTerminal(stream) ? QStringLiteral("\r\x1b[2K") : QStringLiteral("\n");
}

} // namespace

void writeText(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void writeLine(std::FILE *stream, const QString &text) {
    const Live &live = liveOf(stream);
    if (live.text.isEmpty())
        return writeText(stream, text + QLatin1Char('\n'));
    writeText(stream, lineStart(stream) + text + QLatin1Char('\n') + live.text);
}

void showLive(std::FILE *stream, LiveLine kind, const QString &text) {
    Live &live = liveOf(stream);
    // Progress that arrives while a question is open is dropped, not kept for later. The other way
    // round, a question does replace a progress bar.
    if (!live.text.isEmpty() && live.kind == LiveLine::Question && kind == LiveLine::Progress)
        return;
    writeText(stream, (live.text.isEmpty() ? QString() : lineStart(stream)) + text);
    live = {kind, text};
}

void clearLive(std::FILE *stream, LiveLine kind) {
    Live &live = liveOf(stream);
    if (live.text.isEmpty() || live.kind != kind)
        return;
    writeText(stream, lineStart(stream));
    live.text.clear();
}

void forgetLive(std::FILE *stream) {
    // Only the record is emptied and nothing is written, since a fresh line start here would add
    // an empty line off a terminal.
    liveOf(stream).text.clear();
}

bool isTerminal(std::FILE *stream) {
    return platform::isTerminal(stream);
}

std::optional<AppSettings> loadedSettings(const SettingsNotifier &settings) {
    const std::optional<AppSettings> loaded = settings.settings();
    if (!loaded)
        writeLine(stderr,
                  QStringLiteral("kestrova-cli: ") +
                      QCoreApplication::translate("kestrova::cli", "cannot read the settings: %1")
                          .arg(settings.errorString()));
    return loaded;
}

} // namespace kestrova::cli
