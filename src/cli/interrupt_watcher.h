// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace kestrova::cli {

// Turns Ctrl-C (and a termination request) into a signal on the event loop, so the program
// can stop its work and clean up instead of dying mid-write.
class InterruptWatcher : public QObject {
    Q_OBJECT

public:
    explicit InterruptWatcher(QObject *parent = nullptr);

signals:
    void interrupted();
};

} // namespace kestrova::cli
