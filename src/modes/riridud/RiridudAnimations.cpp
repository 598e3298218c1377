/*
 * Drives the moving parts of the screen: box, guardian, keys, colour orbs, reward boxes and
 * fragment gauge. The keys hold most of the state. A press records where the pointer went down,
 * moves carry the key or snap it into the hole, and a release either sends the key's command or
 * puts the key back. KeyHoleController gives each key its dock, locks the keys once a command has
 * gone out, and unlocks them in ResetController.
 */
#include "modes/riridud/RiridudAnimations.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/log/Log.h"
#include "engine/picture/Sprite.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/kit/Clickable.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace Kestrom {

void PandoraBoxLayout::UpdateTreasure(int parTreasureLevel) {
    // Levels run from 0 to 9; outside that range the box keeps its previous treasure and level.
    if (parTreasureLevel < 0 || parTreasureLevel > 9) {
        engine::Log::Error("No asset for pandora treasure level " + QString::number(parTreasureLevel));
        return;
    }
    treasureLevel = parTreasureLevel;
    if (!treasureSpriteRenderer)
        return;
    // Level 0 clears the picture and hides it. Level 3 takes entry 2 of treasureSprites; a level
    // past the end of the list gives an empty name.
    treasureSpriteRenderer->name = parTreasureLevel == 0 ? QString() : treasureSprites.value(parTreasureLevel - 1);
    engine::SetActive(treasureSpriteRenderer, parTreasureLevel > 0);
}

QQuickItem* PandoraBoxLayout::VictoryEffect() const {
    return victoryParticleAnimator ? victoryParticleAnimator->Item() : nullptr;
}

void PandoraBoxLayout::Restart(QQuickItem* parEffect) {
    // Shown anew, its animation starts again from the beginning.
    engine::SetActive(parEffect, false);
    engine::SetActive(parEffect, true);
}

void PandoraGuardianAwaken::OnFirstFrame() {
    StartTimer(awakeningDelay, [this] {
        if (guardianAnimator)
            guardianAnimator->SetTrigger("GuardianWakeUp");
    });
}

void KeyController::OnCreate() {
    // Taken before any drag, because Undock and ResetController bring the key back to this parent
    // and place.
    originalPosition = position();
    originalDock = parentItem();
    setAcceptedMouseButtons(Qt::LeftButton);
}

void KeyController::Initialise(QQuickItem* parKeyHoleDock, KeyHoleController* parKeyHoleController) {
    keyHoleDock = parKeyHoleDock;
    keyHoleController = parKeyHoleController;
}

QPointF KeyController::HoleCentreInScene() const {
    return keyHoleDock->mapToScene(QPointF(keyHoleDock->width() / 2, keyHoleDock->height() / 2));
}

double KeyController::ScreenDistance(QPointF parFrom, QPointF parTo) const {
    // Scene points are in the window's units; the screen may hold several of its pixels in one.
    return QLineF(parFrom, parTo).length() * (window() ? window()->devicePixelRatio() : 1.0);
}

void KeyController::mousePressEvent(QMouseEvent* parEvent) {
    // A locked key still accepts the press, so the click does not fall through to an item beneath
    // it.
    if (!interactable) {
        parEvent->accept();
        return;
    }
    isPressed = true;
    mouseDownPosition = parEvent->scenePosition();
    parEvent->accept();
}

void KeyController::mouseMoveEvent(QMouseEvent* parEvent) {
    if (!isPressed || !interactable || !originalDock || !keyHoleDock)
        return;
    const QPointF locPointer = parEvent->scenePosition();
    // Measured from the point of the press, not from the last move. With the default of 20 and a
    // pixel ratio of 2, a pointer 9 units away counts as 18 and the key stays put; at 10 units it
    // follows.
    if (ScreenDistance(mouseDownPosition, locPointer) < dragMinDistance)
        return;
    if (ScreenDistance(HoleCentreInScene(), locPointer) <= dockTolerance) {
        if (!isDockedInKeyHole)
            Dock();
        return;
    }
    // The key must be back under originalDock first, since the position set next is in that item's
    // coordinates.
    if (isDockedInKeyHole)
        Undock();
    // The key's middle goes under the pointer, however its place is scaled on the screen.
    setPosition(originalDock->mapFromScene(locPointer) - QPointF(width() / 2, height() / 2));
}

void KeyController::mouseReleaseEvent(QMouseEvent* parEvent) {
    parEvent->accept();
    // The flag is cleared whatever follows, so a release without a press, or on a locked key, ends
    // here with no command sent.
    if (!std::exchange(isPressed, false) || !interactable)
        return;
    if (!isDockedInKeyHole)
        return ResetController();
    engine::SetParent(this, keyHoleDock);
    setRotation(0);
    setScale(1);
    // The command sent is the enum name of keyCommand, so renaming an enum value changes what the
    // server receives.
    engine::Require(ApplicationManager::worldNetworkManager, "world connection")
        .SendCommand(engine::EnumName(keyCommand));
    // Locks every key, this one included, so that no second command can follow until
    // KeyHoleController::ResetController.
    if (keyHoleController)
        keyHoleController->DeactivateKeyColliders();
}

void KeyController::Dock() {
    engine::SetParent(this, keyHoleDock);
    setPosition(QPointF((keyHoleDock->width() - width()) / 2, (keyHoleDock->height() - height()) / 2));
    setRotation(0);
    setScale(1);
    isDockedInKeyHole = true;
}

void KeyController::Undock() {
    engine::SetParent(this, originalDock, engine::Placement::KEEP_WORLD);
    setRotation(0);
    setScale(1);
    isDockedInKeyHole = false;
}

void KeyController::ResetController() {
    isPressed = false;
    // The parent is compared too, so a key that sits elsewhere without the docked flag also
    // returns to originalDock before its position is restored.
    if (isDockedInKeyHole || parentItem() != originalDock)
        Undock();
    isDockedInKeyHole = false;
    setPosition(originalPosition);
    // The key shows only if there is an account and it reports this key's command as available.
    const Account* locAccount = DataManager::Get().GetYouAccount();
    engine::SetActive(this, locAccount && locAccount->IsKeyAvailable(keyCommand));
}

void KeyHoleController::OnCreate() {
    for (KeyControllerTransform* locKey : keys)
        if (locKey->keyController)
            locKey->keyController->Initialise(locKey->dockTransform, this);
}

void KeyHoleController::ResetController() {
    for (KeyControllerTransform* locKey : keys)
        if (locKey->keyController) {
            locKey->keyController->ResetController();
            locKey->keyController->interactable = true;
        }
}

void KeyHoleController::DeactivateKeyColliders() {
    for (KeyControllerTransform* locKey : keys)
        if (locKey->keyController)
            locKey->keyController->interactable = false;
}

bool KeyHoleController::IsKeyDocked() const {
    return std::ranges::any_of(keys, [](const KeyControllerTransform* parKey) {
        return parKey->keyController && parKey->keyController->isDockedInKeyHole;
    });
}

void ArenaColorSelectionLayout::componentComplete() {
    Node::componentComplete();
    dockableOrbs = {{CardColor::blue, dockableOrbBlue},
                    {CardColor::green, dockableOrbGreen},
                    {CardColor::red, dockableOrbRed},
                    {CardColor::yellow, dockableOrbYellow}};
    for (QQuickItem* locOrb : dockableOrbs)
        engine::SetActive(locOrb, false);
    docks = {dock1, dock2, dock3};
}

// Keeps the fixed order green, blue, red, yellow: a ban on blue gives green, red, yellow. A ban
// outside these four leaves all four, of which SelectColors places the first three.
QList<CardColor> ArenaColorSelectionLayout::AllowedColors(CardColor parBannedColor) {
    QList<CardColor> locColors;
    for (CardColor locColor : {CardColor::green, CardColor::blue, CardColor::red, CardColor::yellow})
        if (locColor != parBannedColor)
            locColors.append(locColor);
    return locColors;
}

void ArenaColorSelectionLayout::SelectColors(const QList<CardColor>& parCardColors) {
    // The panel stays hidden while the orbs change docks and is shown again once they are in
    // place.
    SetActive(false);
    for (QQuickItem* locOrb : dockableOrbs)
        engine::SetActive(locOrb, false);
    // Stops at the shorter of the two lists. A colour without an orb is skipped but still uses up
    // its index, so its dock stays empty.
    for (int locIndex = 0; locIndex < parCardColors.size() && locIndex < docks.size(); ++locIndex) {
        QQuickItem* locOrb = dockableOrbs.value(parCardColors[locIndex]);
        if (!locOrb) {
            engine::Log::Warning("No orb for the colour " + engine::EnumName(parCardColors[locIndex]));
            continue;
        }
        engine::SetActive(locOrb, true);
        engine::SetParent(locOrb, docks[locIndex]);
    }
    SetActive(true);
}

void ArenaRewardLayout::OnCreate() {
    if (openButton)
        engine::Subscribe(openButton.data(), &Clickable::onClick, this, &ArenaRewardLayout::OnOpenButton);
    if (rewardName)
        rewardName->SetText(Localise("ARENA_REWARD_" + engine::EnumName(arenaArenaRewardType)));
}

void ArenaRewardLayout::OnOpenButton() {
    if (onBoxPickedCallback)
        onBoxPickedCallback(arenaArenaRewardType);
}

void FragmentGaugeLayout::SetFragments(int parFragments, int parPerKey) {
    const int locGathered = parPerKey > 0 ? parFragments % parPerKey : 0;
    progress = parPerKey > 0 ? double(locGathered) / parPerKey : 0;
    amountText = QString("%1/%2").arg(locGathered).arg(parPerKey);
}

} // namespace Kestrom
