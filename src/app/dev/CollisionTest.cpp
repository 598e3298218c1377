/*
 * Subscribes to the pointer events of the collider on its own object and appends a line to the
 * label for each press and entry, so the label grows into a running record.
 */
#include "app/dev/CollisionTest.h"

#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/world/Collider.h"

namespace Kestrom {

void CollisionTest::OnEnable() {
    auto& locCollider = engine::Require(engine::GetComponent<engine::Collider>(Item()), "collider");
    WhileEnabled(
        engine::Subscribe(&locCollider, &engine::Collider::onPointerDown, this, [this] { Note(" OnMouseDown"); }));
    WhileEnabled(
        engine::Subscribe(&locCollider, &engine::Collider::onPointerEnter, this, [this] { Note(" OnMouseEnter"); }));
}

void CollisionTest::Note(const QString& parEvent) {
    engine::Label& locLabel = engine::Require(textMeshPro, "label");
    // The object's name is escaped so that a "<" in it is not read as markup.
    locLabel.SetText(locLabel.Text() + "\n" + engine::markup::Escape(Item()->objectName()) + parEvent);
}

} // namespace Kestrom
