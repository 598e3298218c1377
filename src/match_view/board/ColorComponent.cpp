/*
 * Each component recolours one part of a look for the side it is given: it picks the white or
 * black variant of its own settings and writes it to a tint, a property or a picture name. A
 * target that is not linked is skipped.
 */
#include "match_view/board/ColorComponent.h"

#include "match_view/board/LifeEntityLayout.h"
#include "match_view/cards/PowerLifeLayout.h"

namespace Kestrom {

void FontColorComponent::SetPlayerColor(PlayerColor parColor) {
    engine::SetActive(whiteColorText, false);
    engine::SetActive(blackColorText, false);
    const QColor locColor = Pick(parColor, defaultWhitePowerColor, defaultBlackPowerColor);
    // The exchange stores the new colour and yields the old one, so the numbers are redrawn only
    // when the colour really changes.
    if (tokenLayout && tokenLayout->powerLifeLayout &&
        std::exchange(tokenLayout->powerLifeLayout->defaultPowerColor, locColor) != locColor)
        tokenLayout->RefreshDisplay();
}

void SpriteColorComponent::SetPlayerColor(PlayerColor parColor) {
    if (spriteRenderer)
        spriteRenderer->tint = Pick(parColor, whiteColor, blackColor);
}

void ImageColorComponent::SetPlayerColor(PlayerColor parColor) {
    // Written by name through Qt's property system, as the target is linked as a plain QObject.
    if (image)
        image->setProperty("color", Pick(parColor, whiteColor, blackColor));
}

void SpriteTextureColorComponent::SetPlayerColor(PlayerColor parColor) {
    if (spriteRenderer)
        spriteRenderer->name = Pick(parColor, whiteColorTexture, blackColorTexture);
}

void MaterialColorComponent::SetPlayerColor(PlayerColor parColor) {
    if (colorableRenderer)
        colorableRenderer->name = Pick(parColor, whiteColorMaterial, blackColorMaterial);
}

void ParticleColorComponent::SetPlayerColor(PlayerColor parColor) {
    if (colorableParticleSystem)
        colorableParticleSystem->setProperty("tint", Pick(parColor, whiteColor, blackColor));
}

} // namespace Kestrom
