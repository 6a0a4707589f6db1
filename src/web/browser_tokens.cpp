// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser_tokens.h"

#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace kestrova {

namespace {
// Hands each address a random token and later checks a token against the address and the time of
// its last use. Two hashes mirror each other, token to browser and address to token, so an entry
// has to be added to or dropped from both together. Stale entries go when admits() meets one or
// when forgetUnused() sweeps.
constexpr qsizetype kTokenBytes = 32;
} // namespace

QByteArray newToken() {
    // 32 bytes make 32 / 4 = 8 words, which the system's generator fills.
    std::array<quint32, kTokenBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char *>(words.data()), kTokenBytes)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

BrowserTokens::BrowserTokens(Clock clock)
    : m_clock(std::move(clock)) {}

qint64 BrowserTokens::steadyClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QByteArray BrowserTokens::letIn(const QString &address) {
    QByteArray token = m_tokens.value(address);
    if (token.isEmpty()) {
        if (m_browsers.size() >= kMaxBrowsers) {
            // A linear search over the full table, run when an address without a token arrives.
            const auto leastUsed = std::min_element(
                m_browsers.cbegin(), m_browsers.cend(),
                [](const Browser &a, const Browser &b) { return a.lastUse < b.lastUse; });
            forget(leastUsed.key());
        }
        token = newToken();
        m_tokens.insert(address, token);
    }
    // For a token already held this replaces its entry, which renews the last use.
    m_browsers.insert(token, {address, m_clock()});
    return token;
}

bool BrowserTokens::admits(const QByteArray &token, const QString &address) {
    const auto browser = m_browsers.find(token);
    if (browser == m_browsers.end() || browser->address != address)
        return false;
    if (isUnused(*browser)) {
        forget(token);
        return false;
    }
    browser->lastUse = m_clock();
    return true;
}

bool BrowserTokens::forgetUnused() {
    const qsizetype before = m_browsers.size();
    for (auto browser = m_browsers.begin(); browser != m_browsers.end();) {
        if (isUnused(*browser)) {
            // The address is read before erase(), which destroys the entry.
            m_tokens.remove(browser->address);
            browser = m_browsers.erase(browser);
        } else {
            ++browser;
        }
    }
    return m_browsers.size() != before;
}

void BrowserTokens::clear() {
    m_browsers.clear();
    m_tokens.clear();
}

bool BrowserTokens::isUnused(const Browser &browser) const {
    // The limit itself still counts as used: 3,600,000 ms passes, 3,600,001 ms does not.
    return m_clock() - browser.lastUse > kUnusedLimit.count();
}

void BrowserTokens::forget(const QByteArray &token) {
    // take() returns the removed entry, whose address is the key into the other hash.
    m_tokens.remove(m_browsers.take(token).address);
}

} // namespace kestrova
