// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Kestrova

// The narrow column at the window's left: the application icon, Send, Receive and History at the
// top with the tile of transfers running behind a closed card, Settings at the bottom whatever
// the window's height.
Rectangle {
    id: bar

    property int selectedIndex: 0
    property int runningTransfers: 0
    property bool cardOpen: false

    signal pageChosen(int index)
    signal transfersRequested

    implicitWidth: 72
    color: Theme.sidebar

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.sidebarSeparator
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        anchors.rightMargin: 1
        spacing: 8

        Image {
            objectName: "appIcon"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.bottomMargin: 16
            source: "qrc:/qt/qml/Kestrova/app_icon.png"
            sourceSize.width: 80
            sourceSize.height: 80
            smooth: true
            mipmap: true
        }
        NavItem {
            objectName: "navSend"
            Layout.alignment: Qt.AlignHCenter
            //: The page for sending files, in the sidebar.
            text: qsTr("Send")
            iconName: "upload"
            selected: bar.selectedIndex === 0
            onClicked: bar.pageChosen(0)
        }
        NavItem {
            objectName: "navReceive"
            Layout.alignment: Qt.AlignHCenter
            //: The page for receiving files, in the sidebar.
            text: qsTr("Receive")
            iconName: "download"
            selected: bar.selectedIndex === 1
            onClicked: bar.pageChosen(1)
        }
        NavItem {
            objectName: "navHistory"
            Layout.alignment: Qt.AlignHCenter
            //: The page listing past transfers, in the sidebar.
            text: qsTr("History")
            iconName: "history"
            selected: bar.selectedIndex === 3
            onClicked: bar.pageChosen(3)
        }
        TransfersIndicator {
            objectName: "transfersIndicator"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            visible: bar.runningTransfers > 0 && !bar.cardOpen
            running: bar.runningTransfers
            onClicked: bar.transfersRequested()
        }
        Item {
            Layout.fillHeight: true
        }
        NavItem {
            objectName: "navSettings"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Settings")
            iconName: "gear"
            selected: bar.selectedIndex === 2
            onClicked: bar.pageChosen(2)
        }
    }
}
