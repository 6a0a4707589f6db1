// SPDX-License-Identifier: GPL-3.0-or-later
#include "sha256.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace kestrova {

// Computes SHA-256 through one OpenSSL digest context, which the constructor prepares, update
// feeds and finalHex closes; hexOf runs these steps for bytes already in memory.
void Sha256::ContextDeleter::operator()(evp_md_ctx_st *context) const {
    EVP_MD_CTX_free(context);
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new()) {
    if (!m_context || EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 is not available");
}

Sha256::~Sha256() = default;
// A moved-from hasher has no context left and must not be fed or finished.
Sha256::Sha256(Sha256 &&) noexcept = default;
Sha256 &Sha256::operator=(Sha256 &&) noexcept = default;

void Sha256::update(QByteArrayView bytes) {
    EVP_DigestUpdate(m_context.get(), bytes.data(), static_cast<size_t>(bytes.size()));
}

QByteArray Sha256::finalHex() {
    // Has room for OpenSSL's largest digest; SHA-256 fills 32 bytes, which become 64 digits.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_context.get(), digest, &length);
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<qsizetype>(length))
        .toHex();
}

QByteArray Sha256::hexOf(QByteArrayView bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return hasher.finalHex();
}

} // namespace kestrova
