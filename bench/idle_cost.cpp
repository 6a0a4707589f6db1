// SPDX-License-Identifier: GPL-3.0-or-later
// What the window costs while nobody uses it: the CPU share of this process (the window, its
// render thread and the network services) on each page, with the window shown and minimised,
// alone and with peers that announce themselves every 1.2 s as real ones do. Needs a display;
// run it under a virtual one, in a namespace with nothing but loopback:
//   scripts/netns.sh xvfb-run -a -s '-screen 0 1920x1080x24' build/bench/idle_cost [--quick]
// Prints the figures and judges nothing.
#include "protocol.h"
#include "renderer_choice.h"
#include "window_fixture.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QTimer>
#include <QUdpSocket>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <ctime>
#include <memory>

Q_IMPORT_QML_PLUGIN(KestrovaPlugin)

using namespace kestrova;
using namespace kestrova::test;

namespace {

constexpr int kPeers = 3;
constexpr int kAnnounceIntervalMs = 1200;

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Peers on this machine announcing themselves to the window's discovery port, each from a
// socket of its own.
class AnnouncingPeers {
public:
    explicit AnnouncingPeers(quint16 discoveryPort)
        : m_port(discoveryPort) {
        for (int i = 0; i < kPeers; ++i)
            m_sockets.push_back(std::make_unique<QUdpSocket>());
        m_timer.setInterval(kAnnounceIntervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { announce(); });
    }

    void start() {
        announce();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }

private:
    void announce() {
        for (int i = 0; i < kPeers; ++i)
            m_sockets[i]->writeDatagram(protocol::encodeJson(protocol::announcementToJson(
                                            QStringLiteral("bench-peer-%1").arg(i),
                                            QStringLiteral("Bench peer %1").arg(i))),
                                        QHostAddress::LocalHost, m_port);
    }

    quint16 m_port;
    std::vector<std::unique_ptr<QUdpSocket>> m_sockets;
    QTimer m_timer;
};

quint16 freeUdpPort() {
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    // As the program draws on this machine.
    chooseRenderer();
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    // The issue is what the window does once it has settled, not how it starts.
    const int settleMs = quick ? 500 : 10000;
    const int measureMs = quick ? 500 : 20000;

    NetworkServicesOptions options = isolatedServices();
    options.discovery.discoveryPort = freeUdpPort();
    AnnouncingPeers peers(options.discovery.discoveryPort);
    WindowFixture w(options);
    if (!w.load()) {
        std::fprintf(stderr, "idle_cost: the window could not be shown\n");
        return 1;
    }
    QObject *home = w.object(QStringLiteral("homeScreen"));
    const char *pages[] = {"Send", "Receive", "Settings"};

    std::printf("CPU share of one core while idle, over %.1f s after %.1f s of settling "
                "(window %dx%d, %s renderer, %d peers announcing every %.1f s where said)\n",
                measureMs / 1000.0, settleMs / 1000.0, w.window->width(), w.window->height(),
                w.window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                    ? "software"
                    : "OpenGL",
                kPeers, kAnnounceIntervalMs / 1000.0);
    std::printf("%-9s %-10s %-12s %8s\n", "page", "window", "peers", "CPU");
    std::fflush(stdout);
    for (bool withPeers : {false, true}) {
        if (withPeers)
            peers.start();
        for (int page = 0; page < 3; ++page) {
            for (bool minimised : {false, true}) {
                home->setProperty("selectedIndex", page);
                if (minimised)
                    w.window->showMinimized();
                else
                    w.window->showNormal();
                wait(settleMs);
                const double cpuBefore = processCpuSeconds();
                const qint64 wallBefore = QDateTime::currentMSecsSinceEpoch();
                wait(measureMs);
                const double cpu = processCpuSeconds() - cpuBefore;
                const double wall = double(QDateTime::currentMSecsSinceEpoch() - wallBefore) / 1000;
                std::printf("%-9s %-10s %-12s %7.2f%%\n", pages[page],
                            minimised ? "minimised" : "shown", withPeers ? "announcing" : "none",
                            100.0 * cpu / wall);
                std::fflush(stdout);
            }
        }
        peers.stop();
    }
    return 0;
}
