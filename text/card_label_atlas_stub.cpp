/*
 * Defines the shared label texture pointers, which start out null.
 */
#include "text/card_label_atlas_stub.h"

CTexture* g_CardCreditAtlas[3] = {nullptr, nullptr, nullptr};
