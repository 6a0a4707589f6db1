// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clipboard.h"
#include "file_picker.h"
#include "folder_opener.h"

#include <QObject>
#include <QtQmlIntegration>

namespace kestrova {

// What the window asks of the desktop it runs on, in one place: the file dialog, the clipboard
// and the file manager; and what passes between the window and the program around it: files
// handed in from outside, and the request to quit. The program hands in the real ones; tests
// hand in their own.
class Desktop : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the window by the program")
    Q_PROPERTY(kestrova::FilePicker *filePicker READ filePicker CONSTANT)
    Q_PROPERTY(kestrova::Clipboard *clipboard READ clipboard CONSTANT)
    Q_PROPERTY(kestrova::FolderOpener *folderOpener READ folderOpener CONSTANT)
    // The desktop shows a tray icon for the program.
    Q_PROPERTY(bool hasTray MEMBER m_hasTray CONSTANT)

public:
    Desktop(FilePicker &filePicker, Clipboard &clipboard, FolderOpener &folderOpener,
            bool hasTray = false, QObject *parent = nullptr)
        : QObject(parent)
        , m_filePicker(filePicker)
        , m_clipboard(clipboard)
        , m_folderOpener(folderOpener)
        , m_hasTray(hasTray) {}

    [[nodiscard]] FilePicker *filePicker() const { return &m_filePicker; }
    [[nodiscard]] Clipboard *clipboard() const { return &m_clipboard; }
    [[nodiscard]] FolderOpener *folderOpener() const { return &m_folderOpener; }

    // Files given from outside the window (its command line, a later launch) to be sent.
    void offerFiles(const QStringList &paths) { emit filesOffered(paths); }
    // The program ends; the window only asks.
    Q_INVOKABLE void quit() { emit quitRequested(); }

signals:
    void filesOffered(const QStringList &paths);
    void quitRequested();

private:
    FilePicker &m_filePicker;
    Clipboard &m_clipboard;
    FolderOpener &m_folderOpener;
    bool m_hasTray;
};

} // namespace kestrova
