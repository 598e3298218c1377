/*
 * Brings a token onto the board in stages, each started by the timeline of the one before. Play()
 * hides the token and flies the effect towards a point above the cell, Generate() shows the token
 * or its pieces in the air, Activate() flashes it, and Impact() drops it. All stages measure from
 * savedTargetPosition. From Play() until Impact() has queued the landing, isFalling is true, and
 * an OnDisable() in that span puts the token back and frees its locks. SummonFx only hides its
 * token and shows it after a delay.
 */
#include "match_view/fx/tokens/TokenFallFx.h"

#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/board/BoardManager.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/PowerLifeComponent.h"

using namespace engine;

namespace Kestrom {

double TokenFallFx::Play() {
    WorldNode& locToken = Target();
    targetTokenLayout = &OnTarget<TokenLayout>();
    const QVector3D locOrigin = Require(tokenOriginTransform, "origin of a fall").Position();
    Require(targetTokenLayout->moveAnimationLockHelper, "move lock").SetDoesLockMoveAnimation(true);
    isFalling = true;
    // Must be read before the token is moved to the origin below. OnDisable() also uses it to put
    // the token back.
    savedTargetPosition = locToken.Position();
    targetTokenLayout->SetDoesLockGameReply(true);

    for (WorldNode* locPiece : structurePieces)
        locPiece->SetActive(false);
    locToken.SetActive(false);
    engine::SetActive(targetTokenLayout->GetTokenFlash(), false);
    SetPosition(locOrigin);
    ShowOnly({fallFx});
    PlaySound(fallingSound);

    // The vectors multiply axis by axis, so curvature is a share per axis: 0 bends at the cell, 1
    // at the origin. With the default 0.5, an origin of (4, 6, 0) and a cell at (0, 0, 0) bend the
    // path at (2, 3, 0).
    const QVector3D locBend = savedTargetPosition + (locOrigin - savedTargetPosition) * curvature;
    const QVector3D locEnd = savedTargetPosition + QVector3D(0, tokenPauseOffset + 0.3F, 0);
    // Generate() uses only the x part, to let the token drift on the way the spark was going. In
    // the same example the end is (0, 2.3, 0), x is about -0.94 and the drift about -0.19.
    direction = (locEnd - locBend).normalized();
    Timeline().Append(tween::Path(this, {locBend, locEnd}, 0.3)).AppendCallback(this, [this] { Generate(); });
    // Double size lasts while the token is in the air. Impact() scales it back to 1, and
    // OnDisable() sets 1 if the fall is cut short.
    locToken.SetLocalScale({2, 2, 2});
    locToken.SetPosition(locOrigin);
    return duration;
}

void TokenFallFx::Generate() {
    // The token may be destroyed between stages, which clears this QPointer, so each stage tests
    // it before touching the token.
    if (!targetTokenLayout)
        return Stop();
    WorldNode& locToken = Target();
    locToken.SetPosition(savedTargetPosition + QVector3D(0, tokenPauseOffset, 0));
    locToken.SetActive(true);
    // The shadow is taken off the token so that it lies on the cell while the token hangs above.
    // Its local position and scale are saved first, as ReturnShadow() needs the values it had
    // under the token.
    if ((tokenShadow = targetTokenLayout->tokenGroundShadow)) {
        savedGroundShadowPosition = tokenShadow->LocalPosition();
        tokenShadowScale = tokenShadow->LocalScale();
        SetParent(tokenShadow, nullptr);
        tokenShadow->SetPosition(savedTargetPosition);
        tokenShadow->SetActive(true);
    }
    AttachFxToTokenAnchor();
    // The effect may be destroyed after the attachment above, and nothing below may run then.
    if (IsDestroyed())
        return;
    ShowOnly({generateFx, targetTokenLayout->IsLegendary() ? legendaryGenerateFx : nullptr,
              targetTokenLayout->IsStructure() ? structureGenerateFx : nullptr});

    Timeline locTimeline;
    // Kept so that OnDisable() can kill it, since its callbacks lead on to Activate() and
    // Impact().
    currentSequence = locTimeline;
    if (targetTokenLayout->IsStructure()) {
        AttachTo(nullptr);
        locToken.SetActive(false);
        locTimeline.Join(tween::ShakePosition(&locToken, 0.5, 0.1, 100, 10));
        for (WorldNode* locPiece : structurePieces) {
            locPiece->SetActive(true);
            // From() makes this the starting angle: each piece turns from 50 to 130 degrees about
            // the vertical into its own rotation while it slides to its local origin.
            const QVector3D locTurn(0, random::Range(50, 130), 0);
            locTimeline.Join(tween::LocalMove(locPiece, {}, pauseDuration).SetEase(QEasingCurve::OutCubic))
                .Join(tween::LocalRotate(locPiece, locTurn, pauseDuration).From().SetEase(QEasingCurve::OutCubic));
        }
        locTimeline.AppendCallback(this, [this] {
            for (WorldNode* locPiece : structurePieces)
                locPiece->SetActive(false);
        });
    } else {
        const QVector3D locDrifted = locToken.Position() + QVector3D(direction.x() * 0.2F, 0, 0);
        locTimeline.Append(tween::Move(&locToken, locDrifted, pauseDuration).SetEase(QEasingCurve::OutCubic));
    }
    locTimeline.AppendCallback(this, [this] { Activate(); })
        .Append(tween::Fade(targetTokenLayout->GetTokenFlash(), 0, pauseDuration))
        .AppendCallback(this, [this] { Impact(); });
}

void TokenFallFx::Activate() {
    if (!targetTokenLayout)
        return Stop();
    // Needed for a structure, whose token was hidden while its pieces came together.
    Target().SetActive(true);
    targetTokenLayout->SetDoesLockGameReply(false);
    SetPosition(Target().Position());
    AttachTo(target);
    if (QQuickItem* locFlash = targetTokenLayout->GetTokenFlash()) {
        locFlash->setOpacity(1);
        engine::SetActive(locFlash, true);
    }
    if (GameCard* locCard = targetTokenLayout->GetGameCard())
        locCard->EnableCollider();
}

void TokenFallFx::Impact() {
    if (!targetTokenLayout)
        return Stop();
    WorldNode& locToken = Target();
    // Set before the fall is built: the From() move below starts above the cell and ends where the
    // token is now.
    locToken.SetPosition(savedTargetPosition);
    engine::SetActive(targetTokenLayout->GetTokenFlash(), false);
    const int locForce = Ripple();
    PlaySound(landingSound);

    const auto locPunch = [=](QQuickItem* parCamera) {
        return tween::PunchPosition(parCamera, {0, -0.06F * locForce, 0}, 0.1 * locForce, int(1.6 * locForce));
    };
    Timeline()
        .Append(tween::Scale(&locToken, 1, 0.25).SetEase(QEasingCurve::OutBounce))
        .Append(SwingCamera(locPunch))
        // Not after the punch: the token is free to leave by then, and its shadow would stay behind.
        .InsertCallback(0.25, this, [this] { ReturnShadow(); });

    ShowOnly({impactFx});
    const QVector3D locAbove = savedTargetPosition + QVector3D(0, tokenPauseOffset, 0);
    Timeline locFall;
    locFall.Append(tween::Move(&locToken, locAbove, 0.25).From().SetEase(QEasingCurve::OutBounce));
    MoveAnimationLockHelper::AddLockInSequence(&locToken, locFall).AppendInterval(2).AppendCallback(this, [this] {
        Stop();
    });
    // From here on OnDisable() no longer resets the token or frees its locks.
    isFalling = false;
}

/// Answers how hard the token strikes.
int TokenFallFx::Ripple() const {
    const PowerLifeComponent* locNumbers = targetTokenLayout->powerLifeComponent;
    if (!locNumbers)
        return 0;
    // Life 5, power 4 and modifier 0 weigh 9: a wave of 0.75 and a force of 3 + 9 / 4 = 5 in whole
    // numbers. The clamp keeps the force between 3 and 6. A token without numbers answers 0 above,
    // so it sends no wave and its camera punch has no strength.
    const int locWeight = locNumbers->Life() + locNumbers->Power() + locNumbers->PowerModifier();
    if (const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame(); locGame && location)
        locGame->boardManager->CentricWave(location, locWeight < 6 ? 0.5F : locWeight < 12 ? 0.75F : 1);
    return 3 + std::clamp(locWeight, 0, 15) / 4;
}

void TokenFallFx::ReturnShadow() {
    // Emptying the member first means that a second call, as when OnDisable() follows the timed
    // one, finds no shadow to move again.
    WorldNode* locShadow = std::exchange(tokenShadow, nullptr);
    // If the token is gone, the detached shadow has nothing to return to and is destroyed.
    if (!locShadow || !targetTokenLayout || targetTokenLayout->IsDestroyed())
        return Destroy(locShadow);
    SetParent(locShadow, target);
    locShadow->SetLocalPosition(savedGroundShadowPosition);
    locShadow->SetLocalScale(tokenShadowScale);
    locShadow->SetActive(targetTokenLayout->IsFlying());
}

// Cut short, it must not leave the token locked in the air.
void TokenFallFx::OnDisable() {
    // Killed before anything is restored, so that no later callback can run Activate() or Impact()
    // on a token that has been put back.
    currentSequence.Kill();
    ReturnShadow();
    if (std::exchange(isFalling, false) && targetTokenLayout && !targetTokenLayout->IsDestroyed()) {
        target->SetPosition(savedTargetPosition);
        target->SetLocalScale({1, 1, 1});
        engine::SetActive(targetTokenLayout->GetTokenFlash(), false);
        targetTokenLayout->moveAnimationLockHelper->SetDoesLockMoveAnimation(false);
        targetTokenLayout->SetDoesLockGameReply(false);
    }
    Fx::OnDisable();
}

// Groups not listed are switched off, so a stage names only what it shows. A new group must be
// added to the list here as well.
void TokenFallFx::ShowOnly(const QList<QQuickItem*>& parGroups) {
    for (QQuickItem* locGroup : {fallFx, generateFx, impactFx, structureGenerateFx, legendaryGenerateFx})
        engine::SetActive(locGroup, parGroups.contains(locGroup));
}

double SummonFx::Play() {
    WorldNode* locToken = &Target();
    locToken->SetActive(false);
    Timeline().AppendInterval(summonTimeToAppear).AppendCallback(locToken, [locToken] {
        locToken->SetActive(true);
        // isVisible() also takes hidden ancestors into account, so a token activated inside a
        // hidden parent does not refresh the query.
        if (locToken->isVisible())
            RequireGame().UpdateCurrentQuery();
    });
    StopAfter(summonTimeToAppear + 2);
    return duration;
}

} // namespace Kestrom
