// SPDX-License-Identifier: GPL-3.0-or-later
#include "received_file.h"

#include "file_naming.h"
#include "platform.h"
#include "transfer_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace kestrova {

namespace {

QString partialFileName() {
    const quint64 random = QRandomGenerator::global()->generate64();
    return kPartialFilePrefix + QString::number(random, 16).rightJustified(16, QLatin1Char('0')) +
           kPartialFileSuffix;
}

} // namespace

ReceivedFile::ReceivedFile(const QString &folder, const QString &displayName, qint64 size)
    : m_folder(folder)
    , m_displayName(displayName) {
    // A fresh random name, created exclusively: no other writer can share it. It is claimed
    // at once, so no process clearing leftovers takes it for one; a file such a process got
    // hold of first is left to it.
    for (int attempt = 0; attempt < 8 && !m_file.isOpen(); ++attempt) {
        m_file.setFileName(QDir(folder).filePath(partialFileName()));
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            continue;
        m_claim = platform::FileClaim(m_file);
        if (!m_claim.isHeld())
            m_file.close();
    }
    if (!m_file.isOpen())
        fail(QCoreApplication::translate("kestrova::ReceivedFile",
                                         "Cannot create a file for %1 in %2")
                 .arg(displayName, QDir::toNativeSeparators(folder)),
             m_file.errorString());
    // Left in sight it would only look odd: the claim, not the name, keeps it safe.
    platform::setDotFileHidden(m_file.fileName(), true, nullptr);
    m_writer = FileWriter::open(m_file, size);
}

ReceivedFile::~ReceivedFile() {
    discard();
}

void ReceivedFile::write(QByteArrayView bytes) {
    if (!m_writer->write(bytes))
        failWriting();
}

void ReceivedFile::finish() {
    if (!m_writer->flush())
        failWriting();
    m_writer.reset();
}

void ReceivedFile::startWriteback() {
    platform::startWriteback(m_file, 0, 0);
}

void ReceivedFile::sync() {
    if (!platform::syncFile(m_file))
        fail(QCoreApplication::translate("kestrova::ReceivedFile", "Cannot save %1")
                 .arg(m_displayName),
             m_file.errorString());
    m_file.close();
}

QString ReceivedFile::commit(const QString &name) {
    // Shown before it is named: the rename keeps what hides it, and a file hidden under its
    // final name would look lost.
    QString error;
    if (!platform::setDotFileHidden(m_file.fileName(), false, &error))
        fail(QCoreApplication::translate("kestrova::ReceivedFile", "Cannot save %1")
                 .arg(m_displayName),
             error);
    // Each attempt takes a name only if it is free at that instant, so a file that exists,
    // or one another session stores at the same moment, is never replaced.
    for (qint64 attempt = 0;; ++attempt) {
        // Joined by hand: QDir::filePath takes a name starting with ':' for a resource path and
        // returns it alone, which would store the file in the working folder.
        const QString target =
            QDir::cleanPath(m_folder + QLatin1Char('/') + candidateFileName(name, attempt));
        switch (platform::moveNoReplace(m_file.fileName(), target, &error)) {
        case platform::MoveResult::Moved:
            m_committed = true;
            return QDir::toNativeSeparators(target);
        case platform::MoveResult::TargetExists:
            break;
        case platform::MoveResult::Failed:
            fail(QCoreApplication::translate("kestrova::ReceivedFile", "Cannot save %1 as %2")
                     .arg(m_displayName, QDir::toNativeSeparators(target)),
                 error);
        }
    }
}

void ReceivedFile::discard() {
    if (m_committed)
        return;
    m_file.close();
    QFile::remove(m_file.fileName());
    m_committed = true;
}

void ReceivedFile::failWriting() const {
    fail(
        QCoreApplication::translate("kestrova::ReceivedFile", "Cannot write %1").arg(m_displayName),
        m_writer->errorString());
}

void ReceivedFile::fail(const QString &what, const QString &detail) const {
    throw TransferError(TransferError::Kind::FileSystem, what + QStringLiteral(": ") + detail);
}

} // namespace kestrova
