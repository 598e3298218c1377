#include "ui/notices/ErrorPanelLayout.h"

#include "app/ApplicationManager.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

void ErrorPanelLayout::DisplayErrorMessage(const QString& parText) {
    SetActive(false);
    SetActive(true);
    errorMessageText->SetText(QString(parText).remove(QRegularExpression(R"(\A\n+|\n+\z)")));
    PlayControlSound("sounds/ui/error");
    timer.Stop();
    // On the root, so that the time also runs while the form is hidden.
    timer =
        engine::Require(ApplicationManager::applicationManager, "application root")
            .StartTimer(displayDurationInSeconds, [locSelf = QPointer(this)] { engine::SetActive(locSelf, false); });
}

} // namespace Kestrom
