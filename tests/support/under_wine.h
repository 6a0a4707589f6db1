// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace kestrova::test {

// Whether this Windows program runs under Wine, whose sockets are the Linux host's. Asked only
// where Wine is known to behave otherwise than Windows.
inline bool underWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace kestrova::test
