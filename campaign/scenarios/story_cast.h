// The units the campaigns' dialogues put in their portrait slots.
#pragma once

#include <cstdint>

constexpr int32_t kZib = 100;
constexpr int32_t kPellira = 101;
constexpr int32_t kOdile = 102;
constexpr int32_t kToren = 103;
constexpr int32_t kSefa = 104;
constexpr int32_t kLisette = 105;
constexpr int32_t kOrsay = 106;
constexpr int32_t kBombo = 107;
constexpr int32_t kBomboTwin = 108; // a second record of Bombo, so he can stand in both slots
constexpr int32_t kIlka = 109;
constexpr int32_t kNerith = 110;
constexpr int32_t kGarrow = 111;
constexpr int32_t kMinette = 112;
constexpr int32_t kOrla = 20001;
constexpr int32_t kZibDangerous = 20002;
constexpr int32_t kMarnie = 20003;
constexpr int32_t kHaldor = 20004;
constexpr int32_t kRoswen = 20006;
constexpr int32_t kBrigid = 20007;
constexpr int32_t kTeodora = 20008;
constexpr int32_t kBomboMixed = 20009;
constexpr int32_t kQuillan = 20010;
constexpr int32_t kNerithMilitary = 20012;
constexpr int32_t kDazuZuzarar = 20013;
constexpr int32_t kVovarIzovere = 20014;
