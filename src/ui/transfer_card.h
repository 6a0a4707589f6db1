// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer_list.h"

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration>

namespace kestrova {

// Which transfer the window's card shows, and whether it is up: it comes up on each transfer as
// it starts, unless it shows a running transfer the user chose.
class TransferCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrova::TransferList *transfers READ transfers WRITE setTransfers NOTIFY
                   transfersChanged REQUIRED)
    // The transfer the card follows: the newest running one, or the one the user chose. None
    // when there is nothing to show.
    Q_PROPERTY(kestrova::Transfer *shown READ shown NOTIFY changed)
    // Whether the card is up; a transfer runs on while its card is closed.
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)

public:
    explicit TransferCard(QObject *parent = nullptr);

    [[nodiscard]] TransferList *transfers() const { return m_transfers; }
    void setTransfers(TransferList *transfers);

    // The card comes up on this transfer, and stays with it until it is dismissed.
    Q_INVOKABLE void show(kestrova::Transfer *transfer);
    // The card comes back: on what it showed while that still runs, else on the newest
    // running transfer. Nothing when nothing runs.
    Q_INVOKABLE void reopen();
    // The card goes; its transfer runs on.
    Q_INVOKABLE void close();
    // "Done" on a finished transfer: the card moves on to the newest running one, or goes.
    Q_INVOKABLE void dismiss();

    [[nodiscard]] Transfer *shown() const { return m_shown; }
    [[nodiscard]] bool isOpen() const { return m_open && m_shown; }

signals:
    void transfersChanged();
    void changed();

private:
    void onStarted(Transfer *transfer);
    void follow(Transfer *transfer, bool chosen);

    QPointer<TransferList> m_transfers;
    QPointer<Transfer> m_shown;
    bool m_open = false;
    // The user picked the shown transfer; a newer one does not take its place.
    bool m_chosen = false;
};

} // namespace kestrova
