// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state_scope.h"

#include <QtQml/qqml.h>

// The state handles and services as QML sees them: their properties, invokables and enums,
// never made from QML.
namespace kestrova::qml {

// The struct is only a carrier: its macros apply to the class named in QML_FOREIGN, whose own
// header then needs no QML registration. Nothing has to make an instance of it.
struct StateScopeForeign {
    // Lets moc read the macros below; without it there would be no meta-object to hold them.
    Q_GADGET
    QML_FOREIGN(kestrova::StateScope)
    QML_NAMED_ELEMENT(StateScope)
    QML_UNCREATABLE("Made by the program")
};

// Uncreatable still leaves the name usable in QML for property types and enums; only writing
// SettingsNotifier {} is refused, with the message given here.
struct SettingsNotifierForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::SettingsNotifier)
    QML_NAMED_ELEMENT(SettingsNotifier)
    QML_UNCREATABLE("Made by the program")
};

struct TransferNotifierForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::TransferNotifier)
    QML_NAMED_ELEMENT(TransferNotifier)
    QML_UNCREATABLE("Made by the program")
};

struct TransferForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::Transfer)
    QML_NAMED_ELEMENT(Transfer)
    QML_UNCREATABLE("Made by the program")
};

// With the type known by name, QML can declare a property of it, and QML tooling can check what is
// used on it.
struct TransferListForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::TransferList)
    QML_NAMED_ELEMENT(TransferList)
    QML_UNCREATABLE("Made by the program")
};

struct TransferHistoryForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::TransferHistory)
    QML_NAMED_ELEMENT(TransferHistory)
    QML_UNCREATABLE("Made by the program")
};

struct DownloadLocationForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::DownloadLocation)
    QML_NAMED_ELEMENT(DownloadLocation)
    QML_UNCREATABLE("Made by the program")
};

struct DevicesNotifierForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::DevicesNotifier)
    QML_NAMED_ELEMENT(DevicesNotifier)
    QML_UNCREATABLE("Made by the program")
};

// Registration makes no object: QML gets one only when C++ hands it over.
struct NetworkServicesForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::NetworkServices)
    QML_NAMED_ELEMENT(NetworkServices)
    QML_UNCREATABLE("Made by the program")
};

// For its PingResult, which NetworkServices::pingIp answers with.
struct DiscoveryServiceForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::DiscoveryService)
    QML_NAMED_ELEMENT(DiscoveryService)
    QML_UNCREATABLE("Made by the program")
};

struct ReceiverStatusForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::ReceiverStatus)
    QML_NAMED_ELEMENT(ReceiverStatus)
    QML_UNCREATABLE("Made by the program")
};

struct DeviceTrustForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::DeviceTrust)
    QML_NAMED_ELEMENT(DeviceTrust)
    QML_UNCREATABLE("Made by the program")
};

// The entries of the device list, read-only values.
struct TrustedDeviceForeign {
    // Value types are named in lower case, unlike the object types above, which must start with a
    // capital.
    Q_GADGET
    QML_FOREIGN(kestrova::TrustedDevice)
    QML_VALUE_TYPE(trustedDevice)
};

// No QML_UNCREATABLE is needed here: QML's object syntax does not apply to a lower-case value
// type.
struct BlockedDeviceForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::BlockedDevice)
    QML_VALUE_TYPE(blockedDevice)
};

// The records a transfer shows, read-only values.
struct DeviceForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::Device)
    QML_VALUE_TYPE(device)
};

// A gadget has no signals, so QML learns of new progress only through the property that holds the
// value.
struct TransferProgressForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::TransferProgress)
    QML_VALUE_TYPE(transferProgress)
};

struct TransferCompleteForeign {
    Q_GADGET
    QML_FOREIGN(kestrova::TransferComplete)
    QML_VALUE_TYPE(transferComplete)
};

// TransferResult.Success and the other results, by name.
namespace TransferResultForeign {
// Does for a namespace what Q_GADGET does for a struct. The wrapper is a namespace because the
// foreign side, kestrova::results, is one too.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kestrova::results)
QML_NAMED_ELEMENT(TransferResult)
} // namespace TransferResultForeign

} // namespace kestrova::qml
