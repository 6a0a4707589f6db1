#include "file_picker.h"

#include <QFileDialog>

namespace kestrova {

FilePicker::~FilePicker() {
    delete m_dialog;
}

void FilePicker::pickFiles() {
    if (m_dialog) { // already open: bring it forward rather than open a second one
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    m_dialog = new QFileDialog(nullptr, tr("Select files to send"));
    m_dialog->setFileMode(QFileDialog::ExistingFiles);
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_dialog, &QFileDialog::filesSelected, this, &FilePicker::filesPicked);
    m_dialog->open();
}

} // namespace kestrova
