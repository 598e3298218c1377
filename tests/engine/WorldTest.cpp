/*
 * Builds one small world with two overlapping surfaces, colliders and a button above it, then
 * checks where surfaces are drawn, in which order, and who receives the pointer. Tests change
 * nodes or the camera, let a frame pass so that the surfaces catch up, and compare the result with
 * positions or depths worked out separately. Two further groups launch the client without that
 * world, for the animator and for the change from the loading scene to the main one.
 */
#include "engine/world/World.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Animator.h"
#include "engine/world/Surface.h"
#include "support/ClientTest.h"
#include "ui/kit/Clickable.h"

#include <private/qquickitem_p.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Holds the scene and the log of pointer events that the tests compare. The constructor launches
// the client first, then creates the scene and lets a frame pass before it subscribes to the
// colliders.
struct WorldTest : test::ClientTest {
    WorldTest() {
        Launch();
        // The camera looks down at 45 degrees onto the origin. "near" lies at z -0.5, and "cell"
        // at z 1 because the dock doubles its local 0.5, so the near surface is closer to the
        // camera and the two overlap on screen. The tests below rely on these positions and on the
        // object names.
        scene = Create(R"(Item {
            anchors.fill: parent
            Backdrop {}
            World {
                anchors.fill: parent
                camera: Camera { localEulerAngles: "45,0,0"; localPosition: "0,10,-10" }
                WorldNode { objectName: "near"; localPosition: "0,0,-0.5"
                    Collider { shape: Collider.Ball; size: "2,2,2" }
                    Surface { width: 200; height: 200
                        Sprite { objectName: "nearFace"; anchors.fill: parent; name: "ui/emblem" } } }
                WorldNode { objectName: "dock"; localScale: "2,2,2"
                    WorldNode { objectName: "cell"; localPosition: "0,0,0.5"
                        Collider { shape: Collider.Hexagon; size: "2,1,1.73" }
                        Surface { facing: Surface.Ground; width: 200; height: 173
                            Panel { objectName: "cellFace"; anchors.fill: parent
                                Label { padding: 9; text: "<b>a</b> <color=red>b</color> <img>" } } } } }
            }
            TextButton { objectName: "cover"; x: 100; y: 100; text: "Press"; isPrimary: true }
        })");
        Frames(1);
        for (const char* locName : {"near", "cell"})
            for (const auto& [locSignal, locEvent] :
                 {std::pair{&Collider::onPointerDown, " down"}, {&Collider::onPointerUp, " up"}})
                Subscribe(GetComponent<Collider>(Named(locName)), locSignal, scene,
                          [=, this] { events.append(QString(locName) + locEvent); });
    }

    template <class T = QQuickItem>
    T* Named(const char* parName) const {
        // Looks through all descendants of the scene, but not the scene itself, and gives null if
        // none has both the name and the type.
        return scene->findChild<T*>(parName);
    }

    QQuickItem* scene;
    QStringList events;
};

TEST_F(WorldTest, SurfacesAreProjectedAndStackedByDepthAcrossBranches) {
    Shot("world");
    // The screen is 1920 by 1080 and 6.5 world units fill half its height. The cell's z of 1
    // counts as √0.5 upwards for a camera tilted by 45 degrees, about 58.7 pixels, so the point
    // lies near y = 481.3.
    const QPointF locExpected(960, 540 - std::sqrt(0.5) * 540 / 6.5);
    EXPECT_LT(QLineF(ScreenPointOf(Named("cellFace")), locExpected).length(), 0.1);
    const auto locIsNearOnTop = [&] {
        // The stacking value sits on the item that holds the face, not on the face itself.
        return Named("nearFace")->parentItem()->z() > Named("cellFace")->parentItem()->z();
    };
    EXPECT_TRUE(locIsNearOnTop());

    // The sorting order outranks depth and is set on the dock, so it has to reach the surface of
    // the cell below it.
    Named<WorldNode>("dock")->sortingOrder = 1;
    Frames(1);
    EXPECT_FALSE(locIsNearOnTop());

    SetActive(Named("dock"), false);
    EXPECT_FALSE(Named("cellFace")->isVisible());
}

TEST_F(WorldTest, SurfacesAreDrawnFarthestFirstAsTheyMoveAndAppear) {
    auto* locWorld = scene->findChild<World*>();
    Camera* locCamera = locWorld->camera;
    auto* locNear = Named<WorldNode>("near");
    // The lambdas below hold this list by reference, so nodes added by a later change are compared
    // as well.
    std::vector<WorldNode*> locNodes{locNear, Named<WorldNode>("cell")};
    const auto locFaceOf = [](WorldNode* parNode) { return parNode->findChild<Surface*>()->Content(); };
    const auto locDrawn = [&] {
        QList<QQuickItem*> locOrder;
        // Asks the scene graph's own paint order, so the check covers what is really drawn first,
        // whatever mix of z and child order brought it about. Children that belong to no tracked
        // node are skipped.
        for (QQuickItem* locChild : QQuickItemPrivate::get(locWorld->View())->paintOrderChildItems())
            for (WorldNode* locNode : locNodes)
                if (locFaceOf(locNode) == locChild)
                    locOrder.append(locChild);
        return locOrder;
    };
    const auto locFarthestFirst = [&] {
        std::vector<WorldNode*> locSorted = locNodes;
        // Sorts by falling depth. Being stable, it leaves nodes of equal depth in the order in
        // which they were listed.
        std::ranges::stable_sort(locSorted, std::greater{},
                                 [&](WorldNode* parNode) { return locCamera->DepthOf(parNode->Position()); });
        QList<QQuickItem*> locOrder;
        for (WorldNode* locNode : locSorted)
            locOrder.append(locFaceOf(locNode));
        return locOrder;
    };
    const auto locAdd = [&](const char* parPosition) {
        // Created inside the world and listed at once, so the next comparison expects its surface
        // too.
        locNodes.push_back(qobject_cast<WorldNode*>(
            Create(QString("WorldNode { localPosition: \"%1\"; Surface { width: 50; height: 50 } }").arg(parPosition),
                   locWorld)));
    };
    // Moves that keep the order and moves that change it, then surfaces that appear among those that moved.
    const std::vector<std::pair<const char*, std::function<void()>>> locChanges{
        {"the near one moves a little",
         [&] {
             locNear->SetLocalPosition({0, 0, -0.4F});
         }},
        {"the near one goes behind",
         [&] {
             // Past the cell at z 1, so the two change places. The next surface, at z 2, then has
             // to slip in between them.
             locNear->SetLocalPosition({0, 0, 3});
         }},
        {"one appears in between", [&] { locAdd("0,0,2"); }},
        {"the near one comes back in front",
         [&] {
             // In front of the cell again, and the step to 0.6 keeps that order. The surface added
             // at 0.55 then belongs just before this one, a gap of only 0.05.
             locNear->SetLocalPosition({0, 0, 0.5F});
         }},
        {"the near one moves a little back",
         [&] {
             locNear->SetLocalPosition({0, 0, 0.6F});
         }},
        {"one appears where the near one was", [&] { locAdd("0,0,0.55"); }},
        {"one appears in front of all", [&] { locAdd("0,0,-3"); }},
        {"the camera goes round to the other side",
         [&] {
             // From this side a greater z means nearer, so the order of all the surfaces turns
             // round in a single frame.
             locCamera->SetLocalPosition({0, 10, 10});
             locCamera->SetLocalEulerAngles({45, 180, 0});
         }},
    };
    for (const auto& [locWhat, locChange] : locChanges) {
        locChange();
        Frames(1);
        EXPECT_EQ(locDrawn(), locFarthestFirst()) << locWhat;
    }
}

TEST_F(WorldTest, SurfacesFollowEveryChangeAboveThem) {
    auto* locDock = Named<WorldNode>("dock");
    auto* locCell = Named<WorldNode>("cell");
    auto* locNear = Named<WorldNode>("near");
    Camera* locCamera = World::Current()->camera;
    // The changes build on one another and are never undone, so a surface that missed one of them
    // would also be misplaced in those that follow.
    const std::vector<std::pair<const char*, std::function<void()>>> locChanges{
        {"a parent moves",
         [&] {
             locDock->SetLocalPosition({1, 0, 2});
         }},
        {"a parent grows",
         [&] {
             locDock->SetLocalScale({3, 3, 3});
         }},
        {"a parent turns",
         [&] {
             locDock->SetLocalEulerAngles({0, 30, 0});
         }},
        {"the camera moves",
         [&] {
             locCamera->SetLocalPosition({2, 10, -12});
         }},
        {"the camera zooms", [&] { locCamera->orthographicSize = 4; }},
        // A slide shifts the view of surfaces placed from the last pose that turned: the turn must count first.
        {"the camera turns, then slides",
         [&] {
             locCamera->SetLocalEulerAngles({50, 10, 0});
             // This frame lets the turn be drawn by itself, so that the slide after it is a change
             // of position alone.
             Frames(1);
             locCamera->SetLocalPosition({1, 11, -11});
         }},
        // The pose read in between must not keep the second move from the surfaces below.
        {"a parent moves, is read and moves again",
         [&] {
             locDock->SetLocalPosition({-1, 0, 0});
             (void)locCell->Position();
             locDock->SetLocalPosition({-2, 0, 1});
         }},
        {"a node goes below a moved one",
         [&] {
             // Keeping the local pose makes the node jump to a new place in the world. It must
             // follow the dock from now on, although it was not below it before.
             SetParent(locNear, locCell, Placement::KEEP_LOCAL);
             locDock->SetLocalPosition({0, 0, 3});
         }},
    };
    // From the local poses alone, which nothing caches.
    const auto locWhereItBelongs = [&](WorldNode* parNode) {
        QVector3D locPoint;
        // Climbs from the node to the world and applies the poses from the inside out. For the
        // cell as first built, its own pose gives (0, 0, 0.5) and the dock's scale of 2 then gives
        // (0, 0, 1). Items that are not world nodes are passed over, and the climb ends at the
        // World.
        for (QQuickItem* locItem = parNode; !qobject_cast<World*>(locItem); locItem = ParentOf(locItem))
            if (const auto* locNode = qobject_cast<WorldNode*>(locItem))
                locPoint =
                    Pose{locNode->LocalPosition(), locNode->LocalRotation(), locNode->LocalScale()}.Apply(locPoint);
        return locCamera->WorldToScreen(locPoint);
    };
    for (const auto& [locWhat, locChange] : locChanges) {
        locChange();
        Frames(1);
        for (const auto& [locFace, locNode] : {std::pair{"nearFace", locNear}, {"cellFace", locCell}})
            EXPECT_LT(QLineF(ScreenPointOf(Named(locFace)), locWhereItBelongs(locNode)).length(), 0.1)
                << locWhat << ": " << locFace;
    }

    locDock->setOpacity(0.5);
    Frames(1);
    // The item that holds the face takes over the opacity of the node's ancestors.
    EXPECT_DOUBLE_EQ(Named("cellFace")->parentItem()->opacity(), 0.5);
}

TEST_F(WorldTest, TheNearestEnabledColliderTakesThePressAndItsRelease) {
    Do("press near");
    Do("move cover");
    // The pointer is over the button by now, yet the release still goes to the collider that took
    // the press.
    Do("release");
    // With the nearer collider disabled, the same click falls through to the cell behind it.
    GetComponent<Collider>(Named("near"))->SetBehaviourEnabled(false);
    Do("click near");
    EXPECT_THAT(events, ElementsAre("near down", "near up", "cell down", "cell up"));
}

TEST_F(WorldTest, InterfaceAboveTheWorldTakesTheClick) {
    int locClicks = 0;
    Subscribe(Named<Kestrom::Clickable>("cover"), &Kestrom::Clickable::onClick, scene, [&] { ++locClicks; });
    // Shifts the button up and left by (50, 30), so that the point clicked lies inside it and not
    // on its corner.
    Named("cover")->setPosition(ScreenPointOf(Named("near")) - QPointF(50, 30));
    Do("click near");
    EXPECT_EQ(locClicks, 1);
    EXPECT_TRUE(Named<Kestrom::Clickable>("cover")->isHovered);
    // An empty list: the collider under the button hears neither the press nor the release.
    EXPECT_THAT(events, ElementsAre());
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("a b <img>", "Press"));
}

TEST_F(WorldTest, APointerAtRestFollowsWhatMovesUnderItAndAPressFindsWhatLiesThereNow) {
    auto* locNear = Named<WorldNode>("near");
    for (const auto& [locSignal, locEvent] :
         {std::pair{&Collider::onPointerEnter, "near enter"}, {&Collider::onPointerExit, "near exit"}})
        Subscribe(GetComponent<Collider>(locNear), locSignal, scene, [=, this] { events.append(locEvent); });
    Do("hover near");
    const QVector3D locHome = locNear->LocalPosition();
    locNear->SetLocalPosition(locHome + QVector3D(8, 0, 0));
    // The pointer itself does not move here, so the exit must come from a fresh look at what lies
    // under it.
    Wait(0.2);
    EXPECT_THAT(events, ElementsAre("near enter", "near exit"));

    // Short frames, so that the press comes well within the step of the ambient clock in which the collider is back.
    FrameLoop& locLoop = FrameLoop::Get();
    const int locRate = locLoop.TargetFrameRate();
    locLoop.SetTargetFrameRate(600);
    Frames(1);
    while (!locLoop.IsAmbientStep())
        Frames(1);
    // Steps past the ambient step just seen, which leaves nearly a whole interval before the next
    // one.
    Frames(1);
    locNear->SetLocalPosition(locHome);
    Do("press near");
    Do("release");
    locLoop.SetTargetFrameRate(locRate);
    // The press looks up the collider itself, so "near down" comes before "near enter", which
    // waits for the ambient step.
    EXPECT_THAT(events, ElementsAre("near enter", "near exit", "near down", "near enter", "near up"));
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPose) {
    auto* locNear = Named<WorldNode>("near");
    // The cell has a world scale of 2, so the node needs a local scale of 0.5 to stay as large as
    // it was.
    SetParent(locNear, Named("cell"), Placement::KEEP_WORLD);
    EXPECT_EQ(locNear->Position(), QVector3D(0, 0, -0.5));
    EXPECT_EQ(locNear->LocalScale(), QVector3D(0.5, 0.5, 0.5));

    // A QPointer turns null when its object is deleted. The node is now below the dock, so
    // destroying the dock must take its face along.
    const QPointer<QQuickItem> locFace = Named("nearFace");
    Destroy(Named("dock"));
    Frames(1);
    EXPECT_FALSE(locFace);
}

using AnimatorTest = test::ClientTest;

TEST_F(AnimatorTest, PlaysTriggersAtItsSpeedRaisesCuesAndRestartsOnActivation) {
    Launch();
    // "Idle" puts x at 5, and the null in "Open" means that its track starts from the value found
    // there. Speed 2 halves real durations: "Open" takes 1 s and its cue is due at 0.5 s.
    QQuickItem* locItem = Create(R"(Item { id: item
        Animator { entry: "Idle"; speed: 2
            Clip { name: "Idle"; Track { target: item; property: "x"; values: [5] } }
            Clip { name: "Open"; duration: 2
                Track { target: item; property: "x"; values: [null, 105]; easing: Easing.Linear }
                Cue { name: "Half"; time: 1 } }
            Clip { flag: "Lit"; layer: 1; Track { target: item; property: "y"; values: [0, 9]; times: [0, 0.1] } }
        }
        AudioSource { group: AudioGroup.MUSIC }
    })");
    Animator& locAnimator = *GetComponent<Animator>(locItem);
    QStringList locCues;
    Subscribe(&locAnimator, &Animator::onCue, locItem, [&](const QString& parName) { locCues.append(parName); });

    locAnimator.SetTrigger("Open");
    locAnimator.SetBool("Lit", true);
    Wait(0.25);
    // 0.25 s at speed 2 is 0.5 s of a clip of 2 s, a quarter of the way from 5 to 105.
    EXPECT_NEAR(locItem->x(), 30, 0.01);
    EXPECT_EQ(locItem->y(), 9);
    EXPECT_THAT(locCues, ElementsAre());
    Wait(1);
    EXPECT_EQ(locItem->x(), 105);
    EXPECT_THAT(locCues, ElementsAre("Half"));

    SetActive(locItem, false);
    // Activation starts again from the entry clip and forgets the flags that were set.
    SetActive(locItem, true);
    EXPECT_EQ(locItem->x(), 5);
    EXPECT_FALSE(locAnimator.GetBool("Lit"));
}

using StartTest = test::ClientTest;

TEST_F(StartTest, TheLoadingSceneGivesWayToTheMainScene) {
    Launch();
    driver->Start();
    Do("await InitialLoadingScreen");
    Shot("loading");
    Do("await ApplicationManager");
    EXPECT_FALSE(Scenes::Get().Find("initialLoading"));
}

} // namespace
