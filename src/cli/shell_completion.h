// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

namespace kestrova::cli {

// A command as a shell completes it.
struct CompletedCommand {
    QString name;
    QString description;
    QList<QCommandLineOption> options;
    // Its arguments are files to pick...
    bool takesFiles = false;
    // ...or one of these words.
    QStringList words;
};

// The shells a completion script is made for.
QStringList completionShells();

// The completion script of kestrova-cli for the shell named, from its commands; empty for a
// shell that is not one of completionShells(). An option whose value is a PATH completes
// folders; other values are left to the user.
QString completionScript(const QString &shell, const QList<CompletedCommand> &commands);

} // namespace kestrova::cli
