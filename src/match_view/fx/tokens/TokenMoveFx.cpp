/*
 * Moves a token to another cell by a hop or a teleport, and hides a token that is destroyed. Each
 * Play() builds one timeline that ends by stopping the effect. The two moves need their token and
 * cell linked beforehand and pass the timeline through MoveAnimationLockHelper. The destruction
 * instead holds a lock on the card, released from a callback.
 */
#include "match_view/fx/tokens/TokenMoveFx.h"

#include "engine/tween/Steps.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/fx/FxManager.h"

using namespace engine;
using tween::Axis;

namespace Kestrom {

double TokenMoveFx::Play() {
    WorldNode* locToken = &Require(visitorSymbolicToken, "moving token");
    TokenLayout* locLayout = &Require(GetComponent<TokenLayout>(locToken), "layout of a token");
    const QVector3D locCell = Require(location, "cell").RestPosition();
    // Shown for the length of the hop; after landing, only a flying token keeps its shadow.
    engine::SetActive(locLayout->tokenGroundShadow, true);
    AttachTo(locToken);

    Timeline locTimeline;
    if (const GameCard* locCard = locLayout->GetGameCard();
        locCard && locCard->abilities.contains(AbilityType::CHARGE)) {
        // A charging token first backs away for 0.1 s. Going from (0, 0, 0) to (2, 0, 0), it draws
        // back to (-0.2, 0.25, 0).
        const QVector3D locStart = locToken->Position();
        const QVector3D locRunUp = locStart - (locCell - locStart).normalized() * 0.2F + QVector3D(0, 0.25F, 0);
        locTimeline.Append(tween::Move(locToken, locRunUp, 0.1).SetEase(QEasingCurve::OutExpo));
    }
    // The axes move separately so that the token can rise in 0.15 s while it crosses in 0.3 s. The
    // descent is appended further down, so it starts once the token is above its new cell.
    locTimeline.Append(tween::Move(locToken, Axis::X, locCell.x(), 0.3))
        .Join(tween::Move(locToken, Axis::Z, locCell.z(), 0.3))
        .Join(tween::Scale(locToken, locToken->WorldScale() * jumpScale, 0.15))
        .Join(tween::Move(locToken, Axis::Y, locCell.y() + jumpHeight, 0.15));
    if (tokenBorder)
        locTimeline.Join(tween::PunchScale(tokenBorder, {0.01F, 0.01F, 0.01F}, 0.15, 100))
            .Join(tween::PunchScale(locToken, {0.01F, -0.01F, 0}, 0.15, 100))
            .AppendCallback(this, [this] { engine::SetActive(tokenBorder, false); });
    locTimeline.Append(tween::Scale(locToken, 1, 0.15).SetEase(QEasingCurve::InQuad))
        .Join(tween::Move(locToken, Axis::Y, locCell.y(), 0.15).SetEase(QEasingCurve::InQuad));
    MoveAnimationLockHelper::AddLockInSequence(locToken, locTimeline)
        .AppendCallback(locLayout,
                        [locLayout] { engine::SetActive(locLayout->tokenGroundShadow, locLayout->IsFlying()); })
        .AppendInterval(1)
        .AppendCallback(this, [this] { Stop(); });
    PlaySound(visitAudioClipMusic);
    return duration;
}

double TokenTeleportFx::Play() {
    WorldNode* locToken = &Require(visitorSymbolicToken, "moving token");
    const QVector3D locCell = Require(location, "cell").RestPosition();
    engine::SetActive(teleportOut, false);
    engine::SetActive(teleportIn, true);
    FxManager& locEffects = Require(RequireGame().fxManager, "effects");
    locEffects.PlayFx(locEffects.GetNamedFxTemplate("TargetLocation"), location);

    Timeline locTimeline;
    // With the defaults the token vanishes at 0.5 s, starts to move at 1.5 s, arrives at 1.83 s
    // and reappears at 2.66 s, after teleportOut has come on at 2.16 s. It is hidden while it
    // moves, so the slide is not seen. Neither "time to" value may exceed its duration, or the
    // interval after it would be negative.
    locTimeline.AppendInterval(teleportInTimeToDisappear)
        .AppendCallback(locToken, [locToken] { locToken->SetActive(false); })
        .AppendInterval(teleportInDuration - teleportInTimeToDisappear)
        .Append(tween::Move(locToken, locCell, moveDuration))
        .Join(tween::Move(this, locCell, moveDuration))
        .AppendInterval(moveDuration)
        .AppendCallback(this, [this] { engine::SetActive(teleportOut, true); })
        .AppendInterval(teleportOutTimeToAppear)
        .AppendCallback(locToken, [locToken] { locToken->SetActive(true); })
        .AppendInterval(teleportOutDuration - teleportOutTimeToAppear);
    MoveAnimationLockHelper::AddLockInSequence(locToken, locTimeline).AppendCallback(this, [this] { Stop(); });
    return duration;
}

double TokenDestroyFx::Play() {
    // Fetched before `target` is switched from the card to its token, because the lock belongs to
    // the card.
    GameEntity* locCard = &OnTarget<GameEntity>();
    WorldNode* locToken = target = &TokenOfTarget();
    // Not below the token: it is about to be hidden, and would take the effect with it.
    SetPosition(AnchorOfTarget().Position());
    engine::SetActive(crackObject, isStructure);

    // Each lock taken here is paired with the release in the callback below. That callback comes
    // after the one that hides the token, since the card need not outlive the release.
    locCard->TakeDestroyLock();
    Timeline()
        .AppendInterval(0.9)
        .Append(ShakeCamera(0.2, 0.3, 10))
        .AppendCallback(locToken, [locToken] { locToken->SetActive(false); })
        .AppendCallback(locCard, [locCard] { locCard->ReleaseDestroyLock(); })
        .AppendInterval(2)
        .AppendCallback(this, [this] { Stop(); });
    return duration;
}

} // namespace Kestrom
