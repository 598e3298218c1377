#include "match/zones/HandZone.h"

#include "engine/scene/Stage.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

#include <QtMath>

namespace Kestrom {

using engine::Require;

float HandZone::GetCardZoomScaleFactor() const {
    return MobileFriendlyTransformManager::IsMobile() ? cardsZoomScaleFactorMobile : cardsZoomScaleFactor;
}

QVector3D HandZone::GetCardZoomPositionOffset() const {
    return MobileFriendlyTransformManager::IsMobile() ? cardsZoomPositionOffsetMobile : cardsZoomPositionOffset;
}

QVector3D HandZone::GetMaxWorldZoomPosition() const {
    return MobileFriendlyTransformManager::IsMobile() ? maxWorldZoomPositionMobile : QVector3D(100, 100, -100);
}

void HandZone::OnFrame() {
    const QSizeF locScreen = engine::Stage::Get().Canvas()->size();
    const auto locRatio = float(locScreen.width() / locScreen.height());
    if (std::abs(currentScreenRatio - locRatio) > SCREEN_RATIO_MODIFICATION_TOLERANCE) {
        currentScreenRatio = locRatio;
        handSize = locRatio * handScreenRatio;
        UpdateZone();
    }
    TakeInStrayCards();
}

void HandZone::UpdateZone() {}

void HandZone::AddCard(GameCard* parCard) {
    // A card that comes back from the board has faded, and starts from where its token stood.
    if (const GameEntity* locToken = parCard->SeparateToken())
        parCard->SetPosition(locToken->Position());
    Zone::AddCard(parCard);
}

void HandZone::RemoveCard(GameCard* parCard) {
    Zone::RemoveCard(parCard);
    parCard->SetActive(true);
    engine::SetParent(parCard, RequireGame().cardPlayedZoom, engine::Placement::KEEP_WORLD);
    parCard->DisableCollider(true, false);
}

void HandZone::OnReachInsertionPosition(IngameCardLayout* parLayout) {}

engine::Routine HandZone::Insert(Ref<GameCard> parCard) {
    co_await MoveAnimationLockHelper::WaitFor(parCard.data());
    if (!Contains(parCard))
        co_return;
}

void HandZone::TakeInStrayCards() {}

} // namespace Kestrom
