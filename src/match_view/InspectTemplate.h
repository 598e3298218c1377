#pragma once

#include "engine/scene/Objects.h"

namespace Kestrom {

/// Reads a member of what a template makes, from a copy that is never shown.
template <class T, class Member>
auto InspectTemplate(QQmlComponent* parTemplate, Member parMember) {
    T* locCopy = engine::Instantiate<T>(parTemplate, nullptr, {{"visible", false}});
    engine::Destroy(locCopy->Item());
    return std::invoke(parMember, *locCopy);
}

} // namespace Kestrom
