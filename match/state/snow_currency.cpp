#include "match/state/snow_currency.h"

CQZAGameObject_SnowCurrency::CQZAGameObject_SnowCurrency(int32_t owner, int32_t amount,
                                                         const SVector3& start, const SVector3& end,
                                                         float speed, float acceleration,
                                                         bool bright)
    : CQZAGameObject_Movable(start, end, speed, acceleration),
      m_Owner(owner),
      m_Amount(amount),
      m_Bright(bright ? 1 : 0)
{
}

void CQZAGameObject_SnowCurrency::Update()
{
    Step();
    if (m_Owner >= 0 && HasArrived(2.0f))
        SetDone();
}
