// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// This device as others see it: its name, its address with a copy button, the port it
// receives on and how it announces itself, in front of the radar whose rings spread from the
// avatar while the card is on screen.
Card {
    id: card

    required property string deviceName
    // Empty while no address is known.
    required property string localIp
    required property ReceiverStatus receiver
    required property bool askFirst
    // Whether the radar turns: the card is on screen.
    required property bool live

    signal copyRequested

    readonly property bool listening: receiver.state === ReceiverStatus.Listening

    RadarBeacon {
        id: radar
        objectName: "receiveRadar"
        anchors.fill: parent
        visible: card.listening
        running: card.live && card.listening

        Repeater {
            model: 3

            // The rings are outlines in the scene graph, each a moving circle of its own,
            // rather than a canvas drawn anew on every step.
            Rectangle {
                required property int index
                readonly property var ring: radar.rings[index]

                objectName: "radarRing" + index
                anchors.centerIn: parent
                width: 2 * ring.radius
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 1.6
                border.color: Theme.tint(Theme.accent, ring.alpha / 255)
                antialiasing: true
            }
        }
    }

    Item {
        id: avatar
        anchors.centerIn: parent
        // Centred where the details below it fit; in a short card it moves up as far as its
        // halo allows, so the details stay inside.
        anchors.verticalCenterOffset: -Math.max(0, Math.min(details.implicitHeight + details.anchors.topMargin + 61
                                                            - card.height / 2, card.height / 2 - 83))
        width: 90
        height: 90

        Repeater {
            model: [{ size: 134, alpha: 0.04 }, { size: 110, alpha: 0.08 }]

            Rectangle {
                required property var modelData
                anchors.centerIn: parent
                width: modelData.size
                height: width
                radius: width / 2
                color: Theme.tint(Theme.accent, modelData.alpha)
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.tint(Theme.panel, Theme.tint(Theme.accent, 0.16))
            border.width: 2
            border.color: Theme.tint(Theme.accent, 0.65)

            AppIcon {
                anchors.centerIn: parent
                iconName: "device-desktop"
                size: 40
                color: Theme.accent
            }
        }
    }

    ColumnLayout {
        id: details
        anchors.top: avatar.bottom
        anchors.topMargin: card.height < 360 ? 12 : 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 32
        spacing: 14

        Label {
            objectName: "receiveDeviceName"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: card.deviceName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.pixelSize: 22
            font.weight: Font.Black
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.maximumWidth: parent.width
            spacing: 10

            Chip {
                objectName: "addressChip"
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth
                iconName: "wifi"
                text: card.localIp !== "" ? card.localIp : qsTr("Searching IP...")
                textObjectName: "receiveAddress"
                dim: card.localIp === ""

                IconButton {
                    id: copyButton
                    objectName: "copyAddressButton"
                    visible: card.localIp !== ""
                    implicitWidth: 28
                    implicitHeight: 28
                    iconName: "copy"
                    hint: qsTr("Copy IP address")
                    tone: Theme.accent
                    onClicked: card.copyRequested()
                }
            }
            Chip {
                //: The TCP port this device receives on.
                text: qsTr("Port %1").arg(card.receiver.port)
                textObjectName: "receivePort"
                dim: !card.listening
            }
        }

        Rectangle {
            readonly property color tone: card.listening ? Theme.online : Theme.failure

            Layout.alignment: Qt.AlignHCenter
            // The copy button's hint shows in this room, above the badge rather than over it.
            Layout.topMargin: copyButton.visible ? 18 : 0
            Layout.maximumWidth: parent.width
            implicitWidth: badgeText.implicitWidth + 28
            implicitHeight: badgeText.implicitHeight + 14
            radius: Theme.smallRadius
            color: Theme.tint(tone, 0.1)
            border.color: Theme.tint(tone, 0.3)

            TextMetrics {
                id: oneLine
                font: badgeText.font
                text: qsTr("Broadcasting via UDP 52525 • Asking before each transfer")
            }
            Label {
                id: badgeText
                objectName: "receiveBadge"
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                // Says what happens to the next request, so it follows the setting; while
                // nothing listens, why.
                text: {
                    if (card.receiver.state === ReceiverStatus.Failed)
                        return qsTr("Not receiving: %1").arg(card.receiver.reason);
                    const how = card.askFirst ? qsTr("Asking before each transfer") : qsTr("Auto-Accepting transfers");
                    // Where one line does not fit, two read better than a word left over.
                    return qsTr("Broadcasting via UDP 52525") + (oneLine.width + 28 <= card.width - 32 ? " • " : "\n") + how;
                }
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: parent.tone
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
        }
    }
}
