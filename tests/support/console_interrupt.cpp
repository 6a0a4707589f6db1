// SPDX-License-Identifier: GPL-3.0-or-later
// Presses Ctrl-C on the console of the process whose id it is given: it joins that console and
// raises CTRL_C_EVENT there for the processes attached to it (Wine: those of this process group,
// which the test's children share). Exits with 0 once the event is sent.
#include <cstdlib>
#include <windows.h>

int main(int argc, char **argv) {
    if (argc != 2)
        return 2;
    const auto target = static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10));
    FreeConsole();
    if (!AttachConsole(target))
        return 1;
    // This process hears the event too, and must not end before it has reported.
    SetConsoleCtrlHandler(nullptr, TRUE);
    return GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0) ? 0 : 1;
}
