// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// How this device appears to others and how it sends and receives. Every change is stored at
// once; a control shows what was stored, so a write that fails puts it back and says why.
Page {
    id: page

    // The page's name for screen readers, and its heading.
    title: qsTr("Settings")

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property SettingsNotifier settings: scope.settingsProvider
    readonly property DeviceTrust deviceTrust: scope.deviceTrustProvider
    readonly property DownloadLocation saveLocation: scope.downloadLocationProvider
    readonly property bool hasSettings: settings.status === SettingsNotifier.Loaded
    // The field takes the stored name once, when the settings first arrive; after that it
    // holds what the user types, whatever else changes in the settings.
    property bool nameFilled: false

    readonly property var rateChoices: {
        const choices = [];
        for (const rate of settings.sendRateChoices)
            choices.push({ text: rate === 0 ? qsTr("Unlimited") : Format.rate(rate),
                           value: rate,
                           current: rate === settings.maxSendRate });
        return choices;
    }
    readonly property int rateIndex: rateChoices.findIndex(choice => choice.current)

    function fillNameOnce() {
        if (nameFilled || !hasSettings)
            return;
        nameField.text = settings.deviceName;
        nameFilled = true;
    }

    function saveName() {
        const name = nameField.text.trim();
        if (name === "")
            return;
        // A name that could not be stored is still announced; the notice says it will not last.
        const stored = scope.networkServicesProvider.renameDevice(name);
        notices.show(stored ? qsTr("Device name updated.")
                            : qsTr("Could not save the device name: ") + settings.errorString(), 4000);
    }

    function saveAskBefore(value) {
        if (!settings.updateAskBefore(value))
            notices.show(qsTr("Could not save the setting: ") + settings.errorString(), 4000);
        // The toggle moved the switch by itself; it shows the stored setting again, which is
        // still the old one when the write failed.
        askSwitch.checked = Qt.binding(() => page.settings.askBeforeReceiving);
    }

    function saveRunInBackground(value) {
        if (!settings.updateRunInBackground(value))
            notices.show(qsTr("Could not save the setting: ") + settings.errorString(), 4000);
        backgroundSwitch.checked = Qt.binding(() => page.settings.runInBackground);
    }

    function saveStartAtLogin(value) {
        if (!loginStart.setEnabled(value))
            notices.show(qsTr("Could not change starting at login: ") + loginStart.errorString(), 6000);
        loginSwitch.checked = Qt.binding(() => loginStart.enabled);
    }

    // An empty folder goes back to the default one.
    function saveDownloadFolder(folder) {
        notices.show(page.settings.updateDownloadFolder(folder)
                     ? qsTr("Received files now go to %1").arg(folder !== "" ? folder : qsTr("Downloads/Kestrova"))
                     : qsTr("Could not save the setting: ") + page.settings.errorString(), 4000);
    }

    function saveMaxSendRate(rate) {
        if (!settings.updateMaxSendRate(rate))
            notices.show(qsTr("Could not save the setting: ") + settings.errorString(), 4000);
        rateBox.currentIndex = Qt.binding(() => page.rateIndex);
    }

    function saveDeviceList(stored) {
        if (!stored)
            notices.show(qsTr("Could not save the device list: ") + deviceTrust.errorString(), 4000);
    }

    // Keeps the control that takes the keyboard in view.
    function reveal(item) {
        const top = item.mapToItem(cards, 0, 0).y - 12;
        const bottom = top + item.height + 24;
        if (top < scroller.contentY)
            scroller.contentY = Math.max(0, top);
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(bottom, scroller.contentHeight) - scroller.height;
    }

    Component.onCompleted: fillNameOnce()

    LoginStart {
        id: loginStart
    }

    Connections {
        target: page.desktop.filePicker
        function onFolderPicked(path) {
            page.saveDownloadFolder(path);
        }
    }

    Connections {
        target: page.settings
        function onSettingsChanged() {
            page.fillNameOnce();
        }
    }

    // One column where the window is tall enough; two side by side where it is not, so every
    // control is in view.
    readonly property bool twoColumns: width - 2 * padding >= 640 && height < 820
    // Tighter cards where the window is short.
    readonly property bool compact: height < 720

    background: null
    padding: width < 900 ? 24 : 32
    bottomPadding: 0
    // A form reads down one column; wider, its fields would only stretch. Two columns take
    // more room, so that a name and a path still read whole beside their buttons.
    leftPadding: Math.max(padding, (width - (twoColumns ? 1040 : 760)) / 2)
    rightPadding: leftPadding

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PageHeader {
            title: page.title
            titleObjectName: "settingsTitle"
            subtitle: qsTr("Customize your device identity and transfer preferences")
            subtitleObjectName: "settingsSubtitle"
        }

        Flickable {
            id: scroller
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: page.compact ? 14 : 20
            contentWidth: width
            contentHeight: cards.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // Shown while the page scrolls or the pointer is over it, never as a standing bar.
            ScrollBar.vertical: AppScrollBar {
                always: false
            }

            GridLayout {
                id: cards

                width: scroller.width - 14
                columns: page.twoColumns ? 2 : 1
                rowSpacing: page.compact ? 12 : 16
                columnSpacing: 16

                // Who this device is, and how it receives.
                ColumnLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: cards.rowSpacing

                    SettingsCard {
                        objectName: "identityCard"
                        Layout.fillWidth: true
                        compact: page.compact
                        iconName: "device-desktop"
                        title: qsTr("Device Identity")
                        description: qsTr("This name is broadcasted so other devices on Wi-Fi recognize you.")

                        // The button goes under the field where beside it the field would
                        // show no more than a short name.
                        GridLayout {
                            Layout.fillWidth: true
                            columns: width >= 480 ? 2 : 1
                            columnSpacing: 12
                            rowSpacing: 10

                            AppTextField {
                                id: nameField
                                objectName: "deviceNameField"
                                Layout.fillWidth: true
                                iconName: "device-desktop"
                                placeholderText: qsTr("Enter device name")
                                Accessible.name: qsTr("Device name")
                                onActiveFocusChanged: if (activeFocus) page.reveal(nameField)
                            }
                            AppButton {
                                id: saveButton
                                objectName: "saveNameButton"
                                Layout.preferredHeight: 44
                                text: qsTr("Save Name")
                                onClicked: page.saveName()
                                Keys.onReturnPressed: page.saveName()
                                Keys.onEnterPressed: page.saveName()
                                onActiveFocusChanged: if (activeFocus) page.reveal(saveButton)
                            }
                        }
                    }

                    SettingsCard {
                        objectName: "backgroundCard"
                        Layout.fillWidth: true
                        compact: page.compact
                        iconName: "download"
                        title: qsTr("Receiving")
                        description: qsTr("Where received files go, and when this device can receive.")

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 14
                            spacing: 2

                            SettingText {
                                title: qsTr("Save location")
                            }
                            PathLabel {
                                objectName: "saveLocationPath"
                                Layout.fillWidth: true
                                text: page.saveLocation.folder
                            }
                            RowLayout {
                                Layout.topMargin: 8
                                spacing: 8

                                AppButton {
                                    id: changeFolderButton
                                    objectName: "changeFolderButton"
                                    kind: AppButton.Tonal
                                    text: qsTr("Change...")
                                    Accessible.description: qsTr("Choose the folder received files go to")
                                    onClicked: page.desktop.filePicker.pickFolder(page.saveLocation.folder)
                                    onActiveFocusChanged: if (activeFocus) page.reveal(changeFolderButton)
                                }
                                AppButton {
                                    id: resetFolderButton
                                    objectName: "resetFolderButton"
                                    visible: page.settings.downloadFolder !== ""
                                    kind: AppButton.Plain
                                    //: Puts the save location back to its default folder.
                                    text: qsTr("Use Default")
                                    Accessible.description: qsTr("Save received files in Downloads/Kestrova again")
                                    onClicked: page.saveDownloadFolder("")
                                    onActiveFocusChanged: if (activeFocus) page.reveal(resetFolderButton)
                                }
                            }
                        }

                        Divider {}

                        SettingSwitch {
                            id: backgroundSwitch
                            objectName: "backgroundSwitch"
                            Layout.topMargin: 14
                            Layout.bottomMargin: 14
                            text: qsTr("Keep receiving when the window is closed")
                            detail: qsTr("Kestrova stays ready in the background until you quit it")
                            checked: page.settings.runInBackground
                            onToggled: page.saveRunInBackground(checked)
                            onActiveFocusChanged: if (activeFocus) page.reveal(backgroundSwitch)
                        }

                        Divider {}

                        SettingSwitch {
                            id: loginSwitch
                            objectName: "loginSwitch"
                            Layout.topMargin: 14
                            text: qsTr("Start Kestrova when I log in")
                            detail: qsTr("It starts in the background, ready to receive")
                            checked: loginStart.enabled
                            onToggled: page.saveStartAtLogin(checked)
                            onActiveFocusChanged: if (activeFocus) page.reveal(loginSwitch)
                        }
                    }
                }

                // How it asks and sends, then what it speaks.
                ColumnLayout {
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: cards.rowSpacing

                    SettingsCard {
                        objectName: "securityCard"
                        Layout.fillWidth: true
                        compact: page.compact
                        iconName: "check-circle"
                        title: qsTr("Transfer Security")
                        description: qsTr("Configure prompt behavior for inbound file connections.")

                        SettingSwitch {
                            id: askSwitch
                            objectName: "askSwitch"
                            Layout.bottomMargin: 14
                            text: qsTr("Ask before receiving")
                            detail: qsTr("Show a confirmation prompt with file details before downloading")
                            checked: page.settings.askBeforeReceiving
                            onToggled: page.saveAskBefore(checked)
                            onActiveFocusChanged: if (activeFocus) page.reveal(askSwitch)
                        }

                        Divider {}

                        GridLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 14
                            // The choice goes under its words in a narrow card.
                            columns: width < 420 ? 1 : 2
                            columnSpacing: 24
                            rowSpacing: 10

                            SettingText {
                                title: qsTr("Maximum send speed")
                                detail: qsTr("Limit how fast this device sends files; receiving is never limited.")
                            }
                            AppComboBox {
                                id: rateBox
                                objectName: "maxSendRate"
                                Layout.preferredWidth: 170
                                model: page.rateChoices
                                currentIndex: page.rateIndex
                                Accessible.name: qsTr("Maximum send speed")
                                onActivated: index => page.saveMaxSendRate(valueAt(index))
                                onActiveFocusChanged: if (activeFocus) page.reveal(rateBox)
                            }
                        }
                    }

                    SettingsCard {
                        objectName: "protocolCard"
                        Layout.fillWidth: true
                        compact: page.compact
                        iconName: "wifi"
                        title: qsTr("Protocol & Connectivity")
                        description: qsTr("Direct local socket information and verification parameters.")

                        SettingsInfoRow {
                            first: true
                            label: qsTr("Discovery Port")
                            value: qsTr("52525 (UDP Broadcast)")
                            valueObjectName: "discoveryPortValue"
                        }
                        SettingsInfoRow {
                            label: qsTr("Transfer Port")
                            value: qsTr("52526 (TCP Streaming)")
                            valueObjectName: "transferPortValue"
                        }
                        SettingsInfoRow {
                            label: qsTr("Integrity Check")
                            value: qsTr("SHA-256 (In-Flight Stream Checksum)")
                            valueObjectName: "integrityCheckValue"
                        }
                        SettingsInfoRow {
                            label: qsTr("Device ID")
                            value: page.hasSettings ? page.settings.deviceId : qsTr("unknown")
                            valueObjectName: "deviceIdValue"
                        }
                    }

                    SettingsCard {
                        objectName: "devicesCard"
                        Layout.fillWidth: true
                        compact: page.compact
                        iconName: "device-phone"
                        title: qsTr("Devices")
                        description: qsTr("Devices whose requests are accepted or declined without asking. You choose them when a device asks to send.")

                        Label {
                            objectName: "devicesEmpty"
                            Layout.fillWidth: true
                            visible: page.deviceTrust.trusted.length === 0 && page.deviceTrust.blocked.length === 0
                            text: qsTr("No trusted or blocked devices yet.")
                            wrapMode: Text.Wrap
                            color: Theme.textDim
                            font.pixelSize: 13
                        }
                        SettingText {
                            visible: page.deviceTrust.trusted.length > 0
                            title: qsTr("Trusted")
                            detail: qsTr("Anyone on this network could pretend to be one of these devices.")
                        }
                        Repeater {
                            model: page.deviceTrust.trusted
                            delegate: DeviceEntryRow {
                                required property var modelData
                                required property int index
                                name: modelData.name
                                //: A trusted device's last address and the day it was trusted.
                                detail: qsTr("%1  ·  added %2").arg(modelData.address)
                                                              .arg(Format.dateTime(modelData.added))
                                actionText: qsTr("Remove")
                                rowName: "trustedDevice" + index
                                onActionClicked: page.saveDeviceList(page.deviceTrust.remove(modelData.id))
                            }
                        }
                        SettingText {
                            Layout.topMargin: page.deviceTrust.trusted.length > 0 ? 14 : 0
                            visible: page.deviceTrust.blocked.length > 0
                            title: qsTr("Blocked")
                        }
                        Repeater {
                            model: page.deviceTrust.blocked
                            delegate: DeviceEntryRow {
                                required property var modelData
                                required property int index
                                name: modelData.name
                                detail: [modelData.address,
                                         //: When the device was blocked.
                                         qsTr("blocked %1").arg(Format.dateTime(modelData.blocked)),
                                         modelData.declinedCount === 0 ? ""
                                         : modelData.declinedCount === 1 ? qsTr("1 request declined")
                                         : qsTr("%n requests declined", "", modelData.declinedCount)]
                                        .filter(part => part !== "").join("  ·  ")
                                actionText: qsTr("Unblock")
                                rowName: "blockedDevice" + index
                                onActionClicked: page.saveDeviceList(page.deviceTrust.unblock(modelData.id))
                            }
                        }
                    }
                }
            }
        }
    }
}
