#pragma once

#include "engine/Service.h"

#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>

namespace engine {

/// The QML files of all modules, by name: "HomeScene", or with its folder, "shores/Reef", to accept no other.
/// File names are unique across modules. Most templates need no name: a scene file hands them over in a field.
class Templates : public Service<Templates> {
public:
    Templates();

    /// Null for an unknown name.
    QQmlComponent* Find(const QString& parName) { return Open(parName, QQmlComponent::PreferSynchronous); }
    /// The answer may still be loading.
    QQmlComponent* FindInBackground(const QString& parName) { return Open(parName, QQmlComponent::Asynchronous); }
    QStringList Names() const { return paths.keys(); }

    QQmlEngine& Qml() { return qml; }

private:
    QQmlComponent* Open(const QString& parName, QQmlComponent::CompilationMode parMode);

    QQmlEngine qml;
    QMap<QString, QString> paths;
    QMap<QString, QQmlComponent*> opened;
};

} // namespace engine
