#pragma once

#include "models.h"

#include <QString>
#include <cstdio>
#include <optional>

namespace kestrova::cli {

// Writes the text and a line end, and flushes at once, so a reader of the pipe sees it now.
void writeLine(std::FILE *stream, const QString &text);
// Writes without a line end (a progress bar redrawn in place) and flushes.
void writeText(std::FILE *stream, const QString &text);

bool isTerminal(std::FILE *stream);

// The stored settings, made on the first run; none after telling the error stream why not.
std::optional<AppSettings> loadSettings();

} // namespace kestrova::cli
