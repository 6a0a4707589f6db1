// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kestrova {

void Clipboard::copy(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace kestrova
