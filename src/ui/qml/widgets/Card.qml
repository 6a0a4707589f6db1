// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Kestrova

// A panel of a page: the raised surface with rounded corners and a thin border.
Rectangle {
    radius: 16
    color: Theme.panelLow
    border.color: Theme.border
}
