#pragma once

#include "ui/kit/Clickable.h"

namespace Kestrom {

/// One choice out of a list that opens on a click. Its look is `DropdownBox`.
class Dropdown : public Clickable {
    Q_OBJECT
    QML_ELEMENT

    /// The captions, as markup.
    SHOWN(QStringList, options);
    /// The index of the chosen option.
    SHOWN(int, value);
    SHOWN(bool, isOpen);
    /// Covers the whole canvas while the list is open, so that nothing clips the list or lies over it.
    LINK(QQuickItem, overlay);
    /// Where the closed box is on the canvas.
    SHOWN(QRectF, screenRect);

public:
    Dropdown();

    void SetValueWithoutNotify(int parIndex);
    Q_INVOKABLE void Choose(int parIndex);
    Q_INVOKABLE void Close();

signals:
    /// For a change by the player and for an assignment to `value` alike.
    void onValueChanged(int parIndex);

protected:
    void OnClicked() override;
    void OnDisable() override;

private:
    bool isQuiet = false;
};

} // namespace Kestrom
