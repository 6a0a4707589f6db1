#pragma once

#include "models.h"

#include <QVariantMap>

namespace kestrova {

// The records as the views see them: one key per field, under the field's own name. Absent
// optional fields are absent keys.
QVariantMap toVariantMap(const Device &device);
QVariantMap toVariantMap(const IncomingRequest &request);
// Adds the display forms "fraction", "speedFormatted" and "etaFormatted".
QVariantMap toVariantMap(const TransferProgress &progress);
// "result" holds the result's name: "success", "declined", "error" or "cancelled".
QVariantMap toVariantMap(const TransferComplete &complete);

} // namespace kestrova
