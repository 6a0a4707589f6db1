// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QList>
#include <QString>

namespace kestrova {

// One text of a catalogue that a user would not read right.
struct CatalogueProblem {
    QString context;
    QString source;
    QString what;
};

// Reads a Qt Linguist .ts file and reports every text that is not translated (empty, or still
// marked unfinished), every translation whose placeholders differ from its source's (%1, %L2,
// %n: each number as often as in the source), and every plural text that does not have exactly
// pluralForms forms. Texts lupdate marked obsolete or vanished are no longer shown and are
// skipped.
QList<CatalogueProblem> checkCatalogue(QIODevice &ts, int pluralForms);

} // namespace kestrova
