// SPDX-License-Identifier: GPL-3.0-or-later
pragma Singleton
import QtQuick

// The one dark look of the program; every page and widget takes its colours from here.
QtObject {
    readonly property color accent: "#60B5FF"
    readonly property color background: "#101317"
    readonly property color text: "#E8ECF4"
    readonly property color textDim: "#9AA3B2"
    readonly property color error: "#FF6E6E"
    readonly property color border: "#272C37"
    readonly property color sidebar: "#0F1216"
    readonly property color sidebarSeparator: "#1E232C"
    readonly property color unselected: "#6B7280"

    // Layered panels, lowest to highest.
    readonly property color panelLowest: "#0B0D11"
    readonly property color panelLow: "#14171E"
    readonly property color panel: "#191D24"
    readonly property color panelHigh: "#222731"
    readonly property color panelHighest: "#2B313D"

    // Status colours shared by the pages.
    readonly property color online: "#22C55E"
    readonly property color success: "#4ADE80"
    readonly property color failure: "#FF5252"
    readonly property color waiting: "#FBBF24"

    readonly property color scrim: Qt.rgba(0.02, 0.03, 0.04, 0.72)

    readonly property string fontFamily: {
        const installed = Qt.fontFamilies();
        for (const family of ["Segoe UI", "Inter"]) {
            if (installed.indexOf(family) >= 0)
                return family;
        }
        return Qt.application.font.family;
    }

    readonly property int radius: 12
    readonly property int smallRadius: 8

    function tint(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha);
    }
}
