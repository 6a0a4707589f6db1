// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// What bash and fish offer for a partly typed kestrova-cli line, with the scripts the program
// prints for them; zsh's is checked to parse.
class ShellCompletionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void offers_data();
    void offers();
    void zshScriptParses();
    void unknownShellIsAUsageError();

private:
    // Where completion looks for files; the scripts are kept apart so as not to be found.
    QTemporaryDir m_folder;
    QTemporaryDir m_scripts;
};

namespace {

// Returns what the program wrote to standard output. A program that can't start or runs past 20
// seconds gives a marker text instead, which no expected list holds, so the comparison fails.
QByteArray run(const QString &program, const QStringList &arguments, const QString &folder,
               int *status = nullptr) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return "(did not finish)";
    // Left untouched when the program didn't finish, so callers start from -1 to tell that from an
    // exit code of 0.
    if (status)
        *status = process.exitCode();
    return process.readAllStandardOutput();
}

// Sorted, without the slash fish puts after a folder's name or the description after a tab.
QStringList answers(const QByteArray &output) {
    QStringList words;
    // For an empty COMPREPLY, bash's printf still prints one blank line; skipping empty parts
    // turns that into an empty list, as the rows that expect no offers need.
    for (const QString &line : QString::fromUtf8(output).split(u'\n', Qt::SkipEmptyParts)) {
        QString word = line.section(u'\t', 0, 0);
        if (word.endsWith(u'/'))
            word.chop(1);
        words.append(word);
    }
    // The shells may offer words in differing orders, so the expected lists have to be written
    // sorted. Duplicates stay, and a word offered twice fails the comparison.
    words.sort();
    return words;
}

} // namespace

// Qt Test calls this once before the other tests, and a failed check here keeps them from running,
// so they can rely on the folder's contents and the scripts.
void ShellCompletionTest::initTestCase() {
    QVERIFY(m_folder.isValid() && m_scripts.isValid());
    // The files and the folder a completion of paths finds.
    for (const char *name : {"a.txt", "b.txt"}) {
        QFile file(m_folder.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("dir")));
    for (const char *shell : {"bash", "zsh", "fish"}) {
        int status = -1;
        const QByteArray script = run(QStringLiteral(KESTROVA_CLI_PATH),
                                      {QStringLiteral("completion"), QString::fromLatin1(shell)},
                                      m_folder.path(), &status);
        QCOMPARE(status, 0);
        // Named after the shell alone, which is how the tests find it again. The file is closed,
        // and so flushed, at the end of each round.
        QFile file(m_scripts.filePath(QString::fromLatin1(shell)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script);
    }
}

void ShellCompletionTest::offers_data() {
    QTest::addColumn<QString>("shell");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    const QStringList commands{"completion", "history", "peers", "receive", "send", "share"};
    for (const char *shell : {"bash", "fish"}) {
        // Fills the shell column and hands back the row, so each call below streams only the line
        // and the expected words. The prefix keeps names apart, as in "bash: the commands" and
        // "fish: the commands".
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", shell, name) << QString::fromLatin1(shell);
        };
        row("the commands") << "" << commands;
        row("a command's start") << "sh" << QStringList{"share"};
        row("the program's options") << "--" << QStringList{"--help", "--version"};
        row("a command's options")
            << "send --" << QStringList{"--help", "--json", "--max-rate", "--no-limit", "--to"};
        row("an option's start") << "receive --f" << QStringList{"--folder"};
        row("options before the command")
            << "--folder x peers --" << QStringList{"--help", "--json", "--probe", "--timeout"};
        // a.txt and b.txt lie beside dir, so this fails if plain files are offered too.
        row("folders for a PATH") << "receive --folder " << QStringList{"dir"};
        row("no guess for an address") << "send --to " << QStringList{};
        row("files to send") << "send --to host " << QStringList{"a.txt", "b.txt", "dir"};
        row("no files where none are taken") << "history " << QStringList{};
        row("the shells") << "completion " << QStringList{"bash", "fish", "zsh"};
    }
}

void ShellCompletionTest::offers() {
    QFETCH(QString, shell);
    QFETCH(QString, line);
    QFETCH(QStringList, expected);

    if (QStandardPaths::findExecutable(shell).isEmpty())
        QSKIP("the shell is not installed");
    const QString script = m_scripts.filePath(shell);
    const QString typed = QStringLiteral("kestrova-cli ") + line;
    QByteArray output;
    if (shell == QLatin1String("bash")) {
        // As bash calls the function: the words of the line, the last one being typed.
        const QStringList arguments{
            QStringLiteral("--norc"), QStringLiteral("-c"),
            QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                           "COMP_LINE=\"$*\"; _kestrova_cli 2>/dev/null; "
                           "printf '%s\\n' \"${COMPREPLY[@]}\""),
            QStringLiteral("bash"), script};
        // "bash" fills $0, so the script is $1, and after the shift only the typed words remain.
        // The split must keep empty parts: "history " becomes "kestrova-cli", "history" and "",
        // which makes COMP_CWORD 2 and a new word the one being completed.
        output = run(shell, arguments + typed.split(u' '), m_folder.path());
    } else {
        // fish splits the line itself, so it gets it whole, with any trailing space that begins a
        // new word.
        output = run(shell,
                     {QStringLiteral("--no-config"), QStringLiteral("-c"),
                      QStringLiteral("source $argv[1]; complete -C $argv[2]"), script, typed},
                     m_folder.path());
    }
    QCOMPARE(answers(output), expected);
}

void ShellCompletionTest::zshScriptParses() {
    if (QStandardPaths::findExecutable(QStringLiteral("zsh")).isEmpty())
        QSKIP("zsh is not installed");
    int status = -1;
    // With -n zsh reads the script without running it, so only its syntax decides the status.
    run(QStringLiteral("zsh"), {QStringLiteral("-n"), m_scripts.filePath(QStringLiteral("zsh"))},
        m_folder.path(), &status);
    QCOMPARE(status, 0);
}

void ShellCompletionTest::unknownShellIsAUsageError() {
    int status = -1;
    run(QStringLiteral(KESTROVA_CLI_PATH), {QStringLiteral("completion"), QStringLiteral("tcsh")},
        m_folder.path(), &status);
    // The exact code is compared, so another kind of failure doesn't pass as a usage error.
    QCOMPARE(status, 64);
}

QTEST_GUILESS_MAIN(ShellCompletionTest)
#include "tst_shell_completion.moc"
