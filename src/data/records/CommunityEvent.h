#pragma once

#include "data/store/Data.h"

namespace Kestrom {

/// An event that runs for all players. Its times are milliseconds since 1970, in UTC.
class CommunityEvent : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(Kestrom::CommunityEventType, communityEventType);
    FIELD(qint64, startTime);
    /// 0 or less when no end is shown.
    FIELD(qint64, endTime);
    /// The name of the banner's picture; empty for the default one.
    FIELD(QString, image);
};

/// The step that the player has reached in one event.
class CommunityEventProgression : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(qint64, communityEventId);
    FIELD(int, stepIndex);
    FIELD(qint64, completionTime);
};

} // namespace Kestrom
