#pragma once

#include "ui/visual/ParticleSystem.h"

namespace engine {
class Sprite;
}

namespace Kestrom {

/// Copies of one picture that fly, grow and fade: a ring, a flash or a shower of sparks. It plays each time that it
/// is shown. Lengths are in hundredths of a world unit. One that loops is slow decoration: it moves in the steps of
/// the ambient clock, by whole pixels.
class SpriteBurst : public ParticleSystem {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, picture);
    FIELD(QColor, tint, Qt::white);
    FIELD(int, count, 1);
    FIELD(double, diameter, 100);
    /// The height of a copy over its width.
    FIELD(double, stretch, 1);
    FIELD(double, delay);
    FIELD(double, seconds, 0.5);
    /// The copies start one after another over this long.
    FIELD(double, stagger);

    FIELD(double, startScale, 1);
    FIELD(double, endScale, 1);
    /// From the centre.
    FIELD(double, startDistance);
    FIELD(double, endDistance);
    /// By how large a fraction a copy may stay short of those distances.
    FIELD(double, scatter, 0.45);
    FIELD(double, rise);
    /// Like `rise`, but downwards and gathering speed.
    FIELD(double, fall);
    FIELD(double, spin);
    /// The fraction of its time for which a copy is fully seen.
    FIELD(double, hold, 0.3);
    FIELD(double, fadeIn, 0.05);
    /// A loop shows one moment in which every copy is out, and holds it, for a player who wants nothing to move by
    /// itself.
    FIELD(bool, isStill);

public:
    bool IsPlaying() const override;
    void Play() override;
    void Stop() override;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Copy {
        engine::Sprite* sprite;
        QPointF direction;
        double reach;
        double strength;
    };

    void StepLoop();
    void PlaceAll();
    /// With pixels of the window for a length of one, it rounds to them.
    void Place(const Copy& parCopy, double parProgress, double parPixelsPerUnit) const;

    std::vector<Copy> copies;
    double time = 0;
    bool isStopped = false;
    bool isHeld = false;
};

/// Leaves fading copies of a picture along the way that it travels.
class SpriteTrail : public engine::Surface {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, picture);
    FIELD(QColor, tint, Qt::white);
    FIELD(double, diameter, 60);
    /// Between two copies, in world units as seen on screen.
    FIELD(double, spacing, 0.16);
    FIELD(double, seconds, 0.35);

protected:
    void OnEnable() override { lastDrop.reset(); }
    void OnLateFrame() override;
    void OnDestroy() override;

private:
    struct Drop {
        engine::Sprite* sprite;
        QPointF place;
        double time;
    };

    void DropAt(QPointF parPlace);

    std::vector<Drop> drops;
    std::optional<QPointF> lastDrop;
};

} // namespace Kestrom
