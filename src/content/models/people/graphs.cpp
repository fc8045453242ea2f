/*
 * Describes the animator graphs of the four roles and builds each of them once. The player and the
 * fighter start from CharacterDesign, which gives them a body layer for moving, jumping, attacking
 * and dying; each then adds states of its own and a second layer for the upper body. Pedestrians
 * and zombies have one layer each. The order of transitions matters throughout: when several could
 * fire in a frame, the earlier one wins, so urgent ones are put in front and special cases stand
 * before general ones. A state's `machine` names a group, and a transition from that name applies
 * to all states in it.
 */
#include "content/models/people/graphs.h"

#include "content/models/people/clips/clips.h"
#include "content/models/people/clips/gait.h"
#include "gameplay/zombies/zombie_animation.h"
#include "kits/character/character_animation.h"

namespace halvex::human {
namespace {

using Test = Condition::Test;

constexpr Condition Is(AnimatorKey flag) {
    return {flag, Test::Equals, 1};
}

constexpr Condition IsNot(AnimatorKey flag) {
    return {flag, Test::Equals, 0};
}

// A single point at 0, for states that have nothing to blend.
std::vector<BlendPoint> Only(Clip clip) {
    return {{0, std::move(clip)}};
}

// The player and the fighters

AnimatorState MoveState(Stance (*standing)(float time)) {
    using namespace character_animation;
    // Standing is the point at 0 and each gait sits at its own speed, so kSpeed is in the gaits'
    // units here, unlike the pedestrians' "Speed", which runs from 0 to 1.
    AnimatorState state{.name = kMoveState, .loops = true, .blendBy = kSpeed, .machine = "OnFoot"};
    state.clips = Only(StanceClip([standing](const ClipMoment& now) { return standing(now.time); }, kAmble.seconds));
    for (const Gait& gait : {kAmble, kStroll, kMarch, kJog, kRun, kSprint}) {
        // The gait is captured by value, since the clip outlives the loop variable.
        const auto stride = [gait](const ClipMoment& now) {
            return Stride(gait, now.phase, now.animator.GetFloat(kDirection));
        };
        // No speed is passed to StanceClip, unlike for the pedestrians, who are moved by root
        // motion.
        state.clips.push_back({gait.speed, StanceClip(stride, gait.seconds)});
    }
    return state;
}

/// What the player and a fighter have in common.
AnimatorDesign CharacterDesign(Stance (*standing)(float time)) {
    using namespace character_animation;
    // In a transition, the fourth value is the fade in seconds and the fifth the part of the clip
    // that must have played first. An attack thus gives way at 0.6 of its length if the figure
    // moves faster than 2, and otherwise plays to its end. "Air" tries "Land" before kMoveState,
    // because the second has the looser condition and would always win. "Dead" is outside
    // "OnFoot", so no attack or jump leads out of it; only clearing kDead does.
    const AnimatorLayer body{
        .states{MoveState(standing),
                {.name = "Air", .clips = AirborneClips(), .loops = true, .blendBy = kClimb, .machine = "OnFoot"},
                {.name = "Land", .clips = Only(LandClip()), .machine = "OnFoot"},
                {.name = "Attack", .clips = BlowClips(), .blendBy = kBlow, .wholeBody = true, .machine = "OnFoot"},
                {.name = "Dead", .clips = Only(FallBackClip(standing(0))), .wholeBody = true}},
        .transitions{{{"OnFoot"}, "Dead", {Is(kDead)}, 0.1f},
                     {{"Dead"}, kMoveState, {IsNot(kDead)}, 0.4f},
                     {{"OnFoot"}, "Attack", {{kAttack}}, 0.07f},
                     {{"Attack"}, kMoveState, {{kSpeed, Test::Above, 2}}, 0.15f, 0.6f},
                     {{"Attack"}, kMoveState, {}, 0.35f, 1},
                     {{kMoveState, "Land"}, "Air", {Is(kAirborne)}, 0.12f},
                     {{"Air"}, "Land", {IsNot(kAirborne), {kSpeed, Test::Below, 1}}, 0.06f},
                     {{"Air"}, kMoveState, {IsNot(kAirborne)}, 0.12f},
                     {{"Land"}, kMoveState, {{kSpeed, Test::Above, 1}}},
                     {{"Land"}, kMoveState, {}, 0.15f, 0.9f}}};
    // These include parameters that the body layer above does not read: WeaponLayer uses kShoot,
    // kHit and kAiming, and PlayerDesign uses kChase.
    return {.skeleton = HumanSkeleton(),
            .values{kSpeed, kDirection, kAirborne, kClimb, kWeapon, kAiming, kPitch, kBlow, kDead, kChase},
            .triggers{kAttack, kHit, kShoot},
            .layers{body}};
}

AnimatorLayer WeaponLayer() {
    using namespace character_animation;
    // An empty list of sources means any state, so a shot or a hit interrupts whatever the arms
    // are doing. "Recoil" and "Flinch" then play out and return to "Aim" or "Carry"; the
    // unconditional way to "Carry" has to come second, or an aiming figure would lower its weapon
    // after each shot.
    return {.states{{"Carry", Only(CarryClip()), true},
                    {"Aim", Only(AimClip()), true},
                    {"Recoil", Only(RecoilClip())},
                    {"Flinch", Only(FlinchClip())}},
            .transitions{{{}, "Recoil", {{kShoot}}, 0.04f},
                         {{}, "Flinch", {{kHit}}, 0.05f},
                         {{"Carry"}, "Aim", {Is(kAiming)}, 0.14f},
                         {{"Aim"}, "Carry", {IsNot(kAiming)}, 0.25f},
                         {{"Recoil", "Flinch"}, "Aim", {Is(kAiming)}, 0.1f, 1},
                         {{"Recoil", "Flinch"}, "Carry", {}, 0.3f, 1}},
            .bones = kUpperBody};
}

// Each vehicle gets an entering and an exiting state, each named after the trigger that starts it.
// Entering works from any state, but exiting only from "Aboard". The entering clip does not loop,
// so the figure stays seated until it exits, dies or enters something else. The exiting state
// already counts as "OnFoot", so death and attacks can interrupt it.
void AddRides(AnimatorDesign& design) {
    struct Vehicle {
        AnimatorKey enter;
        AnimatorKey exit;
        Ride ride;
    };
    // Five vehicles share three ways of sitting: a cycle is mounted like a bike, and a boat like a
    // car.
    constexpr std::array<Vehicle, 5> kVehicles{{{"CarEnter", "CarExit", Ride::Car},
                                                {"BikeEnter", "BikeExit", Ride::Bike},
                                                {"CycleEnter", "CycleExit", Ride::Bike},
                                                {"BoatEnter", "BoatExit", Ride::Car},
                                                {"HelicopterEnter", "HelicopterExit", Ride::Helicopter}}};
    AnimatorLayer& body = design.layers.front();
    std::vector<Transition> transitions;
    for (const auto& [enter, exit, ride] : kVehicles) {
        design.triggers.insert(design.triggers.end(), {enter, exit});
        body.states.push_back({.name = enter, .clips = Only(BoardClip(ride)), .wholeBody = true, .machine = "Aboard"});
        body.states.push_back({.name = exit, .clips = Only(AlightClip(ride)), .wholeBody = true, .machine = "OnFoot"});
        transitions.push_back({{}, enter, {{enter}}});
        transitions.push_back({{"Aboard"}, exit, {{exit}}});
        transitions.push_back({{exit}, character_animation::kMoveState, {}, 0.15f, 1});
    }
    // The death transition in CharacterDesign covers "OnFoot" only; without this one, a player
    // killed in a seat would go on sitting.
    transitions.push_back({{"Aboard"}, "Dead", {Is(character_animation::kDead)}});
    // Ahead of the others, since a trigger that loses its frame to one of them is gone.
    body.transitions.insert(body.transitions.begin(), transitions.begin(), transitions.end());
}

AnimatorDesign PlayerDesign() {
    using namespace character_animation;
    // "Chase" plays one jog at a fixed speed instead of blending by kSpeed, so that speed has to
    // equal the shared constant.
    static_assert(kJog.speed == kChaseSpeed);
    AnimatorDesign design = CharacterDesign(Idle);
    AnimatorLayer& body = design.layers.front();
    const Clip jog =
        StanceClip([](const ClipMoment& now) { return Stride(kJog, now.phase); }, kJog.seconds, kJog.speed);
    design.triggers.push_back(kDash);
    body.states.push_back({.name = kDashState, .clips = Only(DashClip()), .wholeBody = true, .machine = "OnFoot"});
    body.states.push_back({.name = "Brace", .clips = Only(BraceClip()), .loops = true, .machine = "OnFoot"});
    body.states.push_back({.name = "Chase", .clips = Only(jog), .loops = true, .machine = "OnFoot"});
    // Goes ahead of all that CharacterDesign set up, even death; AddRides later puts its own
    // transitions before this one.
    body.transitions.insert(body.transitions.begin(), {{"OnFoot"}, kDashState, {{kDash}}, 0.08f});
    body.transitions.push_back({{kDashState}, kMoveState, {}, 0.2f, 1});
    // Stands before the way to "Brace", so a chase wins over aiming when both flags are set.
    body.transitions.push_back({{kMoveState, "Brace"}, "Chase", {Is(kChase)}});
    // Bracing starts below 0.1 but ends above 0.2, so a speed that wavers around 0.15 does not
    // flip between the two states.
    body.transitions.push_back({{kMoveState}, "Brace", {Is(kAiming), {kSpeed, Test::Below, 0.1f}}, 0.2f});
    body.transitions.push_back({{"Brace"}, kMoveState, {IsNot(kAiming)}, 0.3f});
    body.transitions.push_back({{"Brace"}, kMoveState, {{kSpeed, Test::Above, 0.2f}}});
    // CharacterDesign leads to "Air" from kMoveState and "Land" only, so "Brace" needs a way of
    // its own.
    body.transitions.push_back({{"Brace"}, "Air", {Is(kAirborne)}});
    body.transitions.push_back({{"Chase"}, kMoveState, {IsNot(kChase)}});
    AddRides(design);
    // Has to follow the last use of `body`, since adding a layer can move the first one and leave
    // that reference dangling.
    design.layers.push_back(WeaponLayer());
    return design;
}

AnimatorDesign FighterDesign() {
    using namespace character_animation;
    AnimatorDesign design = CharacterDesign(Guard);
    AnimatorLayer& body = design.layers.front();
    body.states.push_back(
        {.name = "Hit", .clips = Only(StaggerClip(Guard(), 0.6f)), .wholeBody = true, .machine = "OnFoot"});
    // Appended, so an attack triggered in the same frame takes precedence. The reel ends after 0.9
    // of 0.6 s, or 0.54 s.
    body.transitions.push_back({{"OnFoot"}, "Hit", {{kHit}}, 0.05f});
    body.transitions.push_back({{"Hit"}, kMoveState, {}, 0.15f, 0.9f});
    // One looping state without transitions, on the upper body only: the fists stay up while the
    // legs walk.
    design.layers.push_back({.states{{"Guard", Only(AimClip()), true}}, .bones = kUpperBody});
    return design;
}

// Pedestrians

constexpr AnimatorKey kAngle = "Angle";

/// Head and shoulders lead into a turn.
Stance Turning(Stance stance, const ClipMoment& now) {
    // An angle of 90 counts as 60, which turns the head by 30 degrees and the chest by 9.
    const float angle = Clamp(now.animator.GetFloat(kAngle), -60, 60);
    stance.head.y += angle * 0.5f;
    stance.chest.y += angle * 0.15f;
    return stance;
}

/// Standing, and stepping round when turned on the spot.
Stance Waiting(const ClipMoment& now) {
    Stance stance = Idle(now.time);
    // The feet rise higher the further there is to turn: nothing at 3 degrees, 3.5 cm at 16.5 and
    // 7 cm at 30.
    const float lift = 0.07f * InverseLerp(3, 30, std::abs(now.animator.GetFloat(kAngle)));
    // The sides have opposite signs and only the positive half of the wave counts, so one foot is
    // down while the other is up.
    for (const Side& side : kSides) stance.LegOn(side).foot.y += lift * Clamp01(side.sign * Wave(now.phase));
    return Turning(stance, now);
}

AnimatorDesign PedestrianDesign() {
    // A turn rate of 2 makes an "Angle" of 30 turn the figure by 60 degrees a second.
    AnimatorState move{.name = "MoveBlendTree", .loops = true, .blendBy = "Speed", .turnBy = kAngle, .turnRate = 2};
    move.clips = Only(StanceClip(Waiting, kAmble.seconds));
    // A copy of the running gait, slowed to 4, so that kRun itself stays as the player and fighter
    // use it.
    Gait hurry = kRun;
    hurry.speed = 4;
    for (const auto& point : {std::pair{0.25f, kAmble}, {0.5f, kStroll}, {0.7f, kMarch}, {0.85f, kJog}, {1, hurry}}) {
        const Gait gait = point.second;
        const auto stride = [gait](const ClipMoment& now) { return Turning(Stride(gait, now.phase), now); };
        move.clips.push_back({point.first, StanceClip(stride, gait.seconds, gait.speed)});
    }
    // "Hit" can start from any state and leaves after 0.9 of its 1.1 s, so it lasts about a
    // second.
    return {.skeleton = HumanSkeleton(),
            .values{"Speed", kAngle},
            .triggers{"Hit"},
            .layers{{.states{move, {"Hit", Only(StaggerClip({}, 1.1f))}},
                     .transitions{{{}, "Hit", {{"Hit"}}, 0.06f}, {{"Hit"}, move.name, {}, 0.2f, 0.9f}}}}};
}

// Zombies

AnimatorDesign ZombieDesign() {
    using namespace zombie_animation;
    // Dying, attacking and being hit come first, in that order, and apply to every state in
    // "Alive". kDieState is outside that group and has no way out, so death is final. Nothing
    // leads back to "Rise". "Idle" checks for chasing, then for walking, and lurches only once its
    // clip has played through.
    const AnimatorLayer body{
        .states{
            // They are placed anywhere, also in view and beside the player, who needs a moment's warning.
            {.name = "Rise", .clips = Only(ZombieRiseClip()), .machine = "Alive"},
            {.name = "Idle", .clips = Only(ZombieIdleClip()), .loops = true, .machine = "Alive"},
            {.name = "Walk", .clips = ZombieWalkClips(), .loops = true, .blendBy = "WalkStyle", .machine = "Alive"},
            {.name = "Chase", .clips = ZombieChaseClips(), .loops = true, .blendBy = "ChaseStyle", .machine = "Alive"},
            {.name = "Lurch", .clips = Only(ZombieLurchClip()), .machine = "Alive"},
            {.name = kAttackState, .clips = ZombieAttackClips(), .blendBy = "AttackStyle", .machine = "Alive"},
            {.name = kHitState, .clips = Only(StaggerClip(ZombieStance(), 0.6f)), .machine = "Alive"},
            {.name = kDieState,
             .clips{{0, FallBackClip(ZombieStance())}, {1, CollapseClip(ZombieStance())}},
             .blendBy = "DeathStyle",
             .machine = "Dying"}},
        // "Chasing" ends when the agent is a metre from the player, but the body trails its agent and attacks only from
        // within that metre: it lurches the rest of the way, and again if it has stood for long without attacking.
        .transitions{{{"Alive"}, kDieState, {{kDie}}, 0.08f},
                     {{"Alive"}, kAttackState, {{kAttack}}, 0.12f},
                     {{"Alive"}, kHitState, {{kHit}}, 0.05f},
                     {{"Idle", "Walk", "Lurch"}, "Chase", {Is(kChasing)}, 0.3f},
                     {{"Idle"}, "Walk", {Is(kWalking)}, 0.3f},
                     {{"Walk"}, "Idle", {IsNot(kWalking)}, 0.3f},
                     {{"Chase"}, "Lurch", {IsNot(kChasing)}, 0.2f},
                     {{"Idle"}, "Lurch", {}, 0.2f, 1},
                     {{"Rise", kAttackState, kHitState, "Lurch"}, "Idle", {}, 0.2f, 0.9f}}};
    // Returns a factory, and each call of it makes a new generator. `count` has to match the
    // number of clips in the state: 2 for the deaths, whose clips are at 0 and 1. Only the pointer
    // to the name is captured, so pass a literal.
    const auto drawing = [](const char* parameter, int count) {
        return [=] { return std::make_unique<RandomGenerator>(parameter, 0, count); };
    };
    return {.skeleton = HumanSkeleton(),
            .values{kWalking, kChasing, "WalkStyle", "ChaseStyle", "AttackStyle", "DeathStyle"},
            .triggers{kAttack, kHit, kDie},
            .layers{body},
            .hooks{{kAttackState, [] { return std::make_unique<AnimationEvents>(); }},
                   {kAttackState, drawing("AttackStyle", 3)},
                   {"Walk", drawing("WalkStyle", 3)},
                   {"Chase", drawing("ChaseStyle", 3)},
                   {"Dying", drawing("DeathStyle", 2)}}};
}

}  // namespace

// The graphs are built on the first call. Their order has to follow Role, which serves as the
// index; a role added without a graph makes at() throw.
const SharedGraph& GraphFor(Role role) {
    static const std::array graphs{MakeGraph(PlayerDesign()), MakeGraph(FighterDesign()), MakeGraph(PedestrianDesign()),
                                   MakeGraph(ZombieDesign())};
    return graphs.at(static_cast<std::size_t>(role));
}

}  // namespace halvex::human
