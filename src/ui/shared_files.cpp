// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared_files.h"

namespace kestrova {

void SharedFiles::setShare(BrowserShare *share) {
    if (share == m_share)
        return;
    m_share = share;
    emit shareChanged();
    offer();
}

void SharedFiles::setFiles(PickedFiles *files) {
    if (files == m_files)
        return;
    // Without this, changes to the old list would keep triggering offers of the new one.
    if (m_files)
        disconnect(m_files, nullptr, this, nullptr);
    m_files = files;
    if (m_files)
        connect(m_files, &PickedFiles::filesChanged, this, &SharedFiles::offer);
    emit filesChanged();
    offer();
}

// Hands over the whole list each time; without a file list the share gets an empty one.
void SharedFiles::offer() {
    if (m_share)
        m_share->setFiles(m_files ? m_files->entries() : QList<FileEntry>());
}

} // namespace kestrova
