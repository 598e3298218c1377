/*
 * Shows the steps of a tutorial story and decides when each is over. Display builds or reuses the
 * form that the hint type asks for, puts it in a follower item under the tutorial manager, and
 * moves it each frame to stay beside its element. A step ends through its button or through a
 * routine that polls the end condition; both reach TriggerNextHint, which cleans up before the
 * story moves on. The subclasses decide when a hint registers and which element it points to. If
 * the screen goes away in the middle of a step, OnDestroy settles the story.
 */
#include "home/tutorial/TutorialHint.h"

#include "app/ApplicationManager.h"
#include "collection/blueprints/Blueprint.h"
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CardCollectionLayout.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/editor/DeckMiniListLayout.h"
#include "data/cards/Card.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"
#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "home/tutorial/HintLayouts.h"
#include "home/tutorial/TutorialStory.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {
namespace {

// TargetDeckId passes over a deck that holds this card.
constexpr int CARD_MISSING_FROM_THE_TARGET_DECK = 60;

// Null when there is no interface manager, so the hints can still be taken down while the
// application closes.
DialogManager* Dialogs() {
    return ApplicationManager::guiManager ? GuiManager::Get().GetDialogManager() : nullptr;
}

QQuickItem* Backdrop() {
    DialogManager* locDialogs = Dialogs();
    return locDialogs ? locDialogs->tutorialModalBackground.data() : nullptr;
}

// The rectangle is in the backdrop's own coordinates, and an empty one leaves no hole. Without a
// backdrop the call does nothing.
void SetHole(const QRectF& parRect, bool parIsClickable = true) {
    if (QQuickItem* locBackdrop = Backdrop()) {
        locBackdrop->setProperty("hole", parRect);
        locBackdrop->setProperty("isHoleClickable", parIsClickable);
    }
}

/// The arrow's own drawing points down, from above what it shows; this turns it towards the element.
double ArrowRotation(TutorialHint::ArrowAnchor parAnchor) {
    using enum TutorialHint::ArrowAnchor;
    // Positive angles turn clockwise in Qt Quick: a display on the left needs -90 to turn its
    // arrow from down to right, and one below needs 180 to point up. TOP_CENTER and NONE keep the
    // drawing as it is.
    switch (parAnchor) {
    case MID_LEFT:
        return -90;
    case MID_RIGHT:
        return 90;
    case BOTTOM_CENTER:
        return 180;
    default:
        return 0;
    }
}

} // namespace

// The follower is a child of the tutorial manager, not of this hint, so it would outlive the hint
// if it were not deleted here.
TutorialHint::~TutorialHint() {
    if (follower)
        follower->deleteLater();
}

void TutorialHint::SetDisplayTemplates(QQmlComponent* parGotIt, QQmlComponent* parTextArrow,
                                       QQmlComponent* parAnimatedArrow) {
    gotItTemplate = parGotIt;
    textArrowTemplate = parTextArrow;
    animatedArrowTemplate = parAnimatedArrow;
}

// GOT_IT_TEXT_ARROW shares the text display of the default case. The result is null until that
// form has been shown once.
QQuickItem* TutorialHint::GetDisplay() const {
    switch (hintType) {
    case TutorialHintType::GOT_IT:
        return gotItHintLayout;
    case TutorialHintType::ANIMATED_ARROW:
        return animatedArrowHintLayout;
    default:
        return textArrowHintLayout;
    }
}

// The follower is made once, on first use, and starts inactive; Display switches it on.
QQuickItem* TutorialHint::MakeDisplay(QQmlComponent* parTemplate) {
    if (!follower) {
        follower = engine::CreateNode<engine::Node>(&TutorialManager::Get(), objectName() + " display");
        engine::SetActive(follower, false);
    }
    return engine::InstantiateItem(&engine::Require(parTemplate, "hint display template"), follower);
}

void TutorialHint::Display(TutorialStory* parTutorialStory, Predicate parEndCondition,
                           TextFunction parCustomTextFunction, Action parEndAction) {
    // Must come before hintType is read, because a market item chooses its form here.
    Prepare();
    tutorialStory = parTutorialStory;
    endAction = std::move(parEndAction);
    // Copied rather than moved: the polling routine takes the parameter later, and OnDestroy still
    // needs its own copy.
    endCondition = parEndCondition;
    SetActive(true);
    if (doesLockScreen && Dialogs())
        Dialogs()->ShowTutorialModalBackground();
    ResetLayout();

    // A custom text is already final and passes as raw, while textKeyword is localised by the
    // display.
    const auto locSetText = [&](auto* parDisplay) {
        if (parCustomTextFunction)
            parDisplay->SetText(parCustomTextFunction(), true);
        else
            parDisplay->SetText(textKeyword, false);
    };
    switch (hintType) {
    case TutorialHintType::GOT_IT:
        // The listener is added only when the box is built, so showing the hint again does not
        // make one click count twice.
        if (!gotItHintLayout) {
            gotItHintLayout = engine::GetComponent<HintGotItLayout>(MakeDisplay(gotItTemplate));
            engine::Require(gotItHintLayout, "got-it box").AddGotItButtonClickListener([self = QPointer(this)] {
                if (self)
                    self->OnGotItButton();
            });
            // The box itself becomes the highlighted element, so the hole in the backdrop opens
            // around its button. DockRect tests for this case, since the follower cannot take its
            // place from its own content.
            elementToHighlight = gotItHintLayout;
        }
        if (doesLockScreen && Dialogs())
            Dialogs()->SetTutorialModalBackgroundColor(gotItBackgroundColor);
        locSetText(gotItHintLayout.data());
        break;
    case TutorialHintType::TEXT_ARROW:
    case TutorialHintType::GOT_IT_TEXT_ARROW:
        if (!textArrowHintLayout)
            textArrowHintLayout = engine::GetComponent<HintTextArrowLayout>(MakeDisplay(textArrowTemplate));
        engine::Require(textArrowHintLayout, "text with an arrow");
        locSetText(textArrowHintLayout.data());
        textArrowHintLayout->SetAnchor(arrowAnchor);
        if (hintType == TutorialHintType::GOT_IT_TEXT_ARROW)
            textArrowHintLayout->EnableGotItButton([self = QPointer(this)] {
                if (self)
                    self->OnGotItButton();
            });
        break;
    case TutorialHintType::ANIMATED_ARROW:
        if (!animatedArrowHintLayout) {
            animatedArrowHintLayout = engine::GetComponent<HintArrow>(MakeDisplay(animatedArrowTemplate));
            engine::Require(animatedArrowHintLayout, "arrow").setRotation(ArrowRotation(arrowAnchor));
        }
        break;
    default:
        // Nothing can be shown, so nothing could end the step: the story ends rather than hold the rewards and
        // leave the screen dark.
        engine::Log::Error(QString("Unknown tutorial hint type %1").arg(int(hintType)));
        if (doesLockScreen && Dialogs())
            Dialogs()->HideTutorialModalBacground();
        if (tutorialStory && ApplicationManager::tutorialManager)
            TutorialManager::Get().EndTutorialStory(tutorialStory);
        return;
    }

    // Set before Follow, which returns at once for a hint that is not shown.
    isShown = true;
    engine::SetActive(hintDock, true);
    engine::SetActive(follower, true);
    Follow();
    BringToFront();
    // Lets a subclass prepare its screen: the card hint brings its card into view, the deck hint
    // turns off the delete button.
    Activate();
    // These two forms have no button, so only the end condition can finish them. The forms with a
    // button end through OnGotItButton and start no routine.
    if (hintType == TutorialHintType::TEXT_ARROW || hintType == TutorialHintType::ANIMATED_ARROW) {
        if (!parEndCondition)
            engine::Log::Warning("Tutorial hint " + engine::EnumName(tutorialKeyword) + " has nothing to wait for");
        else if (ApplicationManager::applicationManager)
            ApplicationManager::applicationManager->StartRoutine(
                [self = QPointer(this), locCondition = std::move(parEndCondition)] {
                    return WaitForNextActionAvailable(self, locCondition);
                });
    }
}

// Both arguments are taken by value, so they live as long as the coroutine does, across its
// suspensions.
engine::Routine TutorialHint::WaitForNextActionAvailable(QPointer<TutorialHint> parHint, Predicate parEndCondition) {
    const auto locIsDue = [&] {
        // A fulfilled condition is not enough: if the story has a next hint, the step also waits
        // until that hint is available. The last step needs only its condition.
        const TutorialStory* locStory = parHint->tutorialStory;
        return locStory && parEndCondition() && (!locStory->HasNextHint() || locStory->IsNextHintAvailable());
    };
    // Checked again after each frame, because the hint may have ended or gone in the meantime. The
    // guarded pointer covers a deleted hint, and isDestroyed one that was torn down but not yet
    // deleted.
    while (parHint && parHint->isShown && !parHint->isDestroyed) {
        if (locIsDue())
            co_return parHint->TriggerNextHint();
        co_await engine::NextFrame{};
    }
}

// The first call clears isShown, so a button click and the polling routine cannot both advance the
// story. The hint is hidden and the backdrop released before the story moves on, so this cleanup
// cannot undo what the next hint shows.
void TutorialHint::TriggerNextHint() {
    if (!isShown)
        return;
    isShown = false;
    Unlift();
    ResetLayout();
    if (doesLockScreen && Dialogs())
        Dialogs()->HideTutorialModalBacground();
    if (endAction)
        engine::Guard(endAction);
    if (tutorialStory)
        tutorialStory->NextHint(this);
}

// Only hides the display; it is kept for the next time the hint is shown.
void TutorialHint::ResetLayout() {
    engine::SetActive(hintDock, false);
    engine::SetActive(follower, false);
}

void TutorialHint::BringToFront() {
    // An element that appears only once the hint is shown (a cell of the grid) is lifted as soon as it is there.
    isLifted = true;
    Follow();
}

// Closes the hole only if this hint had opened it, so it does not wipe one that belongs to another
// hint.
void TutorialHint::Unlift() {
    if (isLifted)
        SetHole({});
    isLifted = false;
}

// Gives the place of the display in the layer's coordinates: the full area of a dock, or a point
// of no size on the element's edge. For an element at (100, 200), 80 wide and 40 high, MID_LEFT
// gives (100, 220) and BOTTOM_CENTER gives (140, 240).
QRectF TutorialHint::DockRect(QQuickItem* parLayer, bool* parIsVisible) const {
    const auto locRectOf = [parLayer](const QQuickItem* parItem) {
        return parItem->mapRectToItem(parLayer, QRectF(0, 0, parItem->width(), parItem->height()));
    };
    if (hintDock) {
        *parIsVisible = hintDock->isVisible();
        return locRectOf(hintDock);
    }
    // Without a dock of its own, the display stands on the side of the element that the anchor names.
    const QQuickItem* locElement = elementToHighlight;
    if (!locElement || locElement == gotItHintLayout) {
        *parIsVisible = isVisible();
        // With no element, or only its own box, the display takes the area of the hint item
        // itself.
        return locRectOf(this);
    }
    *parIsVisible = locElement->isVisible();
    const QRectF locRect = locRectOf(locElement);
    switch (arrowAnchor) {
    case ArrowAnchor::MID_LEFT:
        return QRectF(locRect.left(), locRect.center().y(), 0, 0);
    case ArrowAnchor::MID_RIGHT:
        return QRectF(locRect.right(), locRect.center().y(), 0, 0);
    case ArrowAnchor::TOP_CENTER:
        return QRectF(locRect.center().x(), locRect.top(), 0, 0);
    case ArrowAnchor::BOTTOM_CENTER:
        return QRectF(locRect.center().x(), locRect.bottom(), 0, 0);
    case ArrowAnchor::NONE:
        return locRect;
    }
    return locRect;
}

// Runs each frame while the hint is shown, since the element may scroll, resize or change
// altogether.
void TutorialHint::Follow() {
    if (!isShown)
        return;
    // The follower's parent, so a rectangle in this layer's coordinates can serve directly as its
    // position.
    QQuickItem* locLayer = ApplicationManager::tutorialManager;
    if (follower && locLayer) {
        bool locIsVisible = false;
        const QRectF locRect = DockRect(locLayer, &locIsVisible);
        // A hidden target hides the display too, but the step goes on and the display returns with
        // the target.
        follower->setVisible(locIsVisible);
        follower->setPosition(locRect.topLeft());
        follower->setSize(locRect.size());
    }
    // The hole is mapped separately because the backdrop has its own coordinates. A hidden element
    // gives an empty hole, so nothing shows through in its place.
    if (QQuickItem* locBackdrop = Backdrop(); isLifted && elementToHighlight && locBackdrop)
        SetHole(elementToHighlight->isVisible()
                    ? elementToHighlight->mapRectToItem(
                          locBackdrop, QRectF(0, 0, elementToHighlight->width(), elementToHighlight->height()))
                    : QRectF(),
                isHighlightClickable);
}

void TutorialHint::OnFrame() {
    Follow();
}

void TutorialHint::OnDestroy() {
    isDestroyed = true;
    // The manager may already be gone when the application closes.
    if (ApplicationManager::tutorialManager)
        TutorialManager::Get().UnregisterTutorialHint(this);
    if (follower)
        engine::Destroy(follower);
    // The screen went while the step was shown: the story cannot go on, and must not keep the backdrop up.
    // A screen that went because the step was done (its button led away) lets the story wait for the next
    // screen's hint; one that went for another reason ends the story.
    if (isShown && tutorialStory && tutorialStory->GetCurrentHint() == this) {
        // Cleared first, so that neither the polling routine nor a late click advances a step that
        // is being settled here.
        isShown = false;
        Unlift();
        if (doesLockScreen && Dialogs())
            Dialogs()->HideTutorialModalBacground();
        // Stays false without an end condition, so such a step ends the story.
        bool locIsDone = false;
        if (endCondition)
            engine::Guard([&] { locIsDone = endCondition(); });
        if (locIsDone)
            tutorialStory->WaitForNextHint(endCondition);
        else if (ApplicationManager::tutorialManager) {
            engine::Log::Info("The screen of the tutorial hint " + engine::EnumName(tutorialKeyword) + " is gone");
            TutorialManager::Get().EndTutorialStory(tutorialStory);
        }
    }
}

void TutorialElement::RegisterInTutorialManager() {
    if (ApplicationManager::tutorialManager)
        TutorialManager::Get().RegisterTutorialHint(this);
}

// A layout linked beforehand is kept; otherwise the nearest one among the parents is used.
void TutorialElementBlueprint::OnCreate() {
    if (!blueprintItemLayout)
        blueprintItemLayout = engine::GetComponentInParent<BlueprintLayout>(parentItem());
    isAwoken = false;
}

// The blueprint may be set after the item is created, so this waits for it and compares the
// reference once. A blueprint set later is not looked at again.
void TutorialElementBlueprint::OnFrame() {
    if (!isAwoken && blueprintItemLayout && blueprintItemLayout->GetBlueprint()) {
        if (blueprintItemLayout->GetBlueprint()->GetReferenceName() == blueprintReference)
            RegisterInTutorialManager();
        isAwoken = true;
    }
    TutorialHint::OnFrame();
}

// In the grid an ordinary copy wins over a gold one, in whichever order they stand: a gold cell is
// taken only until an ordinary one turns up. Null when no cell shows the card.
ProxyLayout* TutorialElementCard::FindTile() const {
    if (isOnTile)
        return proxyLayout;
    const auto* locGrid = engine::GetComponentInParent<CardCollectionLayout>(parentItem());
    ProxyLayout* locFound = nullptr;
    for (ProxyLayout* locCell : locGrid ? locGrid->GetCells() : QList<ProxyLayout*>())
        if (const Card* locCard = locCell->GetCard();
            locCard && locCard->id == cardId && (!locFound || !locCard->IsGold()))
            locFound = locCell;
    return locFound;
}

void TutorialElementCard::OnCreate() {
    // Recorded now because the grid form later stores the cell it finds in proxyLayout, after
    // which that pointer could no longer tell the two forms apart.
    isOnTile = proxyLayout != nullptr;
}

void TutorialElementCard::OnFrame() {
    if (isOnTile) {
        // The tile form: registered while its own tile shows the card.
        Card* locShown = proxyLayout ? proxyLayout->GetCard() : nullptr;
        // Nothing changes while the hint is shown, so a tile that gets another card does not
        // withdraw a step in progress. Otherwise it acts only when the card differs from the last
        // one seen.
        if (!IsShown() && (!isAwoken || locShown != card)) {
            card = locShown;
            // Before it unregisters, it checks that the keyword still leads to this hint, since
            // another tile may have registered under it.
            if (card && card->id == cardId)
                RegisterInTutorialManager();
            else if (ApplicationManager::tutorialManager &&
                     TutorialManager::Get().GetHintByKeyword(tutorialKeyword) == this)
                TutorialManager::Get().UnregisterTutorialHint(this);
            isAwoken = true;
        }
    } else {
        // The grid form: the grid shows one colour at a time and reuses its cells, so the hint stands for the
        // card while the player owns it, brings it into view when shown, and follows the cell that shows it.
        if (!isAwoken) {
            card = ApplicationManager::dataManager ? DataManager::Get().GetData<Card>(cardId) : nullptr;
            // Ownership is checked once, on the first frame; a card that is missing then leaves
            // the hint unregistered.
            if (card && DataManager::Get().GetCollection()->GetCollectionQuantity(card, true) > 0)
                RegisterInTutorialManager();
            isAwoken = true;
        }
        if (IsShown()) {
            proxyLayout = FindTile();
            // While no cell shows the card, the highlight falls back to the parent item.
            elementToHighlight = proxyLayout ? static_cast<QQuickItem*>(proxyLayout.data()) : parentItem();
        }
    }
    TutorialHint::OnFrame();
}

// The colour filter is set before scrolling, because the card has no cell to scroll to under
// another colour. The tile form does nothing here when it has no grid around it.
void TutorialElementCard::Activate() {
    auto* locGrid = engine::GetComponentInParent<CardCollectionLayout>(parentItem());
    if (!card || !locGrid)
        return;
    for (const CardColorButton* locTab : locGrid->colorFilterButtons)
        if (locTab->first == card->color && locGrid->selectedCardColor != card->color)
            locGrid->SelectFilterButton(locTab->second);
    locGrid->ForceScrollTo(card);
}

// Picks the highest id among the decks that are visible, full and without the excluded card, or -1
// when there is none. With full decks 4, 9 and 12, of which 12 is hidden, the result is 9.
qint64 TutorialElementDeck::TargetDeckId() {
    qint64 locTarget = -1;
    for (const Deck* locDeck : DataManager::Get().GetDecks()->GetDatas())
        if (!locDeck->isHidden && locDeck->dataRoomDeck->GetSize() == Deck::DECK_SIZE &&
            locDeck->GetCardCount(CARD_MISSING_FROM_THE_TARGET_DECK) == 0)
            locTarget = std::max(locTarget, locDeck->id);
    return locTarget;
}

void TutorialElementDeck::OnCreate() {
    if (!deckMiniLayout)
        deckMiniLayout = engine::GetComponentInParent<DeckMiniLayout>(parentItem());
}

// Waits for the deck data, then compares the id once; a deck that becomes the target later does
// not register.
void TutorialElementDeck::OnFrame() {
    if (!isAwoken && deckMiniLayout && deckMiniLayout->GetDeckData()) {
        if (deckMiniLayout->GetDeckData()->id == TargetDeckId())
            RegisterInTutorialManager();
        isAwoken = true;
    }
    TutorialHint::OnFrame();
}

void TutorialElementDeck::Activate() {
    // The deck that the story edits cannot be deleted under it.
    if (deckMiniLayout)
        deckMiniLayout->DeactivateDeleteButton();
}

// Promoted tiles are searched before featured ones, so an item shown in both is highlighted among
// the promoted. Hidden and empty tiles are passed over.
MarketItemLayout* TutorialElementMarketItem::FindTile() const {
    if (!marketPage)
        return nullptr;
    const auto locShows = [this](const MarketItemLayout* parTile) {
        return parTile && parTile->isVisible() && parTile->GetMarketItem() &&
               parTile->GetMarketItem()->reference == marketItemReference;
    };
    for (const QPointer<MarketItemLayout>& locTile : marketPage->promotedItemLayouts)
        if (locShows(locTile))
            return locTile;
    for (MarketItemLayout* locTile : std::as_const(marketPage->featuredItemLayouts))
        if (locShows(locTile))
            return locTile;
    return nullptr;
}

void TutorialElementMarketItem::Prepare() {
    // The page fills its tiles after the hint wakes, and refills them after each purchase: the form is chosen
    // when the hint is shown.
    MarketItemLayout* locTile = FindTile();
    // With no tile on view the hint becomes a plain box, so the step can still be confirmed.
    elementToHighlight = locTile;
    hintType = locTile ? TutorialHintType::GOT_IT_TEXT_ARROW : TutorialHintType::GOT_IT;
}

void TutorialElementHook::ConcreteAwake() {
    if (!ApplicationManager::tutorialManager)
        return;
    TutorialManager& locManager = TutorialManager::Get();
    for (TutorialHint* locHint : tutorialHints) {
        // A keyword already in use is only reported; the new hint is registered all the same.
        if (locManager.HasHintByKeyword(locHint->GetTutorialKeyword()))
            engine::Log::Warning(engine::FormatInvariant("Tutorial Hint {0} already exists",
                                                         engine::EnumName(locHint->GetTutorialKeyword())));
        locManager.RegisterTutorialHint(locHint);
        // Registered hints sleep from here on, until Display makes them active again.
        locHint->SetActive(false);
    }
}

} // namespace Kestrom
