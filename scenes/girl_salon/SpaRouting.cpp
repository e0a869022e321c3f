/*
 * Turns an overlap of two hit boxes into calls on the spa manager, by testing a fixed table of
 * rows. The object carrying the script is the tool and the other one the target. Both overlap
 * callbacks end in route, which runs the handler of each matching row as it goes. rowsFor asks the
 * same questions but runs nothing, so it answers for a single moment.
 */
#include "scenes/girl_salon/SpaRouting.h"

#include "platform/physics/HitBox.h"
#include "scenes/girl_salon/level3Manager.h"

namespace careday {

namespace {

using Contact = SpaRouting::Contact;
using ToolIs = SpaRouting::ToolIs;
using TargetIs = SpaRouting::TargetIs;
using M = level3Manager;

// An object without a hit box counts as one whose box is off.
bool boxOn(const SceneObject& o) {
    Ref<HitBox> box = o.find<HitBox>();
    return box && box->enabled();
}

// Compares identity, not names; a field that yields null matches no object.
bool isObject(const Ref<SceneObject>& field, const SceneObject& o) { return field.tryGet() == &o; }

// Only the direct parent counts, and an object without a parent matches nothing.
bool isChildOf(const Ref<SceneObject>& field, const SceneObject& o) {
    Ref<SceneObject> parent = o.parent();
    return parent && isObject(field, parent.get());
}

// The tool field is read inside the cases, not ahead of the switch, because a row with ToolIs::any
// holds a null member pointer that must not be followed.
bool toolMatches(const SpaRouting::Row& row, const level3Manager& m, const SceneObject& tool) {
    switch (row.toolIs) {
        case ToolIs::field: return isObject(m.*row.tool, tool);
        case ToolIs::childOfField: return isChildOf(m.*row.tool, tool);
        case ToolIs::any: return true;
    }
    return false;
}

// The target field is read for every row, so unlike the tool it may never be null in the table.
bool targetMatches(const SpaRouting::Row& row, const level3Manager& m, const SceneObject& target) {
    const Ref<SceneObject>& field = m.*row.target;
    switch (row.targetIs) {
        case TargetIs::field: return isObject(field, target);
        case TargetIs::childOfField: return isChildOf(field, target);
        // Under SpotsParent, a holder's child at index 0 matches and its child at index 1 does
        // not; grandchildOfField below takes both.
        case TargetIs::firstGrandchildOfField: {
            Ref<SceneObject> holder = target.parent();
            return holder && target.siblingIndex() == 0 && isChildOf(field, holder.get());
        }
        case TargetIs::grandchildOfField: {
            Ref<SceneObject> holder = target.parent();
            return holder && isChildOf(field, holder.get());
        }
    }
    return false;
}

}  // namespace

// In this order; every row is tested, against the state each handler before it left.
const std::array<SpaRouting::Row, 15> SpaRouting::kRows{{
    {ToolIs::field, &M::SoapTool, TargetIs::childOfField, &M::SoapBubbleParent, Contact::first, &M::SoapCollider,
     "SoapCollider"},
    {ToolIs::field, &M::ShowerTool, TargetIs::childOfField, &M::waterDropParent, Contact::first,
     &M::ShowerCollider, "ShowerCollider"},
    {ToolIs::field, &M::Towel, TargetIs::childOfField, &M::waterDropParent, Contact::first, &M::TowelCollider,
     "TowelCollider"},
    {ToolIs::childOfField, &M::MaskTool, TargetIs::childOfField, &M::maskParent, Contact::first, &M::MaskCollider,
     "MaskCollider"},
    {ToolIs::field, &M::cottonTool, TargetIs::childOfField, &M::maskParent, Contact::first, &M::MaskCollider2,
     "MaskCollider2"},
    {ToolIs::field, &M::SpotTool, TargetIs::firstGrandchildOfField, &M::SpotsParent, Contact::first,
     &M::SpotCollider, "SpotCollider"},
    {ToolIs::childOfField, &M::waxTool, TargetIs::childOfField, &M::waxmaskParent, Contact::first,
     &M::WaxMaskCollider, "WaxMaskCollider"},
    {ToolIs::field, &M::stripTool, TargetIs::childOfField, &M::stParent, Contact::first, &M::StripCollider,
     "StripCollider"},
    {ToolIs::field, &M::stripCollider, TargetIs::childOfField, &M::stParent, Contact::everyStep,
     &M::StripColliderr, "StripColliderr"},
    // The remover has no field of its own: any tool on a damaged piece, which
    // only the remover can reach while the cleaning's pieces are on.
    {ToolIs::any, nullptr, TargetIs::childOfField, &M::DamagedNail, Contact::first, &M::RemovingNail,
     "RemovingNail"},
    {ToolIs::field, &M::NailCutter, TargetIs::grandchildOfField, &M::NailsParent, Contact::first,
     &M::FingerNailCollider, "FingerNailCollider"},
    {ToolIs::field, &M::Nailfiler, TargetIs::grandchildOfField, &M::NailsParent, Contact::first,
     &M::NailFilerCollider, "NailFilerCollider"},
    {ToolIs::field, &M::oilTool, TargetIs::childOfField, &M::OilDropParent, Contact::first, &M::OilDropCollider,
     "OilDropCollider"},
    {ToolIs::field, &M::MassageHand, TargetIs::field, &M::DummyCollider, Contact::everyStep,
     &M::MassageHandCollider, "MassageHandCollider"},
    {ToolIs::field, &M::MassageHand, TargetIs::field, &M::DummyCollider1, Contact::everyStep,
     &M::MassageHandCollider, "MassageHandCollider"},
}};

// Nothing to register: the table is static and the manager is reached through its instance.
void SpaRouting::describe(ClassBuilder<SpaRouting>&) {}
CAREDAY_REGISTER(SpaRouting);

// The boxes are tested once, as no handler runs between the rows. The list can therefore be longer
// than what route runs: if two rows match and the first one's handler switches the target's box
// off, this gives two and route runs one.
std::vector<const SpaRouting::Row*> SpaRouting::rowsFor(const level3Manager& m, const SceneObject& tool,
                                                        const SceneObject& target, Contact contact) {
    std::vector<const Row*> rows;
    if (!boxOn(tool) || !boxOn(target)) return rows;
    // The pointers lead into the static table, so they stay valid after the call.
    for (const Row& row : kRows)
        if (row.contact == contact && toolMatches(row, m, tool) && targetMatches(row, m, target)) rows.push_back(&row);
    return rows;
}

void SpaRouting::onOverlapBegin(Ref<SceneObject> other) { route(other, Contact::first); }

void SpaRouting::onOverlapStay(Ref<SceneObject> other) { route(other, Contact::everyStep); }

// Each row is looked at as the handlers before it left the boxes and the tags.
void SpaRouting::route(Ref<SceneObject> other, Contact contact) {
    level3Manager& m = level3Manager::instance.get();
    const Ref<SceneObject> own = object().ref();
    for (const Row& row : kRows) {
        // Tested again for each row, since a handler may have switched a box off; the rows after
        // it are then skipped. The null test on other must come before its get().
        if (row.contact != contact || !boxOn(own.get()) || !other || !boxOn(other.get())) continue;
        // Handlers take the tool first and the touched object second.
        if (toolMatches(row, m, own.get()) && targetMatches(row, m, other.get())) (m.*row.handler)(own, other);
    }
}

}  // namespace careday
