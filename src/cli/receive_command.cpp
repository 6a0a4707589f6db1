// SPDX-License-Identifier: GPL-3.0-or-later
#include "receive_command.h"

#include "console.h"
#include "instance_client.h"
#include "instance_server.h"
#include "terminal_prompter.h"

namespace kestrova::cli {

namespace {
// Receives files from other devices and turns what the network services report into printed events
// and an exit code. The constructor wires the signals, start() opens the port and then announces
// the device, and follow() hooks up a transfer when it begins. Failed connections, withdrawn or
// declined requests and finished transfers meet in onComplete(), which prints them and, with the
// once option, ends the command.
constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitInterrupted = 130;
// A window that runs answers at once; this only bounds a busy machine.
constexpr auto kWindowProbePatience = std::chrono::milliseconds(500);
} // namespace

ReceiveCommand::ReceiveCommand(Options options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_printer(options.json ? EventPrinter::json()
                             : EventPrinter::human(EventPrinter::Direction::Receiving))
    , m_scope([&options] {
        NetworkServicesOptions servicesOptions;
        servicesOptions.askFirst = options.askFirst;
        servicesOptions.downloadFolder = options.folder;
        return servicesOptions;
    }())
    , m_services(*m_scope.networkServicesProvider()) {
    const IncomingRequestHandler *requests = &m_services.incomingRequests();
    connect(requests, &IncomingRequestHandler::arrived, this,
            [this](const IncomingRequest &request) { m_printer->request(request); });
    connect(requests, &IncomingRequestHandler::answered, this, &ReceiveCommand::onAnswered);
    connect(requests, &IncomingRequestHandler::withdrawn, this, [this] {
        onComplete(QString(), {TransferResult::Cancelled, tr("The sender withdrew the request"),
                               std::nullopt});
    });
    connect(&m_services, &NetworkServices::receiveFailed, this, [this](const QString &reason) {
        onComplete(QString(), {TransferResult::Error, reason, std::nullopt});
    });
    connect(m_scope.transferProvider()->transfers(), &TransferList::transferStarted, this,
            &ReceiveCommand::follow);
}

bool ReceiveCommand::start() {
    const std::optional<AppSettings> settings = loadedSettings(*m_scope.settingsProvider());
    if (!settings)
        return false;

    // A fallback folder isn't fatal; the notice goes to the error stream, which leaves standard
    // output to the events.
    const DownloadTarget target = m_scope.downloadLocationProvider()->resolve();
    if (!target.fallbackReason.isEmpty())
        writeLine(stderr,
                  QStringLiteral("kestrova-cli: ") +
                      tr("received files go to %1: %2").arg(target.folder, target.fallbackReason));
    TransferServer &server = m_services.server();
    if (!server.start()) {
        if (server.error() == QAbstractSocket::AddressInUseError) {
            // Finding out whose the port is takes a moment; the command ends when it is known.
            reportPortHolder();
            // True although nothing is received: the caller has to keep the event loop running
            // until reportPortHolder() emits finished.
            return true;
        }
        writeLine(stderr,
                  QStringLiteral("kestrova-cli: ") +
                      tr("cannot listen on port %1: %2")
                          .arg(QString::number(protocol::kTransferPort), server.errorString()));
        return false;
    }
    const bool askFirst = m_services.asksFirst();
    if (askFirst) {
        // With JSON on standard output the question goes to the error stream.
        m_prompter = new TerminalPrompter(m_services.incomingRequests(),
                                          m_options.json ? stderr : stdout, this);
    }
    // Comes after the server is listening, so that other devices don't hear of this one while its
    // port can't take a connection.
    m_services.discovery().start(settings->deviceId, settings->deviceName);
    m_printer->listening(server.serverPort(), *settings, target.folder, askFirst);
    return true;
}

void ReceiveCommand::reportPortHolder() {
    auto *window =
        new InstanceClient(InstanceChannel::forWindow().serverName, kWindowProbePatience, this);
    // Connected before probe(), so an answer can't be missed however soon it comes. The exit code
    // is the same either way; just the message differs.
    connect(window, &InstanceClient::finished, this, [this](bool windowRuns) {
        writeLine(stderr, QStringLiteral("kestrova-cli: ") +
                              (windowRuns ? tr("port %1 is in use by Kestrova (the window "
                                               "is running)")
                                          : tr("port %1 is already in use"))
                                  .arg(protocol::kTransferPort));
        emit finished(kExitFailure);
    });
    window->probe();
}

void ReceiveCommand::interrupt() {
    // The announcements and the server stop first, so that no new request comes in while running
    // transfers are cancelled. The exit code waits for the callback.
    m_services.discovery().stop();
    m_services.server().stop();
    m_printer->stopped();
    m_scope.transferProvider()->transfers()->cancelRunning(
        this, [this] { emit finished(kExitInterrupted); });
}

void ReceiveCommand::onAnswered(const IncomingRequest &request, bool accepted,
                                IncomingRequestHandler::AnsweredBy by, const QString &reason) {
    switch (by) {
    case IncomingRequestHandler::AnsweredBy::User:
        // m_prompter is set only when start() finds that requests are asked about, so a User
        // answer has to come through it.
        m_printer->answered(request, accepted, m_prompter->lastAnswerWhy());
        break;
    case IncomingRequestHandler::AnsweredBy::Automatically:
        // Without a user, an acceptance is put down to the option and a refusal to the space
        // check, so accepted alone picks the reason.
        m_printer->answered(request, accepted,
                            accepted ? QStringLiteral("--accept") : SpaceCheck::kDeclineReason);
        break;
    case IncomingRequestHandler::AnsweredBy::TimeLimit:
        // The figure is plain text and has to be changed along with the limit itself.
        m_printer->answered(request, accepted, tr("no answer within 25 seconds"));
        break;
    // Named as plainly as --accept is, so that a reader of the events can rely on them.
    case IncomingRequestHandler::AnsweredBy::Trust:
        m_printer->answered(request, accepted, QStringLiteral("trusted device"));
        break;
    case IncomingRequestHandler::AnsweredBy::Block:
        m_printer->answered(request, accepted, QStringLiteral("blocked device"));
        break;
    }
    // A refusal is completed here and follow() skips Declined results, so one request isn't
    // reported twice, nor finished emitted twice for it with the once option. An accepted request
    // is completed when its transfer finishes.
    if (!accepted)
        onComplete(QString(), {TransferResult::Declined, reason, std::nullopt});
}

void ReceiveCommand::follow(Transfer *transfer) {
    connect(transfer, &Transfer::progressed, this, [this, transfer](const TransferProgress &p) {
        m_printer->progress(transfer->id(), p);
    });
    connect(transfer, &Transfer::finished, this, [this, transfer](const TransferComplete &c) {
        // A receive ends declined only when its files no longer fit as it is accepted, which
        // its answer tells.
        if (c.result != TransferResult::Declined)
            onComplete(transfer->id(), c);
    });
}

void ReceiveCommand::onComplete(const QString &transferId, const TransferComplete &complete) {
    m_printer->complete(transferId, complete);
    // With the once option the first ending counts, whatever it is: a declined request or a failed
    // connection gives 1 just as a failed transfer does. Without it the command goes on receiving.
    if (m_options.once)
        emit finished(complete.result == TransferResult::Success ? kExitSuccess : kExitFailure);
}

} // namespace kestrova::cli
