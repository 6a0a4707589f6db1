// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell_completion.h"

namespace kestrova::cli {

namespace {

// The first of the option's names is taken as its long one, so an option declared with its short
// name first would come out as "--" and a single letter.
QString longName(const QCommandLineOption &option) {
    return QStringLiteral("--") + option.names().constFirst();
}

// A flag has an empty value name, so having one is what marks an option that wants a value after
// it.
bool takesValue(const QCommandLineOption &option) {
    return !option.valueName().isEmpty();
}

// The value name doubles as the marker for folders. It has to be exactly "PATH", in capitals: a
// renamed one still counts as taking a value but no longer completes folders.
bool takesFolder(const QCommandLineOption &option) {
    return option.valueName() == QLatin1String("PATH");
}

// Options with a value anywhere on the line: the word after one is its value, not a command.
QStringList valueOptions(const QList<CompletedCommand> &commands, bool folders) {
    // Names are gathered over all commands and kept once, without their command. An option shared
    // by several commands should therefore be of the same kind in each, as the bash script tells
    // them apart by name alone.
    QStringList names;
    for (const CompletedCommand &command : commands)
        for (const QCommandLineOption &option : command.options)
            if (takesValue(option) && takesFolder(option) == folders &&
                !names.contains(longName(option)))
                names.append(longName(option));
    return names;
}

// Fills a fixed bash function with two things drawn from the commands: their names, offered while
// no command is typed yet, and one case branch for each that sets the variables the end of the
// function chooses from.
QString bashScript(const QList<CompletedCommand> &commands) {
    QStringList names;
    QString cases;
    for (const CompletedCommand &command : commands) {
        names.append(command.name);
        QStringList options{QStringLiteral("--help")};
        for (const QCommandLineOption &option : command.options)
            options.append(longName(option));
        // A command "get" that takes files and has the one option "--out" gives: get)
        // options='--help --out' words='' files=1 ;; An empty files means no files. Nothing is
        // escaped here, so names and words must hold no quotes or spaces.
        cases += QStringLiteral("    %1) options='%2' words='%3' files=%4 ;;\n")
                     .arg(command.name, options.join(u' '), command.words.join(u' '),
                          command.takesFiles ? QStringLiteral("1") : QString());
    }
    // Joined with bars, the names become the alternatives of a case pattern, such as --out|--dir.
    // Both lists need at least one name, since bash rejects an empty pattern.
    const QString folderOptions = valueOptions(commands, true).join(u'|');
    const QString otherOptions = valueOptions(commands, false).join(u'|');
    // The loop looks for the command among the words before the cursor and steps over an option's
    // value: in "--out x get" it passes --out, skips x and stops at get. The word before the
    // cursor is tested ahead of the command, so a value is completed as a value wherever it
    // stands. Words win over files when a command has both.
    return QStringLiteral(
               "# bash completion for kestrova-cli\n"
               "_kestrova_cli() {\n"
               "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
               "    local command= i\n"
               "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
               "        case ${COMP_WORDS[i]} in\n"
               "        %1|%2) ((i++)) ;;\n"
               "        -*) ;;\n"
               "        *) command=${COMP_WORDS[i]}; break ;;\n"
               "        esac\n"
               "    done\n"
               "    case $prev in\n"
               "    %1) compopt -o filenames; COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n"
               "    %2) COMPREPLY=(); return ;;\n"
               "    esac\n"
               "    local options words files\n"
               "    case $command in\n"
               "    '') options='--help --version' words='%3' files= ;;\n"
               "%4"
               "    *) return ;;\n"
               "    esac\n"
               "    if [[ $cur == -* ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
               "    elif [[ -n $words ]]; then\n"
               "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
               "    elif [[ -n $files ]]; then\n"
               "        compopt -o filenames\n"
               "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
               "    else\n"
               "        COMPREPLY=()\n"
               "    fi\n"
               "}\n"
               "complete -F _kestrova_cli kestrova-cli\n")
        .arg(folderOptions, otherOptions, names.join(u' '), cases);
}

// Inside single quotes, as zsh's _arguments and _describe read them.
QString zshQuoted(QString text) {
    // Backslashes go first, or those added by the later replacements would be doubled again.
    text.replace(u'\\', QStringLiteral("\\\\"));
    text.replace(u':', QStringLiteral("\\:"));
    text.replace(u'[', QStringLiteral("\\["));
    text.replace(u']', QStringLiteral("\\]"));
    // A quote can't be escaped inside single quotes, so the string is closed, an escaped quote
    // added and the string reopened: it's becomes it'\''s. The caller supplies the outer quotes.
    return text.replace(u'\'', QStringLiteral("'\\''"));
}

// Builds the list of described commands for the first word and one _arguments call for each
// command, then sets both into a fixed frame.
QString zshScript(const QList<CompletedCommand> &commands) {
    QString described;
    QString cases;
    for (const CompletedCommand &command : commands) {
        described +=
            QStringLiteral("    '%1:%2'\n").arg(command.name, zshQuoted(command.description));
        // Each argument brings the backslash and line break in front of it, so the last one ends
        // the call without a dangling continuation. The "(- *)" stops zsh from offering anything
        // else once --help is there.
        QString arguments = QStringLiteral(" \\\n        '(- *)--help[Show the options.]'");
        for (const QCommandLineOption &option : command.options) {
            QString argument = longName(option) + u'[' + zshQuoted(option.description()) + u']';
            // Folders are tested first because such an option also takes a value and would match
            // the second branch. There the action is a single space, with which _arguments shows
            // the value's name but offers no matches.
            if (takesFolder(option))
                argument +=
                    QStringLiteral(":") + option.valueName() + QStringLiteral(":_directories");
            else if (takesValue(option))
                argument +=
                    QStringLiteral(":") + zshQuoted(option.valueName()) + QStringLiteral(": ");
            arguments += QStringLiteral(" \\\n        '") + argument + u'\'';
        }
        // The star covers every remaining argument, while the words below are offered for the
        // first argument only.
        if (command.takesFiles)
            arguments += QStringLiteral(" \\\n        '*:file:_files'");
        if (!command.words.isEmpty())
            arguments += QStringLiteral(" \\\n        '1:%1:(%2)'")
                             .arg(command.name, command.words.join(u' '));
        cases +=
            QStringLiteral("    %1)\n      _arguments%2\n      ;;\n").arg(command.name, arguments);
    }
    // Word 2 is the command itself. Past it, the program name is shifted away and CURRENT lowered
    // to match, as _arguments expects the command in words[1]: "kestrova-cli get --o" with CURRENT
    // 3 becomes "get --o" with CURRENT 2. Both texts go in through one arg() call, so a "%1"
    // within a description is not replaced in turn.
    return QStringLiteral("#compdef kestrova-cli\n"
                          "local -a commands\n"
                          "commands=(\n"
                          "%1"
                          ")\n"
                          "if (( CURRENT == 2 )); then\n"
                          "  _arguments '(- *)--help[Show the commands.]' "
                          "'(- *)--version[Show the version.]' '1:command:->command'\n"
                          "  [[ $state == command ]] && _describe -t commands command commands\n"
                          "  return\n"
                          "fi\n"
                          "shift words\n"
                          "(( CURRENT-- ))\n"
                          "case $words[1] in\n"
                          "%2"
                          "esac\n")
        .arg(described, cases);
}

// Unlike zshQuoted, this adds the outer quotes too. Fish does read \' inside single quotes, so
// it's becomes 'it\'s'. Backslashes again go first.
QString fishQuoted(QString text) {
    text.replace(u'\\', QStringLiteral("\\\\"));
    return u'\'' + text.replace(u'\'', QStringLiteral("\\'")) + u'\'';
}

// Fish needs no function: the script is a list of "complete" lines, each with a condition that
// says when it applies.
QString fishScript(const QList<CompletedCommand> &commands) {
    QStringList names;
    for (const CompletedCommand &command : commands)
        names.append(command.name);
    const QString complete = QStringLiteral("complete -c kestrova-cli");
    // The plain -f turns file names off for the whole program; commands that take files turn them
    // on again with -F below.
    QString script = QStringLiteral("# fish completion for kestrova-cli\n") + complete +
                     QStringLiteral(" -f\n") + complete +
                     QStringLiteral(" -n __fish_use_subcommand -s h -l help -d 'Show the "
                                    "commands.'\n") +
                     complete +
                     QStringLiteral(" -n __fish_use_subcommand -s v -l version -d 'Show the "
                                    "version.'\n");
    for (const CompletedCommand &command : commands) {
        script += complete + QStringLiteral(" -n __fish_use_subcommand -a ") + command.name +
                  QStringLiteral(" -d ") + fishQuoted(command.description) + u'\n';
        // Limits a line to the time after this command was typed, so one command's options are not
        // offered for another.
        const QString when =
            complete + QStringLiteral(" -n '__fish_seen_subcommand_from ") + command.name + u'\'';
        script += when + QStringLiteral(" -l help -d 'Show the options.'\n");
        for (const QCommandLineOption &option : command.options) {
            // Fish wants the name without its dashes after -l, hence not longName().
            script += when + QStringLiteral(" -l ") + option.names().constFirst();
            // -x makes the value required and keeps file names out, so folders have to be offered
            // by the function given to -a.
            if (takesFolder(option))
                script += QStringLiteral(" -x -a '(__fish_complete_directories)'");
            else if (takesValue(option))
                script += QStringLiteral(" -x");
            script += QStringLiteral(" -d ") + fishQuoted(option.description()) + u'\n';
        }
        if (command.takesFiles)
            script += when + QStringLiteral(" -F\n");
        // All the words go in as one quoted argument, which fish splits at the spaces.
        if (!command.words.isEmpty())
            script += when + QStringLiteral(" -a ") + fishQuoted(command.words.join(u' ')) + u'\n';
    }
    return script;
}

} // namespace

// Each name here needs its branch in completionScript(), which compares them exactly, capitals
// included.
QStringList completionShells() {
    return {QStringLiteral("bash"), QStringLiteral("zsh"), QStringLiteral("fish")};
}

QString completionScript(const QString &shell, const QList<CompletedCommand> &commands) {
    if (shell == QLatin1String("bash"))
        return bashScript(commands);
    if (shell == QLatin1String("zsh"))
        return zshScript(commands);
    if (shell == QLatin1String("fish"))
        return fishScript(commands);
    return {};
}

} // namespace kestrova::cli
