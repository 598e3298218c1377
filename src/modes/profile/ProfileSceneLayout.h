#pragma once

#include "app/screens/SceneLayout.h"

Q_MOC_INCLUDE("modes/profile/ProfileLayout.h")

namespace Kestrom {

class ProfileLayout;

/// The root of the profile scene.
class ProfileSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::ProfileLayout, profileLayout);

public:
    SceneType GetSceneType() const override { return SceneType::PROFILE; }
};

} // namespace Kestrom
