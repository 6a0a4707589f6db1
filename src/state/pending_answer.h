#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace kestrova {

// A yes or no that is given once. Copies share the one answer. Whoever waits for it hears it
// on a later turn of the event loop, so the step that answered finishes first.
class PendingAnswer {
public:
    PendingAnswer();

    // False, with nothing happening, when it was already given.
    bool complete(bool yes) const;
    [[nodiscard]] bool isCompleted() const;
    // whenCompleted runs once with the answer, unless context is gone by then.
    void onCompleted(QObject *context, std::function<void(bool)> whenCompleted) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace kestrova
