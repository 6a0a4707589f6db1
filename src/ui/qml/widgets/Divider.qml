// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kestrova

// A thin line across a panel, between its header and its body.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.border
}
