#pragma once

#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// A button that asks whether to skip the tutorial, and tells the server on yes.
class AskSkipTutorialPrompt : public QuorinButtonDock {
    Q_OBJECT
    QML_ELEMENT

public:
    AskSkipTutorialPrompt() { textKeyword = "SKIP_TUTORIAL_BUTTON"; }

protected:
    void OnCreate() override;

private:
    static void OnYesButton();
    /// The tutorial goes on.
    static void OnNoButton() {}
};

} // namespace Kestrom
