/*
 * Turns logged errors into reports to a server and a panel on the screen. LogCallback only queues
 * an entry; OnFrame takes the queue and starts one SendErrorToServer for each. That routine first
 * lets HandleKnownCondition deal with conditions that need no report, then opens the panel and
 * posts a form made of the entry, the device data and the state of the game. Managers and match
 * may not exist yet when an error comes, so most of them are tested for null before use.
 */
#include "app/errors/ErrorReporter.h"

#include "app/ApplicationManager.h"
#include "app/Configuration.h"
#include "app/errors/DebugLayout.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/text/Markup.h"
#include "link/net/CurrentMatch.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

using engine::Log;
using engine::markup::Escape;

/// What the platform does not tell is sent as empty text.
engine::HttpRequest::Pairs GatherUserData() {
    const engine::DeviceFacts& locFacts = engine::ThisDevice().facts;
    return {{"engineVersion", qVersion()},
            {"isWebPlayer", "False"},
            {"platform", locFacts.platformName},
            {"systemLanguage", QLocale::languageToString(locFacts.locale.language())},
            {"webSecurityEnabled", "False"},
            {"hasUserAuthorizationWebCam", "False"},
            {"hasUserAuthorizationMicrophone", "False"},
            {"deviceModel", locFacts.deviceModel},
            {"deviceName", locFacts.deviceName},
            {"deviceType", locFacts.deviceType},
            {"deviceUniqueIdentifier", locFacts.deviceUniqueIdentifier},
            {"graphicsDeviceID", ""},
            {"graphicsDeviceName", ""},
            {"graphicsDeviceVendor", ""},
            {"graphicsDeviceVendorID", ""},
            {"graphicsDeviceVersion", ""},
            {"graphicsMemorySize", ""},
            {"graphicsPixelFillrate", "OBSOLETE"},
            {"graphicsShaderLevel", ""},
            {"operatingSystem", locFacts.operatingSystem},
            {"processorCount", QString::number(locFacts.processorCount)},
            {"processorType", locFacts.processorType},
            {"systemMemorySize", QString::number(locFacts.systemMemoryMegabytes)}};
}

/// Deals with the conditions that call for no report. False for any other.
bool HandleKnownCondition(const QString& parCondition) {
    // The interface may not exist yet. A known condition still counts as handled then, just
    // without its message.
    const GuiManager* locGui = ApplicationManager::guiManager;
    if (parCondition.contains("FMOD::Sound")) {
        if (locGui)
            locGui->notificationsLayout->DisplayMessage(Localise("SOUND_DRIVER_NOT_SUPPORTED"));
        return true;
    }
    if (parCondition.contains("is corrupted!")) {
        if (locGui)
            locGui->GetDialogManager()->ShowOkPrompt("ERROR_RESOURCES_CORRUPTED",
                                                     [] { ApplicationManager::applicationManager->Exit(); });
        return true;
    }
    // This kind is dropped without a word to the player.
    return parCondition.contains("<RI.Hid>");
}

} // namespace

void ErrorReporter::OnCreate() {
    // Gathered once and added to each form by MakeForm.
    userData = GatherUserData();
    // Qt queues the entries of other threads, so the callback always runs on this one.
    engine::Subscribe(&Log::Get(), &Log::onEntry, this, &ErrorReporter::LogCallback);
}

// The flag is tested when an entry arrives, not when it is sent: entries already queued when it is
// set still go out.
void ErrorReporter::LogCallback(const QString& parCondition, const QString& parStackTrace, Log::Kind parKind) {
    if (!doesStopErrorReport && parKind != Log::Kind::Warning && parKind != Log::Kind::Log)
        entries.push_back({parCondition, parStackTrace, parKind});
}

void ErrorReporter::OnFrame() {
    // The queue is swapped for an empty one before the first routine starts. An error logged while
    // they run goes into the new queue and waits for the next frame, and cannot upset this loop.
    for (const Entry& locEntry : std::exchange(entries, {}))
        StartRoutine(SendErrorToServer(locEntry));
}

// The entry is taken by value because the list it comes from is gone once OnFrame returns, while
// the request is still under way.
engine::Routine ErrorReporter::SendErrorToServer(Entry parEntry) {
    if (HandleKnownCondition(parEntry.condition))
        co_return;
    // A failed assertion is posted too, but it opens no panel and lets the reporting go on.
    if (parEntry.kind != Log::Kind::Assert) {
        doesStopErrorReport = true;
        ShowPanel(parEntry);
    }
    engine::HttpRequest locRequest;
    locRequest.url = QUrl(Configuration::Current().Text("errorServerUrl"));
    // Without a configured address nothing is posted; the panel has been opened before this point
    // and does not depend on it.
    if (locRequest.url.isEmpty())
        co_return;
    locRequest.form = MakeForm(parEntry);
    engine::HttpAnswer locAnswer;
    co_await engine::Http::Get().Send(locRequest, locAnswer);
    if (!locAnswer.error.isEmpty())
        Log::Info("WWW Error : " + locAnswer.error);
}

// The game id is added only during a match and the user name only when there is an account, so a
// receiver has to cope with forms that lack them. A missing world connection, by contrast, sends
// "NOT_DEFINED" as the server address.
engine::HttpRequest::Pairs ErrorReporter::MakeForm(const Entry& parEntry) const {
    const WorldNetworkManager* locWorld = ApplicationManager::worldNetworkManager;
    engine::HttpRequest::Pairs locForm{
        {"screenshotName", "NONE"}, {"errorType", engine::EnumName(parEntry.kind)}, {"condition", parEntry.condition}};
    locForm += userData;
    locForm.append({"stackTrace", parEntry.stackTrace});
    locForm.append({"serverIp", locWorld ? locWorld->serverIp : "NOT_DEFINED"});
    locForm.append({"serverPort", Configuration::Current().Text("worldPort")});
    locForm.append({"version", ApplicationManager::applicationManager->buildVersionNumber});
    if (const CurrentMatch* locMatch = CurrentMatch::Get())
        locForm.append({"gameId", QString::number(qint32(locMatch->WorldGameId()))});
    const DataManager* locData = ApplicationManager::dataManager;
    if (const Account* locAccount = locData ? locData->GetYouAccount() : nullptr)
        locForm.append({"userName", locAccount->userName});
    return locForm;
}

// Condition and stack trace are escaped because the panel reads markup: a "<" in a template type
// would otherwise start a tag. The tags for bold and size are added outside the escaped text and
// keep their effect.
void ErrorReporter::ShowPanel(const Entry& parEntry) {
    const ApplicationManager& locRoot = *ApplicationManager::applicationManager;
    DebugLayout& locPanel = engine::Require(locRoot.debugLayout, "error panel");
    const CurrentMatch* locMatch = CurrentMatch::Get();
    locPanel.versionText = Escape(locRoot.buildVersionNumber);
    locPanel.gameIdText = locMatch ? QString("GameId : %1").arg(locMatch->WorldGameId()) : "Outgame";
    locPanel.Show();
    locPanel.AddText("<b>" + engine::EnumName(parEntry.kind) + "</b>");
    locPanel.AddText(Escape(parEntry.condition));
    locPanel.AddText("<size=20>" + Escape(parEntry.stackTrace) + "</size>");
}

} // namespace Kestrom
