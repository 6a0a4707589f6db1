// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "browser_share.h"
#include "picked_files.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace kestrova {

// Keeps the browser share offering the files picked for sending, as the list changes.
class SharedFiles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrova::BrowserShare *share READ share WRITE setShare NOTIFY shareChanged)
    Q_PROPERTY(kestrova::PickedFiles *files READ files WRITE setFiles NOTIFY filesChanged)

public:
    using QObject::QObject;

    [[nodiscard]] BrowserShare *share() const { return m_share; }
    void setShare(BrowserShare *share);
    [[nodiscard]] PickedFiles *files() const { return m_files; }
    void setFiles(PickedFiles *files);

signals:
    void shareChanged();
    void filesChanged();

private:
    void offer();

    QPointer<BrowserShare> m_share;
    QPointer<PickedFiles> m_files;
};

} // namespace kestrova
