// SPDX-License-Identifier: GPL-3.0-or-later
// The names received files are stored under: storableFileName on a peer's offered name, then
// candidateFileName for the numbered attempts, and with bit 7 of the first byte set the real
// ReceivedFile::commit into a scratch folder, twice, so the second copy takes a number.
//
// Input: one byte (the low seven bits plus one give the attempt), then the offered name as UTF-8.
#include "file_naming.h"
#include "fuzz_check.h"
#include "received_file.h"
#include "transfer_error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

using namespace kestrova;
using fuzz::require;

namespace {

// Most file systems hold at most 255 bytes in one name.
constexpr qsizetype kMaxNameBytes = 255;

// Lines and paragraphs, controls, format characters and halves of characters.
constexpr std::array kHiddenCategories{QChar::Separator_Line, QChar::Separator_Paragraph,
                                       QChar::Other_Control, QChar::Other_Format,
                                       QChar::Other_Surrogate};

// By those categories, and the default-ignorable code points of other categories: fillers,
// variation selectors and the ranges kept for ignorable characters still to come.
bool readsAsNothing(uint u) {
    const auto category = QChar::category(char32_t(u));
    return std::find(kHiddenCategories.begin(), kHiddenCategories.end(), category) !=
               kHiddenCategories.end() ||
           u == 0x034F || u == 0x115F || u == 0x1160 || u == 0x17B4 || u == 0x17B5 ||
           (u >= 0x180B && u <= 0x180F) || u == 0x2065 || u == 0x3164 ||
           (u >= 0xFE00 && u <= 0xFE0F) || u == 0xFFA0 || (u >= 0xFFF0 && u <= 0xFFF8) ||
           (u >= 0xE0000 && u <= 0xE0FFF);
}

void checkName(const QString &name) {
    require(!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String(".."),
            "a name is never empty, \".\" or \"..\"");
    require(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
            "a name holds no separator");
    require(std::none_of(name.cbegin(), name.cend(),
                         [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; }),
            "a name holds no NUL or control character");
    // U+202E would make "invoice<U+202E>fdp.exe" read "invoiceexe.pdf", U+2060 or a tag
    // character "invoice.pdf" read as another "invoice.pdf".
    const QList<uint> codePoints = name.toUcs4();
    require(std::none_of(codePoints.cbegin(), codePoints.cend(), readsAsNothing),
            "a name holds no code point that hides or reorders what it reads as");
    require(QFile::encodeName(name).size() <= kMaxNameBytes, "a name fits the file system");
    require(!(name.startsWith(kPartialFilePrefix, Qt::CaseInsensitive) &&
              name.endsWith(kPartialFileSuffix, Qt::CaseInsensitive)),
            "a name is never taken for a partial file");
}

void checkCandidates(const QString &name, qint64 attempt) {
    require(candidateFileName(name, 0) == name, "the first attempt is the name itself");
    const QString candidate = candidateFileName(name, attempt);
    checkName(candidate);
    require(candidate != name, "a numbered name differs from the name");
    require(candidate != candidateFileName(name, attempt + 1), "each number gives its own name");
}

QString committed(const QString &folder, const QString &name) {
    try {
        ReceivedFile file(folder, name, 1);
        file.write("x");
        file.finish();
        file.sync();
        return QFileInfo(file.commit(name)).fileName();
    } catch (const TransferError &error) {
        require(false, error.what());
        return {};
    }
}

// Both copies must be stored: the first under the name, the second numbered.
void checkCommit(const QString &name) {
    static const QTemporaryDir scratch;
    require(scratch.isValid(), "a scratch folder exists");
    require(committed(scratch.path(), name) == name, "a free name is taken as it is");
    require(committed(scratch.path(), name) == candidateFileName(name, 1),
            "a taken name gives the first numbered one");
    const QDir folder(scratch.path());
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        require(QFile::remove(scratch.path() + QLatin1Char('/') + entry),
                "the scratch folder empties");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const qint64 attempt = (data[0] & 0x7F) + 1;
    const QString offered = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1,
                                              static_cast<qsizetype>(size - 1));
    const std::optional<QString> name = storableFileName(offered);
    if (!name)
        return 0;
    checkName(*name);
    require(offered.endsWith(*name), "a stored name is the end of the offered one");
    checkCandidates(*name, attempt);
    checkCandidates(*name, std::numeric_limits<qint64>::max() - 1);
    if (data[0] & 0x80)
        checkCommit(*name);
    return 0;
}
