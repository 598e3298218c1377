#pragma once

#include "data/Enums.h"
#include "ui/kit/Selectable.h"

Q_MOC_INCLUDE("engine/picture/Sprite.h")
Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("engine/tween/Animator.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")

namespace engine {
class Animator;
class Label;
class Sprite;
} // namespace engine

// The scene objects of the Riridud screen that carry its animations.
namespace Kestrom {

class Clickable;
class KeyHoleController;

/// The box of treasure behind its gate. The screen opens the gate for a run and fills the box with each win.
class PandoraBoxLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, gateTransform);
    LINK(engine::Sprite, treasureSpriteRenderer);
    /// Entry n - 1 is the treasure after n wins.
    FIELD(QStringList, treasureSprites);
    LINK(QQuickItem, cardDraftDock);
    LINK(QQuickItem, claimRewardParticlesAnimator);
    LINK(engine::Animator, victoryParticleAnimator);
    LINK(engine::Animator, boxAnimator);

public:
    void ShowGate() { engine::SetActive(gateTransform, true); }
    void HideGate() { engine::SetActive(gateTransform, false); }
    void PlayApplyVictoryAnim() { Restart(VictoryEffect()); }
    void PlayClaimRewardAnim() { Restart(claimRewardParticlesAnimator); }
    void HideApplyVictoryAnim() { engine::SetActive(VictoryEffect(), false); }
    void HideClaimRewardAnim() { engine::SetActive(claimRewardParticlesAnimator, false); }
    void UpdateTreasure(int parTreasureLevel);
    int GetTreasureLevel() const { return treasureLevel; }

private:
    QQuickItem* VictoryEffect() const;
    static void Restart(QQuickItem* parEffect);

    int treasureLevel = 0;
};

/// The guardian of the box, who wakes up a little after the scene has come in.
class PandoraGuardianAwaken : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, guardianAnimator);
    FIELD(double, awakeningDelay, 2.5);

protected:
    void OnFirstFrame() override;
};

/// A key that the player drags into the key hole of the gate to start a run of its kind.
class KeyController : public Selectable {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::KeyCommandType, keyCommand, KeyCommandType::startRun);
    /// How near the middle of the hole, in screen pixels, the pointer must come for the key to snap in.
    FIELD(double, dockTolerance, 1);
    /// How far the pointer travels, in screen pixels, before the key follows it.
    FIELD(double, dragMinDistance, 20);
    LINK(Kestrom::KeyHoleController, keyHoleController);
    LINK(QQuickItem, keyHoleDock);
    SHOWN(bool, isDockedInKeyHole);

public:
    void Initialise(QQuickItem* parKeyHoleDock, KeyHoleController* parKeyHoleController);
    void ResetController();

    QPointF mouseDownPosition;
    QPointF originalPosition;
    QPointer<QQuickItem> originalDock;

protected:
    void OnCreate() override;
    void mousePressEvent(QMouseEvent* parEvent) override;
    void mouseMoveEvent(QMouseEvent* parEvent) override;
    void mouseReleaseEvent(QMouseEvent* parEvent) override;

private:
    void Dock();
    void Undock();
    /// Where the middle of the hole lies, in the window's coordinates.
    QPointF HoleCentreInScene() const;
    /// The distance between two points of the window, in pixels of the screen.
    double ScreenDistance(QPointF parFrom, QPointF parTo) const;
    bool isPressed = false;
};

/// One key and the place in the hole where it sits.
class KeyControllerTransform : public QObject {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::KeyController, keyController);
    LINK(QQuickItem, dockTransform);
};

/// The key hole of the gate, and the keys that fit it.
class KeyHoleController : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::KeyControllerTransform, keys);

public:
    void ResetController();
    /// No key can be dragged any more.
    void DeactivateKeyColliders();
    /// A key sits in the hole and its run has been asked for.
    bool IsKeyDocked() const;

protected:
    void OnCreate() override;
};

/// The orbs of the colours that a run allows, each flying to its place.
class ArenaColorSelectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, dock1);
    LINK(QQuickItem, dock2);
    LINK(QQuickItem, dock3);
    LINK(QQuickItem, dockableOrbBlue);
    LINK(QQuickItem, dockableOrbGreen);
    LINK(QQuickItem, dockableOrbRed);
    LINK(QQuickItem, dockableOrbYellow);

public:
    /// At most three colours, each one of the four of a run.
    void SelectColors(const QList<CardColor>& parCardColors);
    /// The colours that a run with this ban allows.
    static QList<CardColor> AllowedColors(CardColor parBannedColor);

    QMap<CardColor, QPointer<QQuickItem>> dockableOrbs;
    QList<QPointer<QQuickItem>> docks;

protected:
    /// Early, so that colours chosen while the panel has never been shown stay.
    void componentComplete() override;
};

/// One of the boxes of a finished run that the player opens to take the rewards.
class ArenaRewardLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class ArenaRewardType { COSMETIC, GAMEPLAY, RANDOM };
    Q_ENUM(ArenaRewardType)

    LINK(engine::Label, rewardName);
    LINK(Kestrom::Clickable, openButton);
    FIELD(Kestrom::ArenaRewardLayout::ArenaRewardType, arenaArenaRewardType, ArenaRewardType::RANDOM);

public:
    void OnOpenButton();

    std::function<void(ArenaRewardType)> onBoxPickedCallback;

protected:
    void OnCreate() override;
};

/// The fragments gathered toward the next Riridud key.
class FragmentGaugeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(double, progress);
    SHOWN(QString, amountText);

public:
    void SetFragments(int parFragments, int parPerKey);
};

} // namespace Kestrom
