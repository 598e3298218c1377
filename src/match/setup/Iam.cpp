/*
 * Binds the two players of a match to the local and the opposing side of the board.
 * Iam::ConcreteRun reads the local player's id and an optional spectator role, then takes each
 * player through the same steps: colour, zones, card-move effects, on-screen panels. The order
 * matters, since zone names depend on the colour, the effects are keyed by zones that must already
 * be bound, and the zone choice reads the spectator role. The helpers share no state of their own;
 * they pass results on through QuorinGame and Player.
 */
#include "match/setup/Iam.h"

#include "app/screens/splash/GameSplashScreenLayout.h"
#include "data/records/Account.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "match/zones/ArtifactsZone.h"
#include "match/zones/HandZone.h"
#include "match/zones/MulliganZone.h"
#include "match/zones/PickZone.h"
#include "match/zones/PlayZones.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameDeckLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

using enum ZoneType;
using FxSlot = QPointer<QQmlComponent> FxManager::*;

// One kind of move, with an effect template for the local side and one for the other. The
// templates are pointers to FxManager members, so the table can be constexpr while the component
// itself is read from the manager when BindZoneMoves applies the row. A row may name the same
// template twice, as deck to artifacts does.
struct ZoneMoveRow {
    ZoneType origin;
    ZoneType destination;
    FxSlot local;
    FxSlot opponent;
};

// Where one zone serves as two, the earlier row holds.
constexpr ZoneMoveRow ZONE_MOVES[]{
    {hand, deck, &FxManager::zoneMoveHandDeckFxTemplate, &FxManager::zoneMoveHandDeckOpponentFxTemplate},
    {deck, graveyard, &FxManager::zoneMoveDeckGraveyardFxTemplate, &FxManager::zoneMoveDeckGraveyardOpponentFxTemplate},
    {deck, hand, &FxManager::zoneMoveDeckHandFxTemplate, &FxManager::zoneMoveDeckHandOpponentFxTemplate},
    {deck, artifacts, &FxManager::zoneMoveDeckArtifactsFxTemplate, &FxManager::zoneMoveDeckArtifactsFxTemplate},
    {hand, creatures, &FxManager::zoneMoveHandPlayFxTemplate, &FxManager::zoneMoveHandPlayOpponentFxTemplate},
    {hand, graveyard, &FxManager::zoneMoveHandGraveyardFxTemplate, &FxManager::zoneMoveHandGraveyardOpponentFxTemplate},
    {hand, structures, &FxManager::zoneMoveHandPlayFxTemplate, &FxManager::zoneMoveHandPlayOpponentFxTemplate},
    {creatures, hand, &FxManager::zoneMovePlayHandFxTemplate, &FxManager::zoneMovePlayHandOpponentFxTemplate},
    {structures, hand, &FxManager::zoneMovePlayHandFxTemplate, &FxManager::zoneMovePlayHandOpponentFxTemplate},
    {outOfGame, hand, &FxManager::zoneMoveAddToHandFxTemplate, &FxManager::zoneMoveAddToHandOpponentFxTemplate},
    {deck, mulligan, &FxManager::zoneMoveDeckMulliganFxTemplate, &FxManager::zoneMoveDeckMulliganOpponentFxTemplate},
    {mulligan, deck, &FxManager::zoneMoveMulliganDeckFxTemplate, &FxManager::zoneMoveMulliganDeckOpponentFxTemplate},
    {mulligan, hand, &FxManager::zoneMoveMulliganHandFxTemplate, &FxManager::zoneMoveMulliganHandOpponentFxTemplate},
    {treasures, hand, &FxManager::zoneMoveDeckHandFxTemplate, &FxManager::zoneMoveDeckHandOpponentFxTemplate},
};

// Creates a zone node under the instanced zones dock and registers it with the player. The name is
// built from the side and parName: a white player's "DeckZone" becomes "PlayerDeckZone", a black
// player's "OpponentDeckZone". playerColor must therefore be set before this runs.
template <class T>
void MakeZone(QuorinGame& parGame, Player& parPlayer, ZoneType parType, const char* parName) {
    const QString locSide = parPlayer.playerColor == PlayerColor::white ? "Player" : "Opponent";
    T* locZone = engine::CreateNode<T>(parGame.GetInstancedZonesDock(), locSide + parName);
    // Cards that are not on the board face the viewer, and lie out of sight.
    if (!std::is_base_of_v<PlayZone, T>)
        locZone->SetWorldPose(parGame.outOfTheGameZone->WorldPose());
    parPlayer.SetZone(parType, locZone);
}

// Gives a player a zone for each type used here. Some zones are created per player, others already
// belong to the game; outOfGame and artifacts are the same object for both players, so neither
// tells whose card it holds.
void BindZones(QuorinGame& parGame, Player& parPlayer, bool parIsLocal) {
    MakeZone<DeckZone>(parGame, parPlayer, deck, "DeckZone");
    MakeZone<CreatureZone>(parGame, parPlayer, creatures, "CreaturesZone");
    MakeZone<CreatureZone>(parGame, parPlayer, structures, "StructureZone");
    MakeZone<LandZone>(parGame, parPlayer, lands, "LandsZone");
    MakeZone<GraveyardZone>(parGame, parPlayer, graveyard, "Graveyard");
    MakeZone<OrbZone>(parGame, parPlayer, orb, "Orb");
    MakeZone<TreasureZone>(parGame, parPlayer, treasures, "TreasureZone");
    parPlayer.SetZone(outOfGame, parGame.outOfTheGameZone);
    parPlayer.SetZone(artifacts, parGame.artifactsZone);

    const bool locIsJudge = parGame.GetSpectatorRole() == SpectatorRole::JUDGE;
    // The local side uses playerHandZone whatever the role. The other side's hand depends on who
    // is looking: a judge gets player2HandZone, anyone else opponentHandZone.
    Zone* locHand = parIsLocal   ? parGame.playerHandZone
                    : locIsJudge ? parGame.player2HandZone
                                 : parGame.opponentHandZone;
    Zone* locMulligan = parIsLocal ? parGame.playerMulliganZone : parGame.opponentMulliganZone;
    // Whoever only watches a hand sees its opening cards go straight into it.
    const bool locIsWatched = parIsLocal ? parGame.IsSpectator() : locIsJudge;
    parPlayer.SetZone(hand, locHand);
    // For a watched side, hand and mulligan become one Zone object. Code that compares zones or
    // keys on a pair of them then cannot tell the two types apart, which is why BindZoneMoves sets
    // some pairs ahead of the table.
    parPlayer.SetZone(mulligan, locIsWatched ? locHand : locMulligan);
    if (parIsLocal)
        parPlayer.SetZone(pick, parGame.pickZone);
    else
        MakeZone<PickZone>(parGame, parPlayer, pick, "Pick");
}

// Registers the effect for each pair of this player's zones. The effects are keyed by zone
// objects, not by types, so BindZones has to run first. The exceptions precede the table because
// the earlier setting of a pair is the one that counts.
void BindZoneMoves(const QuorinGame& parGame, const Player& parPlayer, bool parIsLocal) {
    FxManager& locFx = *parGame.fxManager;
    const auto locSet = [&](ZoneType parOrigin, ZoneType parDestination, QQmlComponent* parTemplate) {
        locFx.SetZoneMoveFx(parPlayer.GetZone(parOrigin), parPlayer.GetZone(parDestination), parTemplate);
    };
    // A spectator's local side has its mulligan cards in the hand zone, so hand to deck is also
    // the way back from the mulligan and takes that template instead of the one in the table.
    if (parIsLocal && parGame.IsSpectator())
        locSet(hand, deck, locFx.zoneMoveMulliganDeckFxTemplate);
    // A judge sees the other side's hand too, so cards drawn into it use the observed template
    // rather than the opponent one.
    if (!parIsLocal && parGame.GetSpectatorRole() == SpectatorRole::JUDGE)
        locSet(deck, hand, locFx.zoneMoveDeckHandObservedFxTemplate);
    for (const ZoneMoveRow& locRow : ZONE_MOVES)
        locSet(locRow.origin, locRow.destination, locFx.*(parIsLocal ? locRow.local : locRow.opponent));
}

void ShowPlayer(const QuorinGame& parGame, Player& parPlayer, bool parIsLocal) {
    IngameLayout& locHud = engine::Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display");
    GameInfoGuiLayout& locPanel = engine::Require(
        (parIsLocal ? locHud.playerGameInfoGuiLayout : locHud.opponentGameInfoGuiLayout).data(), "player panel");
    // A starting time bank of zero or less hides the panel, and no time is written to it.
    engine::SetActive(locPanel.timeBankPanel, parPlayer.startingTimebank > 0);
    if (parPlayer.startingTimebank > 0)
        locPanel.DisplayTimebank(parPlayer.startingTimebank);
    locPanel.Initialise(&parPlayer);

    GameSplashScreenLayout& locSplash = GameSplashScreenLayout::Get();
    AccountLayout* locBadge = parIsLocal ? locSplash.playerAccountLayout : locSplash.opponentAccountLayout;
    // A player without an account has no badge to show.
    if (parPlayer.account)
        locBadge->SetData(parPlayer.account);
    else
        locBadge->ResetLayout();
    locBadge->SetActive(parPlayer.account != nullptr);
    engine::Require((parIsLocal ? parGame.playerIngameDeckLayout : parGame.opponentIngameDeckLayout).data(),
                    "deck pile")
        .Initialise(&parPlayer);
    // Medals need both accounts. During the first player's pass one side is normally still unset,
    // so this waits for the pass that fills the second; either account may itself be null.
    if (parGame.me && parGame.him) {
        locSplash.UpdateMedals(parGame.me->account, parGame.him->account);
        locHud.UpdateMedals(parGame.me->account, parGame.him->account);
    }
}

} // namespace

engine::Routine Iam::ConcreteRun() {
    QuorinGame& locGame = RequireGame();
    const Player& locLocal = locGame.RequireEntity<Player>(Parameter<int>(1));
    // Without a second parameter the client counts as an ordinary player.
    const SpectatorRole locRole = HasParameter(2) ? Parameter<SpectatorRole>(2) : SpectatorRole::NONE;
    if (locGame.me)
        throw engine::Failure("The local side is already known");
    // The teardown took the board's zones and its players with it: no side is bound on it any more.
    if (locGame.isTornDown)
        throw engine::Failure("The match is over: its sides are not bound again");

    // Comes after the checks, so a rejected message leaves the role and sides as they were, and
    // before the loop, because BindZones and BindZoneMoves both ask for the role.
    locGame.SetSpectatorRole(locRole);
    for (Player* locPlayer : std::as_const(locGame.players)) {
        // Compares addresses, not ids: the local player is the very object that the lookup
        // returned.
        const bool locIsLocal = locPlayer == &locLocal;
        (locIsLocal ? locGame.me : locGame.him) = locPlayer;
        locPlayer->playerColor = locIsLocal ? PlayerColor::white : PlayerColor::black;
        BindZones(locGame, *locPlayer, locIsLocal);
        BindZoneMoves(locGame, *locPlayer, locIsLocal);
        ShowPlayer(locGame, *locPlayer, locIsLocal);
    }
    co_await engine::NextFrame{};
}

} // namespace Kestrom
