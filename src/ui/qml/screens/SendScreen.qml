pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kestrova

// Pick files, then click a nearby device to send them. Files can also be dropped on the page.
Page {
    id: page

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property DevicesNotifier devices: scope.devicesProvider
    readonly property PickedFiles picked: sender.files

    function pickFiles() {
        desktop.filePicker.pickFiles();
    }

    function addFiles(leftOut) {
        if (leftOut > 0)
            notices.show(qsTr("Only files can be sent: %n item(s) left out.", "", leftOut), 4000);
    }

    function rescan() {
        scope.networkServicesProvider.discovery.rescan();
        notices.show(qsTr("Scanning network for devices..."), 1000);
    }

    background: null
    padding: 32

    FileSender {
        id: sender
        scope: page.scope
    }

    SharedFiles {
        share: page.scope.browserShareProvider
        files: page.picked
    }

    Connections {
        target: page.desktop.filePicker
        function onFilesPicked(paths) {
            page.addFiles(page.picked.addPaths(paths));
        }
    }

    DropArea {
        objectName: "fileDropArea"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onDropped: drop => {
            if (!drop.hasUrls)
                return;
            page.addFiles(page.picked.addUrls(drop.urls));
            drop.acceptProposedAction();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 20

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                Label {
                    text: qsTr("Send Files")
                    color: Theme.text
                    font.pixelSize: 26
                    font.weight: Font.Black
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Select files and tap a device to send")
                    color: Theme.textDim
                }
            }
            ShareButton {
                objectName: "sendShareButton"
                share: page.scope.browserShareProvider
            }
            AppButton {
                objectName: "addFilesButton"
                text: qsTr("Add Files")
                icon.source: "qrc:/qt/qml/Kestrova/icons/plus.svg"
                onClicked: page.pickFiles()
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            // The picked files, or an invitation to pick some.
            Rectangle {
                objectName: "filesPanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                radius: 16
                color: Theme.panelLow
                border.color: Theme.border

                AbstractButton {
                    id: invitation
                    objectName: "pickFilesInvitation"
                    anchors.fill: parent
                    visible: page.picked.count === 0
                    hoverEnabled: true
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: qsTr("Click to select files")
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                    onClicked: page.pickFiles()

                    background: Rectangle {
                        radius: 16
                        color: invitation.hovered ? Theme.tint(Theme.accent, 0.05) : "transparent"
                        border.width: invitation.visualFocus ? 2 : 0
                        border.color: Theme.accent
                    }
                    contentItem: Item {
                        Column {
                            anchors.centerIn: parent
                            spacing: 10

                            AppIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                iconName: "upload"
                                size: 56
                                color: Theme.accent
                            }
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Click to select files")
                                color: Theme.text
                                font.pixelSize: 17
                                font.weight: Font.Bold
                            }
                            Label {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("Any file type, any size")
                                color: Theme.textDim
                            }
                        }
                    }
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    visible: page.picked.count > 0
                    spacing: 10

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Rectangle {
                            implicitWidth: summary.implicitWidth + 20
                            implicitHeight: summary.implicitHeight + 10
                            radius: height / 2
                            color: Theme.tint(Theme.accent, 0.14)

                            Label {
                                id: summary
                                objectName: "filesSummary"
                                anchors.centerIn: parent
                                text: page.picked.summary
                                color: Theme.accent
                                font.pixelSize: 12
                                font.weight: Font.Bold
                            }
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        AppButton {
                            objectName: "clearAllButton"
                            kind: AppButton.Plain
                            tone: Theme.failure
                            text: qsTr("Clear all")
                            onClicked: page.picked.clear()
                        }
                        IconButton {
                            objectName: "addMoreFilesButton"
                            iconName: "plus"
                            hint: qsTr("Add more files")
                            tone: Theme.accent
                            onClicked: page.pickFiles()
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.border
                    }

                    ListView {
                        objectName: "fileList"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        spacing: 4
                        model: page.picked
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}

                        delegate: Rectangle {
                            id: fileRow

                            required property int index
                            required property string name
                            required property string sizeText
                            required property string iconName

                            objectName: "fileRow" + index
                            width: ListView.view.width
                            implicitHeight: 52
                            radius: Theme.smallRadius
                            color: rowHover.hovered ? Theme.panel : "transparent"

                            HoverHandler {
                                id: rowHover
                            }

                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 10
                                anchors.rightMargin: 4
                                spacing: 12

                                AppIcon {
                                    iconName: fileRow.iconName
                                    color: Theme.accent
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Label {
                                        objectName: "fileName"
                                        Layout.fillWidth: true
                                        text: fileRow.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: Theme.text
                                        font.weight: Font.DemiBold
                                    }
                                    Label {
                                        objectName: "fileSize"
                                        text: fileRow.sizeText
                                        color: Theme.textDim
                                        font.pixelSize: 12
                                    }
                                }
                                IconButton {
                                    objectName: "removeFileButton"
                                    iconName: "close"
                                    hint: qsTr("Remove %1").arg(fileRow.name)
                                    onClicked: page.picked.remove(fileRow.index)
                                }
                            }
                        }
                    }
                }
            }

            // The devices that discovery knows, each one click away from a send.
            Rectangle {
                objectName: "devicesPanel"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 2
                radius: 16
                color: Theme.panelLow
                border.color: Theme.border

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Nearby Devices")
                            color: Theme.text
                            font.pixelSize: 15
                            font.weight: Font.Bold
                        }
                        IconButton {
                            objectName: "connectByIpButton"
                            iconName: "link"
                            hint: qsTr("Connect by IP")
                            onClicked: connectDialog.open()
                        }
                        IconButton {
                            objectName: "rescanButton"
                            iconName: "refresh"
                            hint: qsTr("Rescan network")
                            onClicked: page.rescan()
                        }
                        Rectangle {
                            Layout.leftMargin: 4
                            implicitWidth: Math.max(26, peerCount.implicitWidth + 14)
                            implicitHeight: 22
                            radius: height / 2
                            color: Theme.tint(Theme.accent, 0.14)

                            Label {
                                id: peerCount
                                objectName: "peerCount"
                                anchors.centerIn: parent
                                text: page.devices.count
                                color: Theme.accent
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
                        objectName: "scanningState"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        visible: page.devices.count === 0

                        Column {
                            anchors.centerIn: parent
                            width: parent.width
                            spacing: 10

                            BusyIndicator {
                                anchors.horizontalCenter: parent.horizontalCenter
                                running: parent.visible
                                Material.accent: Theme.accent
                            }
                            Label {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Scanning network...")
                                color: Theme.text
                                font.weight: Font.Bold
                            }
                            Label {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: qsTr("Make sure both devices are on the same Wi-Fi")
                                color: Theme.textDim
                                font.pixelSize: 12
                            }
                        }
                    }

                    ListView {
                        objectName: "peerList"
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

                            readonly property var icons: ["device-phone", "device-tablet", "device-desktop", "device-server", "device-other"]

                            objectName: "peerRow" + index
                            width: ListView.view.width
                            implicitHeight: 60
                            radius: Theme.radius
                            color: Theme.panel
                            border.color: Theme.border

                            RowLayout {
                                anchors.fill: parent
                                anchors.margins: 8
                                spacing: 8

                                Rectangle {
                                    implicitWidth: 34
                                    implicitHeight: 34
                                    radius: 10
                                    color: Theme.tint(Theme.accent, 0.14)

                                    AppIcon {
                                        anchors.centerIn: parent
                                        iconName: peerRow.icons[peerRow.deviceType] ?? "device-other"
                                        size: 20
                                        color: Theme.accent
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2

                                    Label {
                                        objectName: "peerName"
                                        Layout.fillWidth: true
                                        text: peerRow.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        maximumLineCount: 1
                                        color: Theme.text
                                        font.weight: Font.DemiBold
                                    }
                                    RowLayout {
                                        Layout.fillWidth: true
                                        spacing: 6

                                        Rectangle {
                                            implicitWidth: 7
                                            implicitHeight: 7
                                            radius: 3.5
                                            color: Theme.online
                                        }
                                        Label {
                                            objectName: "peerAddress"
                                            Layout.fillWidth: true
                                            text: peerRow.ip + "  \u2022  " + qsTr("Online")
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            maximumLineCount: 1
                                            color: Theme.textDim
                                            font.pixelSize: 12
                                        }
                                    }
                                }
                                AppButton {
                                    objectName: "sendButton"
                                    text: page.picked.count > 0 ? qsTr("Send") : qsTr("Pick Files")
                                    icon.source: "qrc:/qt/qml/Kestrova/icons/send.svg"
                                    icon.width: 16
                                    icon.height: 16
                                    leftPadding: 10
                                    rightPadding: 12
                                    spacing: 6
                                    font.pixelSize: 13
                                    onClicked: {
                                        if (page.picked.count > 0)
                                            sender.sendToDevice(peerRow.index);
                                        else
                                            page.pickFiles();
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    ConnectByIpDialog {
        id: connectDialog
        objectName: "connectByIpDialog"
        onConnectRequested: address => {
            page.scope.networkServicesProvider.discovery.pingIp(address);
            page.notices.show(qsTr("Connecting to ") + address + "...", 2000);
        }
    }
}
