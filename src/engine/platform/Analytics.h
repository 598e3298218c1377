/*
 * Lets callers report usage events and purchases without knowing which implementation receives
 * them.
 */
#pragma once

#include <QMap>
#include <QString>

namespace engine {

/// Where named usage events go.
class Analytics {
public:
    enum class Channel { ATTRIBUTION, ANALYTICS };
    using Values = QMap<QString, QString>;

    // Virtual, so that deleting an implementation through this type runs its own destructor.
    virtual ~Analytics() = default;

    virtual void StartAttribution(const QString& parDeveloperKey, const QString& parPackageIdentifier) = 0;
    virtual void RecordEvent(Channel parChannel, const QString& parName, const Values& parValues) = 0;
    virtual void RecordTransaction(const QString& parProductId, double parPrice, const QString& parCurrency) = 0;
};

} // namespace engine
