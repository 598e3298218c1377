#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("engine/text/Label.h")

namespace engine {
class Label;
}

namespace Kestrom {

/// Shows a signed change of a number, with a look for each size of change.
class QuantifiableFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, quantityText);
    LINK(QQuickItem, commonFx);
    LINK(QQuickItem, smallFx);
    LINK(QQuickItem, normalFx);
    LINK(QQuickItem, bigFx);

public:
    /// Plays a copy of the template on the target, without holding back the turn. Answers the seconds to wait:
    /// none for a change of zero or a missing template.
    static double PlayOn(QQmlComponent* parTemplate, int parQuantity, engine::WorldNode* parTarget);

    double Play() override;
    virtual bool IsQuantityBig() const { return false; }
    virtual bool IsQuantitySmall() const { return false; }
    void SetQuantity(int parQuantity);
    void InitialiseParticles();

protected:
    /// The looks of each size start hidden, so that only the one that the quantity chooses ever starts.
    void componentComplete() override;

    template <class T>
    T BySize(const T& parSmall, const T& parNormal, const T& parBig) const {
        return IsQuantitySmall() ? parSmall : IsQuantityBig() ? parBig : parNormal;
    }

    int quantity = 0;
};

} // namespace Kestrom
