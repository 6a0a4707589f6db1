#include "console.h"

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

namespace kestrova::cli {

void writeText(std::FILE *stream, const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

void writeLine(std::FILE *stream, const QString &text) {
    writeText(stream, text + QLatin1Char('\n'));
}

bool isTerminal(std::FILE *stream) {
    return isatty(fileno(stream)) != 0;
}

std::optional<AppSettings> loadedSettings(const SettingsNotifier &settings) {
    const std::optional<AppSettings> loaded = settings.settings();
    if (!loaded)
        writeLine(stderr, QStringLiteral("kestrova-cli: cannot read the settings: %1")
                              .arg(settings.errorString()));
    return loaded;
}

} // namespace kestrova::cli
