#pragma once

#include <QStringList>

namespace Kestrom {

/// The text of a key that a server chose, filled with its parameters, and safe to put into a label.
QString LocaliseFromServer(const QString& parKey, const QStringList& parParameters = {});

/// A field of a message as the only parameter, or none when it was not sent.
inline QStringList GivenOnly(const QString& parValue) {
    return parValue.isEmpty() ? QStringList() : QStringList{parValue};
}

} // namespace Kestrom
