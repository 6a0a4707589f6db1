import QtQuick
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    width: 980
    height: 680
    minimumWidth: 800
    minimumHeight: 560
    visible: true
    title: "Kestrova"
    color: "#101317"

    Material.theme: Material.Dark
    Material.accent: "#60B5FF"
}
