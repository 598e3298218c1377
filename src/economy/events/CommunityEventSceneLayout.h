#pragma once

#include "core/screens/SceneLayout.h"

namespace Kestrom {

/// The root of the community event scene.
class CommunityEventSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    SceneType GetSceneType() const override { return SceneType::COMMUNITY_EVENT; }
};

} // namespace Kestrom
