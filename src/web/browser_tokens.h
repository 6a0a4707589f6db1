// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <chrono>
#include <functional>

namespace kestrova {

// A new unguessable token: 256 random bits in URL-safe base64, 43 characters.
QByteArray newToken();

// The browsers let in to the share, each known by an unguessable token tied to its address. An
// address holds one token, whichever of its browsers knocks; a token unused for an hour is
// forgotten, and past 256 browsers the one unused longest makes room. So what a host gains by
// knocking again and again is the token it has, and what the share keeps stays bounded.
class BrowserTokens {
public:
    static constexpr qsizetype kMaxBrowsers = 256;
    static constexpr std::chrono::milliseconds kUnusedLimit = std::chrono::hours(1);

    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    explicit BrowserTokens(Clock clock = steadyClock);

    // The address's token, made when it has none; its use starts now.
    QByteArray letIn(const QString &address);
    // Whether the token is one let in from that address, and still known; its use is renewed.
    bool admits(const QByteArray &token, const QString &address);
    // Forgets the tokens unused for too long; whether any were.
    bool forgetUnused();
    void clear();

    [[nodiscard]] qsizetype size() const { return m_browsers.size(); }

    static qint64 steadyClock();

private:
    struct Browser {
        QString address;
        qint64 lastUse;
    };

    [[nodiscard]] bool isUnused(const Browser &browser) const;
    void forget(const QByteArray &token);

    Clock m_clock;
    QHash<QByteArray, Browser> m_browsers;
    QHash<QString, QByteArray> m_tokens; // address: token
};

} // namespace kestrova
