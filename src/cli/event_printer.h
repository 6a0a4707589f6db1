// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QCoreApplication>
#include <QString>
#include <memory>

namespace kestrova::cli {

// What the terminal tool tells its user or the program reading its output.
class EventPrinter {
    Q_DECLARE_TR_FUNCTIONS(kestrova::cli::EventPrinter)

public:
    enum class Direction { Receiving, Sending };

    virtual ~EventPrinter() = default;

    virtual void listening(quint16 port, const AppSettings &settings, const QString &folder,
                           bool askFirst) = 0;
    virtual void request(const IncomingRequest &request) = 0;
    virtual void answered(const IncomingRequest &request, bool accepted, const QString &why) = 0;
    virtual void progress(const QString &transferId, const TransferProgress &progress) = 0;
    // An empty transferId for a request or connection that ended before it became a transfer.
    virtual void complete(const QString &transferId, const TransferComplete &complete) = 0;
    virtual void stopped() = 0;

    // The outcome in one sentence, for the error stream when it is not a success.
    static QString outcomeText(const TransferComplete &complete);

    // JSON lines on standard output, one object per event, each flushed as written.
    static std::unique_ptr<EventPrinter> json();
    // Sentences for people; a progress bar redrawn in place when the output is a terminal.
    // A transfer that did not succeed is told on the error stream.
    static std::unique_ptr<EventPrinter> human(Direction direction);

    // A device as the JSON events describe it: identifier, name, address, port and kind.
    static Json deviceJson(const Device &device);
};

} // namespace kestrova::cli
