/*
 * Plays a short match through its action lines, writes what it holds and shows as text, then
 * destroys it, builds it again from creation and state lines alone and expects the same text. The
 * fixture supplies fixed ids and cells, one routine that creates the cards for both matches, and
 * the snapshot that is compared. The snapshot has to be taken before the first match root is
 * destroyed, because the rebuild replaces its entities. The whole run is done once for each role
 * under which the second board is created.
 */
#include "app/ApplicationManager.h"
#include "link/actions/Scheduler.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/Zone.h"
#include "match_view/board/LandLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

/// A match that a player comes back to, or that someone starts to watch, is built again from the server's creation
/// and state lines. It must come out as the match that was played.
class MatchRebuild : public test::MatchTest, public WithParamInterface<const char*> {
protected:
    // The ids run on from 200, so HIS_CREATURE is 201 and DRAWN is 204. Both matches use them,
    // which lets the snapshots be compared by id.
    enum { CREATURE = 200, HIS_CREATURE, LAND, SPELL, DRAWN };
    static constexpr int HOME = CellId(3, 5), LEFT = CellId(2, 4), AHEAD = CellId(3, 4), HIS_CELL = CellId(3, 3),
                         WELL = CellId(0, 4);

    // Lets the queued actions finish, then three more seconds pass, so that the checks that follow
    // do not read a match in the middle of an action.
    void Settle() {
        Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 30);
        Wait(3);
    }
    // Called before the played lines and again before the state lines, so that both matches start
    // from the same five cards under the same ids.
    void CreateCards() {
        TellAll({Line("*createGameCard", CREATURE, 26, ME, "CREATURE"),
                 Line("*createGameCard", HIS_CREATURE, 70, HIM, "CREATURE"),
                 Line("*createGameCard", LAND, 902, ME, "LAND"), Line("*createGameCard", SPELL, 22, ME, "EVENT"),
                 Line("*createGameCard", DRAWN, 0, HIM, "CREATURE")});
    }

    /// Everything that the match holds and shows, entity by entity, in a form that reads well in a difference.
    static QStringList Model() {
        QuorinGame& locGame = Game();
        QStringList locModel{QString("turn of %1").arg(locGame.currentPlayerTurnGameId)};
        const auto locIdOf = [](const GameEntity* parEntity) { return parEntity ? parEntity->gameId : 0; };
        // Entries of zero are left out, so a resource spent down to nothing reads the same as one
        // that was never there.
        const auto locTable = [](const CostTable& parTable) {
            QStringList locParts;
            for (auto locEntry = parTable.cbegin(); locEntry != parTable.cend(); ++locEntry)
                if (locEntry.value() != 0)
                    locParts << QString("%1:%2").arg(engine::EnumName(locEntry.key())).arg(locEntry.value());
            return locParts.join(' ');
        };
        for (Player* locPlayer : locGame.players) {
            locModel << QString("player %1 life %2, %3, colour %4")
                            .arg(locPlayer->gameId)
                            .arg(locPlayer->life)
                            .arg(locTable(locPlayer->resources), engine::EnumName(locPlayer->playerColor));
            for (auto locZone = locPlayer->zones.cbegin(); locZone != locPlayer->zones.cend(); ++locZone) {
                // Someone who watches has the hand as the mulligan zone; a player's own is empty after the mulligan.
                if (locZone.key() == ZoneType::mulligan &&
                    (locZone.value() == locPlayer->GetZone(ZoneType::hand) || locZone.value()->Cards().isEmpty()))
                    continue;
                QList<int> locIds;
                for (const GameCard* locCard : locZone.value()->Cards())
                    locIds << locCard->gameId;
                // The order of cards within a zone is not part of the comparison, since moves and
                // state lines may fill a zone differently. The ids are sorted as numbers, before
                // they become text.
                std::ranges::sort(locIds);
                QStringList locTexts;
                for (const int locId : locIds)
                    locTexts << QString::number(locId);
                locModel << QString("  %1: %2").arg(engine::EnumName(locZone.key()), locTexts.join(' '));
            }
        }
        // Entities are listed in the order the match gives them and are not sorted, so a rebuild
        // that yields another order fails the comparison too. Whatever is neither a cell nor a
        // card is passed over here.
        for (GameEntity* locEntity : locGame.GetGameEntities()) {
            if (auto* locCell = qobject_cast<Location*>(locEntity)) {
                // Kept in a local because the iterator found below points into this list and is
                // compared with its end when the cell is written.
                const auto locEntities = locGame.GetGameEntities();
                // A cell knows only the layout of its land, so the land's id is found through the
                // entity that carries that layout. The null test comes first: without it, a bare
                // cell would match the first entity that has no land layout.
                const auto locLand = std::ranges::find_if(locEntities, [&](GameEntity* parOther) {
                    return locCell->landLayout && engine::GetComponent<LandLayout>(parOther) == locCell->landLayout;
                });
                auto* locWell = qobject_cast<QuorinLocation*>(locCell);
                // Bare cells are left out to keep a difference short. A cell with nothing but
                // three quorin on it still appears, as "0 on 0, quorin 3".
                if (locCell->occupierCard || locCell->landLayout || (locWell && locWell->GetQuorinCount()))
                    locModel << QString("cell %1: %2 on %3, quorin %4")
                                    .arg(locCell->gameId)
                                    .arg(locIdOf(locCell->occupierCard))
                                    .arg(locLand != locEntities.end() ? (*locLand)->gameId : 0)
                                    .arg(locWell ? locWell->GetQuorinCount() : 0);
            } else if (auto* locCard = qobject_cast<GameCard*>(locEntity)) {
                const auto* locStats = engine::GetComponent<PowerLifeComponent>(locCard);
                QStringList locAbilities;
                // An ability counts only while its value is true, so one that was switched off
                // reads like one that was never given.
                for (auto locEntry = locCard->abilities.cbegin(); locEntry != locCard->abilities.cend(); ++locEntry)
                    if (locEntry.value())
                        locAbilities << engine::EnumName(locEntry.key());
                const TokenComponent* locLink = locCard->Token();
                // A location alone is not enough: a card whose token is switched off counts as off
                // the board even if it still has its cell.
                const bool locIsOnBoard = locLink && locLink->location && locCard->SymbolicEntity() &&
                                          locCard->SymbolicEntity()->IsActiveSelf();
                // Power is the sum of base and modifier, so 3 with a modifier of 1 reads the same
                // as a plain 4. A card without these stats shows -1 for both.
                locModel << QString("card %1 of record %2, owner %3, controller %4, power %5, life %6, costs %7, "
                                    "abilities %8, %9")
                                .arg(locCard->gameId)
                                .arg(locCard->card ? locCard->card->id : 0)
                                .arg(locIdOf(locCard->GetOwner()))
                                .arg(locIdOf(locCard->GetController()))
                                .arg(locStats ? locStats->Power() + locStats->PowerModifier() : -1)
                                .arg(locStats ? locStats->Life() : -1)
                                .arg(locTable(locCard->GetCosts()), locAbilities.join(' '),
                                     locIsOnBoard ? QString("on %1").arg(locLink->location->gameId) : "off the board");
            }
        }
        return locModel;
    }
};

TEST_P(MatchRebuild, AMatchBuiltAgainFromStateLinesIsTheMatchThatWasPlayed) {
    // Played through: the board, the draws, a land, two creatures that meet, resources, a cost and a keyword.
    SetUpMatch();
    CreateCards();
    BeginTurn();
    // The 3 quorin gained less the 1 paid leave 2, which the player's state line must repeat later
    // on.
    TellAll({Line("#ZoneMove", GAME, CREATURE, "deck", ME, "hand", ME), Line("#Draw", GAME, ME),
             Line("#ZoneMove", GAME, SPELL, "deck", ME, "hand", ME), Line("#Draw", GAME, ME),
             Line("#ZoneMove", GAME, HIS_CREATURE, "deck", HIM, "hand", HIM), Line("#Draw", GAME, HIM),
             Line("#ZoneMove", GAME, DRAWN, "deck", HIM, "hand", HIM), Line("#Draw", GAME, HIM),
             Line("#ZoneMove", GAME, LAND, "outOfGame", 0, "lands", ME),
             Line("#LocationVisit", GAME, HOME, LAND, "normal"), Line("#QuorinGain", GAME, ME, 3),
             Line("#PayQuorin", GAME, ME, 1), Line("#ZoneMove", GAME, CREATURE, "hand", ME, "creatures", ME),
             Line("#LocationVisit", GAME, LEFT, CREATURE, "normal"),
             Line("#ZoneMove", GAME, HIS_CREATURE, "hand", HIM, "creatures", HIM),
             Line("#LocationVisit", GAME, HIS_CELL, HIS_CREATURE, "summon")});
    Settle();
    // The creature steps from LEFT to AHEAD, beside HIS_CELL, before it attacks. Only the outcome
    // returns in the state lines: the new cell, the life left after the blows, the power of 4, the
    // well's 3 quorin, the opponent's 2 gold and his turn.
    TellAll({Line("#LocationLeave", GAME, LEFT, CREATURE), Line("#LocationVisit", GAME, AHEAD, CREATURE, "normal"),
             Line("#Attack", CREATURE, HIS_CREATURE, "normal"),
             Line("#LifeDecrease", CREATURE, HIS_CREATURE, 1, "true", "false"),
             Line("#CounterAttack", HIS_CREATURE, CREATURE),
             Line("#LifeDecrease", HIS_CREATURE, CREATURE, 1, "true", "true"), Line("#SetPower", GAME, CREATURE, 4),
             Line("#CreateQuorin", GAME, WELL, 3), Line("#GoldGain", GAME, HIM, 2),
             Line("~costState", SPELL, 5, "quorin"), Line("~hasTaunt", HIS_CREATURE, "True"),
             Line("~newTurn", HIM, 2)});
    Settle();
    const QStringList locPlayed = Model();
    const auto StatsOf = [](int parId) { return engine::GetComponent<PowerLifeComponent>(&Entity(parId)); };
    // Life and power are copied as plain numbers now, because the state lines need them after the
    // entities they come from are gone.
    const int locLife = StatsOf(CREATURE)->Life();
    const int locHisLife = StatsOf(HIS_CREATURE)->Life();
    const int locHisPower = StatsOf(HIS_CREATURE)->Power();
    // Stops here, with the whole snapshot printed, if the played match did not reach the expected
    // board; the rebuild would then have nothing sound to be measured against.
    ASSERT_EQ(Entity<Location>(AHEAD).occupierCard.data(), &Entity(CREATURE)) << locPlayed.join('\n').toStdString();

    // Built again in a fresh root, as the server does for a player who comes back or someone who watches: creation
    // lines, then state lines, before the match starts.
    IngameSceneLayout& locScene = IngameSceneLayout::Get();
    locScene.DestroyQuorinGame();
    Require(locScene.InstantiateQuorinGame(), "fresh match root");
    Frames(2);
    // Only the rebuilt board takes the role from the parameter. A spectator's rebuild is therefore
    // compared with the match as it was set up for the first pass.
    CreateBoard({.role = GetParam()});
    CreateCards();
    // These lines give results, not events, and must agree with what was played: a change to an
    // amount, a cell or a keyword above needs the same change here.
    TellAll({
        Line("~cardState", MY_ORB, "orb", ME, 0, ME, CellId(3, 6), 20, 0, -1),
        Line("~cardState", HIS_ORB, "orb", HIM, 0, HIM, CellId(3, 0), 20, 0, -1),
        Line("~cardState", SPELL, "hand", ME, 0),
        Line("~cardState", DRAWN, "hand", HIM, 0),
        Line("~cardState", LAND, "lands", ME, 0, ME, HOME, -1, 0, -1),
        Line("~cardState", CREATURE, "creatures", ME, 0, ME, AHEAD, locLife, 0, 4),
        Line("~cardState", HIS_CREATURE, "creatures", HIM, 0, HIM, HIS_CELL, locHisLife, 0, locHisPower),
        Line("~costState", SPELL, 5, "quorin"),
        Line("~hasTaunt", HIS_CREATURE, "True"),
        Line("~quorinState", WELL, 3),
        Line("~playerState", ME, 20, 2, 0, 1, 0),
        Line("~playerState", HIM, 20, 0, 2, 1, 0),
        Line("~gameState", HIM, 0),
    });
    Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 30);
    // Animation must still be off while the state lines are applied, and come on with the start
    // line.
    EXPECT_FALSE(Game().animate);
    Tell("$startGame");
    Settle();
    EXPECT_TRUE(Game().animate);
    EXPECT_EQ(Model(), locPlayed);
    // The snapshot names a token's cell but not where the token is drawn, so its visibility and
    // position are checked apart. SPELL and DRAWN are in the hands and have no cell to stand on.
    for (const int locId : {int(CREATURE), int(HIS_CREATURE), int(LAND), int(MY_ORB), int(HIS_ORB)}) {
        const GameEntity& locToken = *Entity(locId).SymbolicEntity();
        EXPECT_TRUE(locToken.isVisible()) << locId;
        EXPECT_LT(locToken.Position().distanceToPoint(Entity(locId).Token()->location->Position()), 0.01) << locId;
    }
}

// The parameter is a C string, so it is made a std::string first; comparing it directly would
// compare pointers, not text.
INSTANTIATE_TEST_SUITE_P(, MatchRebuild, Values("NONE", "SPECTATOR"), [](const auto& parInfo) {
    return std::string(parInfo.param) == "NONE" ? "ForAPlayerWhoComesBack" : "ForSomeoneWhoWatches";
});

} // namespace
