/*
 * Sets up a running match with one creature of each side on neighbouring cells, (3, 4) for mine
 * and (3, 3) for his, each on a land of its own side, and gives tests short ways to the tokens,
 * cells and effects of that match. Begin has to run before the lookups, which go by the ids it
 * hands out.
 */
#pragma once

#include "data/store/DataManager.h"
#include "engine/world/World.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/TokenComponent.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/fx/FxManager.h"
#include "support/MatchTest.h"

namespace test {

/// A running match in which a creature of each side faces the other in the middle of the board.
class BoardViewTest : public MatchTest {
protected:
    // The values count up from 200, so what Begin puts on the board takes 200 to 203 and FREE_ID
    // is 204, the first id left for a test's own cards.
    enum { MINE = 200, HIS, MY_LAND, HIS_LAND, FREE_ID };
    enum { PRAIRIE_RECORD = 901, FOREST_RECORD };

    void Begin() {
        SetUpMatch();
        Game().PickShore("lagoon");
        BeginTurn();
        PutOnBoard(MY_LAND, FOREST_RECORD, ME, CellId(3, 4));
        PutOnBoard(HIS_LAND, PRAIRIE_RECORD, HIM, CellId(3, 3));
        PutOnBoard(MINE, RecordOf(Kestrom::CardType::CREATURE), ME, CellId(3, 4));
        // Searching from record 30 gives him another card than mine whenever a creature that is
        // not legendary comes before 30.
        PutOnBoard(HIS, RecordOf(Kestrom::CardType::CREATURE, false, 30), HIM, CellId(3, 3));
        Wait(1);
    }

    /// The first card of that kind in the catalogue, from an id on.
    static int RecordOf(Kestrom::CardType parType, bool parIsLegendary = false, int parFromId = 1) {
        // The search ends before 901, the lower of the two land records, and passes over ids that
        // yield no card.
        for (int locId = parFromId; locId < PRAIRIE_RECORD; ++locId)
            if (const auto* locCard = Kestrom::DataManager::Get().GetData<Kestrom::Card>(locId);
                locCard && locCard->type == parType &&
                (locCard->rarity == Kestrom::ItemRarity::LEGENDARY) == parIsLegendary)
                return locId;
        throw engine::Failure("No such card");
    }

    static Kestrom::FxManager& Effects() { return *Game().fxManager; }
    static Kestrom::GameEntity& TokenOf(int parId) { return *Entity(parId).SymbolicEntity(); }
    template <class T = Kestrom::TokenLayout>
    static T& LookOf(int parId) {
        return engine::Require(engine::GetComponent<T>(&TokenOf(parId)), "look");
    }
    static Kestrom::Location& CellAt(int parColumn, int parRow) {
        return Entity<Kestrom::Location>(CellId(parColumn, parRow));
    }
    static bool IsLocked(int parId) { return Kestrom::MoveAnimationLockHelper::IsLocked(&TokenOf(parId)); }
    template <class T>
    static QList<T*> All() {
        return engine::GetComponentsInChildren<T>(engine::World::Current(), true);
    }
};

} // namespace test
