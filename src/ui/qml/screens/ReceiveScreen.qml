// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// How others reach this device, who is around, and where received files go. Receiving needs
// nothing here: the server runs on its own, and requests are answered in the dialog.
Page {
    id: page

    // The page's name for screen readers, and its heading.
    title: qsTr("Receive Files")

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices
    required property ReceiverStatus receiver

    readonly property SettingsNotifier settings: scope.settingsProvider
    readonly property DevicesNotifier devices: scope.devicesProvider
    readonly property DownloadLocation saveLocation: scope.downloadLocationProvider
    readonly property bool settingsLoaded: settings.status === SettingsNotifier.Loaded
    readonly property bool listening: receiver.state === ReceiverStatus.Listening
    // On screen: shown, in a window that is neither hidden nor minimised.
    readonly property bool live: visible && Window.visibility !== Window.Minimized
                                 && Window.visibility !== Window.Hidden

    function copyAddress() {
        if (location.localIp === "")
            return;
        desktop.clipboard.copy(location.localIp);
        notices.show(qsTr("IP address copied to clipboard"), 2000);
    }

    function openSaveLocation() {
        if (saveLocation.folder !== "")
            desktop.folderOpener.openFolder(saveLocation.folder);
    }

    function tellFallback() {
        if (saveLocation.fallbackReason !== "")
            notices.show(saveLocation.folder !== ""
                         ? qsTr("Received files go to %1: %2").arg(saveLocation.folder).arg(saveLocation.fallbackReason)
                         : qsTr("Nowhere to store received files: %1").arg(saveLocation.fallbackReason), 8000);
    }

    Component.onCompleted: tellFallback()

    background: null
    padding: width < 900 ? 24 : 32
    // Beyond this the cards would only spread their contents apart.
    leftPadding: Math.max(padding, (width - 1240) / 2)
    rightPadding: leftPadding

    ReceiveLocation {
        id: location
        objectName: "receiveLocation"
    }

    Connections {
        target: page.saveLocation
        function onFolderChanged() {
            page.tellFallback();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        PageHeader {
            title: page.title
            titleObjectName: "receiveTitle"
            subtitle: qsTr("This device is active and discoverable on your local network")
            subtitleObjectName: "receiveSubtitle"

            ShareButton {
                objectName: "receiveShareButton"
                Layout.alignment: Qt.AlignTop
                share: page.scope.browserShareProvider
            }

            Pill {
                objectName: "receiveStatus"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 4
                implicitHeight: 32
                dot: true
                tone: page.listening ? Theme.online
                                     : page.receiver.state === ReceiverStatus.Failed ? Theme.failure : Theme.unselected
                text: page.listening ? qsTr("ONLINE & LISTENING")
                                     : page.receiver.state === ReceiverStatus.Failed ? qsTr("NOT LISTENING") : qsTr("STARTING")
                font.letterSpacing: 0.8
            }
        }

        // Two columns sharing the width 3 to 2, whatever their contents ask for.
        Item {
            id: columns

            readonly property int gap: 20
            readonly property int leftWidth: Math.round((width - gap) * 3 / 5)

            Layout.fillWidth: true
            Layout.fillHeight: true

            BeaconCard {
                objectName: "beaconCard"
                width: columns.leftWidth
                height: parent.height
                deviceName: page.settingsLoaded ? page.settings.deviceName
                                                             //: Shown until the device's own name is read.
                                                             : qsTr("Kestrova PC")
                localIp: location.localIp
                receiver: page.receiver
                askFirst: !page.settingsLoaded || page.settings.askBeforeReceiving
                live: page.live
                onCopyRequested: page.copyAddress()
            }

            ColumnLayout {
                x: columns.leftWidth + columns.gap
                width: columns.width - x
                height: parent.height
                spacing: 20

                Card {
                    objectName: "receivePeersCard"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 10

                        SectionHeader {
                            iconName: "link"
                            title: qsTr("Connected Peers")

                            Pill {
                                objectName: "receivePeersCount"
                                tone: Theme.online
                                //: How many of the devices around are heard now, in a small badge.
                                text: qsTr("%1 Online").arg(peerList.onlineCount)
                            }
                        }

                        Divider {}

                        EmptyState {
                            objectName: "receivePeersEmpty"
                            visible: page.devices.count === 0
                            iconName: "wifi"
                            title: qsTr("Waiting for nearby devices...")
                            titleObjectName: "receivePeersWaiting"
                            hint: qsTr("Open Kestrova on your other phone or laptop")
                            hintObjectName: "receivePeersHint"
                        }

                        PeerList {
                            id: peerList
                            objectName: "receivePeerList"
                            visible: page.devices.count > 0
                            devices: page.devices
                            services: page.scope.networkServicesProvider
                            live: page.live && visible
                            rowNamePrefix: "receivePeer"
                        }
                    }
                }

                // The path has the card's whole width, so it keeps most of its folders when cut.
                Card {
                    objectName: "receiveSaveCard"
                    Layout.fillWidth: true
                    implicitHeight: saveColumn.implicitHeight + 32

                    ColumnLayout {
                        id: saveColumn
                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 6

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12

                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Incoming Save Location")
                                wrapMode: Text.Wrap
                                color: Theme.text
                                font.pixelSize: 13
                                font.weight: Font.Bold
                            }
                            AppButton {
                                objectName: "openSaveLocationButton"
                                kind: AppButton.Tonal
                                enabled: page.saveLocation.folder !== ""
                                //: Opens the save location in the file manager.
                                text: qsTr("Open")
                                padding: 6
                                leftPadding: 14
                                rightPadding: 14
                                Accessible.description: qsTr("Show the save location in the file manager")
                                onClicked: page.openSaveLocation()
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8

                            AppIcon {
                                iconName: "folder"
                                size: 16
                                color: Theme.waiting
                            }
                            PathLabel {
                                objectName: "receiveSaveLocation"
                                Layout.fillWidth: true
                                text: page.saveLocation.folder !== "" ? page.saveLocation.folder : qsTr("Downloads/Kestrova")
                            }
                        }
                    }
                }
            }
        }
    }
}
