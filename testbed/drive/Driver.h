#pragma once

#include "Client.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>

class QQuickItem;

namespace drive {

struct DriverOptions {
    /// Also stands for the size of the device's screen.
    QSize size{1920, 1080};
    double dpi = 96;
    bool isRealtime = false;
};

/// The real client, played by commands. docs/testing.md lists them.
class Driver {
public:
    /// The client does not start until `Start`, so that a test can load a scene of its own instead.
    Driver(const Kestrom::Configuration& parConfiguration, const engine::EngineSetup& parSetup,
           const DriverOptions& parOptions);
    ~Driver();

    void Start(const QString& parTool = {}) { client->Start(parTool); }
    /// Answers {"ok":true,"value":...} or {"ok":false,"error":"..."}.
    QJsonObject Execute(const QString& parLine);

    void RunFrame();
    void Wait(double parSeconds);
    /// Runs frames until the condition holds; false when the time ran out first.
    bool WaitFor(const std::function<bool()>& parCondition, double parSeconds);
    /// As a screen point, over several frames.
    void MovePointer(QPointF parPoint, int parFrames);

private:
    QJsonValue Run(const QString& parCommand, const QString& parArgument);
    QQuickItem& Shown(const QString& parTarget) const;
    void Button(Qt::MouseButton parButton, bool parIsPressed);
    void Click(const QString& parTarget, Qt::MouseButton parButton);
    void Move(const QString& parArgument);
    void Type(const QString& parText);
    void Key(const QString& parName);
    void Await(const QString& parArgument, bool parWantsShown);
    void Shot(const QString& parFile);

    DriverOptions options;
    QMutex logLock;
    QJsonArray log;
    QMetaObject::Connection logConnection;
    std::unique_ptr<Kestrom::Client> client;
    QPointF pointer;
    Qt::MouseButtons buttons;
    ulong lastEventTime = 0;
};

} // namespace drive
