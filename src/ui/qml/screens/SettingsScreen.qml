import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrova

// How this device appears to others and how it sends and receives. Every change is stored at
// once; a control shows what was stored, so a write that fails puts it back and says why.
Page {
    id: page

    required property StateScope scope
    required property Desktop desktop
    // Where the page's short notices go, at the bottom of the window.
    required property Snackbar notices

    readonly property SettingsNotifier settings: scope.settingsProvider
    readonly property bool hasSettings: settings.status === SettingsNotifier.Loaded
    // The field takes the stored name once, when the settings first arrive; after that it
    // holds what the user types, whatever else changes in the settings.
    property bool nameFilled: false

    readonly property var rateChoices: {
        const choices = [
            { text: qsTr("3 MB/s"), value: 3145728 },
            { text: qsTr("10 MB/s"), value: 10485760 },
            { text: qsTr("50 MB/s"), value: 52428800 },
            { text: qsTr("Unlimited"), value: 0 }
        ];
        const stored = settings.maxSendRate;
        // A rate set by hand in the settings file is offered as it is, in order of speed,
        // rather than being replaced by one of ours unasked.
        if (!choices.some(choice => choice.value === stored)) {
            const at = choices.findIndex(choice => choice.value === 0 || choice.value > stored);
            choices.splice(at, 0, { text: Format.formatBytes(stored) + "/s", value: stored });
        }
        for (const choice of choices)
            choice.current = choice.value === stored;
        return choices;
    }
    readonly property int rateIndex: rateChoices.findIndex(choice => choice.value === settings.maxSendRate)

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
        const stored = settings.updateDeviceName(name);
        // Announced even when it could not be stored: the running instance goes by what the
        // user asked for, and the notice says it will not last.
        scope.networkServicesProvider.discovery.setDeviceName(name);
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

    function saveMaxSendRate(rate) {
        if (!settings.updateMaxSendRate(rate))
            notices.show(qsTr("Could not save the setting: ") + settings.errorString(), 4000);
        rateBox.currentIndex = Qt.binding(() => page.rateIndex);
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

    Connections {
        target: page.settings
        function onSettingsChanged() {
            page.fillNameOnce();
        }
    }

    background: null
    padding: 32
    bottomPadding: 0

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Label {
            objectName: "settingsTitle"
            text: qsTr("Settings")
            color: Theme.text
            font.pixelSize: 26
            font.weight: Font.Black
        }
        Label {
            objectName: "settingsSubtitle"
            Layout.fillWidth: true
            text: qsTr("Customize your device identity and transfer preferences")
            wrapMode: Text.Wrap
            color: Theme.textDim
        }

        Flickable {
            id: scroller
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 18
            contentWidth: width
            contentHeight: cards.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: ScrollBar {
                id: scrollBar
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: cards
                width: scroller.width - (scrollBar.policy === ScrollBar.AlwaysOn ? 18 : 0)
                spacing: 16

                SettingsCard {
                    objectName: "identityCard"
                    Layout.fillWidth: true
                    iconName: "device-desktop"
                    title: qsTr("Device Identity")
                    description: qsTr("This name is broadcasted so other devices on Wi-Fi recognize you.")

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        TextField {
                            id: nameField
                            objectName: "deviceNameField"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Enter device name")
                            placeholderTextColor: Theme.unselected
                            color: Theme.text
                            selectByMouse: true
                            font.pixelSize: 15
                            topPadding: 0
                            bottomPadding: 0
                            leftPadding: 44
                            rightPadding: 14
                            implicitHeight: 44
                            Accessible.name: qsTr("Device name")
                            onActiveFocusChanged: if (activeFocus) page.reveal(nameField)

                            background: Rectangle {
                                radius: Theme.smallRadius + 2
                                color: Theme.panelLowest
                                border.width: nameField.activeFocus ? 2 : 1
                                border.color: nameField.activeFocus ? Theme.accent
                                                                    : nameField.hovered ? Theme.panelHighest : Theme.border

                                AppIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 14
                                    iconName: "device-desktop"
                                    size: 18
                                    color: nameField.activeFocus ? Theme.accent : Theme.textDim
                                    Accessible.ignored: true
                                }
                            }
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
                    objectName: "securityCard"
                    Layout.fillWidth: true
                    iconName: "check-circle"
                    title: qsTr("Transfer Security")
                    description: qsTr("Configure prompt behavior for inbound file connections.")

                    Switch {
                        id: askSwitch
                        objectName: "askSwitch"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 14
                        text: qsTr("Ask before receiving")
                        checked: page.settings.askBeforeReceiving
                        padding: 0
                        rightPadding: indicator.width + 24
                        readonly property string detail: qsTr("Show a confirmation prompt with file details before downloading")

                        Accessible.name: text
                        Accessible.description: detail
                        onToggled: page.saveAskBefore(checked)
                        Keys.onReturnPressed: {
                            askSwitch.toggle();
                            askSwitch.toggled();
                        }
                        Keys.onEnterPressed: {
                            askSwitch.toggle();
                            askSwitch.toggled();
                        }
                        onActiveFocusChanged: if (activeFocus) page.reveal(askSwitch)

                        background: Rectangle {
                            anchors.fill: parent
                            anchors.margins: -8
                            radius: Theme.smallRadius + 2
                            color: askSwitch.hovered ? Theme.tint(Theme.text, 0.03) : "transparent"
                            border.width: askSwitch.visualFocus ? 2 : 0
                            border.color: Theme.accent
                        }

                        contentItem: ColumnLayout {
                            spacing: 3

                            Label {
                                Layout.fillWidth: true
                                text: askSwitch.text
                                color: Theme.text
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                            }
                            Label {
                                Layout.fillWidth: true
                                text: askSwitch.detail
                                color: Theme.textDim
                                font.pixelSize: 13
                                wrapMode: Text.Wrap
                            }
                        }

                        indicator: Rectangle {
                            x: askSwitch.width - width
                            y: (askSwitch.height - height) / 2
                            implicitWidth: 44
                            implicitHeight: 24
                            radius: height / 2
                            color: askSwitch.checked ? Theme.accent : Theme.panelHighest
                            border.color: askSwitch.checked ? Theme.accent : Theme.border

                            Behavior on color {
                                ColorAnimation {
                                    duration: 150
                                }
                            }

                            Rectangle {
                                y: 3
                                x: askSwitch.checked ? parent.width - width - 3 : 3
                                width: 18
                                height: 18
                                radius: 9
                                color: askSwitch.checked ? Theme.background : Theme.textDim

                                Behavior on x {
                                    NumberAnimation {
                                        duration: 150
                                        easing.type: Easing.OutCubic
                                    }
                                }
                            }
                        }
                    }

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.border
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 14
                        spacing: 24

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 3

                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Maximum send speed")
                                color: Theme.text
                                font.pixelSize: 15
                                font.weight: Font.DemiBold
                            }
                            Label {
                                Layout.fillWidth: true
                                text: qsTr("Limit how fast this device sends files; receiving is never limited.")
                                color: Theme.textDim
                                font.pixelSize: 13
                                wrapMode: Text.Wrap
                            }
                        }

                        ComboBox {
                            id: rateBox
                            objectName: "maxSendRate"
                            Layout.preferredWidth: 170
                            implicitHeight: 40
                            topInset: 0
                            bottomInset: 0
                            model: page.rateChoices
                            textRole: "text"
                            valueRole: "value"
                            currentIndex: page.rateIndex
                            Accessible.name: qsTr("Maximum send speed")
                            onActivated: index => page.saveMaxSendRate(valueAt(index))
                            onActiveFocusChanged: if (activeFocus) page.reveal(rateBox)

                            background: Rectangle {
                                radius: Theme.smallRadius + 2
                                color: rateBox.pressed ? Theme.panelHigh : rateBox.hovered ? Theme.panel : Theme.panelLowest
                                border.width: rateBox.visualFocus ? 2 : 1
                                border.color: rateBox.visualFocus || rateBox.popup.visible ? Theme.accent : Theme.border
                            }

                            contentItem: Label {
                                leftPadding: 14
                                text: rateBox.displayText
                                color: Theme.text
                                font.pixelSize: 14
                                font.weight: Font.DemiBold
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }

                            delegate: ItemDelegate {
                                id: choice

                                required property var modelData
                                required property int index

                                objectName: "maxSendRateChoice" + choice.index
                                width: choice.ListView.view.width
                                text: choice.modelData.text
                                highlighted: choice.ListView.isCurrentItem
                                font.weight: choice.modelData.current ? Font.Bold : Font.Normal

                                contentItem: Label {
                                    text: choice.text
                                    font: choice.font
                                    color: choice.modelData.current ? Theme.accent : Theme.text
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle {
                                    radius: Theme.smallRadius
                                    color: choice.highlighted ? Theme.tint(Theme.accent, 0.14) : "transparent"
                                }
                            }

                            popup: Popup {
                                y: rateBox.height + 6
                                width: rateBox.width
                                padding: 6
                                implicitHeight: contentItem.implicitHeight + 2 * padding

                                contentItem: ListView {
                                    clip: true
                                    implicitHeight: contentHeight
                                    model: rateBox.delegateModel
                                    currentIndex: rateBox.highlightedIndex
                                }

                                background: Rectangle {
                                    radius: Theme.smallRadius + 2
                                    color: Theme.panelHigh
                                    border.color: Theme.border
                                }
                            }
                        }
                    }
                }

                SettingsCard {
                    objectName: "protocolCard"
                    Layout.fillWidth: true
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
            }
        }
    }
}
