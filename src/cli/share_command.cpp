// SPDX-License-Identifier: GPL-3.0-or-later
#include "share_command.h"

#include "console.h"
#include "history_command.h"
#include "json_values.h"
#include "protocol.h"
#include "qr_matrix.h"

#include <QFileInfo>
#include <QUuid>

namespace kestrova::cli {

namespace {

// Offers files to browsers and prints the links, the answers given to browsers and the finished
// transfers, as text or JSON events. start() checks the files, starts the share and, when browsers
// are to be asked about, ties the share's consent to a question in the terminal. The user's answer
// goes to the consent, whose own signal then leads to onAnswered(); m_lastAnswerWhy carries the
// wording from one to the other.
constexpr int kExitInterrupted = 130;

// The code in half-height blocks, two rows of modules a line, light on the terminal's dark.
QString terminalQrCode(const QString &text) {
    const QrMatrix matrix = QrMatrix::encode(text);
    constexpr int kQuietZone = 2;
    // A 25-module code spans 29 with its light border, which makes 15 lines; the last holds one
    // row, and its missing half counts as light.
    const int span = matrix.size() + 2 * kQuietZone;
    // Takes coordinates that include the border and shifts them to the matrix; whatever falls
    // outside counts as light, so isDark() isn't asked beyond the edges.
    const auto dark = [&](int x, int y) {
        x -= kQuietZone;
        y -= kQuietZone;
        return x >= 0 && y >= 0 && x < matrix.size() && y < matrix.size() && matrix.isDark(x, y);
    };
    QString lines;
    for (int y = 0; y < span; y += 2) {
        for (int x = 0; x < span; ++x) {
            const bool top = dark(x, y);
            const bool bottom = y + 1 < span && dark(x, y + 1);
            // Characters paint the light modules and leave the dark ones to the background: both
            // dark gives a space, dark over light the lower half block, light over dark the upper
            // one, both light the full block.
            lines += top ? (bottom ? u' ' : u'\u2584') : (bottom ? u'\u2580' : u'\u2588');
        }
        lines += u'\n';
    }
    return lines;
}

} // namespace

ShareCommand::ShareCommand(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_scope([this] {
        // Reads the member, since the options parameter has been moved from by now; m_options must
        // therefore be declared ahead of m_scope in the class.
        NetworkServicesOptions servicesOptions;
        servicesOptions.askFirst = m_options.askFirst;
        return servicesOptions;
    }())
    , m_share(*m_scope.browserShareProvider()) {
    connect(m_share.consent(), &BrowserConsent::answered, this, &ShareCommand::onAnswered);
    connect(m_scope.transferProvider()->transfers(), &TransferList::transferFinished, this,
            [this](const Transfer *transfer) {
                const TransferRecord record = transfer->record();
                if (!m_options.json)
                    return writeLine(stdout, historySentence(record));
                // The record's fields are merged over the event and the ID is set last, so it wins
                // over a field of the same name.
                Json event{{"event", "transfer"}};
                event.update(record.toJson());
                event["transferId"] = json::fromQString(transfer->id());
                writeLine(stdout, QString::fromUtf8(protocol::encodeJson(event)));
            });
}

bool ShareCommand::start() {
    const std::optional<AppSettings> settings = loadedSettings(*m_scope.settingsProvider());
    if (!settings)
        return false;
    QList<FileEntry> files;
    for (const QString &path : std::as_const(m_options.files)) {
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable()) {
            writeLine(stderr, QStringLiteral("kestrova-cli: ") +
                                  tr("cannot share %1: %2")
                                      .arg(path, info.exists() ? tr("not a readable file")
                                                               : tr("no such file")));
            return false;
        }
        files.append({QUuid::createUuid().toString(QUuid::WithoutBraces), info.fileName(),
                      info.absoluteFilePath(), info.size(),
                      protocol::mimeFromExtension(info.fileName())});
    }
    // Handed over before the share starts, so that the first browser already finds them.
    m_share.setFiles(files);
    if (!m_share.start()) {
        writeLine(stderr, QStringLiteral("kestrova-cli: ") +
                              tr("cannot start the browser share: %1").arg(m_share.errorString()));
        return false;
    }
    const bool askFirst = m_options.askFirst.value_or(settings->askBeforeReceiving);
    if (askFirst) {
        // With JSON on standard output the question goes to the error stream.
        m_question = std::make_unique<TerminalQuestion>(m_options.json ? stderr : stdout);
        BrowserConsent *consent = m_share.consent();
        connect(m_question.get(), &TerminalQuestion::answered, this,
                [this, consent](bool yes, const QString &why) {
                    // Kept before the consent is told: onAnswered() reads it, and may run within
                    // accept() or decline().
                    m_lastAnswerWhy = why;
                    if (yes)
                        consent->accept();
                    else
                        consent->decline();
                });
        // The prompt that is showing is taken back first, so one that was answered or ran out
        // doesn't stay; a new one is put just when an answer is pending.
        const auto askAgain = [this, consent] {
            m_question->withdraw();
            if (consent->isAnswerPending())
                //: The answer is read as y or n: keep "[y/N]" as it is.
                m_question->ask(tr("Let the browser at %1 in? [y/N] ").arg(consent->address()));
        };
        connect(consent, &BrowserConsent::questionChanged, this, askAgain);
        connect(consent, &BrowserConsent::crowdedChanged, this, [this, consent, askAgain] {
            // Leaving the crowded state prints nothing. On entering it the prompt is withdrawn, so
            // that the warning doesn't land in the middle of it, and put again below.
            if (!consent->isCrowded())
                return;
            m_question->withdraw();
            writeLine(m_options.json ? stderr : stdout,
                      tr("Many browsers are asking to connect at once: let in only a browser "
                         "whose address you know."));
            askAgain();
        });
    }
    printSharing(files, askFirst);
    return true;
}

void ShareCommand::interrupt() {
    m_scope.transferProvider()->transfers()->cancelRunning(
        this, [this] { emit finished(kExitInterrupted); });
    m_share.stop();
}

void ShareCommand::printSharing(const QList<FileEntry> &files, bool askFirst) {
    if (m_options.json) {
        Json links = Json::array();
        for (const QString &link : m_share.links())
            links.push_back(json::fromQString(link));
        Json offered = Json::array();
        for (const FileEntry &file : files)
            offered.push_back({{"id", json::fromQString(file.id)},
                               {"name", json::fromQString(file.name)},
                               {"size", file.size}});
        return writeLine(
            stdout, QString::fromUtf8(protocol::encodeJson({{"event", "sharing"},
                                                            {"links", std::move(links)},
                                                            {"files", std::move(offered)},
                                                            {"askBeforeConnecting", askFirst}})));
    }
    // The code holds one link and is drawn for a terminal alone, so piped output is spared the
    // blocks; the line below names all the links.
    if (isTerminal(stdout))
        writeText(stdout, terminalQrCode(m_share.link()));
    //: %1 is one address, or two joined by " and ".
    writeLine(stdout, tr("Sharing %n file(s) with browsers at %1", nullptr, int(files.size()))
                          .arg(m_share.links().join(tr(" and "))));
    writeLine(stdout, askFirst ? tr("Each browser is asked about here first.")
                               : tr("Every browser is let in (--accept)."));
}

void ShareCommand::onAnswered(const QString &address, bool accepted, bool byUser) {
    // An answer without the user is put down to the option if the browser was let in and to the
    // time limit if not. m_lastAnswerWhy is used for the user's answers alone, as it still holds
    // the text of the previous one.
    const QString why = byUser     ? m_lastAnswerWhy
                        : accepted ? QStringLiteral("--accept")
                                   : tr("no answer within 25 seconds");
    if (m_options.json)
        return writeLine(
            stdout, QString::fromUtf8(protocol::encodeJson({{"event", "browser"},
                                                            {"address", json::fromQString(address)},
                                                            {"accepted", accepted},
                                                            {"by", json::fromQString(why)}})));
    writeLine(stdout, (accepted ? tr("The browser at %1 was let in (%2).")
                                : tr("The browser at %1 was turned away (%2)."))
                          .arg(address, why));
}

} // namespace kestrova::cli
