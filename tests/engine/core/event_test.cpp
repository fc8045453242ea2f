/*
 * Checks the order in which an event calls its handlers, and what happens when handlers change the
 * event, throw or outlive their owner. Listeners append a letter to a shared string, so one
 * comparison shows who ran and when.
 */
#include "engine/core/event.h"

#include "engine/core/log.h"
#include "support/test_engine.h"

namespace halvex {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& heard) : heard(heard) {}
    void A() { heard += 'a'; }
    void B() { heard += 'b'; }
    std::string& heard;
};

TEST(Event, HandlersRunInOrderAndAreRemovedByOwnerAndMethod) {
    std::string heard;
    Listener one(heard);
    Listener two(heard);
    Event<> event;
    event.Subscribe(&one, &Listener::B);
    event.Subscribe(&one, &Listener::A);
    event.Subscribe(&two, &Listener::B);
    // The first raise adds "bab". Then one's B is gone, while removing two's A changes nothing as
    // it was never subscribed, so the second raise adds "ab".
    event.Raise();
    event.Unsubscribe(&one, &Listener::B);
    event.Unsubscribe(&two, &Listener::A);
    event.Raise();
    EXPECT_EQ(heard, "babab");
}

TEST(Event, AHandlerMayChangeAndRaiseItsEvent) {
    std::string heard;
    Listener changer(heard);
    Listener other(heard);
    Event<> event;
    // The handler removes itself while it runs and must still be able to finish. A is removed
    // before its turn and stays silent; B, added meanwhile, runs in the inner raise but not in the
    // outer one, which would give "(b)b".
    event.Subscribe(&changer, [&] {
        heard += '(';
        event.UnsubscribeAll(&changer);
        event.Unsubscribe(&other, &Listener::A);
        event.Subscribe(&other, &Listener::B);
        event.Raise();
        heard += ')';
    });
    event.Subscribe(&other, &Listener::A);
    event.Raise();
    EXPECT_EQ(heard, "(b)");
}

TEST(Event, NothingRunsForAnOwnerThatIsGoneAndAnErrorStopsOnlyItsHandler) {
    TraceRecorder trace;
    std::string heard;
    auto gone = std::make_unique<Listener>(heard);
    const Callback<> stored(gone.get(), &Listener::A);
    Listener stays(heard);
    Event<> event;
    event.Subscribe(gone.get(), &Listener::A);
    event.Subscribe(&stays, [] { throw std::runtime_error("two\nlines"); });
    event.Subscribe(&stays, &Listener::B);
    gone.reset();
    stored();
    event.Raise();
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(trace.lines, std::vector<std::string>{"error two\\nlines"});
}

TEST(Trace, APatternMatchesWholeLines) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {{"scene A", "scene A", true}, {"scene A", "scene AB", false}, {"*", "", true},
                 {"a*a", "a", false},          {"a*b*c", "a-c-b-c", true},     {"a*b*c", "a-c-b", false}};
    // In "a*a" the two letters need a character each, so a single "a" does not match.
    for (const auto& each : cases) EXPECT_EQ(Trace::Matches(each.pattern, each.text), each.matches) << each.pattern;
}

}  // namespace
}  // namespace halvex
