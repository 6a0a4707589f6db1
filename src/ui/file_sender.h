// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picked_files.h"
#include "state_scope.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace kestrova {

// The files picked for sending and the act of sending them: starts a send to a peer as a
// transfer of its own. A successful send empties the list; after any other outcome the list
// stays, so the user can try again.
class FileSender : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrova::StateScope *scope MEMBER m_scope REQUIRED)
    Q_PROPERTY(kestrova::PickedFiles *files READ files CONSTANT)

public:
    using QObject::QObject;

    // The peer at this row of the devices list; does nothing without files or peer.
    Q_INVOKABLE void sendToDevice(int row);

    [[nodiscard]] PickedFiles *files() { return &m_files; }

private:
    QPointer<StateScope> m_scope;
    PickedFiles m_files;
};

} // namespace kestrova
