// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "models.h"

#include <QVariantMap>

namespace kestrova {

// The records as the views see them: one key per field, under the field's own name.
QVariantMap toVariantMap(const Device &device);
QVariantMap toVariantMap(const IncomingRequest &request);

} // namespace kestrova
