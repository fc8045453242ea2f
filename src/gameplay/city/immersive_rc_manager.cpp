/*
 * Copies the remote ad switches onto the boards in one pass, each time the component is enabled.
 * Nothing here follows a switch afterwards, so a value that changes later shows only at the next
 * enabling.
 */
#include "gameplay/city/immersive_rc_manager.h"

#include "ads/ads_manager.h"

namespace halvex {

// On and off are both written, so the switch overrides whatever state the scene gave a board. A
// new board needs its own reference, its own switch and a line here.
void ImmersiveRcManager::OnEnable() {
    Im_hs_1->SetActive(AdsManager::RC_Im_hs_1);
    Im_hs_2->SetActive(AdsManager::RC_Im_hs_2);
    Im_hs_3->SetActive(AdsManager::RC_Im_hs_3);
    Im_hs_4->SetActive(AdsManager::RC_Im_hs_4);
    im_mega_bilbrd->SetActive(AdsManager::RC_im_mega_bilbrd);
    im_ramp_end_1->SetActive(AdsManager::RC_im_ramp_end_1);
    im_ramp_end_2->SetActive(AdsManager::RC_im_ramp_end_2);
    im_ramp_strt_1->SetActive(AdsManager::RC_im_ramp_strt_1);
    im_ramp_strt_2->SetActive(AdsManager::RC_im_ramp_strt_2);
    im_front_road_bilbrd_1->SetActive(AdsManager::RC_im_front_road_bilbrd_1);
    im_front_road_bilbrd_2->SetActive(AdsManager::RC_im_front_road_bilbrd_2);
    im_left_road_bilbrd_1->SetActive(AdsManager::RC_im_left_road_bilbrd_1);
    im_left_road_bilbrd_2->SetActive(AdsManager::RC_im_left_road_bilbrd_2);
    im_left_road_bilbrd_3->SetActive(AdsManager::RC_im_left_road_bilbrd_3);
}

}  // namespace halvex
