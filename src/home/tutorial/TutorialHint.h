#pragma once

#include "engine/scene/Node.h"

#include <QColor>

Q_MOC_INCLUDE("collection/browser/CollectionLayout.h")
Q_MOC_INCLUDE("collection/blueprints/BlueprintLayouts.h")
Q_MOC_INCLUDE("collection/editor/DeckMiniListLayout.h")
Q_MOC_INCLUDE("economy/market/MarketLayout.h")

namespace Kestrom {

class BlueprintLayout;
class Card;
class DeckMiniLayout;
class HintArrow;
class HintGotItLayout;
class HintTextArrowLayout;
class MarketFeaturePageLayout;
class MarketItemLayout;
class ProxyLayout;
class TutorialStory;

/// One step of a tutorial story as it shows in a screen: a box with a button, a text with an arrow or an
/// arrow alone, over a backdrop that leaves only the pointed element clickable.
class TutorialHint : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TutorialHintType { GOT_IT, TEXT_ARROW, ANIMATED_ARROW, GOT_IT_TEXT_ARROW };
    Q_ENUM(TutorialHintType)
    enum class ArrowAnchor { NONE, MID_LEFT, MID_RIGHT, TOP_CENTER, BOTTOM_CENTER };
    Q_ENUM(ArrowAnchor)
    /// The steps of every story. Each names the hint that shows it.
    enum class TutorialKeywordType {
        FIRST_FORMULA_TUTORIAL_HOME_PAGE_UNLOCKED,
        COMMON_HIT_TOP_BAR_COLLECTION_BUTTON,
        COMMON_HIT_COLLECTION_NEW_DECK_BUTTON,
        FIRST_FORMULA_TUTORIAL_HIT_BLUEPRINT_01_SELECT_BUTTON,
        COMMON_HIT_BLUEPRINT_CREATE_BUTTON,
        COMMON_HIT_DECK_EDITION_SAVE_BUTTON,
        FIRST_FORMULA_TUTORIAL_HINT_THIS_IS_YOUR_FIRST_DECK,
        FIRST_FORMULA_TUTORIAL_HIT_COLLECTION_BACK_BUTTON,
        FIRST_FORMULA_TUTORIAL_HIT_HOME_PLAY_BUTTON,
        FIRST_FORMULA_TUTORIAL_HIT_PLAY_SOLO_BUTTON,
        FIRST_FORMULA_TUTORIAL_HINT_BEAT_YOUR_FIRST_OPPONENT,
        DECK_EDITION_TUTORIAL_NEW_CARD_RECEIVED_GOT_IT,
        DECK_EDITION_TUTORIAL_HIT_PLAYER_DECK,
        DECK_EDITION_TUTORIAL_REMOVE_ANY_CARD_FROM_DECK,
        DECK_EDITION_TUTORIAL_ADD_A_CARD_TO_DECK,
        SECOND_FORMULA_TUTORIAL_NEW_FORMULA_RECEIVED_GOT_IT,
        SECOND_FORMULA_TUTORIAL_NOT_COMPLETED_FORMULA_HINT,
        SECOND_FORMULA_TUTORIAL_FINISH_DECK_GOT_IT,
        CRAFTING_TUTORIAL_HIT_CRAFT_MODE_BUTTON,
        CRAFTING_TUTORIAL_EXPLAIN_MEMORIA_COUNT,
        CRAFTING_TUTORIAL_MEMORIA_USAGE_GOT_IT,
        BATTLE_TUTORIAL_CASUAL_MODE_HINT,
        BATTLE_TUTORIAL_RANKED_MODE_HINT,
        BATTLE_TUTORIAL_CHOOSE_MODE_GOT_IT,
        SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_02_SELECT_BUTTON,
        SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_CREATE_BUTTON,
        ADVENTURE_POUCH_AVAILABLE_GOT_IT,
        ADVENTURE_POUCH_MEDALLION_GOT_IT,
        SHOP_TUTORIAL_BATTLE_CHEST_HINT,
        SHOP_TUTORIAL_MYTHIC_CHEST_HINT,
        PANDORA_TUTORIAL_PRACTICE_COIN_HINT,
        PANDORA_TUTORIAL_FULL_COIN_HINT,
        PANDORA_TUTORIAL_REWARD_GOT_IT,
        DAILY_REWARDS_TUTORIAL_GOT_IT,
        COMMON_HIT_TOP_BAR_MAINMENU_BUTTON,
        BATTLE_TUTORIAL_PRACTICE_MODE_HINT,
    };
    Q_ENUM(TutorialKeywordType)

private:
    FIELD(bool, doesLockScreen, true);
    FIELD(Kestrom::TutorialHint::TutorialHintType, hintType, TutorialHintType::GOT_IT);
    FIELD(Kestrom::TutorialHint::TutorialKeywordType, tutorialKeyword);
    FIELD(QString, textKeyword);
    FIELD(Kestrom::TutorialHint::ArrowAnchor, arrowAnchor, ArrowAnchor::NONE);
    LINK(QQuickItem, elementToHighlight);
    /// Where the display stands; hidden while the hint is not shown.
    LINK(QQuickItem, hintDock);
    FIELD(QColor, gotItBackgroundColor, QColor::fromRgbF(0, 0, 0, 0.4));
    /// Whether the lifted element takes clicks; a hint that only shows it leaves its own button as the way on.
    FIELD(bool, isHighlightClickable, true);

public:
    using Predicate = std::function<bool()>;
    using TextFunction = std::function<QString()>;
    using Action = std::function<void()>;

    ~TutorialHint() override;

    void Display(TutorialStory* parTutorialStory, Predicate parEndCondition, TextFunction parCustomTextFunction,
                 Action parEndAction);
    void TriggerNextHint();
    void OnGotItButton() { TriggerNextHint(); }
    void ResetLayout();
    void BringToFront();
    void SetDisplayTemplates(QQmlComponent* parGotIt, QQmlComponent* parTextArrow, QQmlComponent* parAnimatedArrow);

    TutorialKeywordType GetTutorialKeyword() const { return tutorialKeyword; }
    bool GetIsDestroyed() const { return isDestroyed; }
    bool IsShown() const { return isShown; }
    /// What the display shows, in the layer above the backdrop; null until it is first shown.
    QQuickItem* GetDisplay() const;

protected:
    /// Run after each display.
    virtual void Activate() {}
    /// Run before each display, to settle what the hint shows.
    virtual void Prepare() {}
    void OnFrame() override;
    void OnDestroy() override;

private:
    static engine::Routine WaitForNextActionAvailable(QPointer<TutorialHint> parHint, Predicate parEndCondition);
    QQuickItem* MakeDisplay(QQmlComponent* parTemplate);
    void Follow();
    QRectF DockRect(QQuickItem* parLayer, bool* parIsVisible) const;
    void Unlift();
    void Forget();

    QPointer<TutorialStory> tutorialStory;
    Action endAction;
    Predicate endCondition;
    QPointer<QQmlComponent> gotItTemplate;
    QPointer<QQmlComponent> textArrowTemplate;
    QPointer<QQmlComponent> animatedArrowTemplate;
    QPointer<HintGotItLayout> gotItHintLayout;
    QPointer<HintTextArrowLayout> textArrowHintLayout;
    QPointer<HintArrow> animatedArrowHintLayout;
    /// Stands over the dock in the layer above the backdrop, and holds the displays.
    QPointer<QQuickItem> follower;
    bool isLifted = false;
    bool isShown = false;
    bool isDestroyed = false;
};

using TutorialKeywordType = TutorialHint::TutorialKeywordType;

/// A hint that registers itself when its object wakes.
class TutorialElement : public TutorialHint {
    Q_OBJECT
    QML_ELEMENT

public:
    void RegisterInTutorialManager();

protected:
    void OnCreate() override { RegisterInTutorialManager(); }
};

/// A hint on a blueprint tile, registered only when the tile holds that blueprint.
class TutorialElementBlueprint : public TutorialElement {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, blueprintReference, "BLUEPRINT_01");
    LINK(Kestrom::BlueprintLayout, blueprintItemLayout);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool isAwoken = false;
};

/// A hint on a card of the collection grid, registered while a tile shows that card: its own tile when one is set
/// in the scene, else whichever tile of the grid around it does.
class TutorialElementCard : public TutorialElement {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, cardId, 60);
    LINK(Kestrom::ProxyLayout, proxyLayout);

private:
    ProxyLayout* FindTile() const;
    bool isOnTile = false;

protected:
    void OnCreate() override;
    void OnEnable() override { isAwoken = false; }
    void OnFrame() override;
    void Activate() override;

private:
    QPointer<Card> card;
    bool isAwoken = false;
};

/// A hint on the tile of the newest complete deck that lacks card 60: the deck that the player is asked to change.
class TutorialElementDeck : public TutorialElement {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::DeckMiniLayout, deckMiniLayout);

public:
    /// The deck that the hint belongs on, or -1.
    static qint64 TargetDeckId();

protected:
    void OnCreate() override;
    void OnEnable() override { isAwoken = false; }
    void OnFrame() override;
    void Activate() override;

private:
    bool isAwoken = false;
};

/// A hint on the market's featured page that explains one item: it points at the tile that shows the item, and
/// stands as a box in the middle of the screen while no tile of the page shows it.
class TutorialElementMarketItem : public TutorialElement {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, marketItemReference);
    LINK(Kestrom::MarketFeaturePageLayout, marketPage);

public:
    /// The tile of the page that shows the item, the promoted ones first; null when there is none.
    MarketItemLayout* FindTile() const;

protected:
    void Prepare() override;
};

/// Registers hints set beside it in a scene, and keeps them hidden until a story shows them.
class TutorialElementHook : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::TutorialHint, tutorialHints);

protected:
    void OnCreate() override { ConcreteAwake(); }
    virtual void ConcreteAwake();
};

} // namespace Kestrom
