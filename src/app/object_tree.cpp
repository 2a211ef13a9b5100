/*
 * Walks the tree depth first from each root and appends to one string, so a parent's line comes
 * before those of its children and siblings keep their order.
 */
#include "app/object_tree.hpp"

#include "platform/engine/world.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"

namespace leap {

namespace {

// Inactive objects are listed with their children too. An object without a control or a text
// simply lacks that part of the line. The recursion goes as deep as the tree.
void describe(const Transform& transform, std::string& out) {
    const GameObject& object = transform.gameObject();
    out += object.path();
    out += object.activeInHierarchy() ? "  active" : "  inactive";
    if (const Selectable* control = object.getComponent<Selectable>()) {
        out += control->isInteractable() ? "  interactable" : "  not-interactable";
    }
    if (const Text* text = object.getComponent<Text>()) {
        out += "  \"" + text->text() + "\"";
    }
    out += '\n';
    for (const Transform* child : transform.children()) {
        describe(*child, out);
    }
}

}  // namespace

std::string describeObjectTree(const World& world) {
    std::string out;
    for (const Transform* root : world.roots()) {
        describe(*root, out);
    }
    return out;
}

}  // namespace leap
