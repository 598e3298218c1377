#pragma once

#include "ui/Callbacks.h"

class QQuickItem;

namespace Kestrom {

/// What the dialog manager needs of the match's heads-up display. The one made last is the current one.
class IngameDialogHost {
public:
    /// Null outside a match.
    static IngameDialogHost* Current() { return current; }

    IngameDialogHost(const IngameDialogHost&) = delete;
    IngameDialogHost& operator=(const IngameDialogHost&) = delete;

    virtual QQuickItem* GeneralHintPrompt() const = 0;
    /// Shows the prompt with a text or with a named picture (the other is empty), shows the blocking panel and
    /// disables the emote menu.
    virtual void OpenGeneralHint(const QString& parText, const QString& parImageName) = 0;
    /// Hides the prompt, its pictures and the blocking panel, and enables the emote menu if emotes are allowed.
    virtual void CloseGeneralHint() = 0;
    /// Keeps clicks from the board while a shared panel is open.
    virtual void SetClickCatcherActive(bool parIsActive) = 0;

    /// The display runs these when the player confirms the hint.
    Callbacks onBlockingHintSpeechPanel;

protected:
    IngameDialogHost() { current = this; }
    ~IngameDialogHost() {
        if (current == this)
            current = nullptr;
    }

private:
    static inline IngameDialogHost* current = nullptr;
};

} // namespace Kestrom
