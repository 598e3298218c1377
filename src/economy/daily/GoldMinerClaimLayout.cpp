/*
 * Sets the message before it shows the panel, and a click on the background hides it again.
 */
#include "economy/daily/GoldMinerClaimLayout.h"

namespace Kestrom {

void GoldMinerClaimLayout::OnCreate() {
    engine::Subscribe(backgroundButton.data(), &Clickable::onClick, this, &GoldMinerClaimLayout::Hide);
}

void GoldMinerClaimLayout::Show(const QString& parText) {
    if (text)
        text->SetText(parText);
    SetActive(true);
}

} // namespace Kestrom
