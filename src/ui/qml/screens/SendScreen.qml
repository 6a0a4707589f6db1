// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// Pick files, then click a nearby device to send them. Files can also be dropped on the page or
// pasted from a file manager's copy; text is sent from a text box of its own, which a paste of
// text opens too.
Page {
    id: page

    // The page's name for screen readers, and its heading.
    title: qsTr("Send Files")

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property DevicesNotifier devices: scope.devicesProvider
    readonly property NetworkServices services: scope.networkServicesProvider
    readonly property PickedFiles picked: sender.files
    // On screen: shown, in a window that is neither hidden nor minimised.
    readonly property bool live: visible && Window.visibility !== Window.Minimized
                                 && Window.visibility !== Window.Hidden
    // Discovery hears most devices within a few announcements and one sweep; after that an
    // empty list means nobody answered, not that the search goes on.
    readonly property int scanMs: 4000

    function pickFiles() {
        desktop.filePicker.pickFiles();
    }

    function addFiles(leftOut) {
        if (leftOut.length > 0)
            notices.show(page.picked.leftOutText(leftOut), 4000);
    }

    function paste() {
        const text = desktop.clipboard.text();
        if (desktop.clipboard.holdsFiles())
            addFiles(picked.addUrls(desktop.clipboard.files()));
        else if (text !== "")
            textDialog.openWith(text);
    }

    function rescan() {
        services.rescan();
        scanning.restart();
        notices.show(qsTr("Scanning network for devices..."), 1000);
    }

    function sendOrPick(row) {
        if (picked.count > 0)
            sender.sendToDevice(row);
        else
            pickFiles();
    }

    background: null
    padding: width < 900 ? 24 : 32
    // Beyond this the panels would only spread their contents apart.
    leftPadding: Math.max(padding, (width - 1240) / 2)
    rightPadding: leftPadding

    FileSender {
        id: sender
        scope: page.scope
    }

    TextSender {
        id: textSender
        scope: page.scope
        onFailed: reason => page.notices.show(reason, 4000)
    }

    // Fields take their own paste first; a dialog over the page takes the keys from it.
    Shortcut {
        sequence: "Ctrl+V"
        enabled: page.visible && !textDialog.visible && !connectDialog.visible
        onActivated: page.paste()
    }

    Timer {
        id: scanning
        interval: page.scanMs
        running: true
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

    Connections {
        target: page.desktop
        function onFilesOffered(paths) {
            page.addFiles(page.picked.addPaths(paths));
        }
    }

    Connections {
        target: page.services
        function onPingFinished(address, answered) {
            if (!answered)
                page.notices.show(qsTr("No device answered at %1").arg(address), 4000);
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

        PageHeader {
            title: page.title
            subtitle: qsTr("Select files and tap a device to send")

            ShareButton {
                objectName: "sendShareButton"
                share: page.scope.browserShareProvider
            }
            AppButton {
                objectName: "sendTextButton"
                kind: AppButton.Tonal
                text: qsTr("Send Text")
                icon.source: "qrc:/qt/qml/Kestrova/icons/file-text.svg"
                onClicked: textDialog.openWith("")
            }
            AppButton {
                objectName: "addFilesButton"
                text: qsTr("Add Files")
                icon.source: "qrc:/qt/qml/Kestrova/icons/plus.svg"
                onClicked: page.pickFiles()
            }
        }

        // The files and the devices share the width 3 to 2, the devices never so narrow that a
        // name can't be read.
        Item {
            id: columns

            readonly property int gap: 20
            readonly property int devicesWidth: Math.max(340, Math.round((width - gap) * 2 / 5))

            Layout.fillWidth: true
            Layout.fillHeight: true

            FilesPanel {
                objectName: "filesPanel"
                width: columns.width - columns.devicesWidth - columns.gap
                height: parent.height
                picked: page.picked
                onPickRequested: page.pickFiles()
            }

            // The devices that discovery knows, each one click away from a send.
            Card {
                objectName: "devicesPanel"
                x: columns.width - width
                width: columns.devicesWidth
                height: parent.height

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 10

                    SectionHeader {
                        spacing: 4
                        title: qsTr("Nearby Devices")

                        // Their hints show above them, clear of the first device.
                        IconButton {
                            objectName: "connectByIpButton"
                            iconName: "link"
                            hint: qsTr("Connect by IP")
                            hintPlacement: "above"
                            onClicked: connectDialog.open()
                        }
                        IconButton {
                            objectName: "rescanButton"
                            iconName: "refresh"
                            hint: qsTr("Rescan network")
                            hintPlacement: "above"
                            onClicked: page.rescan()
                        }
                        Pill {
                            objectName: "peerCount"
                            Layout.leftMargin: 4
                            text: page.devices.count
                        }
                    }

                    Divider {}

                    EmptyState {
                        objectName: "scanningState"
                        visible: page.devices.count === 0
                        busy: scanning.running && page.live
                        iconName: "wifi"
                        title: scanning.running ? qsTr("Scanning network...") : qsTr("No devices found yet")
                        titleObjectName: "scanningTitle"
                        hint: qsTr("Make sure both devices are on the same Wi-Fi")

                        AppButton {
                            objectName: "emptyRescanButton"
                            visible: !scanning.running
                            kind: AppButton.Tonal
                            text: qsTr("Rescan")
                            icon.source: "qrc:/qt/qml/Kestrova/icons/refresh.svg"
                            onClicked: page.rescan()
                        }
                    }

                    PeerList {
                        objectName: "peerList"
                        visible: page.devices.count > 0
                        devices: page.devices
                        services: page.services
                        live: page.live && visible
                        rowNamePrefix: "peer"
                        //: The button beside a device: send the picked files to it.
                        actionText: page.picked.count > 0 ? qsTr("Send") : qsTr("Pick Files")
                        actionIcon: "qrc:/qt/qml/Kestrova/icons/send.svg"
                        onActionClicked: row => page.sendOrPick(row)
                    }
                }
            }
        }
    }

    SendTextDialog {
        id: textDialog
        objectName: "sendTextDialog"
        devices: page.devices
        services: page.services
        sender: textSender
        live: page.live
    }

    ConnectByIpDialog {
        id: connectDialog
        objectName: "connectByIpDialog"
        services: page.services
        //: A short notice; %1 is the receiver's address.
        onConnecting: address => page.notices.show(qsTr("Connecting to %1...").arg(address), 2000)
    }
}
