#pragma once

#include <QString>

namespace Kestrom {

/// Hides the tokens, secrets and password digests in a text that is about to be logged.
QString MaskSecrets(const QString& parText);
/// The value of one parameter, as a log may show it.
QString MaskValue(QStringView parName, QStringView parValue);

} // namespace Kestrom
