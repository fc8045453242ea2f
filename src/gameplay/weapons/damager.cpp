/*
 * Wears hit points down to a death that spawns the effect, removes the object and then raises the
 * event. A pooled object is handed back instead of destroyed, and enabling it again restores its
 * points.
 */
#include "gameplay/weapons/damager.h"

#include "gameplay/city/milestones.h"
#include "gameplay/flow/save_data.h"
#include "kits/helicopter/helicopter_controller.h"
#include "kits/launcher/pool.h"

namespace halvex {

void Damager::ApplyDamage(float damage) {
    // Hits kill only once a life: 10 points less 30 leave -20, which calls `Dead`, and further
    // hits stop here.
    if (HP <= 0) return;
    const auto helicopter = Object().GetComponentInParents<HelicopterController>();
    if (helicopter && helicopter->canControl) return;
    HP -= damage;
    if (HP <= 0) Dead();
}

void Damager::Dead() {
    if (Effect) {
        CountTowardsMilestone(SaveData::vehicleDestroyed, "vehicle_", "_destroyed");
        Spawn(Effect, Object().WorldPose());
    }
    if (objPool) {
        objPool->ReturnToPool();
    } else {
        Object().Destroy();
    }
    if (originalObject && DestroyOnDead) originalObject->Destroy();
    onDead.Raise();
}

void Damager::OnCreate() {
    objPool = GetComponent<PoolMember>();
    fullHP = HP;
}

void Damager::OnEnable() {
    if (objPool) HP = fullHP;
}

}  // namespace halvex
