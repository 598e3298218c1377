/*
 * Holds what all ports share: numbers are parsed from the stored text, and a link is checked
 * before the port's own browser call sees it.
 */
#include "engine/platform/Platform.h"

#include "engine/text/Convert.h"

namespace engine {

int Preferences::GetInt(const QString& parKey, int parDefault) const {
    return TryParse<int>(GetString(parKey)).value_or(parDefault);
}

double Preferences::GetFloat(const QString& parKey, double parDefault) const {
    return TryParse<double>(GetString(parKey)).value_or(parDefault);
}

void Device::OpenLink(const QString& parLink) {
    const QUrl locUrl(parLink, QUrl::StrictMode);
    if (!locUrl.isValid() || locUrl.host().isEmpty() || (locUrl.scheme() != "http" && locUrl.scheme() != "https"))
        return Log::Warning("Not a web link: " + parLink);
    if (OpenInBrowser(locUrl))
        return;
    Log::Warning("No browser opened " + parLink);
    if (onLinkNotOpened)
        onLinkNotOpened(parLink);
}

} // namespace engine
