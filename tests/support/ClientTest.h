#pragma once

#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/scene/Objects.h"
#include "support/FakePlatform.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& parText, std::ostream* parStream) {
    *parStream << '"' << parText.toStdString() << '"';
}

namespace test {

/// Matches a logged line or a shown text that holds `parPart`.
inline auto HasText(const QString& parPart) {
    return testing::Truly([parPart](const QString& parText) { return parText.contains(parPart); });
}

/// A window that a test runs in: its size, its density and the game's language, named for the test and its
/// pictures.
struct Arrangement {
    const char* name;
    QSize size;
    double dpi;
    const char* language = "English";
};
inline std::string ArrangementName(const testing::TestParamInfo<Arrangement>& parInfo) {
    return parInfo.param.name;
}

/// The base of every test that needs the engine: the real client on a hand-advanced clock and a fake platform.
/// The test fails on any warning of Qt or QML, and on any logged error or missing text that it has not taken with
/// `TakeLog`.
class ClientTest : public testing::Test {
protected:
    ClientTest();
    ~ClientTest() override;

    /// Makes the engine without loading a scene. A second call restarts it; preferences and tokens stay.
    void Launch();
    /// `Launch`, then runs until the main scene is loaded. The sign-in screen is left out, so the stage is bare.
    void StartGame();
    void UseSmallScreen() { options.dpi = 440; }
    void Arrange(const Arrangement& parArrangement) {
        options.size = parArrangement.size;
        options.dpi = parArrangement.dpi;
        preferences->SetString("language", parArrangement.language);
    }
    /// A template of QML, owned by the QML engine; the modules are already imported.
    static QQmlComponent* MakeTemplate(const QString& parQml);
    /// Creates QML on the stage.
    QQuickItem* Create(const QString& parQml, QQuickItem* parParent = nullptr);

    /// Runs a driver command. When that fails, the test ends with the texts on screen and the log.
    QJsonValue Do(const QString& parCommand);
    QStringList Texts(const QString& parTarget = {}) { return Do("texts " + parTarget).toVariant().toStringList(); }
    bool IsShown(const QString& parTarget) const { return drive::IsShown(drive::ItemOf(drive::FindTarget(parTarget))); }
    /// Gives the client lines without their numbers, as if from the world server, and runs until all are started.
    void Feed(const QString& parLine) { Feed({parLine}); }
    void Feed(std::initializer_list<QString> parLines);
    void Frames(int parCount);
    void Wait(double parSeconds) { driver->Wait(parSeconds); }
    /// Runs frames until the condition holds, and ends the test when it never does.
    void Until(const std::function<bool()>& parCondition, double parSeconds = 30,
               std::source_location parPlace = std::source_location::current());
    /// The warnings and errors since the last call.
    QStringList TakeLog();
    /// Saves NAME.png in the folder that QUORIN_SHOTS names, if it is set.
    void Shot(const QString& parName);

    /// The first active `T`.
    template <class T>
    T& Find() const {
        const QString locName = drive::PlainClassName(T::staticMetaObject);
        return engine::Require(qobject_cast<T*>(drive::FindTarget(locName)), locName);
    }

    QTemporaryDir folder;
    Kestrom::Configuration configuration;
    drive::DriverOptions options;
    engine::Audio::Output audio = engine::Audio::Output::NONE;
    std::shared_ptr<MemoryPreferences> preferences = std::make_shared<MemoryPreferences>();
    std::shared_ptr<MemoryCredentials> credentials = std::make_shared<MemoryCredentials>();
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::unique_ptr<drive::Driver> driver;

private:
    [[noreturn]] void GiveUp(const QString& parReason);

    QObject listener;
    QStringList log;
    QStringList errors;
};

/// The root of the source tree.
QString SourceFolder();
/// Makes the folders too.
void WriteFile(const QString& parPath, const QByteArray& parContent);
/// The item that is seen at this point of the item: the last drawn of the shown items that draw something there.
const QQuickItem* TopItemAt(const QQuickItem* parItem, QPointF parPoint);

} // namespace test
