/*
 * Puts the shared widgets on one sample page and works them with simulated clicks, drags and keys,
 * then reads the state back from the widgets. A test starts with a fresh page, found by the object
 * names and captions written in the sample. The last test leaves the page alone and feeds screen
 * facts to the rule that decides what a small screen is.
 */
#include "engine/platform/Platform.h"
#include "support/ClientTest.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/Toggle.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace Kestrom;

namespace {

// The object names and captions here are what the tests aim at, and the start values matter as
// well: "first" and "check" begin switched on, and "locked" begins refusing clicks.
constexpr auto SAMPLER = R"qml(Item { anchors.fill: parent
    Backdrop {}
    DialogFrame { title: "Harbour Ledger"; hasCloseButton: true; width: 1500
        Row { spacing: 18
            QuorinButtonDock { objectName: "dock"; textKeyword: "Set sail"; isRawText: true; isPrimary: true }
            TextButton { text: "Options"; icon: "cog" }
            TextButton { text: "Surrender"; isDanger: true }
            QuorinButtonDock { objectName: "locked"; textKeyword: "Locked"; isRawText: true; interactable: false }
            IconButton { icon: "chat" }
            IconToggle { icon: "forest"; hue: Theme.forest; isOn: true }
            IconToggle { icon: "lake"; hue: Theme.lake }
        }
        Row { spacing: 18
            ToggleGroup { id: tabs }
            TabToggle { objectName: "first"; text: "Cards"; group: tabs; isOn: true }
            TabToggle { objectName: "second"; text: "Decks"; group: tabs }
            CheckBox { objectName: "check"; text: "Mute"; isOn: true }
            SliderBar { objectName: "slider"; value: 0.5 }
            Medallion { hue: Theme.lake; text: "12" }
        }
        Row { spacing: 18
            TextBox { objectName: "name"; placeholder: "Name"; icon: "person"; characterLimit: 12 }
            TextBox { objectName: "secret"; isPassword: true }
            DropdownBox { objectName: "list"; options: ["Low", "Medium", "High"] }
        }
        Gauge { value: 0.6 }
        ScrollPanel { objectName: "scroll"; width: 600; height: 200
            Column { width: parent.width
                Repeater { model: 12; MenuRow { width: 560; text: "Row " + index } } } }
    }
})qml";

class Kit : public test::ClientTest {
protected:
    void SetUp() override {
        Launch();
        Create(SAMPLER);
        Frames(2);
    }

    // Looks the item up anew on each call, and hands the name to `Require` along with the result
    // of the cast.
    template <class T>
    T& Named(const QString& parName) {
        return engine::Require(qobject_cast<T*>(drive::FindTarget(parName)), parName);
    }
};

TEST_F(Kit, DockPassesClicksOnlyWhileInteractable) {
    int locClicks = 0;
    for (const char* locName : {"dock", "locked"}) {
        auto& locDock = Named<QuorinButtonDock>(locName);
        EXPECT_FALSE(locDock.HasListeners());
        locDock.AddClickListener(&locDock, [&] { ++locClicks; });
        Do(QString("click ") + locName);
    }
    // Both docks were clicked and both have a listener, but the locked one passed nothing on, so
    // the count is 1 and not 2.
    EXPECT_EQ(locClicks, 1);
    // The listener added while the dock was locked is still there, so unlocking is enough for the
    // next click to count.
    Named<QuorinButtonDock>("locked").interactable = true;
    Do("click text:Locked");
    EXPECT_EQ(locClicks, 2);
    Named<QuorinButtonDock>("locked").RemoveAllClickListeners();
    Do("click text:Locked");
    EXPECT_EQ(locClicks, 2);
}

TEST_F(Kit, GroupKeepsExactlyOneToggleOn) {
    // The second round clicks a toggle that is already on. A member of a group must stay on then,
    // whereas the ungrouped check box below turns off at a click.
    for (int locClick = 0; locClick < 2; ++locClick) {
        Do("click second");
        EXPECT_FALSE(Named<Toggle>("first").isOn);
        EXPECT_TRUE(Named<Toggle>("second").isOn);
    }
    Do("click check");
    EXPECT_FALSE(Named<Toggle>("check").isOn);
}

TEST_F(Kit, SliderAndScrollBarFollowADrag) {
    Do("press slider");
    Do("move 600,0");
    Do("release");
    EXPECT_EQ(*Named<Slider>("slider").value, 1);

    auto& locView = Named<ScrollView>("scroll");
    // The position counts from the bottom: 1 is the top of the content and 0 its end. The twelve
    // rows are numbered from 0, so "Row 11" is the last and must be in view after the drag.
    EXPECT_EQ(locView.NormalizedPosition(), 1);
    Do("press ScrollView.scrollbar");
    Do("move 0,150");
    Do("release");
    EXPECT_EQ(locView.NormalizedPosition(), 0);
    EXPECT_TRUE(locView.IsInView(drive::ItemOf(drive::FindTarget("text:Row 11"))));
}

TEST_F(Kit, DropdownChoosesOrClosesOnAClickOutside) {
    Do("click list");
    Do("hover text:High");
    Shot("kit");
    Do("click text:High");
    // Options are counted from 0, so "High", the third, is 2.
    EXPECT_EQ(*Named<Dropdown>("list").value, 2);
    Do("click list");
    Do("click check");
    EXPECT_FALSE(Named<Dropdown>("list").isOpen);
    // The click outside is used up by closing the list. Had it also reached the check box, "Mute"
    // would be off now.
    EXPECT_TRUE(Named<Toggle>("check").isOn);
}

TEST_F(Kit, FieldsDropRefusedCharactersTypedOrPasted) {
    auto& locName = Named<MobileFriendlyTextInput>("name");
    int locSubmits = 0;
    engine::Subscribe(&locName, &MobileFriendlyTextInput::onKeyboardEnter, &locName, [&] { ++locSubmits; });
    Do("click name");
    Do("type a|b");
    // The paste mixes the refused bar and line break with letters. This field keeps "éЖ" and drops
    // the last character, while the password field further down accepts all three letters.
    QGuiApplication::clipboard()->setText("é|\r\nЖ語");
    Do("key Ctrl+V");
    EXPECT_EQ(*locName.text, "abéЖ");
    Do("type 0123456789");
    Do("key Return");
    // Four characters were there and the limit is 12, so eight digits fit and the typed 8 and 9
    // are lost.
    EXPECT_EQ(*locName.text, "abéЖ01234567");
    // One submit, from the Return key; the line break in the pasted text did not count as one.
    EXPECT_EQ(locSubmits, 1);

    Do("key Tab");
    Do("key Ctrl+V");
    EXPECT_EQ(*Named<MobileFriendlyTextInput>("secret").text, "éЖ語");
    EXPECT_EQ(Texts("secret"), QStringList{"•••"});
    locName.text = QString("set");
    EXPECT_EQ(Texts("name"), QStringList{"set"});
}

TEST_F(Kit, OnlyWideScreensOfFewInchesAreSmall) {
    // Both size and shape decide. 1920 pixels at 440 dpi are about 4.4 inches wide, at 96 dpi 20
    // inches. 2048 by 1536 at 500 dpi is just as little, but its ratio of 1.33 is too square,
    // while 1.66 is wide enough. A density of 0 gives no size in inches, and such a wide screen
    // still counts as small.
    const std::tuple<QSize, double, bool> CASES[] = {{{1920, 1080}, 440, true},
                                                     {{1920, 1080}, 96, false},
                                                     {{2048, 1536}, 500, false},
                                                     {{1920, 1080}, 0, true},
                                                     {{1660, 1000}, 400, true}};
    for (const auto& [locSize, locDpi, locIsSmall] : CASES) {
        device->facts.screenSize = locSize;
        device->facts.dpi = locDpi;
        EXPECT_EQ(MobileFriendlyTransformManager::IsMobile(), locIsSmall) << locSize.width() << " at " << locDpi;
    }
}

} // namespace
