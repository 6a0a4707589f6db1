#pragma once

#include "models.h"

#include <QString>
#include <memory>

namespace kestrova::cli {

// What the terminal tool tells its user or the program reading its output.
class EventPrinter {
public:
    virtual ~EventPrinter() = default;

    virtual void listening(quint16 port, const AppSettings &settings, const QString &folder,
                           bool askFirst) = 0;
    virtual void request(const IncomingRequest &request) = 0;
    virtual void answered(const IncomingRequest &request, bool accepted, const QString &why) = 0;
    virtual void progress(const TransferProgress &progress) = 0;
    virtual void complete(const TransferComplete &complete) = 0;
    virtual void stopped() = 0;

    // JSON lines on standard output, one object per event, each flushed as written.
    static std::unique_ptr<EventPrinter> json();
    // Sentences for people; a progress bar redrawn in place when the output is a terminal.
    static std::unique_ptr<EventPrinter> human();
};

} // namespace kestrova::cli
