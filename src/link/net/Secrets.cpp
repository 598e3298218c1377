#include "link/net/Secrets.h"

#include <QRegularExpression>

namespace Kestrom {
namespace {

constexpr auto MASK = "***";
constexpr auto SECRET_NAMES = R"(\w*(?:[Tt]oken|[Pp]assword|[Ss]ecret|[Nn]once)|receipt|signature|s|n)";

} // namespace

QString MaskSecrets(const QString& parText) {
    static const QRegularExpression SECRET(QString(R"(\b(?:%1):\K[^|\s]+)"         // a parameter of a line
                                                   R"(|\b[0-9a-fA-F]{40,}\b)"      // a digest, or an encrypted command
                                                   R"(|\beyJ[\w=-]+\.[\w.=+/-]+)") // a signed token
                                               .arg(SECRET_NAMES));
    return QString(parText).replace(SECRET, MASK);
}

QString MaskValue(QStringView parName, QStringView parValue) {
    static const QRegularExpression NAME(QRegularExpression::anchoredPattern(QString(SECRET_NAMES)));
    return NAME.match(parName.toString()).hasMatch() ? MASK : parValue.toString();
}

} // namespace Kestrom
