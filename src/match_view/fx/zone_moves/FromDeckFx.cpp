/*
 * Shows cards leaving the deck for another zone. The moves to the hand, the graveyard and the
 * mulligan share FlyFromDeck(), which places the effect at the deck, attaches the card and moves
 * the effect, so that the card travels with it. Each then adds its pauses and gives
 * ReleaseCardAfter the step that passes the card on. The opponent's mulligan and the artifacts
 * move set up the card directly and end through StopAtOnce(). ZoneMoveDeckHandObservedFx starts
 * from OnEnable() instead of Play().
 */
#include "match_view/fx/zone_moves/FromDeckFx.h"

#include "data/localisation/Localise.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match/zones/ArtifactsZone.h"
#include "match/zones/MulliganZone.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameDeckLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"

using namespace engine;

namespace Kestrom {

QVector3D ZoneMoveFromDeckFx::GetDeckWorldPosition() const {
    // The owner of the origin zone decides; without an origin zone, or if it has no owner, the
    // destination zone must be set and its owner counts. An owner other than `me` gets the
    // opponent's deck.
    const Player* locOwner =
        originZone && originZone->owner ? originZone->owner : Require(destinationZone, "zone").owner;
    const QuorinGame& locGame = RequireGame();
    return Require(locOwner == locGame.me ? locGame.playerIngameDeckLayout : locGame.opponentIngameDeckLayout, "deck")
        .Position();
}

Timeline ZoneMoveFromDeckFx::FlyFromDeck(QVector3D parEnd, double parSeconds) {
    // The effect is placed at the deck and shrunk before the card is attached, so that the flight
    // starts there. It grows back to full size on the way.
    SetPosition(GetDeckWorldPosition());
    SetLocalScale({0.7F, 0.7F, 0.7F});
    CardLook().ResetLayout();
    AttachGameCardToFxAnchor(0);
    return Timeline()
        .Append(tween::Move(this, parEnd, parSeconds).SetEase(QEasingCurve::InOutQuad))
        .Join(tween::Scale(this, 1, parSeconds));
}

double ZoneMoveDeckHandFx::Play() {
    const QVector3D locShownAt = Require(handInsertionStepTransform, "insertion place").Position();
    ReleaseCardAfter(FlyFromDeck(locShownAt, cardHandInsertionDuration).AppendInterval(cardDrawPauseDuration),
                     [this] { HandCardOver(); });
    return duration;
}

double ZoneMoveDeckGraveyardFx::Play() {
    const QVector3D locShownAt = Require(destructionPositionTransform, "destruction place").Position();
    Timeline locTimeline = FlyFromDeck(locShownAt, timeToDestructionPoint);
    // The start of the destruction is counted from the start of the flight, so the flight time is
    // taken off: a start at 1.0 s and an arrival at 0.6 s leave a wait of 0.4 s. If the start lies
    // before the arrival, the wait is 0 and the animation begins on arrival.
    locTimeline.AppendInterval(std::max(timeToDestructionAnimationStart - timeToDestructionPoint, 0.0))
        .AppendCallback(this,
                        [this] { Require(zoneMoveDeckGraveyardAnimator, "animator").SetTrigger("startDestruction"); })
        .AppendInterval(timeToFxStop);
    ReleaseCardAfter(locTimeline, [this] { gameCard->SetActive(false); });
    return duration;
}

double ZoneMoveDeckMulliganFx::Play() {
    MulliganZone* locMulligan = &Require(qobject_cast<MulliganZone*>(destinationZone), "mulligan");
    // The position of the slot is read once, so the flight does not follow a slot that shifts
    // meanwhile.
    const WorldNode& locSlot = Require(locMulligan->GetDockTransform(&MovedCard()), "mulligan slot");
    Timeline locTimeline = FlyFromDeck(locSlot.Position(), deckToMulliganDuration);
    locTimeline.AppendInterval(timeToReleaseCard);
    ReleaseCardAfter(MoveAnimationLockHelper::AddLockInSequence(gameCard, locTimeline),
                     [this, locMulligan] { locMulligan->OnReachFinalPosition(gameCard); });
    return duration;
}

double ZoneMoveDeckMulliganOpponentFx::Play() {
    CardLook().ResetLayout();
    MovedCard().DisableCollider();
    CardLook().SetIsInMulliganZone(true);
    return StopAtOnce();
}

double ZoneMoveDeckArtifactsFx::Play() {
    const QuorinGame& locGame = RequireGame();
    PutCardAt(origin);
    CardLook().ResetLayout();
    gameCard->DisableCollider();
    Require(qobject_cast<ArtifactsZone*>(destinationZone), "artifacts zone").SetActiveArtifact(gameCard);
    gameCard->SetActive(true);

    // Each shard but the one that completes the picture is announced.
    const ArtifactPuzzleLayout& locPuzzle =
        Require(Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display").GetArenaPuzzle(), "puzzle");
    EventTextLayout* locBanner = locGame.artifactFoundEventText;
    const bool locIsAnnounced = locBanner && !locPuzzle.IsPuzzleComplete();
    if (locIsAnnounced) {
        // Hidden while its text changes; the first step of the timeline displays it again.
        engine::SetActive(locBanner, false);
        // The key uses the count plus one: with 2 pieces counted it is PANDORA_SHARD_3_FOUND.
        locBanner->SetText(Localise(QString("PANDORA_SHARD_%1_FOUND").arg(locPuzzle.GetPieceFoundCount() + 1)));
    }
    Timeline locTimeline;
    gameCard->SetLocalScale({1, 1, 1});
    if (locIsAnnounced)
        locTimeline.AppendCallback(locBanner, [locBanner] { locBanner->Display(); });
    locTimeline
        .Append(CardLook().MakeTransformSequence(locGame.cardPlayedZoom, QEasingCurve::OutQuad,
                                                 cardToZoomTransitionDuration, true))
        .AppendInterval(cardZoomedDuration);
    CardLook().AddFadeOutToSequence(locTimeline);
    // The effect ends here while the timeline plays on, so the steps above work on the banner and
    // the card's look and do not capture `this`.
    return StopAtOnce();
}

void ZoneMoveDeckHandObservedFx::OnEnable() {
    StartRoutine(Rise());
}

Routine ZoneMoveDeckHandObservedFx::Rise() {
    // What holds it moves on its own way: it stands beside it on the screen, and goes with it.
    if (QQuickItem* locHolder = parentItem(); qobject_cast<Fx*>(locHolder)) {
        SetParent(this, locHolder->parentItem(), Placement::KEEP_WORLD);
        // As a sibling it is no longer removed as a child of its holder, so its end is tied to the
        // holder's through this signal.
        connect(locHolder, &QObject::destroyed, this, [this] { Destroy(this); });
    }
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Its own camera comes first, then that of the game. With neither, the routine ends and the
    // card stays where it is.
    const Camera* locCamera = gameCam ? gameCam.get() : locGame ? locGame->GetCamera() : nullptr;
    if (!locCamera)
        co_return;
    constexpr float DEPTH = 50;
    const QSizeF locScreen = Stage::Get().Canvas()->size();
    const int locWidth = int(locScreen.width()), locHeight = int(locScreen.height());
    // Screen points are turned into world positions at one depth, so the path fits the size of the
    // canvas. On 1920 by 1080 it runs from (150, 880) to (910, 715).
    SetPosition(locCamera->ScreenToWorld(QPointF(150, locHeight - 200), DEPTH));
    const QVector3D locInsertion = locCamera->ScreenToWorld(QPointF(locWidth / 2 - 50, locHeight / 2 + 175), DEPTH);
    Timeline()
        .Join(tween::Scale(this, QVector3D(1, 1, 1), 0))
        .Append(tween::Move(this, locInsertion, cardHandInsertionDuration).SetEase(QEasingCurve::InOutQuad));
    co_await NextFrame{};
}

} // namespace Kestrom
