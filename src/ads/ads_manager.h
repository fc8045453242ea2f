#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace halvex {

enum class AdPosition;
struct RemoteConfigData;

/// The one door through which gameplay reaches advertising and analytics. Every operation is harmless while there is
/// no ad controller or analytics manager. The component itself is only there for the remote entries to be bound to.
class AdsManager : public Component {
public:
    // Remote switches. Each launch starts from these defaults, until the remote configuration arrives.

    static inline int RC_Inter_timer_ad = 240;             ///< Seconds of play before the timer interstitial.
    static inline int RC_powerup_count = 3;                ///< Dashes at first, and dashes that an ad adds.
    static inline bool RC_Inter_play_button = true;        ///< Interstitial on Play.
    static inline bool RC_Inter_back_button = true;        ///< Interstitial on leaving play.
    static inline bool RC_Banner = true;                   ///< `ShowBanner` acts at all.
    static inline bool RC_Inter_mobl_leave = false;        ///< Interstitial on leaving the phone.
    static inline bool RC_back_btn_mrec = true;            ///< MREC on leaving play and on death.
    static inline bool RC_settings_mrec = true;            ///< MREC beside the settings.
    static inline bool RC_Play_mrec = false;               ///< MREC on Play.
    static inline bool RC_zombie_mod_mrec = true;          ///< MREC when zombie mode starts.
    static inline bool RC_mega_rmp_mrec = true;            ///< MREC when stunt mode starts.
    static inline bool RC_mobl_spwn = false;               ///< A phone code asks for a rewarded ad.
    static inline bool RC_Rewarded_cheats_unlk_ad = true;  ///< The cheat button is locked behind a rewarded ad.
    static inline bool RC_AppOpen = true;                  ///< App-open ads are shown at all.
    static inline bool RC_inter_cht_cod_pnl_leave = true;  ///< Interstitial on closing the cheat panel.
    static inline bool RC_Im_hs_1 = true;                  ///< This and the next thirteen: that board is up.
    static inline bool RC_Im_hs_2 = true;
    static inline bool RC_Im_hs_3 = true;
    static inline bool RC_Im_hs_4 = true;
    static inline bool RC_im_mega_bilbrd = true;
    static inline bool RC_im_ramp_end_1 = true;
    static inline bool RC_im_ramp_end_2 = true;
    static inline bool RC_im_ramp_strt_1 = true;
    static inline bool RC_im_ramp_strt_2 = true;
    static inline bool RC_im_front_road_bilbrd_1 = true;
    static inline bool RC_im_front_road_bilbrd_2 = true;
    static inline bool RC_im_left_road_bilbrd_1 = true;
    static inline bool RC_im_left_road_bilbrd_2 = true;
    static inline bool RC_im_left_road_bilbrd_3 = true;
    static inline bool RC_mode_unlock = true;       ///< Zombie and stunt mode open without a rewarded ad.
    static inline bool RC_im_cheat_code = true;     ///< The cheat panel's own ad is up.
    static inline bool RC_Car_Door_Enter = true;    ///< A marked vehicle asks for a rewarded ad.
    static inline bool RC_mobl_spwn_inter = false;  ///< Without `RC_mobl_spwn`, a phone code brings an interstitial.

    // Modes that a rewarded ad has opened for the rest of this run.
    static inline bool isZombieModeUnlock = false;
    static inline bool isMegaRampUnlock = false;

    static void ShowBanner();
    static void HideBanner();
    static void ShowMrec();
    static void HideMrec();
    /// Has no effect: the MREC stays where it was created.
    static void ChangeMrecPosition(AdPosition /*NativeBannerPos*/) {}

    static bool IsInterstitialAvailable();
    static bool IsRewardedAvailable();
    static void ShowInterstitilAd(std::string_view placement);
    /// The action runs once if the ad is watched to its reward, unless its owner is gone by then or a later request
    /// has replaced it.
    static void ShowRewardedAd(Callback<> _rewardAction, std::string_view placement);
    /// The answer to the controller's reward event.
    static void GiveReward();

    static void SendAnalyticsEvents(std::string_view eventName);

    // Each copies a remote entry's value into its switch.
    void Fetch_Inter_timer_ad_Value(const RemoteConfigData& data);
    void Fetch_powerup_count_Value(const RemoteConfigData& data);
    void Fetch_Inter_play_button_Value(const RemoteConfigData& data);
    void Fetch_Inter_back_button_Value(const RemoteConfigData& data);
    void Fetch_Banner_Value(const RemoteConfigData& data);
    void Fetch_Inter_mobl_leave_Value(const RemoteConfigData& data);
    void Fetch_back_btn_mrec_Value(const RemoteConfigData& data);
    void Fetch_settings_mrec_Value(const RemoteConfigData& data);
    void Fetch_Play_mrec_Value(const RemoteConfigData& data);
    void Fetch_zombie_mod_mrec_Value(const RemoteConfigData& data);
    void Fetch_mega_rmp_mrec_Value(const RemoteConfigData& data);
    void Fetch_mobl_spwn_Value(const RemoteConfigData& data);
    void Fetch_Rewarded_cheats_unlk_ad_Value(const RemoteConfigData& data);
    void Fetch_App_Open_Value(const RemoteConfigData& data);
    void Fetch_inter_cht_cod_pnl_leave_Value(const RemoteConfigData& data);
    void Fetch_Im_hs_1_Value(const RemoteConfigData& data);
    void Fetch_Im_hs_2_Value(const RemoteConfigData& data);
    void Fetch_Im_hs_3_Value(const RemoteConfigData& data);
    void Fetch_Im_hs_4_Value(const RemoteConfigData& data);
    void Fetch_im_mega_bilbrd_Value(const RemoteConfigData& data);
    void Fetch_im_ramp_end_1_Value(const RemoteConfigData& data);
    void Fetch_im_ramp_end_2_Value(const RemoteConfigData& data);
    void Fetch_im_ramp_strt_1_Value(const RemoteConfigData& data);
    void Fetch_im_ramp_strt_2_Value(const RemoteConfigData& data);
    void Fetch_im_front_road_bilbrd_1_Value(const RemoteConfigData& data);
    void Fetch_im_front_road_bilbrd_2_Value(const RemoteConfigData& data);
    void Fetch_im_left_road_bilbrd_1_Value(const RemoteConfigData& data);
    void Fetch_im_left_road_bilbrd_2_Value(const RemoteConfigData& data);
    void Fetch_im_left_road_bilbrd_3_Value(const RemoteConfigData& data);
    void Fetch_mode_unlock_Value(const RemoteConfigData& data);
    void Fetch_im_cheat_code_Value(const RemoteConfigData& data);
    void Fetch_RC_Car_Door_Enter_Value(const RemoteConfigData& data);
    void Fetch_RC_mobl_spwn_inter_Value(const RemoteConfigData& data);

private:
    void OnCreate() override { Object().KeepAcrossScenes(); }

    static inline Callback<> rewardAction;  ///< Of the latest request.
};

}  // namespace halvex
