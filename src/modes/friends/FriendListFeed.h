#pragma once

#include "engine/scene/Node.h"

Q_MOC_INCLUDE("modes/friends/FriendListLayout.h")

namespace Kestrom {

class FriendListLayout;

/// Keeps the friend list in step with the friendships and invitations while the list itself is closed, so that
/// the top bar can announce what waits in it.
class FriendListFeed : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::FriendListLayout, friendList);

protected:
    void OnEnable() override;
};

} // namespace Kestrom
