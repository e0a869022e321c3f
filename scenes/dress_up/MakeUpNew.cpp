/*
 * Answers three calls: two load a make-up scene by name, and the third sends the cart to one of
 * its marks and flips the flag that picks the next.
 */
#include "scenes/dress_up/MakeUpNew.h"

#include "platform/core/Game.h"
#include "platform/data/FieldCodec.h"
#include "platform/tween/Tweener.h"

namespace careday {

namespace {
constexpr float kRollTime = 3.0f;
constexpr const char* kPonyMakeUp = "MakeUp";
constexpr const char* kGirlMakeUp = "MakeUp2";
}  // namespace

Ref<MakeUpNew> MakeUpNew::instance;

void MakeUpNew::describe(ClassBuilder<MakeUpNew>& c) {
    c.field("isCart", &MakeUpNew::isCart)
        .field("Cart", &MakeUpNew::Cart)
        .field("LeftPos", &MakeUpNew::LeftPos)
        .field("RightPos", &MakeUpNew::RightPos)
        .method("cartClick", &MakeUpNew::cartClick)
        .method("HorseMakeUp", &MakeUpNew::HorseMakeUp)
        .method("GirlMakeUp", &MakeUpNew::GirlMakeUp);
}
CAREDAY_REGISTER(MakeUpNew);

void MakeUpNew::onFirstFrame() { instance = refAs<MakeUpNew>(); }

void MakeUpNew::cartClick() {
    const Vec3 mark = (isCart ? LeftPos : RightPos)->localPosition();
    tweenMove(Cart, TweenArgs().target(mark).local().ease(EaseKind::linear).loop(LoopKind::none).time(kRollTime));
    // Flipped as the roll starts, not when it ends, so a tap in mid-roll already picks the other
    // mark. From isCart false, the first tap takes RightPos and the second LeftPos.
    isCart = !isCart;
}

void MakeUpNew::HorseMakeUp() { game().scenes().load(kPonyMakeUp); }

void MakeUpNew::GirlMakeUp() { game().scenes().load(kGirlMakeUp); }

}  // namespace careday
