#pragma once

#include "data/Enums.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/DataLayout.h"

namespace Kestrom {

class Account;

/// The badge of a player, which follows its account. Its look is `AccountBadge`; any of its parts may be left out.
class AccountLayout : public DataLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, profileButton);
    LINK(QQuickItem, playerNamePanel);
    LINK(QQuickItem, levelPanel);
    LINK(QQuickItem, avatarDock);
    LINK(QQuickItem, orbDock);
    LINK(engine::Label, playerName);
    LINK(engine::Label, level);
    LINK(engine::Label, point);
    /// Anything with a `value` from 0 to 1.
    LINK(QQuickItem, xpBar);

public:
    void SetData(Data* parData) override;
    Account* GetAccountData() const;
    void ResetLayout();

    void EnableProfileButton() { SetProfileButtonEnabled(true); }
    void DisableProfileButton() { SetProfileButtonEnabled(false); }
    void SetPlayerNameActive(bool parIsActive) { engine::SetActive(playerNamePanel, parIsActive); }
    void SetLevelPanelActive(bool parIsActive) { engine::SetActive(levelPanel, parIsActive); }
    /// Freezes the level and the experience, for whoever animates them.
    void LockOnSet() { isOnSetLocked = true; }
    bool IsOnSetLocked() const { return isOnSetLocked; }
    Q_INVOKABLE void PlaySoundFx(const QString& parClip) const;

signals:
    void onClick();

protected:
    void componentComplete() override;

private:
    struct Visual {
        QPointer<QQuickItem> item;
        int itemId = 0;
    };

    void SetProfileButtonEnabled(bool parIsEnabled);
    void Refresh();
    void RefreshLevel();
    void RefreshVisual(Visual& parVisual, QQuickItem* parDock, CosmeticItemType parType, int parItemId);
    static void Remove(Visual& parVisual);

    QPointer<Account> accountData;
    QMetaObject::Connection subscription;
    bool isOnSetLocked = false;
    Visual avatarVisualLayout;
    Visual orbVisualLayout;
};

} // namespace Kestrom
