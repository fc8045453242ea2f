#include "engine/physics/simulation/contacts.h"

#include "engine/core/prefetch.h"

namespace halvex::simulation {
namespace {

constexpr float kPartingGap = 0.02f;   ///< Metres by which solids must part before they can collide anew.
constexpr float kShovedMassRatio = 4;  ///< A walker moves no body that is so many times heavier.

bool NeedsPair(const Proxy& a, const Proxy& b) {
    if (a.overlooks.Contains(b.layer) || b.overlooks.Contains(a.layer)) return false;
    return a.body != b.body && (a.trigger || b.trigger || a.walker || b.walker);
}

Vec3 VelocityOf(const Proxy& proxy, const Vec3& point) {
    return proxy.body ? proxy.body->VelocityAt(point) : kZero;
}

/// How readily a solid gives way to another, of which one is a walker.
float Yielding(const Proxy& proxy, const Proxy& other) {
    if (!proxy.body || proxy.body->IsKinematic()) return 0;
    const bool shoved = proxy.walker || proxy.body->mass < kShovedMassRatio * other.body->mass;
    return shoved ? 1 / std::max(proxy.body->mass, 1e-3f) : 0;
}

void PushApart(const Proxy& first, const Proxy& second, const Touch& touch) {
    const float firstShare = Yielding(first, second);
    const float secondShare = Yielding(second, first);
    if (firstShare + secondShare == 0) return;
    const Vec3 push = Flat(touch.normal) * (touch.depth / (firstShare + secondShare));
    const auto shift = [](SceneObject& object, const Vec3& by) { object.SetPosition(object.Position() + by); };
    if (firstShare > 0) shift(first.body->Object(), push * firstShare);
    if (secondShare > 0) shift(second.body->Object(), -push * secondShare);
}

/// Calls `send` for the collider's object and for its body's, once each, for as long as `isDue` holds.
template <class IsDue, class Send>
void Tell(int id, IsDue isDue, Send send) {
    const Proxy& proxy = ColliderSet::Get()[id];
    if (!isDue()) return;
    SceneObject& own = proxy.collider->Object();
    SceneObject& bodyObject = proxy.body ? proxy.body->Object() : own;
    send(own);
    if (&bodyObject != &own && isDue()) send(bodyObject);
}

// A crowd's pairs and their objects lie all over memory, so what a step reads of them is fetched some pairs ahead.
constexpr std::size_t kPairsAhead = 8;
constexpr std::size_t kStageAhead = 2;  ///< Pairs between the stages of a fetch.
constexpr int kReportStages = 5;
constexpr std::size_t kFetchedReportsFrom = 1024;  ///< Fewer lie in the caches, where fetching them costs more.

/// A report reaches each side's proxy, its collider, its object and body, their lists of listeners and the
/// listeners, each found through the one before.
void PrefetchReport(int first, int second, int stage) {
    ColliderSet& colliders = ColliderSet::Get();
    for (const int id : {first, second}) {
        const Proxy& proxy = colliders[id];
        if (stage == 0) {
            Prefetch(proxy);
        } else if (!proxy.IsPlaced()) {
            // What a collider that has gone pointed to may be gone too, and it is told little.
        } else if (stage == 1) {
            __builtin_prefetch(proxy.collider);
            __builtin_prefetch(proxy.body);
        } else {
            const SceneObject& own = proxy.collider->Object();
            const SceneObject* body = proxy.body ? &proxy.body->Object() : nullptr;
            for (const SceneObject* object : {&own, body == &own ? nullptr : body}) {
                if (!object) continue;
                if (stage == 2) {
                    Prefetch(*object);
                } else {
                    object->PrefetchContact(stage - 3);
                }
            }
        }
    }
}

bool IsPlaced(int id) {
    return ColliderSet::Get()[id].IsPlaced();
}

/// Brings one side of a trigger pair up to date.
void TellTrigger(int id, int otherId, bool touching, bool& told) {
    const auto tell = [&](Message message) {
        const auto isDue = [&] { return IsPlaced(id) && (message == Message::TriggerExit || IsPlaced(otherId)); };
        Tell(id, isDue, [&](SceneObject& object) {
            if (object.Wants(message)) object.SendTrigger(message, *ColliderSet::Get()[otherId].collider);
        });
    };
    if (touching && IsPlaced(id) && IsPlaced(otherId)) {
        if (!std::exchange(told, true)) tell(Message::TriggerEnter);
        tell(Message::TriggerStay);
    } else if (std::exchange(told, false)) {
        tell(Message::TriggerExit);
    }
}

void TellCollision(int id, int otherId, const Impact& impact, float sign) {
    const auto isDue = [&] { return IsPlaced(id) && IsPlaced(otherId); };
    Tell(id, isDue, [&](SceneObject& object) {
        const Proxy& other = ColliderSet::Get()[otherId];
        object.SendCollision({other.collider, other.body, impact.relativeVelocity * sign, impact.touch.point,
                              impact.touch.normal * sign});
    });
}

}  // namespace

void Contacts::Update(std::vector<Impact>& impacts) {
    ColliderSet& colliders = ColliderSet::Get();
    const std::vector<int> gone = std::exchange(colliders.gone, {});
    FindNewPairs();

    // Everything is measured before any handler runs, so that none sees a contact that another has caused.
    reports.clear();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (i + kPairsAhead < pairs.size()) {
            __builtin_prefetch(&colliders[pairs[i + kPairsAhead].first]);
            __builtin_prefetch(&colliders[pairs[i + kPairsAhead].second]);
        }
        Examine(pairs[i], impacts);
    }
    ++colliders.round;
    const bool fetchReports = reports.size() >= kFetchedReportsFrom;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        for (int stage = 0; fetchReports && stage < kReportStages; ++stage) {
            const std::size_t ahead = i + static_cast<std::size_t>(kReportStages - stage) * kStageAhead;
            if (ahead < reports.size()) PrefetchReport(reports[ahead]->first, reports[ahead]->second, stage);
        }
        Report(*reports[i]);
    }
    for (const Impact& impact : impacts) {
        TellCollision(impact.first, impact.second, impact, 1);
        TellCollision(impact.second, impact.first, impact, -1);
    }

    std::erase_if(pairs, [](const Pair& pair) { return pair.over; });
    for (const int id : gone) colliders.Recycle(id);
}

void Contacts::EndThoseOfStopped() {
    // An exit handler may stop more colliders.
    for (std::size_t known = 0; known != ColliderSet::Get().gone.size();) {
        known = ColliderSet::Get().gone.size();
        for (Pair& pair : pairs) {
            if ((pair.firstTold || pair.secondTold) && !(IsPlaced(pair.first) && IsPlaced(pair.second))) Report(pair);
        }
    }
}

// A pair exists exactly while its fat boxes overlap, so it is new exactly when they did not at the last step.
void Contacts::FindNewPairs() {
    ColliderSet& colliders = ColliderSet::Get();
    for (const int id : colliders.relocated) {
        const Proxy& proxy = colliders[id];
        if (!proxy.IsPlaced()) continue;
        colliders.Search(proxy.fat, colliders.layersMet[proxy.layer], [&](int otherId) {
            const Proxy& other = colliders[otherId];
            const bool foundByOther = other.relocated && otherId < id;
            if (foundByOther || !NeedsPair(proxy, other) || Overlap(proxy.paired, other.paired)) return;
            pairs.push_back({id, otherId, !proxy.trigger && !other.trigger});
        });
    }
    for (const int id : colliders.relocated) {
        colliders[id].paired = colliders[id].fat;
        colliders[id].relocated = false;
    }
    colliders.relocated.clear();
}

void Contacts::Examine(Pair& pair, std::vector<Impact>& impacts) {
    ColliderSet& colliders = ColliderSet::Get();
    const Proxy& first = colliders[pair.first];
    const Proxy& second = colliders[pair.second];
    pair.over = !first.IsPlaced() || !second.IsPlaced() || !Overlap(first.fat, second.fat);
    const bool stirred = first.movedIn == colliders.round || second.movedIn == colliders.round;
    if (pair.solid) {
        if (!pair.over && stirred) Collide(pair, impacts);
        return;
    }
    if (pair.over || stirred) pair.touching = !pair.over && NarrowPhase::Get().Intersect(first, second);
    if (pair.touching || pair.firstTold || pair.secondTold) reports.push_back(&pair);
}

void Contacts::Collide(Pair& pair, std::vector<Impact>& impacts) {
    const Proxy& first = ColliderSet::Get()[pair.first];
    const Proxy& second = ColliderSet::Get()[pair.second];
    const float gap = pair.touching ? kPartingGap : 0;
    std::optional<Touch> touch;
    if (Overlap(Swept(first.box, gap), second.box)) touch = NarrowPhase::Get().FindTouch(first, second, gap);
    const bool wasTouching = std::exchange(pair.touching, touch.has_value());
    if (!touch) return;

    if (!wasTouching) {
        const Vec3 closing = VelocityOf(second, touch->point) - VelocityOf(first, touch->point);
        impacts.push_back({pair.first, pair.second, *touch, closing});
    }
    if (touch->depth > 0) PushApart(first, second, *touch);
}

void Contacts::Report(Pair& pair) {
    TellTrigger(pair.first, pair.second, pair.touching, pair.firstTold);
    TellTrigger(pair.second, pair.first, pair.touching, pair.secondTold);
}

}  // namespace halvex::simulation
