/*
 * Builds the table of a new script class, after climbing the `Parent` links to find its root.
 */
#include "library/extras/scripts/Subclass.h"

#include <set>

#include "library/kiln/Util.h"

namespace lumenfold::CVCommon::Util {

ScriptValue createSubclass(const Interpreter& interpreter, const ScriptValue& parent) {
    assertThat(parent.isTable(), "A subclass needs a parent");
    ScriptValue root = parent;
    // A script can tie its parents into a loop.
    std::set<const void*> met{root.identity()};
    // Ends at the first class met twice: if A and B name each other as parent, starting from A
    // gives B as root.
    for (ScriptValue next = root["Parent"]; next.isTable() && met.insert(next.identity()).second;
         next = root["Parent"]) {
        root = next;
    }

    ScriptValue subclass = interpreter.newTable();
    subclass.set("Parent", parent);
    subclass.set("_UserData", root);
    subclass.inheritFrom(parent);
    return subclass;
}

}  // namespace lumenfold::CVCommon::Util
