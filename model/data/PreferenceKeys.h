/*
 * Holds the strings under which preferences are filed, so code that writes a value and code that
 * reads it can share one constant. The string is what ties a value to its key: changing it leaves
 * whatever was saved under the old text unread, while renaming the C++ constant changes nothing in
 * the store. Names and strings often differ, so take the text from here and not from the
 * constant's name. The strings are all different, and a new one must be too, or two values would
 * overwrite each other.
 */
#pragma once

namespace Doll {

// Every key of the preferences store. Per-index keys join the key and the index as "{0}_{1}".
struct PreferenceKeys {
    static constexpr const char* Level = "level";
    static constexpr const char* gold = "gold";
    static constexpr const char* is_set_new_name = "is_set_new_name";
    static constexpr const char* player_flag = "p_flag";
    static constexpr const char* player_name = "p_name";
    static constexpr const char* hat = "hat";
    static constexpr const char* body = "body";
    static constexpr const char* pet = "pet";
    static constexpr const char* player_type = "player_type";
    static constexpr const char* pet_type = "pet_type";
    // The pet string breaks the pattern of the other two: it is "v_pet", not a form ending in
    // "_vi".
    static constexpr const char* hat_video = "h_vi";
    static constexpr const char* body_video = "b_vi";
    static constexpr const char* pet_video = "v_pet";
    static constexpr const char* LAST_TIME_ONLINE = "last_time_online";

    // From here to Tutor_Push there is one key for each TutorType value, in the enum's order; its
    // None has no key.
    static constexpr const char* Tutor_Move = "tutor_move";
    static constexpr const char* Tutor_Doll_In = "tutor_doll_in";
    static constexpr const char* Tutor_Doll_Out = "tutor_doll_out";
    static constexpr const char* Tutor_Glass = "tutor_glass";
    static constexpr const char* Tutor_Bake_In = "tutor_bake_in";
    static constexpr const char* Tutor_Bake_Play = "tutor_bake_play";
    static constexpr const char* Tutor_Gate_In = "tutor_gate_in";
    static constexpr const char* Tutor_Push = "tutor_push";
    static constexpr const char* tutorial_bt_skin = "t_bt_skin";
    static constexpr const char* tutorial_bt_booster = "t_bt_booster";
    static constexpr const char* Door = "door";

    // All three strings end in "_random", including module_index, whose name does not show it.
    static constexpr const char* level_random = "lv_random";
    static constexpr const char* module_random = "md_random";
    static constexpr const char* module_index = "index_random";

    static constexpr const char* DAILY_REWARD_CLAIM_DAY = "d_r_c_d";
    static constexpr const char* DAILY_REWARD_DAY_CLAIMED = "d_r_d_claim";
    // This string is the start of the next one, which adds only "_s". Dropping that ending by
    // mistake would reach the other value.
    static constexpr const char* DAILY_REWARD_SHOW_FIRST = "d_r_s_f";
    static constexpr const char* DAILY_REWARD_SHOW_FIRST_SESSION = "d_r_s_f_s";
    static constexpr const char* DAILY_NEXT = "daily_next";
    static constexpr const char* Lst_Claimed_Num = "lstClaimedNum";
    static constexpr const char* Lst_Claimed_Type = "lstClaimedType";

    // Here and in the Lb_ group the string repeats the constant's name, capitals included.
    static constexpr const char* Lst_Challenge_Target = "Lst_Challenge_Target";
    static constexpr const char* Lst_Challenge_Type = "Lst_Challenge_Type";
    static constexpr const char* Lst_Challenge_Collect = "Lst_Challenge_Collect";
    static constexpr const char* Lst_Challenge_Claimed = "Lst_Challenge_Claimed";

    static constexpr const char* Lb_Star = "Lb_Star";
    static constexpr const char* Lb_Rank = "Lb_Rank";
    static constexpr const char* Lb_Rank_Target = "Lb_Rank_Target";

    // The 2 that ends each string of the spin group is part of the key and not an index, so
    // "s_p_c" would be a different entry from "s_p_c2".
    static constexpr const char* IS_FIRST_SPIN2 = "i_f_s2";
    static constexpr const char* IS_COMPLETE_SPIN_TUT2 = "i_c_s_t2";
    static constexpr const char* SPIN_COUNT2 = "s_p_c2";
    static constexpr const char* NEXT_FREE_SPIN_COUNT_DOWN2 = "n_f_cd2";
    static constexpr const char* SPIN_STATE2 = "spin_state2";
    static constexpr const char* SPIN_COUNT_IN_DAY2 = "s_c_i_d2";
    static constexpr const char* TOTAL_SPIN_COUNT2 = "total_s_c2";
    // The INT2 key and the plain one below it are separate entries, told apart only by "_i" in the
    // string. The replace pair follows the same pattern, with a capital R.
    static constexpr const char* CLAIM_SPIN_COUNT_LIST_INT2 = "claim_s_c_l_i2";
    static constexpr const char* CLAIM_SPIN_COUNT_LIST2 = "claim_s_c_l2";
    static constexpr const char* SPIN_REPLACE_LIST_INT2 = "s_R_l_i2";
    static constexpr const char* SPIN_REPLACE_LIST2 = "s_R_l2";
    static constexpr const char* LUCKY_SPIN_OPEN_FIRST2 = "l_s_o_f2";
    static constexpr const char* LAST_TIME_SPIN2 = "l_s_t2";
    // Gold won by a spin whose pop-up was not claimed yet; paid at the next start.
    static constexpr const char* SPIN_PRIZE_GOLD2 = "s_p_g2";

    // Differs from the spin's "n_f_cd2" by the "_r" and the missing 2; the two cooldowns are
    // stored apart.
    static constexpr const char* NEXT_FREE_ROLL_COUNT_DOWN = "n_f_r_cd";
    static constexpr const char* ROLL_STATE = "roll_state";
    static constexpr const char* CUR_ID_ROLL = "cur_id_roll";
    static constexpr const char* typeItem1 = "typeItem1";
    static constexpr const char* idItem1 = "idItem1";
    static constexpr const char* numCollectItem1 = "numCollectItem1";
    static constexpr const char* typeItem2 = "typeItem2";
    static constexpr const char* idItem2 = "idItem2";
    static constexpr const char* numCollectItem2 = "numCollectItem2";
    static constexpr const char* numDice = "numDice";
    // The digit joins the name without an underscore, so "dice1" is a key of its own and not index
    // 1 of a "dice" key, which would read "dice_1".
    static constexpr const char* dice1 = "dice1";
    static constexpr const char* dice2 = "dice2";
    static constexpr const char* dice3 = "dice3";

    // The settings panel's switches, 1 on and 0 off.
    static constexpr const char* Sound_On = "sound_on";
    static constexpr const char* Music_On = "music_on";
    static constexpr const char* Vibration_On = "vibration_on";
};

}  // namespace Doll
