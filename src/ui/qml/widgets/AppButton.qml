// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Kestrova

// The program's buttons: filled (the main action, dark text on the tone), tonal (a tint of
// the tone), outlined or plain. A disabled one turns grey whatever its kind.
Button {
    id: control

    enum Kind {
        Filled,
        Tonal,
        Outlined,
        Plain
    }

    property int kind: AppButton.Filled
    property color tone: Theme.accent
    // Shown on hover, for a button that shows only its icon.
    property string hint
    property string hintPlacement: "left"
    readonly property color labelColor: !enabled ? Theme.unselected
                                                 : kind === AppButton.Filled ? Theme.background
                                                                             : tone

    padding: 10
    leftPadding: 18
    rightPadding: 18
    font.weight: Font.DemiBold
    font.capitalization: Font.MixedCase
    icon.width: 18
    icon.height: 18
    icon.color: labelColor
    Accessible.name: text
    // Space presses every button; Enter does too for those who expect it.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    spacing: 8

    contentItem: IconLabel {
        spacing: control.spacing
        display: control.display
        icon: control.icon
        text: control.text
        font: control.font
        color: control.labelColor
    }

    background: Rectangle {
        // A plain button is as wide as its words: nothing of it shows at rest.
        implicitWidth: control.display === AbstractButton.IconOnly || control.kind === AppButton.Plain ? 36 : 88
        implicitHeight: control.display === AbstractButton.IconOnly ? 36 : 40
        radius: Theme.smallRadius + 2
        color: {
            if (!control.enabled)
                return control.kind === AppButton.Filled ? Theme.panelHigh : "transparent";
            if (control.kind === AppButton.Filled)
                return control.down ? Qt.darker(control.tone, 1.2)
                                    : control.hovered ? Qt.lighter(control.tone, 1.08) : control.tone;
            const rest = control.kind === AppButton.Tonal ? 0.14 : 0;
            return Theme.tint(control.tone, control.down ? rest + 0.16 : control.hovered ? rest + 0.08 : rest);
        }
        border.width: control.kind === AppButton.Outlined || (!control.enabled && control.kind === AppButton.Filled) ? 1 : 0
        border.color: control.enabled ? Theme.tint(control.tone, 0.55) : Theme.border

        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: parent.radius + 3
            color: "transparent"
            border.width: 2
            border.color: Theme.accent
            visible: control.visualFocus
        }
    }

    Hint {
        target: control
        text: control.hint
        placement: control.hintPlacement
    }
}
