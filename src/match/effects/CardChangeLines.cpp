/*
 * Applies the lines that change what a card is, or whose it is. Initialize first lets the base
 * class find the target, then reads part 3 where the line has one of its own. ConcreteRun changes
 * the data and the look together, and calls Next with the seconds that the following line has to
 * wait. A Failure thrown on the way drops the line, so required objects are mostly fetched before
 * the first change.
 */
#include "match/effects/CardChangeLines.h"

#include "data/ColorUtils.h"
#include "data/store/DataManager.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/fx/FxManager.h"

namespace Kestrom {

using engine::Routine;

namespace {

/// None for no entity; a `Failure` for an entity that is no player.
Player* PlayerAt(const QString& parPart, const QuorinGame& parGame) {
    GameEntity* locEntity = parGame.GetGameEntity(engine::Parse<int>(parPart));
    // The cast also gives null for a null entity, so only the pair of checks below tells "nobody"
    // from "the wrong kind".
    auto* locPlayer = qobject_cast<Player*>(locEntity);
    if (locEntity && !locPlayer)
        throw engine::Failure(parPart + " is not a player");
    return locPlayer;
}

} // namespace

void TransformCard::Initialize() {
    TargetedEffect::Initialize();
    newCardId = Parameter<int>(3);
}

Routine TransformCard::ConcreteRun() {
    GameCard& locCard = TargetCard();
    // An unknown card id throws here, while the card is still untouched.
    Card& locRecord = Need(DataManager::Get().GetData<Card>(newCardId), "card record to become");
    IngameCardLayout* locFace = locCard.Layout();
    GameEntity* locToken = BoardTokenOf(&locCard);

    locCard.ClearOptions();
    // The card keeps its own gameId, so it stays the same entity under a new record.
    locCard.Initialise(locCard.gameId, &locRecord, false);
    CardTypeMethods::InitialiseComponent(locRecord.type, &locCard);
    if (locFace) {
        locFace->SetData(&locRecord);
        if (auto* locPowerLife = engine::GetComponent<PowerLifeComponent>(&locCard)) {
            locPowerLife->InitialiseData(&locRecord);
            // Modifiers gained as the old card do not carry over to the new one.
            locPowerLife->SetPowerModifier(0);
        }
    }
    if (auto* locLook = engine::GetComponent<TokenLayout>(locToken)) {
        locLook->SetAbilityValue(AbilityType::PROTECTOR, false);
        locLook->SetGameCard(&locCard);
        FxManager& locEffects = Need(Game().fxManager.data(), "effects");
        locEffects.PlayFx(locEffects.transformFx, locToken);
    } else {
        locCard.SetActive(true);
    }
    co_await Next(0);
}

void Colorize::Initialize() {
    TargetedEffect::Initialize();
    color = engine::Parse<CardColor>(Parameter(3));
}

Routine Colorize::ConcreteRun() {
    GameCard& locCard = TargetCard();
    LandLayout& locLand = Need(engine::GetComponent<LandLayout>(&locCard), "land");
    const CardColor locOld = locLand.GetLandColor();
    // The same colour would move no currency, so the line does not hold the next one for the
    // colour change.
    if (locOld == color) {
        co_await Next(0);
        co_return;
    }
    Player& locController = Need(locCard.GetController(), "controller");
    const Currency locOldCurrency = ColorUtils::ConvertToCurrency(locOld);
    const Currency locNewCurrency = ColorUtils::ConvertToCurrency(color);
    // One unit moves from the old colour's currency to the new one's: 3 and 1 become 2 and 2. The
    // second count is read after this write, so two colours that share a currency would leave it
    // as it was.
    locController.SetCurrency(locOldCurrency, locController.GetCurrency(locOldCurrency) - 1);
    locLand.SetLandColor(color, Game().animate);
    locCard.card = DataManager::Get().GetLandCard(color);
    locController.SetCurrency(locNewCurrency, locController.GetCurrency(locNewCurrency) + 1);
    co_await Next(Game().changeColorDuration);
}

void GainControl::Initialize() {
    TargetedEffect::Initialize();
    player = PlayerAt(Parameter(3), Game());
}

Routine GainControl::ConcreteRun() {
    // The card may be destroyed during the wait below, so it is held weakly and checked again
    // before its controller changes.
    QPointer<GameCard> locCard = &TargetCard();
    locCard->SetActive(true);
    double locWait = 0;
    if (GameEntity* locToken = BoardTokenOf(locCard)) {
        FxManager& locEffects = Need(Game().fxManager.data(), "effects");
        locWait = locEffects.PlayFx(locEffects.gainControlFx, locToken);
    }
    co_await engine::Seconds{locWait};
    if (locCard)
        locCard->SetController(player);
    co_await Next(0);
}

void ComeIntoPlay::Initialize() {
    TargetedEffect::Initialize();
    player = PlayerAt(Parameter(3), Game());
}

Routine ComeIntoPlay::ConcreteRun() {
    // A target of another kind is only warned about, not thrown, and the line still hands over.
    if (auto* locCard = qobject_cast<GameCard*>(target.data()))
        locCard->SetOwner(player);
    else
        engine::Log::Warning(Parameter(2) + " is not a GameCard");
    co_await Next(0);
}

Routine CreateProtector::ConcreteRun() {
    TokenLayout& locLook = Need(engine::GetComponent<TokenLayout>(TargetCard().SymbolicEntity()), "token");
    // DestroyProtector shares this run; its override of IsProtected turns the mark off instead of
    // on.
    locLook.SetAbilityValue(AbilityType::PROTECTOR, IsProtected());
    co_await Next(Game().changeColorDuration);
}

void CreateTokenLand::Initialize() {
    TargetedEffect::Initialize();
    gameId = Parameter<int>(3);
}

Routine CreateTokenLand::ConcreteRun() {
    co_await Next(0);
}

} // namespace Kestrom
