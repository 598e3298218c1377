#pragma once

#include "engine/tween/Animator.h"
#include "match_view/board/LifeEntityLayout.h"

namespace Kestrom {

/// The piece that stands for a player. Its plain look gives way to whatever is put into its docks.
class OrbLayout : public LifeEntityLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, avatarDock);
    LINK(QQuickItem, orbFrontDock);
    /// The player's picked orb goes here, behind the avatar.
    LINK(QQuickItem, orbBackDock);
    LINK(QQuickItem, orbContent);
    LINK(QQuickItem, textContent);
    LINK(engine::Animator, steleAnimator);
    /// Those of the plain look, until a cosmetic orb puts its own here.
    LINK(QQuickItem, orbGlass);
    LINK(QQuickItem, orbGlassBroken);

public:
    /// Always from its beginning.
    void PlaySteleAnimation();
    void StopSteleAnimation();
    void SetAvatar(int parAvatarId);
    QQuickItem* GetAvatarVisualLayout() const { return avatarVisualLayout; }

    /// The player's cosmetic orb, once it has taken its place in the docks.
    QPointer<QQuickItem> orbVisualLayout;

protected:
    void OnCreate() override { StopSteleAnimation(); }

private:
    QPointer<QQuickItem> avatarVisualLayout;
};

} // namespace Kestrom
