#pragma once

#include "engine/picture/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "match/MatchEnums.h"

Q_MOC_INCLUDE("match_view/board/LifeEntityLayout.h")

// The parts of a look that tell who controls it. White is the local side.
namespace Kestrom {

class LifeEntityLayout;

class ColorComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void SetPlayerColor(PlayerColor parColor) = 0;

protected:
    template <class T>
    static T Pick(PlayerColor parColor, const T& parWhite, const T& parBlack) {
        return parColor == PlayerColor::white ? parWhite : parBlack;
    }
};

/// Colours the unchanged numbers of a token.
class FontColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::LifeEntityLayout, tokenLayout);
    /// Texts in the colour of a side, which the coloured numbers replace.
    LINK(QQuickItem, whiteColorText);
    LINK(QQuickItem, blackColorText);
    FIELD(QColor, defaultWhitePowerColor, Qt::black);
    FIELD(QColor, defaultBlackPowerColor, Qt::white);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

/// Tints a sprite.
class SpriteColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Sprite, spriteRenderer);
    FIELD(QColor, whiteColor);
    FIELD(QColor, blackColor);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

/// Sets the `color` of an item or of its border.
class ImageColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(QObject, image);
    FIELD(QColor, whiteColor);
    FIELD(QColor, blackColor);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

/// Swaps the picture of a sprite.
class SpriteTextureColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Sprite, spriteRenderer);
    FIELD(QString, whiteColorTexture);
    FIELD(QString, blackColorTexture);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

/// Gives a renderer the surface of its owner's side: its material is the picture it draws.
class MaterialColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Sprite, colorableRenderer);
    FIELD(QString, whiteColorMaterial);
    FIELD(QString, blackColorMaterial);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

/// Tints the sprites of a burst.
class ParticleColorComponent : public ColorComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, colorableParticleSystem);
    FIELD(QColor, whiteColor);
    FIELD(QColor, blackColor);

public:
    void SetPlayerColor(PlayerColor parColor) override;
};

} // namespace Kestrom
