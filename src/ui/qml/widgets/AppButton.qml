import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import Kestrova

// The program's buttons: filled (the main action, dark text on the tone), outlined or plain.
Button {
    id: control

    enum Kind {
        Filled,
        Outlined,
        Plain
    }

    property int kind: AppButton.Filled
    property color tone: Theme.accent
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
        implicitWidth: 88
        implicitHeight: 40
        radius: Theme.smallRadius + 2
        color: {
            if (control.kind === AppButton.Filled)
                return control.down ? Qt.darker(control.tone, 1.2)
                                    : control.hovered ? Qt.lighter(control.tone, 1.08) : control.tone;
            return Theme.tint(control.tone, control.down ? 0.2 : control.hovered ? 0.1 : 0);
        }
        border.width: control.kind === AppButton.Outlined ? 1 : 0
        border.color: Theme.tint(control.tone, 0.55)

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
}
