import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// How others reach this device, who is around, and where received files go. Receiving needs
// nothing here: the server runs on its own, and requests are answered in the dialog.
Page {
    id: page

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property SettingsNotifier settings: scope.settingsProvider
    readonly property DevicesNotifier devices: scope.devicesProvider
    readonly property bool settingsLoaded: settings.status === SettingsNotifier.Loaded

    function copyAddress() {
        if (location.localIp === "")
            return;
        desktop.clipboard.copy(location.localIp);
        notices.show(qsTr("IP address copied to clipboard"), 2000);
    }

    function openSaveLocation() {
        if (location.downloadsPath !== "")
            desktop.folderOpener.openFolder(location.downloadsPath);
    }

    background: null
    padding: 32

    ReceiveLocation {
        id: location
        objectName: "receiveLocation"

        onDownloadsPathChanged: {
            if (downloadsFallbackReason !== "")
                page.notices.show(qsTr("Received files go to %1: %2").arg(downloadsPath).arg(downloadsFallbackReason), 8000);
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                Label {
                    objectName: "receiveTitle"
                    text: qsTr("Receive Files")
                    color: Theme.text
                    font.pixelSize: 26
                    font.weight: Font.Black
                }
                Label {
                    objectName: "receiveSubtitle"
                    Layout.fillWidth: true
                    text: qsTr("This device is active and discoverable on your local network")
                    wrapMode: Text.Wrap
                    color: Theme.textDim
                }
            }

            ShareButton {
                objectName: "receiveShareButton"
                Layout.alignment: Qt.AlignTop
                share: page.scope.browserShareProvider
            }

            Rectangle {
                objectName: "receiveStatusPill"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 4
                implicitWidth: pillRow.implicitWidth + 28
                implicitHeight: 32
                radius: height / 2
                color: Theme.tint(Theme.online, 0.12)
                border.color: Theme.tint(Theme.online, 0.4)

                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 9

                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14

                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: Theme.tint(Theme.online, 0.3)
                        }
                        Rectangle {
                            anchors.centerIn: parent
                            width: 8
                            height: 8
                            radius: 4
                            color: Theme.online
                        }
                    }
                    Label {
                        objectName: "receiveStatus"
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("ONLINE & LISTENING")
                        color: Theme.online
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        font.letterSpacing: 0.8
                    }
                }
            }
        }

        // Two columns sharing the width 3 to 2, whatever their contents ask for.
        Item {
            id: columns

            readonly property int gap: 20
            readonly property int leftWidth: Math.round((width - gap) * 3 / 5)

            Layout.fillWidth: true
            Layout.fillHeight: true

            // This device as others see it; the rings spread from the avatar at the centre.
            Rectangle {
                id: beaconCard
                objectName: "beaconCard"
                width: columns.leftWidth
                height: parent.height
                radius: 16
                color: Theme.panelLow
                border.color: Theme.border

                RadarBeacon {
                    objectName: "receiveRadar"
                    anchors.fill: parent
                    color: Theme.accent

                    // Only while the page is shown: hidden pages stay alive and would keep
                    // the window drawing a frame per tick.
                    NumberAnimation on animationValue {
                        from: 0
                        to: 1
                        duration: 2600
                        loops: Animation.Infinite
                        running: page.visible
                    }
                }

                Item {
                    id: avatar
                    anchors.centerIn: parent
                    width: 90
                    height: 90

                    Rectangle {
                        anchors.centerIn: parent
                        width: 134
                        height: 134
                        radius: width / 2
                        color: Theme.tint(Theme.accent, 0.04)
                    }
                    Rectangle {
                        anchors.centerIn: parent
                        width: 110
                        height: 110
                        radius: width / 2
                        color: Theme.tint(Theme.accent, 0.08)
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
                    anchors.top: avatar.bottom
                    anchors.topMargin: 24
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width - 48
                    spacing: 14

                    Label {
                        objectName: "receiveDeviceName"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: page.settingsLoaded ? page.settings.deviceName : qsTr("Kestrova PC")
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

                        Rectangle {
                            objectName: "addressChip"
                            Layout.fillWidth: true
                            Layout.maximumWidth: implicitWidth
                            implicitWidth: addressRow.implicitWidth + 24
                            implicitHeight: 34
                            radius: Theme.smallRadius
                            color: Theme.panel
                            border.color: Theme.border

                            RowLayout {
                                id: addressRow
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: copyButton.visible ? 4 : 12
                                spacing: 8

                                AppIcon {
                                    iconName: "wifi"
                                    size: 15
                                    color: Theme.textDim
                                }
                                Label {
                                    objectName: "receiveAddress"
                                    Layout.fillWidth: true
                                    text: location.localIp !== "" ? location.localIp : qsTr("Searching IP...")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: location.localIp !== "" ? Theme.text : Theme.textDim
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                }
                                IconButton {
                                    id: copyButton
                                    objectName: "copyAddressButton"
                                    visible: location.localIp !== ""
                                    implicitWidth: 28
                                    implicitHeight: 28
                                    iconName: "copy"
                                    hint: qsTr("Copy IP address")
                                    tone: Theme.accent
                                    onClicked: page.copyAddress()
                                }
                            }
                        }

                        Rectangle {
                            implicitWidth: portLabel.implicitWidth + 24
                            implicitHeight: 34
                            radius: Theme.smallRadius
                            color: Theme.panel
                            border.color: Theme.border

                            Label {
                                id: portLabel
                                objectName: "receivePort"
                                anchors.centerIn: parent
                                text: qsTr("Port 52526")
                                color: Theme.text
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                            }
                        }
                    }

                    Rectangle {
                        Layout.alignment: Qt.AlignHCenter
                        Layout.maximumWidth: parent.width
                        implicitWidth: badgeText.implicitWidth + 28
                        implicitHeight: badgeText.implicitHeight + 14
                        radius: Theme.smallRadius
                        color: Theme.tint(Theme.online, 0.1)
                        border.color: Theme.tint(Theme.online, 0.3)

                        Label {
                            id: badgeText
                            objectName: "receiveBadge"
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            // Says what happens to the next request, so it follows the setting.
                            text: page.settingsLoaded && !page.settings.askBeforeReceiving
                                  ? qsTr("Broadcasting via UDP 52525 • Auto-Accepting transfers")
                                  : qsTr("Broadcasting via UDP 52525 • Asking before each transfer")
                            wrapMode: Text.Wrap
                            color: Theme.online
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            ColumnLayout {
                x: columns.leftWidth + columns.gap
                width: columns.width - x
                height: parent.height
                spacing: 20

                Rectangle {
                    objectName: "receivePeersCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    radius: 16
                    color: Theme.panelLow
                    border.color: Theme.border

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 10

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            AppIcon {
                                iconName: "link"
                                size: 18
                                color: Theme.accent
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Connected Peers")
                                elide: Text.ElideRight
                                color: Theme.text
                                font.pixelSize: 15
                                font.weight: Font.Bold
                            }
                            Rectangle {
                                implicitWidth: peersCount.implicitWidth + 16
                                implicitHeight: 22
                                radius: height / 2
                                color: Theme.tint(Theme.online, 0.14)

                                Label {
                                    id: peersCount
                                    objectName: "receivePeersCount"
                                    anchors.centerIn: parent
                                    text: qsTr("%1 Online").arg(page.devices.count)
                                    color: Theme.online
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.border
                        }

                        Item {
                            objectName: "receivePeersEmpty"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            visible: page.devices.count === 0

                            Column {
                                anchors.centerIn: parent
                                width: parent.width
                                spacing: 10

                                Rectangle {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 56
                                    height: 56
                                    radius: width / 2
                                    color: Theme.tint(Theme.accent, 0.1)

                                    AppIcon {
                                        anchors.centerIn: parent
                                        iconName: "wifi"
                                        size: 28
                                        color: Theme.accent
                                    }
                                }
                                Label {
                                    objectName: "receivePeersWaiting"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: qsTr("Waiting for nearby devices...")
                                    color: Theme.text
                                    font.weight: Font.Bold
                                }
                                Label {
                                    objectName: "receivePeersHint"
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: Text.Wrap
                                    text: qsTr("Open Kestrova on your other phone or laptop")
                                    color: Theme.textDim
                                    font.pixelSize: 12
                                }
                            }
                        }

                        ListView {
                            objectName: "receivePeerList"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            visible: page.devices.count > 0
                            clip: true
                            spacing: 6
                            model: page.devices
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar {}

                            delegate: Rectangle {
                                id: peerRow

                                required property int index
                                required property string name
                                required property string ip
                                required property int deviceType

                                readonly property var icons: ["device-phone", "device-tablet", "device-laptop", "device-server", "device-other"]

                                objectName: "receivePeer" + index
                                width: ListView.view.width
                                implicitHeight: 56
                                radius: Theme.radius
                                color: Theme.panel
                                border.color: Theme.border
                                Accessible.role: Accessible.ListItem
                                Accessible.name: name + ", " + ip

                                RowLayout {
                                    anchors.fill: parent
                                    anchors.leftMargin: 10
                                    anchors.rightMargin: 14
                                    spacing: 10

                                    Rectangle {
                                        implicitWidth: 36
                                        implicitHeight: 36
                                        radius: 10
                                        color: Theme.tint(Theme.accent, 0.14)

                                        AppIcon {
                                            objectName: "receivePeerIcon" + peerRow.index
                                            anchors.centerIn: parent
                                            iconName: peerRow.icons[peerRow.deviceType] ?? "device-other"
                                            size: 20
                                            color: Theme.accent
                                        }
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 1

                                        Label {
                                            objectName: "receivePeerName" + peerRow.index
                                            Layout.fillWidth: true
                                            text: peerRow.name
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            color: Theme.text
                                            font.weight: Font.DemiBold
                                        }
                                        Label {
                                            objectName: "receivePeerIp" + peerRow.index
                                            Layout.fillWidth: true
                                            text: peerRow.ip
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            color: Theme.textDim
                                            font.pixelSize: 12
                                        }
                                    }
                                    Rectangle {
                                        implicitWidth: 12
                                        implicitHeight: 12
                                        radius: 6
                                        color: Theme.tint(Theme.online, 0.25)

                                        Rectangle {
                                            anchors.centerIn: parent
                                            width: 6
                                            height: 6
                                            radius: 3
                                            color: Theme.online
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "receiveSaveCard"
                    Layout.fillWidth: true
                    implicitHeight: saveRow.implicitHeight + 32
                    radius: 16
                    color: Theme.panelLow
                    border.color: Theme.border

                    RowLayout {
                        id: saveRow
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 12

                        Rectangle {
                            implicitWidth: 40
                            implicitHeight: 40
                            radius: 10
                            color: Theme.tint(Theme.waiting, 0.14)

                            AppIcon {
                                anchors.centerIn: parent
                                iconName: "folder"
                                size: 20
                                color: Theme.waiting
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Incoming Save Location")
                                wrapMode: Text.Wrap
                                color: Theme.text
                                font.pixelSize: 13
                                font.weight: Font.Bold
                            }
                            Label {
                                objectName: "receiveSaveLocation"
                                Layout.fillWidth: true
                                text: location.downloadsPath !== "" ? location.downloadsPath : qsTr("Downloads/Kestrova")
                                textFormat: Text.PlainText
                                elide: Text.ElideMiddle
                                maximumLineCount: 1
                                color: Theme.textDim
                                font.pixelSize: 12
                            }
                        }
                        AppButton {
                            id: openButton
                            objectName: "openSaveLocationButton"
                            kind: AppButton.Plain
                            enabled: location.downloadsPath !== ""
                            text: qsTr("Open")
                            padding: 6
                            leftPadding: 14
                            rightPadding: 14
                            Accessible.description: qsTr("Show the save location in the file manager")
                            onClicked: page.openSaveLocation()

                            background: Rectangle {
                                implicitWidth: 64
                                implicitHeight: 32
                                radius: Theme.smallRadius
                                color: Theme.tint(openButton.enabled ? Theme.accent : Theme.unselected,
                                                  openButton.down ? 0.3 : openButton.hovered ? 0.22 : 0.14)

                                Rectangle {
                                    anchors.fill: parent
                                    anchors.margins: -3
                                    radius: parent.radius + 3
                                    color: "transparent"
                                    border.width: 2
                                    border.color: Theme.accent
                                    visible: openButton.visualFocus
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
