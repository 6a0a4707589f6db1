// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kestrova {

// Whether an OpenGL renderer, by the name it gives itself, draws in software on the CPU.
bool isSoftwareOpenGl(const QString &rendererName);

// Picks how the window is drawn; call it once the application object exists and before the
// first window. Where OpenGL is drawn in software, every frame of OpenGL repaints the whole
// window on the CPU, while Qt's own software renderer repaints only what changed: a turning
// spinner then costs its few pixels, not the window. A renderer chosen through QT_QUICK_BACKEND
// is left as it is.
void chooseRenderer();

} // namespace kestrova
