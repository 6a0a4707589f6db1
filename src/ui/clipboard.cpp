#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrova {

void Clipboard::copy(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace kestrova
