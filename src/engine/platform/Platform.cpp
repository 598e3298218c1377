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
    if (locUrl.isValid() && !locUrl.host().isEmpty() && (locUrl.scheme() == "http" || locUrl.scheme() == "https"))
        OpenInBrowser(locUrl);
    else
        Log::Warning("Not a web link: " + parLink);
}

} // namespace engine
