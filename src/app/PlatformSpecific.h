#pragma once

#include "app/ApplicationManager.h"
#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Shows the item that is meant for this kind of device, and hides the other.
class PlatformSpecific : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, tablet);
    LINK(QQuickItem, pc);

protected:
    void OnCreate() override {
        using PlatformType = ApplicationManager::PlatformType;
        const auto& locRoot = engine::Require(ApplicationManager::applicationManager, "application root");
        engine::SetActive(tablet, locRoot.currentPlatform == PlatformType::TABLET);
        engine::SetActive(pc, locRoot.currentPlatform == PlatformType::PC);
    }
};

} // namespace Kestrom
