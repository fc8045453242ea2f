/*
 * Moves values from remote entries into the static switches that gameplay reads. Each method takes
 * one entry and reads only the field that fits its switch: the number field for the two counts,
 * the boolean field for the others. The entry's own type is not checked here, so an entry bound to
 * a method must be declared with the matching type, or the field read is one that the fetch did
 * not fill. As the switches are static, a new value holds for the whole program, whichever
 * component received it.
 */
#include "ads/ads_manager.h"
#include "ads/analytics/remote_config_data.h"

namespace halvex {

// The number is stored as it comes, in seconds. No range is enforced, so zero or a negative value
// reaches the readers of the switch unchanged.
void AdsManager::Fetch_Inter_timer_ad_Value(const RemoteConfigData& data) {
    RC_Inter_timer_ad = data.DefaultValue_Number;
}

// One number serves two purposes, the dashes at first and the dashes that an ad adds, so a remote
// value changes both together.
void AdsManager::Fetch_powerup_count_Value(const RemoteConfigData& data) {
    RC_powerup_count = data.DefaultValue_Number;
}

void AdsManager::Fetch_Inter_play_button_Value(const RemoteConfigData& data) {
    RC_Inter_play_button = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Inter_back_button_Value(const RemoteConfigData& data) {
    RC_Inter_back_button = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Banner_Value(const RemoteConfigData& data) {
    RC_Banner = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Inter_mobl_leave_Value(const RemoteConfigData& data) {
    RC_Inter_mobl_leave = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_back_btn_mrec_Value(const RemoteConfigData& data) {
    RC_back_btn_mrec = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_settings_mrec_Value(const RemoteConfigData& data) {
    RC_settings_mrec = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Play_mrec_Value(const RemoteConfigData& data) {
    RC_Play_mrec = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_zombie_mod_mrec_Value(const RemoteConfigData& data) {
    RC_zombie_mod_mrec = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_mega_rmp_mrec_Value(const RemoteConfigData& data) {
    RC_mega_rmp_mrec = data.DefaultValue_Boolean;
}

// This switch takes precedence over `RC_mobl_spwn_inter`, which counts only while this one is
// false.
void AdsManager::Fetch_mobl_spwn_Value(const RemoteConfigData& data) {
    RC_mobl_spwn = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Rewarded_cheats_unlk_ad_Value(const RemoteConfigData& data) {
    RC_Rewarded_cheats_unlk_ad = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_App_Open_Value(const RemoteConfigData& data) {
    RC_AppOpen = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_inter_cht_cod_pnl_leave_Value(const RemoteConfigData& data) {
    RC_inter_cht_cod_pnl_leave = data.DefaultValue_Boolean;
}

// Each board has a switch and a setter of its own, so one can be taken down remotely while the
// others stay up.
void AdsManager::Fetch_Im_hs_1_Value(const RemoteConfigData& data) {
    RC_Im_hs_1 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Im_hs_2_Value(const RemoteConfigData& data) {
    RC_Im_hs_2 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Im_hs_3_Value(const RemoteConfigData& data) {
    RC_Im_hs_3 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_Im_hs_4_Value(const RemoteConfigData& data) {
    RC_Im_hs_4 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_mega_bilbrd_Value(const RemoteConfigData& data) {
    RC_im_mega_bilbrd = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_ramp_end_1_Value(const RemoteConfigData& data) {
    RC_im_ramp_end_1 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_ramp_end_2_Value(const RemoteConfigData& data) {
    RC_im_ramp_end_2 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_ramp_strt_1_Value(const RemoteConfigData& data) {
    RC_im_ramp_strt_1 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_ramp_strt_2_Value(const RemoteConfigData& data) {
    RC_im_ramp_strt_2 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_front_road_bilbrd_1_Value(const RemoteConfigData& data) {
    RC_im_front_road_bilbrd_1 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_front_road_bilbrd_2_Value(const RemoteConfigData& data) {
    RC_im_front_road_bilbrd_2 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_left_road_bilbrd_1_Value(const RemoteConfigData& data) {
    RC_im_left_road_bilbrd_1 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_left_road_bilbrd_2_Value(const RemoteConfigData& data) {
    RC_im_left_road_bilbrd_2 = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_left_road_bilbrd_3_Value(const RemoteConfigData& data) {
    RC_im_left_road_bilbrd_3 = data.DefaultValue_Boolean;
}

// Here true means less advertising: the modes open without a rewarded ad. False puts the ad in
// front of them.
void AdsManager::Fetch_mode_unlock_Value(const RemoteConfigData& data) {
    RC_mode_unlock = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_im_cheat_code_Value(const RemoteConfigData& data) {
    RC_im_cheat_code = data.DefaultValue_Boolean;
}

void AdsManager::Fetch_RC_Car_Door_Enter_Value(const RemoteConfigData& data) {
    RC_Car_Door_Enter = data.DefaultValue_Boolean;
}

// Setting this to true has no effect on phone codes while `RC_mobl_spwn` is true as well.
void AdsManager::Fetch_RC_mobl_spwn_inter_Value(const RemoteConfigData& data) {
    RC_mobl_spwn_inter = data.DefaultValue_Boolean;
}

}  // namespace halvex
