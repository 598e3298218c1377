/*
 * Creates, places and removes the visual cues attached to a match element. A component is either
 * declared on the element or made on request, when it borrows templates and docks from the hint
 * layer. Bubbles and the arrow are instantiated when first asked for and then reused. Each late
 * frame moves the arrow and flash over the element, then places one bubble beside the current
 * target, which must have been set beforehand. The side chosen for a bubble is remembered between
 * frames and chosen again once the target has moved far enough or been replaced.
 */
#include "match_view/hud/hints/AttentionComponent.h"

#include "engine/scene/Stage.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

// A bubble follows a target until it has moved this share of the screen's width from where its side was chosen.
constexpr double SIDE_CHANGE_DISTANCE = 0.1;
// What stands in the middle, as the orbs do, counts as the left half whatever rounding did to it.
constexpr double MIDDLE_TOLERANCE = 0.01;

QPointF ToItem(const QQuickItem* parItem, QPointF parCanvasPoint) {
    return parItem->mapFromItem(engine::Stage::Get().Canvas(), parCanvasPoint);
}

QPointF AnchorPoint(ArrowAnchor parAnchor) {
    switch (parAnchor) {
    case ArrowAnchor::MID_LEFT:
        return {0, 0.5};
    case ArrowAnchor::MID_RIGHT:
        return {1, 0.5};
    case ArrowAnchor::TOP_CENTER:
        return {0.5, 1};
    case ArrowAnchor::BOTTOM_CENTER:
        return {0.5, 0};
    case ArrowAnchor::NONE:
        break;
    }
    // A marker for no anchor; AlignDock returns before it could be used as a position.
    return {-1, -1};
}

// How far the element reaches around its centre, in canvas units: its own size, or that of a piece on the board.
QSizeF ExtentOf(QQuickItem* parElement) {
    if (qobject_cast<engine::WorldNode*>(parElement)) {
        const engine::Camera* locCamera =
            engine::World::Of(parElement) ? engine::World::Of(parElement)->camera : nullptr;
        // A piece on the board is taken as a square of one and a half world units. Without a
        // camera the side is 1.5 * 80 = 120.
        const double locSide = 1.5 * (locCamera ? locCamera->PixelsPerUnit() : 80);
        return {locSide, locSide};
    }
    const QRectF locRect = parElement->mapRectToItem(engine::Stage::Get().Canvas(), parElement->boundingRect());
    return locRect.size();
}

} // namespace

AttentionComponent* AttentionComponent::Of(QQuickItem* parElement) {
    if (!parElement)
        return nullptr;
    // Looked up first, so that repeated calls share one component and its bubbles.
    if (AttentionComponent* locOwn = Find(parElement))
        return locOwn;
    HintsLayout* locLayer = HintsLayout::Current();
    auto* locComponent = new AttentionComponent;
    // Without a hint layer the component is still attached but has no templates, so asking it for
    // a bubble or an arrow would fail the requirement.
    if (locLayer) {
        locComponent->hintTemplate = locLayer->hintTemplate;
        locComponent->speechTemplate = locLayer->speechTemplate;
        locComponent->hintArrowTemplate = locLayer->hintArrowTemplate;
        locComponent->textPanelDock = locComponent->hintArrowDock = locLayer->ElementHintDock();
        locComponent->xPanelOffset = 0;
        if (locLayer->flashTemplate)
            locComponent->flashAnimation =
                engine::InstantiateItem(locLayer->flashTemplate, locLayer->ElementHintDock());
        engine::SetActive(locComponent->flashAnimation, false);
    }
    // Attached after its fields are filled, because OnCreate reads the text dock as well as the
    // element.
    locComponent->AttachTo(parElement);
    return locComponent;
}

void AttentionComponent::OnCreate() {
    if (textPanelDock)
        dockPosition = textPanelDock->position();
    // Only game entities announce their arrow; for other elements it has to be requested through
    // GetHintArrow.
    if (auto* locEntity = qobject_cast<GameEntity*>(Item()))
        engine::Subscribe(locEntity, &GameEntity::onHintArrowShown, Item(),
                          [this](bool parIsShown) { engine::SetActive(GetHintArrow(), parIsShown); });
}

void AttentionComponent::OnDisable() {
    engine::SetActive(hint, false);
    engine::SetActive(speech, false);
    engine::SetActive(hintArrow, false);
    engine::SetActive(flashAnimation, false);
    engine::SetActive(emoteBubble, false);
}

void AttentionComponent::OnDestroy() {
    // What was made for the element in a layer of its own goes with it.
    for (QQuickItem* locAttachment :
         {static_cast<QQuickItem*>(hint.get()), static_cast<QQuickItem*>(speech.get()),
          static_cast<QQuickItem*>(hintArrow.get()), flashAnimation.get(), emoteBubble.get()})
        if (locAttachment && Item() && !Item()->isAncestorOf(locAttachment))
            engine::Destroy(locAttachment);
}

// The hint wins over the speech when both are visible, so only one of them is placed per frame.
TextHint* AttentionComponent::GetActiveHint() const {
    if (hint && hint->isVisible())
        return hint;
    if (speech && speech->isVisible())
        return speech;
    return nullptr;
}

TextHint* AttentionComponent::MakeBubble(QQmlComponent* parTemplate) {
    TextHint* locBubble = engine::Instantiate<TextHint>(&engine::Require(parTemplate, "bubble template"),
                                                        &engine::Require(BubbleParent(), "bubble dock"));
    // Starts hidden, so that asking for a bubble does not show it before the caller has filled it.
    locBubble->SetActive(false);
    return locBubble;
}

TextHint* AttentionComponent::GetHint() {
    if (!hint)
        hint = MakeBubble(hintTemplate);
    return hint;
}

TextHint* AttentionComponent::GetSpeech() {
    if (!speech)
        speech = MakeBubble(speechTemplate);
    return speech;
}

HintArrow* AttentionComponent::GetHintArrow() {
    if (!hintArrow) {
        hintArrow = engine::Instantiate<HintArrow>(&engine::Require(hintArrowTemplate, "hint arrow template"),
                                                   &engine::Require(hintArrowDock, "hint arrow dock"));
        hintArrow->SetActive(false);
    }
    return hintArrow;
}

// Bubbles go through the dialog manager when there is one and are switched off directly otherwise.
// The emote bubble is not touched.
void AttentionComponent::HideTextPanels() {
    DialogManager* locDialogs = GuiManager::Get().GetDialogManager();
    for (TextHint* locBubble : {hint.get(), speech.get()})
        if (locBubble && locDialogs)
            locDialogs->HideMessage(locBubble);
        else
            engine::SetActive(locBubble, false);
}

void AttentionComponent::SetTargetTransform(QQuickItem* parTarget) {
    targetTransform = parTarget;
    // NaN marks that no side has been chosen, which forces a new choice for the new target even if
    // it stands close to the old one.
    lastXPosition = qQNaN();
}

void AttentionComponent::AlignDock(QQuickItem* parDock, ArrowAnchor parAnchor) {
    const QQuickItem* locParent = parDock ? parDock->parentItem() : nullptr;
    if (!locParent || parAnchor == ArrowAnchor::NONE)
        return;
    const QPointF locPoint = AnchorPoint(parAnchor);
    // The same fraction is applied to parent and dock, so the dock's edge meets the parent's edge.
    // For MID_RIGHT, a dock 100 wide in a parent 300 wide goes to x = 200.
    parDock->setPosition({locPoint.x() * (locParent->width() - parDock->width()),
                          locPoint.y() * (locParent->height() - parDock->height())});
}

double AttentionComponent::ViewportX(QQuickItem* parTarget) const {
    const double locWidth = engine::Stage::Get().Canvas()->width();
    // A canvas without width yet counts as the middle, which also avoids dividing by zero.
    return locWidth > 0 ? engine::ScreenPointOf(parTarget).x() / locWidth : 0.5;
}

void AttentionComponent::AlignElement(QQuickItem* parTextHint, QQuickItem* parTransform, const QuorinGame*) {
    if (!parTextHint || !parTransform)
        return;
    const QPointF locTarget = engine::ScreenPointOf(parTransform);
    const QSizeF locExtent = ExtentOf(parTransform);
    QQuickItem* locParent = parTextHint->parentItem();
    // Measured from the element's centre to the near edge of the bubble. An element 80 wide with
    // the default offset of 5 gives 5 + 40 + 24 = 69.
    const double locGap = xPanelOffset + locExtent.width() / 2 + 24;

    if (isCentered) {
        AlignDock(elementDock, ArrowAnchor::TOP_CENTER);
        if (auto* locHint = qobject_cast<TextHint*>(parTextHint))
            locHint->DisplayBottomArrow();
        // Without a dock, the bubble's lower edge ends 24 units above the element's top. For an
        // element 60 high centred at y = 300 that is 300 - 30 - 24 = 246.
        if (!elementDock && locParent) {
            const QPointF locAt = ToItem(locParent, locTarget - QPointF(0, locExtent.height() / 2 + 24));
            parTextHint->setPosition({locAt.x() - parTextHint->width() / 2, locAt.y() - parTextHint->height()});
        }
        return;
    }

    const double locX = ViewportX(parTransform);
    // Keeps a bubble from flipping back and forth near the middle. If the side was chosen at 0.45,
    // the bubble stays on the right at 0.53, but at 0.56 the distance passes 0.1 and it moves to
    // the left.
    if (qIsNaN(lastXPosition) || std::abs(lastXPosition - locX) > SIDE_CHANGE_DISTANCE) {
        isOnRight = locX <= 0.5 + MIDDLE_TOLERANCE;
        lastXPosition = locX;
    }
    if (auto* locHint = qobject_cast<TextHint*>(parTextHint); locHint && isOnRight)
        locHint->DisplayLeftArrow();
    else if (locHint)
        locHint->DisplayRightArrow();

    // The dock moves to the chosen side and the bubble is held at the dock's opposite edge, the
    // one nearer the element, so a wider bubble grows away from it.
    if (elementDock) {
        AlignDock(elementDock, isOnRight ? ArrowAnchor::MID_RIGHT : ArrowAnchor::MID_LEFT);
        AlignDock(parTextHint, isOnRight ? ArrowAnchor::MID_LEFT : ArrowAnchor::MID_RIGHT);
        return;
    }
    if (!locParent)
        return;
    const QPointF locAt = ToItem(locParent, locTarget + QPointF(isOnRight ? locGap : -locGap, 0));
    // In a parent 720 high, a bubble 100 high stays between 8 and 612. The inner maximum keeps the
    // upper limit from dropping below the lower one, which std::clamp does not allow, so a bubble
    // that is too tall starts at 8.
    double locY = locAt.y() - parTextHint->height() / 2;
    // Kept inside the screen; its tail still points across at the element.
    locY = std::clamp(locY, 8.0, std::max(8.0, locParent->height() - parTextHint->height() - 8));
    // On the left the width is subtracted, so that the right edge, not the left one, keeps the
    // gap.
    parTextHint->setPosition({isOnRight ? locAt.x() : locAt.x() - parTextHint->width(), locY});
}

void AttentionComponent::FollowElement(QQuickItem* parAttachment, bool parIsAbove) const {
    // An attachment that is a direct child of the element already moves with it, and a hidden one
    // needs no placing.
    if (!parAttachment || !parAttachment->isVisible() || !parAttachment->parentItem() ||
        parAttachment->parentItem() == Item() || !Item())
        return;
    const QPointF locCentre = ToItem(parAttachment->parentItem(), engine::ScreenPointOf(Item()));
    const QSizeF locExtent = ExtentOf(Item());
    if (parIsAbove) {
        parAttachment->setPosition({locCentre.x() - parAttachment->width() / 2,
                                    locCentre.y() - locExtent.height() / 2 - parAttachment->height()});
    } else {
        // The flash is a square a quarter larger than the longer side: an element of 80 by 40 gets
        // 100 by 100.
        const double locSide = std::max(locExtent.width(), locExtent.height()) * 1.25;
        parAttachment->setSize({locSide, locSide});
        parAttachment->setPosition(locCentre - QPointF(locSide, locSide) / 2);
    }
}

// Runs late in the frame and places the arrow and flash first, since they follow the element
// itself and need neither a target nor a running game.
void AttentionComponent::OnLateFrame() {
    FollowElement(hintArrow, true);
    FollowElement(flashAnimation, false);
    if (!targetTransform || !IngameSceneLayout::GetQuorinGame())
        return;
    // An emote's bubble takes precedence, so a hint or speech shown at the same time is not moved
    // until it ends.
    if (emoteBubble && emoteBubble->isVisible())
        AlignElement(emoteBubble, targetTransform, IngameSceneLayout::GetQuorinGame());
    else if (TextHint* locActive = GetActiveHint())
        AlignElement(locActive, targetTransform, IngameSceneLayout::GetQuorinGame());
}

void AttentionComponent::PlayFlashAnimation() {
    if (!Item() || !Item()->isVisible())
        return engine::Log::Warning("Tried to play Flash anim on a disabled object");
    // The earlier timer has to stop, or it would cut the new flash short. With 3 seconds each, a
    // replay at second 2 lasts until second 5, not 3.
    flash.Stop();
    // Switched off before on, so that a flash still showing is activated afresh.
    engine::SetActive(flashAnimation, false);
    engine::SetActive(flashAnimation, true);
    // The timer holds a guarded pointer, because the flash may be destroyed before the time is up.
    const QPointer<QQuickItem> locFlash = flashAnimation.get();
    flash = StartTimer(flashDuration, [locFlash] { engine::SetActive(locFlash, false); });
}

void AttentionComponent::PlayEmote(QQuickItem* parEmote, QQuickItem* parBubble, int parEmoteDuration) {
    SetTargetTransform(Item());
    // Stores the new bubble and destroys the previous one in one step, so two emotes in a row
    // never leave two bubbles. Passing no bubble just clears the old one.
    engine::Destroy(std::exchange(emoteBubble, parBubble));
    if (parBubble) {
        // Parented before it is aligned, because its position is worked out in the parent's
        // coordinates. With no dock it goes inside the emote itself.
        engine::SetParent(parBubble, BubbleParent() ? BubbleParent() : parEmote);
        engine::SetActive(parBubble, true);
    }
    engine::SetActive(parEmote, true);
    // Placed before its first frame is drawn, not only from the next one on.
    if (parBubble)
        AlignElement(parBubble, targetTransform, IngameSceneLayout::GetQuorinGame());
    // Each timer keeps its own pair instead of reading the member, so the timer of an earlier
    // emote cannot remove the bubble of a later one.
    const QPointer<QQuickItem> locEmote = parEmote;
    const QPointer<QQuickItem> locBubble = parBubble;
    StartTimer(parEmoteDuration, [locEmote, locBubble] {
        engine::Destroy(locEmote);
        engine::Destroy(locBubble);
    });
}

} // namespace Kestrom
