#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Names the events that the game reports to the platform's attribution and analytics services.
class EventTrackingManager : public engine::Behaviour {
    Q_OBJECT

public:
    enum class ScreenType { WELCOME_SCREEN, SHOP_SCREEN };
    Q_ENUM(ScreenType)

    void TrackScreenVisitEvent(ScreenType parType);
    void TrackLoginSuccessEvent();
    void TrackCompleteRegistrationEvent();
    void TrackCompleteTutorialEvent();
    void TrackPurchaseSuccessEvent(const QString& parProductId, double parPrice, const QString& parCurrency);

protected:
    void OnFirstFrame() override;
};

} // namespace Kestrom
