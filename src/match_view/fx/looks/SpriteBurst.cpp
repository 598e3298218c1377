/*
 * Draws bursts and trails out of pooled sprites. A burst makes its copies when it is enabled, and
 * from then on one clock, `time`, decides where they all are: each frame moves the clock and
 * places the copies from it, so no copy keeps a state of its own motion. A trail instead drops
 * sprites at fixed distances along its way and fades them by age. When either is destroyed, its
 * sprites go to a shared pool, from which the next effect with the same picture and size takes
 * them.
 */
#include "match_view/fx/looks/SpriteBurst.h"

#include "engine/picture/Sprite.h"
#include "engine/scene/WholePixels.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/world/World.h"

#include <QHash>
#include <QPointer>

#include <numbers>

using namespace engine;

namespace Kestrom {
namespace {

constexpr size_t MOST_DROPS = 48;
/// A loop fades in steps this fine: less than a shade of its colour.
constexpr double OPACITY_STEPS = 32;

/// Sprites that finished effects left behind, by picture: an effect that starts takes these rather than making
/// dozens of new ones in the frame in which it starts.
QHash<QString, QList<QPointer<Sprite>>> spareSprites;
constexpr qsizetype MOST_SPARES_OF_A_PICTURE = 96;

Sprite* TakeSpare(const QString& parPicture, QSizeF parSize) {
    // Walks backwards so that a removal does not shift the entries still to be seen. Entries whose
    // sprite has died are cleared out on the way. The size has to match because a reused sprite is
    // not resized.
    QList<QPointer<Sprite>>& locSpares = spareSprites[parPicture];
    for (qsizetype locIndex = locSpares.size() - 1; locIndex >= 0; --locIndex)
        if (Sprite* locSprite = locSpares[locIndex]; !locSprite || locSprite->size() == parSize) {
            locSpares.removeAt(locIndex);
            if (locSprite)
                return locSprite;
        }
    return nullptr;
}

Sprite* AddSprite(const Surface& parSurface, const QString& parPicture, QColor parTint, QSizeF parSize) {
    Sprite* locSprite = TakeSpare(parPicture, parSize);
    if (locSprite) {
        // Undoes what the last effect left on the sprite. The name, fill mode and size already
        // fit.
        locSprite->setPosition({});
        locSprite->setScale(1);
        locSprite->setRotation(0);
        locSprite->setOpacity(1);
    } else {
        locSprite = new Sprite;
        locSprite->name = parPicture;
        locSprite->fillMode = Sprite::Stretch;
        locSprite->setSize(parSize);
    }
    locSprite->tint = parTint;
    locSprite->setVisible(false);
    locSprite->setParent(parSurface.Content());
    locSprite->setParentItem(parSurface.Content());
    return locSprite;
}

/// Keeps the sprites of a dying effect for the next, out of the scene but owned by the world.
void GiveBack(QObject* parOwner, Sprite* parSprite) {
    if (!parSprite)
        return;
    QList<QPointer<Sprite>>& locSpares = spareSprites[*parSprite->name];
    // A sprite that is not kept stays a child of its surface and is deleted along with it.
    if (!parOwner || locSpares.size() >= MOST_SPARES_OF_A_PICTURE)
        return;
    parSprite->setParentItem(nullptr);
    parSprite->setParent(parOwner);
    locSpares.append(parSprite);
}

void Centre(Sprite& parSprite, QPointF parCentre) {
    parSprite.setPosition(parCentre - QPointF(parSprite.width(), parSprite.height()) / 2);
}

} // namespace

void SpriteBurst::OnEnable() {
    Surface::OnEnable();
    // Starts at the number of copies already there, so enabling again adds just those that are
    // lacking.
    for (int locIndex = int(copies.size()); locIndex < count; ++locIndex) {
        // The golden angle spreads any number of copies evenly, in whatever order they start.
        const double locAngle = locIndex * std::numbers::pi * (3 - std::sqrt(5)) + random::Real(-0.3, 0.3);
        // The square root spreads the copies evenly over the area instead of crowding them at the
        // inner edge. A scatter of 0.45 draws from 0.3025 to 1, which gives a reach of 0.55 to 1.
        copies.push_back({AddSprite(*this, picture, tint, {diameter, diameter * stretch}),
                          {std::cos(locAngle), std::sin(locAngle) * 0.8},
                          std::sqrt(random::Real(std::pow(1 - scatter, 2), 1)),
                          count == 1 ? 1 : random::Real(0.6, 1)});
    }
    for (const Copy& locCopy : copies)
        locCopy.sprite->tint = tint;
    if (playOnCreation)
        Play();
    else
        Stop();
}

bool SpriteBurst::IsPlaying() const {
    return !isStopped && (loops || time <= stagger + seconds);
}

void SpriteBurst::Play() {
    isStopped = false;
    isHeld = false;
    // A negative clock is the delay: nothing is placed until it reaches zero.
    time = -delay;
    for (const Copy& locCopy : copies)
        locCopy.sprite->setVisible(false);
}

void SpriteBurst::Stop() {
    isStopped = true;
    for (const Copy& locCopy : copies)
        locCopy.sprite->setVisible(false);
}

void SpriteBurst::OnDestroy() {
    // The list is emptied first, so this burst no longer holds sprites that another may soon use.
    for (const Copy& locCopy : std::exchange(copies, {}))
        GiveBack(World::Of(this), locCopy.sprite);
    Surface::OnDestroy();
}

void SpriteBurst::OnFrame() {
    if (isStopped)
        return;
    if (loops)
        return StepLoop();
    // Taken before the clock moves, so that the frame that passes the end still places the copies
    // once, which hides them. Later frames do no work.
    const bool locWasOver = time > stagger + seconds;
    time += FrameLoop::Get().DeltaTime();
    if (!locWasOver && time >= 0)
        PlaceAll();
}

void SpriteBurst::StepLoop() {
    if (isStill) {
        // From its start on, a loop has shown every copy once it has run for as long as they take to set out.
        if (!std::exchange(isHeld, true)) {
            time = std::max(time, stagger);
            PlaceAll();
        }
        return;
    }
    // Forgets the held moment, so that turning `isStill` on again places the copies anew.
    isHeld = false;
    time += FrameLoop::Get().DeltaTime();
    // The clock runs on in every frame, though the copies move on ambient steps alone, so the
    // speed does not depend on those steps.
    if (time >= 0 && FrameLoop::Get().IsAmbientStep())
        PlaceAll();
}

void SpriteBurst::PlaceAll() {
    const double locPixelsPerUnit = loops ? WindowPixelsPerUnit(*Content()) : 0;
    for (size_t locIndex = 0; locIndex < copies.size(); ++locIndex) {
        // With 4 copies, a stagger of 1 and 0.5 seconds, copy 2 sets out at 0.5 and is halfway at
        // 0.75. In a loop `fmod` keeps the sign, so a copy that has yet to set out stays negative
        // and hidden.
        const double locProgress = (time - stagger * locIndex / copies.size()) / seconds;
        copies[locIndex].sprite->tint = tint;
        Place(copies[locIndex], loops ? std::fmod(locProgress, 1) : locProgress, locPixelsPerUnit);
    }
}

void SpriteBurst::Place(const Copy& parCopy, double parProgress, double parPixelsPerUnit) const {
    Sprite& locSprite = *parCopy.sprite;
    locSprite.setVisible(parProgress >= 0 && parProgress < 1);
    if (!locSprite.isVisible())
        return;
    // Fast at first, then slowing: halfway through its time a copy has covered 0.875 of its way.
    const double locEased = 1 - std::pow(1 - parProgress, 3);
    const QPointF locOutward = parCopy.direction * std::lerp(startDistance, endDistance, locEased);
    // Y points down, so `rise` is subtracted. With both at 40 and full strength, a copy is 10 up
    // at half time and back level at the end.
    const double locDrop = fall * parProgress * parProgress - rise * parProgress * parCopy.strength;
    QPointF locCentre = locOutward * parCopy.reach + QPointF(0, locDrop);
    double locScale = std::lerp(startScale, endScale, locEased) * parCopy.strength;
    // With a fade in of 0.05 and a hold of 0.3, a copy is full from 0.05 to 0.3 of its time and
    // then fades evenly to nothing.
    double locOpacity = std::min({1.0, parProgress / fadeIn, (1 - parProgress) / (1 - hold)});
    if (parPixelsPerUnit > 0) {
        // A step that moves a copy by less than a pixel, or fades it by less than a shade, leaves it as it was.
        locCentre = OnWholePixel(*Content(), locCentre);
        const double locPixels = diameter * parPixelsPerUnit;
        locScale = std::round(locScale * locPixels) / locPixels;
        locOpacity = std::round(locOpacity * OPACITY_STEPS) / OPACITY_STEPS;
    }
    Centre(locSprite, locCentre);
    locSprite.setScale(locScale);
    locSprite.setRotation(spin * (count == 1 ? parProgress : (parProgress + 1) * parCopy.direction.x()));
    locSprite.setOpacity(locOpacity);
}

void SpriteTrail::OnLateFrame() {
    const World* locWorld = World::Of(this);
    // The scale divides further down, so a trail shrunk to nothing is left alone.
    if (!locWorld || !locWorld->camera || qFuzzyIsNull(WorldScale().x()))
        return;
    // Turns the place into the camera's axes, with y flipped to point down. The camera's own
    // position is left out, so moving the camera lays no drops.
    const QVector3D locSeen = locWorld->camera->Rotation().conjugated().rotatedVector(Position());
    const QPointF locHere(locSeen.x(), -locSeen.y());
    if (!lastDrop)
        lastDrop = locHere;
    // Moving 0.4 with a spacing of 0.16 drops copies at 0.16 and 0.32, and the remaining 0.08
    // counts towards the next frame. The spacing has to be above zero for this to end.
    for (QLineF locWay(*lastDrop, locHere); locWay.length() >= spacing; locWay.setP1(*lastDrop))
        DropAt(*(lastDrop = locWay.pointAt(spacing / locWay.length())));

    for (const Drop& locDrop : drops) {
        const double locLeft = 1 - (FrameLoop::Get().Now() - locDrop.time) / seconds;
        locDrop.sprite->setVisible(locLeft > 0);
        if (locLeft <= 0)
            continue;
        // The sprites travel with the trail, so they are set back by the way it has gone since,
        // which makes them seem to stay put.
        Centre(*locDrop.sprite, (locDrop.place - locHere) * pixelsPerUnit / WorldScale().x());
        locDrop.sprite->setScale(0.3 + 0.7 * locLeft);
        locDrop.sprite->setOpacity(locLeft);
    }
}

void SpriteTrail::OnDestroy() {
    for (const Drop& locDrop : std::exchange(drops, {}))
        GiveBack(World::Of(this), locDrop.sprite);
    Surface::OnDestroy();
}

void SpriteTrail::DropAt(QPointF parPlace) {
    // The list runs from oldest to newest. Once it is full, the oldest drop is turned to the back
    // and overwritten below.
    if (drops.size() < MOST_DROPS)
        drops.push_back({AddSprite(*this, picture, tint, {diameter, diameter}), {}, 0});
    else
        std::ranges::rotate(drops, drops.begin() + 1);
    drops.back().place = parPlace;
    drops.back().time = FrameLoop::Get().Now();
}

} // namespace Kestrom
