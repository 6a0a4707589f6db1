// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser_share.h"

#include <QtQml/qqml.h>

// The browser share as QML sees it, never made from QML.
namespace kestrova::qml {

struct BrowserShareForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::BrowserShare)
    QML_NAMED_ELEMENT(BrowserShare)
    QML_UNCREATABLE("Made by the program")
};

struct BrowserConsentForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::BrowserConsent)
    QML_NAMED_ELEMENT(BrowserConsent)
    QML_UNCREATABLE("Made by the program")
};

} // namespace kestrova::qml
