#pragma once

#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"
#include "match_view/cards/AbilityType.h"

namespace Kestrom {

/// The badge that a token shows for one of its abilities. It belongs at the token's centre.
class AbilityLayout : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Abilities::AbilityType, abilityType);
    LIST(engine::WorldNode, abilityIcons);
    /// For a small badge: it takes the first of these places that no other badge of its token holds.
    FIELD(QVariantList, places);

public:
    void RefreshAbility(bool parIsAbilityActive) { parIsAbilityActive ? Activate() : Deactivate(); }
    AbilityType GetAbilityType() const { return abilityType; }
    virtual void Activate();
    virtual void Deactivate();

    bool isActivated = false;

private:
    void TakeFreePlace();
    engine::Tween Entrance(engine::WorldNode* parIcon, int parIndex) const;

    engine::Tween appearance;
    engine::Tween disappearance;
    int place = -1;
};

/// The shield around a protected token.
class AbilityProtectorLayout : public AbilityLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, protectorObject);
    LINK(engine::Animator, protectorAnimator);
    /// How long the shield takes to break.
    FIELD(double, animationDuration);

public:
    void Activate() override;
    void Deactivate() override;

private:
    engine::Tween pendingHide;
};

/// The badge of a swimmer, which also makes its token bob on the water.
class AbilityAquaticLayout : public AbilityLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, floatingAnchor);

public:
    void StartFloatingAnimation(engine::WorldNode* parTokenAnchor);
    void StopFloatingAnimation();

protected:
    void OnDestroy() override { StopFloatingAnimation(); }

private:
    std::vector<engine::Tween> floatingTweens;
};

} // namespace Kestrom
