#pragma once

#include "models.h"
#include "settings_notifier.h"

#include <QString>
#include <cstdio>
#include <optional>

namespace kestrova::cli {

// Writes the text and a line end, and flushes at once, so a reader of the pipe sees it now.
void writeLine(std::FILE *stream, const QString &text);
// Writes without a line end (a progress bar redrawn in place) and flushes.
void writeText(std::FILE *stream, const QString &text);

bool isTerminal(std::FILE *stream);

// The loaded settings; none after telling the error stream why there are none.
std::optional<AppSettings> loadedSettings(const SettingsNotifier &settings);

} // namespace kestrova::cli
