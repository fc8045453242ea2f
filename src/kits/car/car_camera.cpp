/*
 * Enters each camera as the active one on its creation, in place of any before it.
 */
#include "kits/car/car_camera.h"

#include "kits/car/car_scene_manager.h"

namespace halvex {

void CarCamera::OnCreate() {
    CarSceneManager::activePlayerCamera = this;
}

}  // namespace halvex
