#include "receive_command.h"

#include "console.h"
#include "download_folder.h"
#include "terminal_prompter.h"

#include <QDir>

namespace kestrova::cli {

namespace {
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitInterrupted = 130;
} // namespace

ReceiveCommand::ReceiveCommand(Options options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_printer(options.json ? EventPrinter::json()
                             : EventPrinter::human(EventPrinter::Direction::Receiving)) {
    m_server.onIncoming = [this](const IncomingRequest &request, IncomingReply reply) {
        onIncoming(request, reply);
    };
    m_server.onProgress = [this](const TransferProgress &progress) {
        m_printer->progress(progress);
    };
    m_server.onPeerSeen = [this](const Device &sender) {
        m_discovery.addOrUpdatePeer(sender);
    };
    m_server.onComplete = [this](const TransferComplete &complete) {
        onComplete(complete);
    };
}

ReceiveCommand::~ReceiveCommand() = default;

bool ReceiveCommand::start() {
    const std::optional<AppSettings> settings = loadSettings();
    if (!settings)
        return false;
    const bool askFirst = m_options.askFirst.value_or(settings->askBeforeReceiving);

    const QString folder = downloadFolderPath();
    if (!QDir().mkpath(folder)) {
        writeLine(stderr,
                  QStringLiteral("kestrova-cli: cannot create the download folder %1").arg(folder));
        return false;
    }
    if (!m_server.start()) {
        writeLine(stderr,
                  m_server.error() == QAbstractSocket::AddressInUseError
                      ? QStringLiteral("kestrova-cli: port %1 is already in use")
                            .arg(protocol::kTransferPort)
                      : QStringLiteral("kestrova-cli: cannot listen on port %1: %2")
                            .arg(QString::number(protocol::kTransferPort), m_server.errorString()));
        return false;
    }
    if (askFirst) {
        // With JSON on standard output the question goes to the error stream.
        m_prompter = new TerminalPrompter(m_options.json ? stderr : stdout, this);
        connect(m_prompter, &TerminalPrompter::answered, this, &ReceiveCommand::onAnswered);
        connect(m_prompter, &TerminalPrompter::withdrawn, this, [this] {
            onComplete({TransferResult::Cancelled,
                        QStringLiteral("The sender withdrew the request"), std::nullopt});
        });
    }
    m_discovery.start(settings->deviceId, settings->deviceName);
    m_printer->listening(m_server.serverPort(), *settings, folder, askFirst);
    return true;
}

void ReceiveCommand::interrupt() {
    m_discovery.stop();
    m_server.stop();
    m_printer->stopped();
    emit finished(kExitInterrupted);
}

void ReceiveCommand::onIncoming(const IncomingRequest &request, const IncomingReply &reply) {
    m_printer->request(request);
    if (m_prompter)
        return m_prompter->ask(request, reply);
    reply.answer(true);
    onAnswered(request, true, QStringLiteral("--accept"));
}

void ReceiveCommand::onAnswered(const IncomingRequest &request, bool accepted, const QString &why) {
    m_printer->answered(request, accepted, why);
    if (!accepted)
        onComplete({TransferResult::Declined, QStringLiteral("Declined"), std::nullopt});
}

void ReceiveCommand::onComplete(const TransferComplete &complete) {
    m_printer->complete(complete);
    if (m_options.once)
        emit finished(complete.result == TransferResult::Success ? kExitSuccess : kExitFailure);
}

} // namespace kestrova::cli
