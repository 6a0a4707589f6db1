// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer_card.h"

namespace kestrova {

// Holds which transfer is followed, whether the card is open and whether the user chose that
// transfer. A new row in the list and a pick by the user both go through follow(), while reopen()
// and dismiss() fall back to the newest running transfer and clear the choice.
TransferCard::TransferCard(QObject *parent)
    : QObject(parent) {}

void TransferCard::setTransfers(TransferList *transfers) {
    if (transfers == m_transfers)
        return;
    if (m_transfers)
        disconnect(m_transfers, nullptr, this, nullptr);
    m_transfers = transfers;
    // A transfer joins the list at the top as it starts.
    if (transfers)
        connect(transfers, &TransferList::rowsInserted, this,
                [this] { onStarted(m_transfers->transfers().first()); });
    emit transfersChanged();
}

void TransferCard::onStarted(Transfer *transfer) {
    // A started transfer is passed over while the card is open on a chosen transfer that still
    // runs; closing the card or the end of that transfer lifts the hold.
    if (!(m_open && m_chosen && m_shown && m_shown->isRunning()))
        follow(transfer, false);
}

void TransferCard::show(Transfer *transfer) {
    if (transfer)
        follow(transfer, true);
}

void TransferCard::reopen() {
    if (!m_shown || !m_shown->isRunning()) {
        m_shown = m_transfers ? m_transfers->newestRunning() : nullptr;
        m_chosen = false;
    }
    m_open = m_shown != nullptr;
    emit changed();
}

void TransferCard::close() {
    if (m_shown && !m_shown->isRunning())
        return dismiss();
    m_open = false;
    emit changed();
}

void TransferCard::dismiss() {
    m_shown = m_transfers ? m_transfers->newestRunning() : nullptr;
    m_chosen = false;
    m_open = m_shown != nullptr;
    emit changed();
}

void TransferCard::follow(Transfer *transfer, bool chosen) {
    m_shown = transfer;
    m_chosen = chosen;
    m_open = true;
    emit changed();
}

} // namespace kestrova
