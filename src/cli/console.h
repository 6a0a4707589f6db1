// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"
#include "settings_notifier.h"

#include <QString>
#include <cstdio>
#include <optional>

namespace kestrova::cli {

// Writes the text and a line end, and flushes at once, so a reader of the pipe sees it now.
// A live line on the stream stays below it.
void writeLine(std::FILE *stream, const QString &text);
// Writes without a line end (a progress bar redrawn in place) and flushes.
void writeText(std::FILE *stream, const QString &text);

bool isTerminal(std::FILE *stream);

// The last line of a stream, left open and redrawn in place: a progress bar, or a question,
// which a progress bar does not overwrite.
enum class LiveLine { Progress, Question };
void showLive(std::FILE *stream, LiveLine kind, const QString &text);
// Takes the live line of that kind off the screen (on a terminal) or ends it (elsewhere).
void clearLive(std::FILE *stream, LiveLine kind);
// The person's Enter has ended the live line already.
void forgetLive(std::FILE *stream);

// The loaded settings; none after telling the error stream why there are none.
std::optional<AppSettings> loadedSettings(const SettingsNotifier &settings);

} // namespace kestrova::cli
