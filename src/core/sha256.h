// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <memory>

struct evp_md_ctx_st;

namespace kestrova {

// Chunked SHA-256 over OpenSSL's EVP interface, fed as bytes arrive.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;
    Sha256(Sha256 &&) noexcept;
    Sha256 &operator=(Sha256 &&) noexcept;

    void update(QByteArrayView bytes);
    // Ends the digest: 64 lower-case hexadecimal digits. The hasher must not be fed afterwards.
    QByteArray finalHex();

    static QByteArray hexOf(QByteArrayView bytes);

private:
    struct ContextDeleter {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextDeleter> m_context;
};

} // namespace kestrova
