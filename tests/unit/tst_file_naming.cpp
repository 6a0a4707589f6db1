// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_naming.h"

#include <QTest>
#include <limits>

using namespace kestrova;

// Checks, from tables of rows, three functions that settle what a file is called: one judges a
// name offered from elsewhere, one numbers a name that needs another try, one makes a name out of
// text. Each slot ending in _data fills a table, and Qt Test then runs the slot of the same name
// once per row, where QFETCH reads the columns by name. The Q_OS_WIN branches swap rows in and
// out, because length limits and forbidden characters differ between systems. Names made from text
// are also passed to the judge of offered names, so a change to its rules can break the text rows
// too.
class TstFileNaming : public QObject {
    Q_OBJECT

private slots:
    void storableFileName_data();
    void storableFileName();
    void candidateFileName_data();
    void candidateFileName();
    void textFileName_data();
    void textFileName();
};

void TstFileNaming::storableFileName_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("storable");
    QTest::addColumn<QString>("name");

    // The expected name is a column of its own because a kept name may differ from the offered
    // one: a path is cut down to its last component.
    const auto kept = [](const char *row, const QString &offered, const QString &name) {
        QTest::newRow(row) << offered << true << name;
    };
    // The empty name is only filler for the third column; the test compares names only when a
    // value came back.
    const auto refused = [](const char *row, const QString &offered) {
        QTest::newRow(row) << offered << false << QString();
    };
    // Joining a QChar keeps even U+0000 as a character of the string, where a C string would end.
    // The character sits in the middle, so trimming the ends of a name could not remove it.
    const auto withChar = [](char16_t c) {
        return QStringLiteral("a") + QChar(c) + QStringLiteral("b.txt");
    };

    kept("plain", QStringLiteral("report.pdf"), QStringLiteral("report.pdf"));
    kept("non-ASCII", QStringLiteral("Ünïcødé 日本.txt"), QStringLiteral("Ünïcødé 日本.txt"));
    kept("hidden file", QStringLiteral(".profile"), QStringLiteral(".profile"));
#ifndef Q_OS_WIN
    // Characters only Windows forbids stay on other systems.
    kept("markup is only text", QStringLiteral("<img src=x>.txt"),
         QStringLiteral("<img src=x>.txt"));
    // Just the exact names "." and ".." are refused here, not dots at either end. The row stays
    // out of the Windows build, where a trailing dot is refused.
    kept("dots inside", QStringLiteral("..a..b.."), QStringLiteral("..a..b.."));
#endif

    // Whatever the path, the file lands directly in the download folder.
    kept("parent folders", QStringLiteral("../../x.txt"), QStringLiteral("x.txt"));
    kept("absolute path", QStringLiteral("/etc/passwd"), QStringLiteral("passwd"));
    kept("back up after descending", QStringLiteral("a/../../b"), QStringLiteral("b"));
    // Backslashes separate folders on every system, not just on Windows, so this row stands
    // outside the platform branches.
    kept("backslashes", QStringLiteral("..\\..\\Windows\\evil.dll"), QStringLiteral("evil.dll"));
    kept("mixed separators", QStringLiteral("a\\b/c\\d.txt"), QStringLiteral("d.txt"));
    kept("drive and path", QStringLiteral("C:\\x.txt"), QStringLiteral("x.txt"));
#ifndef Q_OS_WIN
    // No separator follows the colon, so cutting at the last slash would leave "C:x.txt"; the
    // drive has to be dropped in a step of its own. On Windows the same shape, "a:b.txt", is
    // expected to be refused.
    kept("drive relative", QStringLiteral("C:x.txt"), QStringLiteral("x.txt"));
    kept("lower-case drive", QStringLiteral("d:x.txt"), QStringLiteral("x.txt"));
#endif
    kept("network share", QStringLiteral("\\\\server\\share\\x"), QStringLiteral("x"));
    // The control character belongs to the folder part. Cutting the path has to come before
    // checking characters, or this name would be refused.
    kept("only the last component is checked", QStringLiteral("bad\x01/ok.txt"),
         QStringLiteral("ok.txt"));

    refused("empty", QString());
    refused("dot", QStringLiteral("."));
    refused("dot dot", QStringLiteral(".."));
    refused("ends in parent", QStringLiteral("x/.."));
    refused("ends in dot", QStringLiteral("x\\."));
    // A trailing separator leaves an empty last component. The name is refused rather than falling
    // back to "dir".
    refused("folder", QStringLiteral("dir/"));
    refused("slash", QStringLiteral("/"));
    refused("backslash", QStringLiteral("\\"));
    refused("drive only", QStringLiteral("C:"));
    refused("drive root", QStringLiteral("C:\\"));
    // Dropping the drive leaves "..", so the check for dot names must come after that step, not
    // before it.
    refused("drive and dot dot", QStringLiteral("C:.."));

    refused("NUL", withChar(0x00));
    refused("tab", withChar(0x09));
    refused("newline", withChar(0x0A));
    refused("unit separator", withChar(0x1F));
    // DEL lies apart from the control characters that end at U+001F, so a plain "below U+0020"
    // test would miss it.
    refused("DEL", withChar(0x7F));
    refused("only a control character", QString(QChar(0x1B)));

    // Code points that read as nothing, so "invoice<it>.pdf" reads "invoice.pdf": format
    // characters and Unicode's default-ignorable code points, in and beyond the first plane.
    for (const char32_t hidden : {
             0x00AD,  // soft hyphen
             0x034F,  // combining grapheme joiner
             0x061C,  // Arabic letter mark
             0x115F,  // Hangul choseong filler
             0x180E,  // Mongolian vowel separator
             0x200D,  // zero-width joiner
             0x2060,  // word joiner
             0x3164,  // Hangul filler
             0xFE0F,  // variation selector 16
             0xFEFF,  // zero-width no-break space, the byte order mark
             0xFFA0,  // halfwidth Hangul filler
             0xFFF9,  // interlinear annotation anchor
             0x1D173, // musical symbol begin beam
             0xE0001, // language tag
             0xE0069, // tag letter i
             0xE007F, // cancel tag
             0xE01EF, // variation selector 256
             0xE0FFF, // last of the ignorable range
         }) {
        // Code points above U+FFFF take two UTF-16 units: U+E0069 is stored as DB40 DC69. A check
        // that looks at single units would see surrogates there, not the hidden character, so
        // names have to be read by code point.
        QTest::addRow("U+%04X", uint(hidden))
            << QStringLiteral("invoice") + QStringView(QChar::fromUcs4(hidden)).toString() +
                   QStringLiteral(".pdf")
            << false << QString();
    }
    // Emoji joined into one picture with U+200D are refused with it.
    refused("emoji sequence with zero-width joiners", QStringLiteral("👩\u200D👩\u200D👧.png"));
    // Half a character is no character.
    refused("lone high surrogate", QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b.txt"));
    refused("lone low surrogate", QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b.txt"));
    // Both halves are present, so counting them would let this pass; a high surrogate must come
    // directly before its low one.
    refused("surrogates in the wrong order",
            QStringLiteral("a") + QChar(0xDE00) + QChar(0xD83D) + QStringLiteral("b.txt"));
    // The string ends where the second half should be, so the check must test for the end before
    // it looks at the next unit.
    refused("high surrogate at the end", QStringLiteral("a.txt") + QChar(0xD83D));

    // Letters and marks of every script, and emoji, stay.
    for (const char *name : {"فاتورة.pdf", "חשבונית.pdf", "चालान.pdf", "청구서.pdf", "ใบแจ้งหนี้.pdf",
                             "请求书.pdf", "Счёт.pdf", "ವಿಧಿಸಿದ.pdf", "😀.png", "👍🏽.png"}) {
        QTest::addRow("kept %s", name)
            << QString::fromUtf8(name) << true << QString::fromUtf8(name);
    }

#ifdef Q_OS_WIN
    // NTFS counts UTF-16 units.
    kept("255 units", QString(255, u'é'), QString(255, u'é'));
    refused("256 units", QString(256, u'é'));
    // Each emoji takes two units: 127 × 2 + 1 = 255, exactly the limit.
    kept("255 units, surrogate pairs", QStringLiteral("😀").repeated(127) + "a",
         QStringLiteral("😀").repeated(127) + "a");
    refused("256 units, surrogate pairs", QStringLiteral("😀").repeated(128));
#else
    // The limit is in UTF-8 bytes, not in characters or UTF-16 units.
    kept("255 bytes", QString(255, u'a'), QString(255, u'a'));
    refused("256 bytes", QString(256, u'a'));
    refused("300 bytes", QString(300, u'a'));
    // 127 × 2 + 1 = 255 bytes, from only 128 characters.
    kept("255 bytes, two-byte characters", QString(127, u'é') + u'a', QString(127, u'é') + u'a');
    refused("256 bytes, two-byte characters", QString(128, u'é'));
    // 63 × 4 + 3 = 255 bytes.
    kept("255 bytes, four-byte characters", QStringLiteral("😀").repeated(63) + "abc",
         QStringLiteral("😀").repeated(63) + "abc");
    // 64 × 4 = 256 bytes, though the string has just 128 UTF-16 units; a limit on QString::size()
    // would accept it.
    refused("256 bytes, four-byte characters", QStringLiteral("😀").repeated(64));
#endif
    // The whole string has 556 characters. Length is measured after the path is cut, so long
    // folders do not count against the name.
    kept("long path, short name", QString(300, u'd') + u'/' + QString(255, u'a'),
         QString(255, u'a'));

    // Names of files still being received are reserved.
    refused("partial file", QStringLiteral(".kestrova-abc.part"));
    // Prefix and suffix are enough; nothing has to stand between them.
    refused("partial file, empty middle", QStringLiteral(".kestrova-.part"));
    refused("partial file behind a path", QStringLiteral("x/../.kestrova-abc.part"));
    // Both ends must match: here ".part" is followed by ".txt", so the name is not reserved.
    kept("partial prefix only", QStringLiteral(".kestrova-abc.part.txt"),
         QStringLiteral(".kestrova-abc.part.txt"));
    kept("without the leading dot", QStringLiteral("kestrova-abc.part"),
         QStringLiteral("kestrova-abc.part"));
    // Leftovers are cleared by a pattern that ignores case.
    refused("partial file, other case", QStringLiteral(".KESTROVA-abc.Part"));

#ifdef Q_OS_WIN
    // Names Windows opens as a device, or stores as another name.
    for (const char *device : {"CON", "con.txt", "Nul.tar.gz", "AUX", "prn.log", "COM1", "lpt9.doc",
                               "COM¹.txt", "LPT³", "CONIN$", "conout$.txt", "CON .txt"})
        refused(device, QString::fromUtf8(device));
    // The text before the first dot has to equal a device name; beginning with one is not enough.
    kept("device name inside a longer one", QStringLiteral("CONSOLE.txt"),
         QStringLiteral("CONSOLE.txt"));
    // One digit after COM or LPT makes a device, and the superscript digits in the rows above
    // count as such. Two digits do not.
    kept("port number beyond nine", QStringLiteral("COM10.txt"), QStringLiteral("COM10.txt"));
    kept("device name after other text", QStringLiteral("my CON.txt"),
         QStringLiteral("my CON.txt"));
    refused("trailing dot", QStringLiteral("report."));
    refused("trailing space", QStringLiteral("report.pdf "));
    refused("trailing dot and space", QStringLiteral("trailing. "));
    // A row for each character, so a failure names the one that slipped through.
    for (const char c : {'<', '>', ':', '"', '|', '?', '*'})
        QTest::addRow("forbidden %c", c) << withChar(c) << false << QString();
    refused("NTFS stream", QStringLiteral("a:b.txt"));
    refused("NTFS stream type", QStringLiteral("report.pdf::$DATA"));
#endif
}

void TstFileNaming::storableFileName() {
    QFETCH(QString, offered);
    QFETCH(bool, storable);
    QFETCH(QString, name);

    // The namespace is spelled out because this class has a slot of the same name, which an
    // unqualified call would find first. A failing QCOMPARE leaves the function, so a wrong
    // verdict ends the row before any name is compared.
    const auto stored = kestrova::storableFileName(offered);
    QCOMPARE(stored.has_value(), storable);
    if (stored)
        QCOMPARE(*stored, name);
}

// Attempt 0 gives the name unchanged. From 1 on, the number goes in parentheses before the last
// dot, or at the end if no dot starts an extension.
void TstFileNaming::candidateFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("attempt");
    QTest::addColumn<QString>("candidate");

    const auto row = [](const char *name, qint64 attempt, const char *candidate) {
        // The attempt is part of the row's label because the same name appears with several
        // attempts.
        QTest::addRow("%s, %lld", name, static_cast<long long>(attempt))
            << QString::fromUtf8(name) << attempt << QString::fromUtf8(candidate);
    };
    row("report.pdf", 0, "report.pdf");
    row(".profile", 0, ".profile");
    row("report.pdf", 1, "report (1).pdf");
    row("report.pdf", 2, "report (2).pdf");
    row("report.pdf", 10, "report (10).pdf");
    row("archive.tar.gz", 1, "archive.tar (1).gz");
    // A dot at the very beginning marks a hidden file, not an extension; otherwise the result
    // would be " (1).profile".
    row(".profile", 1, ".profile (1)");
    row(".config.json", 1, ".config (1).json");
    row("noext", 2, "noext (2)");
    // The last dot splits the name even with nothing after it, so the number goes before the dot.
    row("trailing.", 1, "trailing (1).");
    row("Ünïcødé.txt", 3, "Ünïcødé (3).txt");
    // Placeholders in a name are text, not formatting.
    row("100%1 done.txt", 1, "100%1 done (1).txt");
    // Filling in the number with QString::arg after the name is in place would replace the markers
    // that came with the name.
    row("%2%3.%1", 4, "%2%3 (4).%1");
    row("a%1", 1, "a%1 (1)");

    // A numbered name stays within the limit: the stem gives way first, then the extension.
    const auto longRow = [](const char *row, const QString &name, qint64 attempt,
                            const QString &candidate) {
        QTest::newRow(row) << name << attempt << candidate;
    };
    // " (1)" takes 4 bytes, which leaves 255 − 4 = 251 for the stem.
    longRow("255 bytes", QString(255, u'a'), 1, QString(251, u'a') + " (1)");
    // " (10)" takes 5 bytes and ".txt" 4, so the stem shrinks from 250 to 246: 246 + 5 + 4 = 255.
    longRow("254 bytes, extension kept", QString(250, u'a') + ".txt", 10,
            QString(246, u'a') + " (10).txt");
#ifdef Q_OS_WIN
    longRow("255 units", QString(254, u'é') + u'a', 1, QString(251, u'é') + " (1)");
    // 251 units are left for the stem, but a pair takes two. 125 pairs fill 250, and the odd unit
    // stays free rather than holding half a character.
    longRow("surrogate pairs", QStringLiteral("😀").repeated(127) + "a", 1,
            QStringLiteral("😀").repeated(125) + " (1)");
#else
    // Of the 251 bytes left, 125 two-byte characters fill 250. The result has 254 bytes because a
    // character is not split.
    longRow("two-byte characters", QString(127, u'é') + u'a', 1, QString(125, u'é') + " (1)");
    // 62 × 4 = 248 fits into the 251 bytes left and 63 × 4 = 252 does not, so the result ends at
    // 252 bytes.
    longRow("four-byte characters", QStringLiteral("😀").repeated(63) + "abc", 1,
            QStringLiteral("😀").repeated(62) + " (1)");
#endif
    // Even an empty stem is not enough here: " (1)." takes 5 bytes, so the extension is cut from
    // 253 to 250.
    longRow("long extension", "a." + QString(253, u'x'), 1, " (1)." + QString(250, u'x'));
    // The number has 19 digits, and with the space and parentheses takes 22 bytes: 255 − 22 = 233.
    longRow("largest number", QString(255, u'a'), std::numeric_limits<qint64>::max(),
            QString(233, u'a') + " (9223372036854775807)");
}

void TstFileNaming::candidateFileName() {
    QFETCH(QString, name);
    QFETCH(qint64, attempt);
    QFETCH(QString, candidate);
    QCOMPARE(kestrova::candidateFileName(name, attempt), candidate);
}

// The first line that has something in it gives the name: it is cleaned, shortened to 60 UTF-16
// units at most, and ".txt" is added.
void TstFileNaming::textFileName_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");

    const auto row = [](const char *row, const QString &text, const QString &name) {
        QTest::newRow(row) << text << name;
    };
    row("one line", "Meeting at 3 pm", "Meeting at 3 pm.txt");
    row("first line with words", "\n  \r\n\tMeeting at 3 pm\r\nRoom 4", "Meeting at 3 pm.txt");
    row("spaces collapse", "  a \t  b  ", "a b.txt");
    // Unusable characters are dropped without leaving a space, and on every system, although
    // storableFileName keeps some of them outside Windows.
    row("unusable characters", "https://example.org/a?b=c*d", "httpsexample.orgab=cd.txt");
    row("quotes, pipes and angles", "say \"hi\" <b>|</b>", "say hi bb.txt");
    // U+202E turns the reading direction, so this would be shown as "invoiceexe.pdf". With the
    // mark gone and ".txt" added, the name reads as it is stored.
    row("hidden characters", QStringLiteral("invoice\u202Efdp.exe"), "invoicefdp.exe.txt");
    row("leading dots", "...bashrc", "bashrc.txt");
    row("trailing dots", "Wait for it...", "Wait for it.txt");
    // The third line has characters but none survive the cleaning, so the fixed name takes over,
    // as it does for empty text.
    row("nothing usable", " \n ??? \n", "Text.txt");
    row("empty", "", "Text.txt");
    // Device names are avoided on every system, so the same text gives the same name everywhere.
    row("device name", "con", "Text.txt");
    row("device name with more", "con call at 5", "con call at 5.txt");
    row("unicode", "Café ☕ um 9", "Café ☕ um 9.txt");
    // Long lines stop at a space when one is near enough, or at the limit.
    row("cut at a space", QString(50, u'a') + " " + QString(20, u'b'), QString(50, u'a') + ".txt");
    // The space comes right after the 60th character, so the full 60 are kept and the word is not
    // cut.
    row("space at the limit", QString(60, u'a') + " b", QString(60, u'a') + ".txt");
    row("one long word", QString(80, u'a'), QString(60, u'a') + ".txt");
    // Stopping at the space would leave just "a". The line is cut at the limit instead: 2 + 58 =
    // 60.
    row("space too early", "a " + QString(80, u'b'), "a " + QString(58, u'b') + ".txt");
    // The first emoji would take units 60 and 61. Cutting at 60 would leave a lone surrogate,
    // which storableFileName refuses, so the cut moves back to 59.
    row("surrogate pair at the limit", QString(59, u'a') + QStringLiteral("😀😀"),
        QString(59, u'a') + ".txt");
}

void TstFileNaming::textFileName() {
    QFETCH(QString, text);
    QFETCH(QString, name);
    const QString made = kestrova::textFileName(text);
    QCOMPARE(made, name);
    QVERIFY(kestrova::storableFileName(made).has_value());
}

// These functions work on plain strings, so no application object is created.
QTEST_APPLESS_MAIN(TstFileNaming)
#include "tst_file_naming.moc"
