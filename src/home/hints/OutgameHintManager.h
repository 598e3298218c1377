#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace Kestrom {

class HintTextArrowLayout;

/// Remembers, per account, which short hints out of a match were shown, and whether the player switched them off.
class OutgameHintManager : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root has the one manager.")

public:
    enum class OutgameHintKeyword { FRIENDLIST, FIRST_FRIEND, FIRST_TIME_BATTLE_SCREEN, FIRST_TIME_CRAFTING_AVAILABLE };
    Q_ENUM(OutgameHintKeyword)

    static constexpr auto HINTS_DISABLED_PREFERENCE_ID = "HINTS_DISABLED";

    /// Null before the root has added it.
    static OutgameHintManager* Get();

    void Initialise();
    void SetHintsActive(bool parIsActive);
    bool AreHintsActive() const { return !areHintDisabled; }
    void SetHintDisplayed(OutgameHintKeyword parHintKeyword);
    /// True when hints are off or nobody is signed in yet, so that nothing is shown then.
    bool HasHintBeenDisplayed(OutgameHintKeyword parHintKeyword) const;

private:
    bool areHintDisabled = false;
};

/// A place in a screen where a show-once hint appears for a few seconds, as a text with an arrow.
class OutgameHintDock : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Anchor { BOTTOM_LEFT, TOP_LEFT, TOP_RIGHT, BOTTOM_RIGHT };
    Q_ENUM(Anchor)

private:
    FIELD(QString, textKey);
    FIELD(double, showDuration, 2);
    FIELD(Kestrom::OutgameHintDock::Anchor, hintAnchor);
    /// The hint that this dock shows once to each account: each time it is enabled it either shows it for
    /// `showDuration` seconds, or hides itself at once when the account has seen it.
    FIELD(Kestrom::OutgameHintManager::OutgameHintKeyword, hintKeyword);
    /// How the arrow points, as a tutorial hint's anchor.
    FIELD(int, arrowAnchor, 3);
    LINK(QQmlComponent, hintTemplate);

public:
    HintTextArrowLayout* GetHint() const;

protected:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    engine::Routine TimedShow();
    /// Keeps the hint's stand over this dock, in the tutorial layer, which covers the whole screen: after the
    /// frame's tweens, which move and fade the panels.
    void Follow();

    QPointer<HintTextArrowLayout> hint;
    /// The hint stands in the tutorial layer, so that it keeps to the screen rather than to the panel it explains.
    QPointer<engine::Node> follower;
};

} // namespace Kestrom
