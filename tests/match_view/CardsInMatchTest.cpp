#include "match/zones/Zone.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace engine;
using namespace testing;

namespace {

struct CardsInMatchTest : test::MatchTest, WithParamInterface<bool> {
    CardsInMatchTest() {
        if (GetParam())
            UseSmallScreen();
        SetUpMatch();
    }
    void Picture(const QString& parName) { Shot(parName + (GetParam() ? "_small" : "")); }
};

TEST_P(CardsInMatchTest, OnlyOwnHandCardsZoomUnderThePointer) {
    for (int locId = 200; const int locRecord : {27, 6, 118, 90, 82})
        PutInHand(locId++, locRecord);
    PutInHand(210, 0, HIM);
    BeginTurn();
    Wait(3);
    const auto locIsZoomed = [](int parId) { return GetComponent<CardZoomComponent>(&Entity(parId))->IsZoomed(); };

    On("hover", 204);
    Wait(0.5);
    EXPECT_TRUE(locIsZoomed(204));
    EXPECT_THAT(Texts("KeywordTooltips"), SizeIs(3));
    Picture("hand_zoom");
    On("hover", 210);
    EXPECT_FALSE(locIsZoomed(204) || locIsZoomed(210) || IsShown("KeywordTooltips"));
}

TEST_P(CardsInMatchTest, ATokenShowsItsCardUntilThatLeavesPlay) {
    using enum AbilityType;
    const std::pair<int, QList<AbilityType>> TOKENS[] = {{30, {TAUNT}},
                                                         {104, {FLYING, HASTE, PROTECTOR}},
                                                         {61, {AQUATIC, JUMP}},
                                                         {98, {DEATHTOUCH, RANGED_ATTACK, CHARGE, SUMMONING_SICKNESS}},
                                                         {118, {TAUNT, AQUATIC, JUMP, PROTECTOR}}};
    for (int locColumn = 1; const auto& [locRecord, locAbilities] : TOKENS) {
        GameCard& locCard = PutOnBoard(200 + locColumn, locRecord, locColumn % 2 ? ME : HIM, CellId(locColumn, 3));
        for (const AbilityType locAbility : locAbilities)
            GetComponent<TokenLayout>(locCard.SymbolicEntity())->SetAbilityValue(locAbility, true);
        ++locColumn;
    }
    BeginTurn();
    Wait(3);
    On("hover", 202);
    Wait(0.5);
    GameCard& locCard = Entity(202);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &locCard);
    EXPECT_THAT(Texts("KeywordTooltips"), SizeIs(4));
    Picture("token_zoom");

    locCard.GetOwner()->GetZone(ZoneType::creatures)->RemoveCard(&locCard);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), nullptr);
    EXPECT_FALSE(locCard.isVisible());
}

INSTANTIATE_TEST_SUITE_P(, CardsInMatchTest, Bool(),
                         [](const auto& parCase) { return parCase.param ? "SmallScreen" : "Desktop"; });

} // namespace
