#include "campaign/campaign_text_stub.h"

std::string Story_GetCampaignText(int32_t id)
{
    // 121: the secret epilogue of the cloaked rider's road.
    return id == 121 ? std::string("The Rider's Secret") : std::string();
}
