/*
 * Tests registering, removing and dispatching with listeners that append a mark to a shared
 * string, so the string shows who ran and in what order. The fixture's signers add their letter,
 * and refuse adds '!' and answers false. The hub's own events are watched as well, to count real
 * registrations and removals.
 */
#include "library/kiln/Delegate.h"

#include <gmock/gmock.h>

#include "support/TestCore.h"

namespace lumenfold::CVKiln {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Event = Delegate<std::string&>;

struct Signer {
    void sign(std::string& list) const { list += name; }

    char name;
};

bool refuse(std::string& list) {
    list += '!';
    return false;
}

struct DelegateTest : testing::Test {
    static Event::Listener signs(Signer& signer) {
        return Event::Listener::of<&Signer::sign>(signer);
    }

    // The order matters: the hub needs the host's log and the event needs the hub, and members are
    // built from top to bottom and destroyed in reverse.
    test::TestCore host;
    DelegateHub hub{host.core.log};
    Event event{hub};
    Signer a{'a'};
    Signer b{'b'};
    std::string list;
};

TEST_F(DelegateTest, CallsInOrderAndAnswersWithTheLastResult) {
    EXPECT_TRUE(event.dispatch(list).isAbsent());

    event.registerListener(signs(b));
    event.registerListener(signs(a));
    // The signers return nothing, and that counts as true. This dispatch writes "ba"; the next
    // one, without b and with refuse at the end, adds "a!" and answers false.
    EXPECT_EQ(event.dispatch(list), true);

    event.registerListener(Event::Listener::of<&refuse>());
    event.unregisterListener(signs(b));
    EXPECT_EQ(event.dispatch(list), false);
    EXPECT_EQ(list, "baa!");
}

TEST_F(DelegateTest, RefusesTheSamePairAndReportsOnlyRealChanges) {
    struct Balance {
        void up(ListenerRecord) { ++count; }
        void down(ListenerRecord) { --count; }

        int count = 0;
    } balance;
    hub.dUnregistered.registerListener(Listener<ListenerRecord>::of<&Balance::down>(balance));
    hub.dRegistered.registerListener(Listener<ListenerRecord>::of<&Balance::up>(balance));
    // Drops whatever the two registrations above counted themselves.
    balance.count = 0;

    event.registerListener(signs(a));
    event.registerListener(signs(a));
    event.unregisterListener(signs(b));
    event.dispatch(list);

    EXPECT_EQ(list, "a");
    // The repeated registration of a and the removal of b, which was not registered, leave the
    // count at 1.
    EXPECT_EQ(balance.count, 1);
    EXPECT_THAT(
        host.lines,
        ElementsAre(StartsWith("TT_Warning: Trying to register a record that already exists! ")));
    event.unregisterListener(signs(a));
    EXPECT_EQ(balance.count, 0);
}

TEST_F(DelegateTest, AListenerThatIsRemovedDuringADispatchIsNotCalled) {
    struct Remover {
        void remove(std::string&) { test.event.unregisterListener(signs(test.a)); }

        DelegateTest& test;
    } remover{*this};
    // Must be registered first, so that it takes a out before a's turn comes; b after it is still
    // called.
    event.registerListener(Event::Listener::of<&Remover::remove>(remover));
    event.registerListener(signs(a));
    event.registerListener(signs(b));

    event.dispatch(list);

    EXPECT_EQ(list, "b");
}

}  // namespace
}  // namespace lumenfold::CVKiln
