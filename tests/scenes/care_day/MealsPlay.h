#pragma once
// The feeding scene's meals and panels as a child plays them: the dishes made
// in their panels, and a food held on the mouth until the kitten bites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/MotionMachine.h"
#include "platform/ui/UiWidgets.h"
#include "tests/scenes/care_day/FeedingPlay.h"

namespace careday::test {

constexpr int kFramesPerTick = 3;  // 0.05 s at 60 frames a second
// Where the food list shows its foods, between its caps (world y).
constexpr float kListBottom = -2.0f;
constexpr float kListTop = 2.8f;

inline int count(const std::vector<std::string>& sounds, const std::string& clip) {
    int n = 0;
    for (const std::string& s : sounds) n += s == clip;
    return n;
}

class Meals : public FeedingScene {
public:
    double now() { return w.game().time().time; }
    // Steps frames until game time reaches t.
    void until(double t) {
        while (now() < t - 1e-9) w.step();
    }
    int played(const std::string& clip) { return count(soundsPlayed(w.game()), clip); }
    bool clapping() { return feeding().CurrentKitty->find<MotionMachine>()->flag("clapping"); }
    Ref<SceneObject> panelChild(const Ref<SceneObject>& panel, const std::string& name) {
        Ref<SceneObject> c = panel->findChild(name);
        if (!c) ADD_FAILURE() << "no " << name << " in " << panel->name();
        return c;
    }
    Ref<SceneObject> inPanel(const Ref<SceneObject>& panel, const std::string& group, const std::string& name) {
        return panelChild(panel, group)->findChild(name);
    }
    void tapAt(const Ref<SceneObject>& o) { pointer.tap(Vec2(o->position())); }

    // Holds the food on the mouth until it is bitten; the game time of the bite.
    double biteWith(const Ref<SceneObject>& item) {
        pointer.press(centreOf(item));
        pointer.moveTo(centreOf(mouth()));
        double at = -1.0;
        for (int i = 0; i < 20 && at < 0.0; ++i) {
            pointer.hold();
            if (!hitBoxOn(item)) at = now();
        }
        pointer.release();
        EXPECT_GE(at, 0.0) << item->name() << " was not bitten";
        return at;
    }

    // A food of the list, scrolled into view with the arrows as a child would.
    Ref<SceneObject> reach(const std::string& name) {
        const Ref<SceneObject> item = food(name);
        for (int i = 0; i < 12; ++i) {
            const float y = centreOf(item).y;
            if (y > kListBottom && y < kListTop) break;
            tapAt(w.object(y <= kListBottom ? "DownArrow" : "UpArrow"));
        }
        return item;
    }

    // ---- the dishes, made as a child makes them --------------------------------
    void openWith(const std::string& listFood) {
        dragOnto(pointer, reach(listFood), mouth());
        w.seconds(0.6);  // the panel has grown
    }
    Ref<SceneObject> flavour(const std::string& name) {
        return panelChild(feeding().IceCreamZoom, "FlavourContent")->findChild(name);
    }
    void holdFlavour(const std::string& name, int ticks) {
        pointer.press(centreOf(flavour(name)));
        pointer.hold(ticks * kFramesPerTick);
        pointer.release();
    }
    Ref<SceneObject> makeIceCream() {
        openWith("iceCream");
        holdFlavour("Mint", 20);
        tapAt(panelChild(feeding().IceCreamZoom, "IceTick"));
        w.seconds(0.6);
        return feeding().IceCreamEating;
    }
    Ref<SceneObject> makeDonut(const std::string& glaze = "Chocolate") {
        openWith("GridDonut");
        tapAt(inPanel(feeding().DonutZoom, "Glazes", glaze));
        tapAt(panelChild(feeding().DonutZoom, "DonutTick"));
        w.seconds(0.6);
        return feeding().TableDonut;
    }
    Ref<SceneObject> makePizza(const std::vector<std::string>& toppings = {"0", "2"}) {
        openWith("GridPizza");
        for (const std::string& t : toppings) tapAt(inPanel(feeding().PizzaZoom, "Toppings", t));
        tapAt(panelChild(feeding().PizzaZoom, "PizzaTick"));
        w.seconds(0.6);
        return feeding().TablePizza;
    }
    Ref<SceneObject> makeBurger(const std::vector<std::string>& layers = {"0", "1", "2"}) {
        openWith("GridBurger");
        for (const std::string& l : layers) tapAt(inPanel(feeding().BurgerZoom, "Layers", l));
        tapAt(panelChild(feeding().BurgerZoom, "BurgerTick"));
        w.seconds(0.6);
        return feeding().TableBurger;
    }
    Ref<SceneObject> fishButton() { return panelChild(feeding().FishZoom, "FishButton"); }
    Ref<SceneObject> makeFish() {
        openWith("GridFish");
        pointer.press(Vec2(fishButton()->position()));
        pointer.hold(100 * kFramesPerTick);
        pointer.release();
        tapAt(panelChild(feeding().FishZoom, "FishTick"));
        w.seconds(0.6);
        return feeding().TableFish;
    }
    Ref<SceneObject> makeCake() {
        dragOnto(pointer, reach("GridCake"), feeding().EatingCake);
        w.seconds(2.0);  // the candles are out
        return feeding().EatingCake;
    }
    Ref<SceneObject> fillPlate() {
        dragOnto(pointer, reach("GridCandy"), feeding().tableCandy);
        w.step(2);
        return feeding().tableCandy->childAt(0);
    }
    Ref<SceneObject> makeMilk() {
        dragOnto(pointer, reach("milk"), mouth());
        w.seconds(0.6);
        tapAt(milk().FeederTick);
        w.seconds(0.6);
        return milk().TableFeeder;
    }
};

}  // namespace careday::test
