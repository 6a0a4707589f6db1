// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls.impl
import Kestrova

// One icon of the program's set, tinted with a single colour.
IconImage {
    property string iconName
    property int size: 24

    source: iconName ? "qrc:/qt/qml/Kestrova/icons/" + iconName + ".svg" : ""
    sourceSize.width: size
    sourceSize.height: size
    color: Theme.text
}
