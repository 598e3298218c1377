#pragma once

#include "engine/text/Format.h"

namespace Kestrom {

/// The text of a key in the current language, else in English, else the key itself.
QString Localise(const QString& parKey);

/// The same with "{0}", "{1}"... filled in. Escape a parameter that a server or a player wrote.
template <class First, class... Rest>
QString Localise(const QString& parKey, const First& parFirst, const Rest&... parRest) {
    return engine::Format(Localise(parKey), parFirst, parRest...);
}

} // namespace Kestrom
