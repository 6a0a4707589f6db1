// SPDX-License-Identifier: GPL-3.0-or-later
#include "renderer_choice.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QStringList>
#include <algorithm>

namespace kestrova {

namespace {

// The name of the OpenGL renderer a window would get; empty where there is none.
QString openGlRendererName() {
    // No window exists yet, and a context needs a surface to be made current on, so an offscreen
    // one serves.
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    // The string belongs to OpenGL and may be null, so it is checked and copied while the context
    // is still current.
    const auto *name =
        reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString text = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return text;
}

} // namespace

// Matches any part of the name, whatever its case: "llvmpipe (LLVM, 256 bits)" counts. An empty
// name does not, so chooseRenderer tests for that itself.
bool isSoftwareOpenGl(const QString &rendererName) {
    static const QStringList kSoftware{QStringLiteral("llvmpipe"), QStringLiteral("softpipe"),
                                       QStringLiteral("software rasterizer"),
                                       QStringLiteral("swrast"), QStringLiteral("gdi generic")};
    const QString name = rendererName.toLower();
    return std::any_of(kSoftware.cbegin(), kSoftware.cend(),
                       [&name](const QString &software) { return name.contains(software); });
}

void chooseRenderer() {
    // Even an empty value counts as set, and then no context is created.
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        return;
    const QString name = openGlRendererName();
    if (name.isEmpty() || isSoftwareOpenGl(name))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

} // namespace kestrova
