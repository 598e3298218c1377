#pragma once

#include "engine/audio/Audio.h"
#include "engine/platform/Platform.h"

#include <QGuiApplication>

namespace engine {

struct EngineSetup {
    PlatformServices platform;
    /// Earlier folders go first.
    QStringList resourceFolders;
    Audio::Output audio = Audio::Output::SPEAKERS;
};

/// Owns every service of the engine, and gives each its turn in the frame.
class Engine : public Service<Engine> {
public:
    explicit Engine(const EngineSetup& parSetup);
    ~Engine();

    /// Off, frames do all their work except the drawing.
    void SetDrawing(bool parIsDrawing) { isDrawing = parIsDrawing; }
    /// Ends the program after this frame.
    void Quit();
    bool IsQuitting() const { return isQuitting; }

private:
    struct Services;

    void RunFrame();

    std::unique_ptr<Services> services;
    bool isDrawing = true;
    bool isQuitting = false;
};

/// Qt's application object, set up as the engine needs it. A failure in an event handler ends that event only.
class Application : public QGuiApplication {
public:
    Application(int& parCount, char** parArguments);

    bool notify(QObject* parReceiver, QEvent* parEvent) override;
};

} // namespace engine
