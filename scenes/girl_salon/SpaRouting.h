#pragma once
#include <array>
#include <vector>

#include "platform/core/ObjectScript.h"
#include "platform/core/Reflection.h"
#include "platform/core/Ref.h"

namespace careday {

class level3Manager;

// The spa's contact routing. Every spa tool that touches the girl carries
// one; its table says which handler of the spa manager a contact runs, keyed
// on the touching tool, the touched object and the kind of contact (the
// first step of an overlap, or every step of it). Tools and targets are named
// by the manager's fields: the field's object itself, a child of it, or a
// grandchild (the spots, child 0 of a holder; the nails' pieces). A row
// routes only while both hit boxes are on, so the chain of steps decides
// which tool is live: each step arms the next tool, and each first-contact
// handler switches the touched piece's box off.
class SpaRouting : public ObjectScript {
public:
    enum class Contact { first, everyStep };
    enum class ToolIs { field, childOfField, any };
    enum class TargetIs { field, childOfField, firstGrandchildOfField, grandchildOfField };
    using Field = Ref<SceneObject> level3Manager::*;
    using Handler = void (level3Manager::*)(Ref<SceneObject> obj, Ref<SceneObject> collision);

    struct Row {
        ToolIs toolIs;
        Field tool;  // unused for ToolIs::any
        TargetIs targetIs;
        Field target;
        Contact contact;
        Handler handler;
        const char* name;  // the handler's name, for tests and fault lines
    };
    static const std::array<Row, 15> kRows;

    static void describe(ClassBuilder<SpaRouting>& c);

    void onOverlapBegin(Ref<SceneObject> other) override;
    void onOverlapStay(Ref<SceneObject> other) override;

    // The rows a contact of `tool` with `target` would run now, in table order.
    static std::vector<const Row*> rowsFor(const level3Manager& m, const SceneObject& tool, const SceneObject& target,
                                           Contact contact);

private:
    void route(Ref<SceneObject> other, Contact contact);
};

}  // namespace careday
