/*
 * Plays changes of life, power and card attributes. Life and power increases share `Swell`, which
 * enlarges the number on the token itself, while a life decrease throws its own number off the
 * token. Thresholds on the target sort a change by size, which picks the look and the sound. The
 * timelines outlast the call to `Play` and stop the effect at their end.
 */
#include "match_view/fx/numbers/StatChangeFx.h"

#include "engine/text/Label.h"
#include "engine/tween/Steps.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/PowerLifeLayout.h"

using namespace engine;

namespace Kestrom {

bool LifeDecreaseFx::IsQuantityBig() const {
    // Losses are negative, so the comparisons run the other way round from those for gains: with a
    // threshold of -5, a loss of 6 is big because -6 is below it.
    return quantity <= OnTarget<LifeEntityLayout>().bigLifeDecreaseThreshold;
}

bool LifeDecreaseFx::IsQuantitySmall() const {
    return quantity >= OnTarget<LifeEntityLayout>().smallLifeDecreaseThreshold;
}

double LifeDecreaseFx::Play() {
    // A loss of 4 gives 0.4, and one of 9 or more gives 0.9. The wider type keeps `abs` defined
    // for the lowest int.
    const float locGrowth = std::min(std::abs(qint64(quantity)), qint64(9)) * 0.1F;
    WorldNode* locNumber = &Require(GetComponentInParent<WorldNode>(quantityText), "number");
    InitialiseParticles();
    AttachFxToTokenAnchor();
    PlaySound(BySize(smallLifeDecreaseSound, normalLifeDecreaseSound, bigLifeDecreaseSound));
    locNumber->SetLocalScale(QVector3D(1, 1, 1) * (1 + locGrowth));

    Timeline locTimeline;
    if (QQuickItem* locFlash = OnTarget<LifeEntityLayout>().GetTokenFlash(); locFlash && !IsQuantitySmall()) {
        // An earlier flash faded this same item to zero, so it is made opaque again first.
        locFlash->setOpacity(1);
        engine::SetActive(locFlash, true);
        locTimeline.Append(tween::Fade(locFlash, 0, 0.05))
            .Join(tween::PunchScale(locFlash, {0.03F, 0.03F, 0.03F}, 0.2, 100, 0))
            .AppendCallback(locFlash, [locFlash] { engine::SetActive(locFlash, false); });
    }
    // Read after the effect is attached to the token, since the path is made of world positions
    // and has to start from there.
    const QVector3D locStart = locNumber->Position();
    const QList<QVector3D> locDrop{locStart + QVector3D(0.05F, 0.1F, 0), locStart + QVector3D(0.15F, -0.05F, 0),
                                   locStart + QVector3D(0.2F, -0.3F, 0)};
    // If `textMaxScale` is 2, a loss of 4 starts at 2.4 and shrinks to the 1.4 set above, then
    // goes on to 0.4 plus `textMinScale`.
    locTimeline.Append(tween::Scale(locNumber, locGrowth + textMaxScale, 0.25).From())
        .Append(tween::Scale(locNumber, locGrowth + textMinScale, 0.15))
        .Append(tween::Path(locNumber, locDrop, 0.7))
        .Join(tween::Fade(locNumber, 0, 1))
        .AppendCallback(this, [this] { Stop(); })
        .SetEase(QEasingCurve::InQuad);
    return duration;
}

double StatIncreaseFx::Swell(QQuickItem* parNumber, const QString& parSound) {
    InitialiseParticles();
    AttachFxToTokenAnchor();
    PlaySound(parSound);
    // The number belongs to the token and outlives the effect, so the last step brings it back to
    // a scale of 1. The pause afterwards leaves the particles time to play out.
    Timeline()
        .Append(tween::Scale(parNumber, 1.5, 0.25).SetEase(QEasingCurve::OutBounce))
        .Append(tween::Scale(parNumber, 1.8, 0.25))
        .Append(tween::Scale(parNumber, 1, 0.25).SetEase(QEasingCurve::OutBounce))
        .AppendInterval(5)
        .AppendCallback(this, [this] { Stop(); });
    return duration;
}

bool LifeIncreaseFx::IsQuantityBig() const {
    return quantity >= OnTarget<LifeEntityLayout>().bigLifeIncreaseThreshold;
}

bool LifeIncreaseFx::IsQuantitySmall() const {
    return quantity <= OnTarget<LifeEntityLayout>().smallLifeIncreaseThreshold;
}

double LifeIncreaseFx::Play() {
    return Swell(Require(OnTarget<LifeEntityLayout>().powerLifeLayout, "numbers").cardLife,
                 BySize(smallLifeIncreaseSound, normalLifeIncreaseSound, bigLifeIncreaseSound));
}

bool PowerIncreaseFx::IsQuantityBig() const {
    return quantity >= OnTarget<TokenLayout>().bigPowerIncreaseThreshold;
}

double PowerIncreaseFx::Play() {
    // Power gains have no check for small ones, so there are two sounds to choose from rather than
    // three.
    return Swell(Require(OnTarget<TokenLayout>().powerLifeLayout, "numbers").cardPower,
                 IsQuantityBig() ? bigPowerIncreaseSound : normalPowerIncreaseSound);
}

double PowerDecreaseFx::Play() {
    PlaySound(powerDecreaseSound);
    // Placed once and not attached, so it stays behind if the target moves.
    SetPosition(Target().Position());
    StopAfter(3);
    return duration;
}

double CardAttributeModificationFx::Play() {
    constexpr double SECONDS = 1.5;
    constexpr float RISE = 2;
    // Puts the effect on the card before the number is detached, as the number keeps the world
    // position it has at that moment.
    SetParent(this, &Target());
    SetLocalPosition({});
    // The number starts on the card, and does not follow it when the hand is laid out again.
    SetParent(&Require(attributeText, "number"), nullptr, Placement::KEEP_WORLD);
    PlaySound(sound);

    Timeline locTimeline;
    // Joined steps start together, so the callback at the end comes after the longest of them, at
    // 1.5 seconds.
    locTimeline.Join(tween::Fade(cardFlashSprite, 0, 0.5))
        .Join(tween::Scale(attributeText, 0.2, 0.3).SetEase(QEasingCurve::OutBack))
        .Join(tween::Move(attributeText, tween::Axis::Y, attributeText->Position().y() + RISE, SECONDS))
        .Join(tween::Fade(quantityText, 0, SECONDS).SetEase(QEasingCurve::InQuad));
    for (QQuickItem* locSprite : textSprite)
        locTimeline.Join(tween::Fade(locSprite, 0, SECONDS).SetEase(QEasingCurve::InQuad));
    locTimeline.AppendCallback(this, [this] { Stop(); });
    return duration;
}

} // namespace Kestrom
