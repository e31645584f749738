// The card text layout.
#include "database/card_text_layout.h"

#include <algorithm>
#include <vector>

#include "text/font_slots.h"

namespace {

// One row per size class, in the field order of SCardTextBoxes. A unit card takes the second width
// and the second height of its row: in class 1 its name gets 88 instead of 138, and its two texts
// share 26 instead of 54.
const SCardTextBoxes kBoxes[kCardSizeClasses] = {
    {70, 44, 8, 64, 27, 12, 2},
    {138, 88, 12, 142, 54, 26, 4},
    {272, 176, 30, 286, 110, 54, 8},
};

// Out-of-range classes take the nearest row, so -1 reads row 0 and 7 reads row 2. The font tables
// are indexed with the same result and need an entry for each class.
int32_t ClampClass(int32_t sizeClass)
{
    return std::clamp(sizeClass, 0, kCardSizeClasses - 1);
}

// Wraps the object's text (reset to `text`) to the width and height limit and stores its
// measures.
void WrapAndMeasure(STextObject& object, const std::string& text, int32_t width, float limit)
{
    // Each pass starts again from the unwrapped text, so line breaks from an earlier, wider limit
    // cannot pile up.
    object.text = text;
    Text_WrapToWidth(object, width, static_cast<int>(limit + 0.5f));
    object.width = Text_GetVisualWidth(object);
    object.height = Text_GetScaledHeight(object, &object.topOffset);
}

// Lives for one layout. The steps are fixed at the first shrink and reused, so both texts keep
// losing height in the same proportion.
struct SShrink {
    bool first = true;
    float descriptionStep = 1.0f;
    float flavourStep = 1.0f;
};

// Lowers both height limits: the taller text by 2 pixels, the other by its share; the gap by 2,
// down to 2.
void Shrink(SShrink& state, SCardText& card, float& descriptionLimit, float& flavourLimit)
{
    float descriptionBase = descriptionLimit;
    float flavourBase = flavourLimit;
    // The first shrink starts from the measured heights, because the limits still hold the full
    // available height. With heights 20 and 10 the steps become 1 and 0.5, giving limits 18 and 9,
    // then 16 and 8 on the next call.
    if (state.first) {
        descriptionBase = static_cast<float>(card.description.height);
        flavourBase = static_cast<float>(card.flavour.height);
        // A zero height on the other side would divide by zero; such a side shrinks by 2 too.
        if (descriptionBase > flavourBase) {
            state.descriptionStep = 1.0f;
            state.flavourStep = descriptionBase > 0.0f ? flavourBase / descriptionBase : 1.0f;
        } else {
            state.descriptionStep = flavourBase > 0.0f ? descriptionBase / flavourBase : 1.0f;
            state.flavourStep = 1.0f;
        }
        state.first = false;
    }
    card.textGap = std::max(card.textGap - 2, 2);
    descriptionLimit = descriptionBase - 2.0f * state.descriptionStep;
    flavourLimit = flavourBase - 2.0f * state.flavourStep;
}

} // namespace

const SCardTextBoxes& Db_GetCardTextBoxes(int32_t sizeClass)
{
    return kBoxes[ClampClass(sizeClass)];
}

// Works on a copy in two stages: first it moves through the font lists, then, once both are at
// their last entry, it lowers the height limits. If the pass cap is reached, the last wrap is
// returned even though it does not fit.
SCardText Db_ComposeCardText(const SCardText& source, int32_t sizeClass, bool unitCard)
{
    SCardText card = source;
    const int32_t sc = ClampClass(sizeClass);
    const SCardTextBoxes& boxes = kBoxes[sc];
    const std::vector<int>& descriptionFonts = g_FontCardDescParts[sc];
    const std::vector<int>& flavourFonts = g_FontCardFlavorParts[sc];

    card.descriptionFont = descriptionFonts.empty() ? -1 : descriptionFonts.front();
    card.flavourFont = flavourFonts.empty() ? -1 : flavourFonts.front();
    if (descriptionFonts.empty()) {
        card.description.text.clear();
    }
    if (flavourFonts.empty()) {
        card.flavour.text.clear();
    }
    // One missing font list is enough to stop here: the name stays unfitted too, and the side that
    // has fonts keeps its text as loaded.
    if (card.descriptionFont == -1 || card.flavourFont == -1) {
        return card;
    }

    card.textGap = boxes.startingGap;
    card.name = Text_SetTextObject(g_FontCardNames[sc], card.name.text,
                                   unitCard ? boxes.unitNameWidth : boxes.nameWidth,
                                   boxes.nameHeight);
    // Copied before the objects are replaced, since every pass wraps from these strings.
    const std::string description = card.description.text;
    const std::string flavour = card.flavour.text;
    card.description = Text_SetTextObject(card.descriptionFont, description, 9999, 9999);
    card.flavour = Text_SetTextObject(card.flavourFont, flavour, 9999, 9999);

    const int32_t available = unitCard ? boxes.unitAvailableHeight : boxes.availableHeight;
    float descriptionLimit = static_cast<float>(available);
    float flavourLimit = static_cast<float>(available);
    size_t descriptionPosition = 0;
    size_t flavourPosition = 0;
    bool fits = false;
    bool fontsUsedUp = false;
    SShrink shrink;

    for (int32_t pass = 0; pass < kMaxCardTextPasses && !fits; ++pass) {
        WrapAndMeasure(card.description, description, boxes.wrapWidth, descriptionLimit);
        WrapAndMeasure(card.flavour, flavour, boxes.wrapWidth, flavourLimit);
        // Both heights count without their top offsets, plus the gap. The comparison below is
        // strict: in class 0, 15 + 10 + 2 = 27 does not fit the available 27, while 26 does.
        const int32_t used = card.description.height -
                             static_cast<int32_t>(card.description.topOffset) +
                             card.flavour.height - static_cast<int32_t>(card.flavour.topOffset) +
                             card.textGap;
        if (used < available) {
            fits = true;
            if (fontsUsedUp) {
                Shrink(shrink, card, descriptionLimit, flavourLimit);
            }
        } else if (!fontsUsedUp) {
            bool moved = false;
            // Both lists advance in the same pass; the shorter one stays at its last font while
            // the other goes on.
            if (descriptionPosition + 1 < descriptionFonts.size()) {
                card.descriptionFont = descriptionFonts[++descriptionPosition];
                card.description.extraLineSpacing = 1.0f;
                moved = true;
            }
            if (flavourPosition + 1 < flavourFonts.size()) {
                card.flavourFont = flavourFonts[++flavourPosition];
                card.flavour.extraLineSpacing = 1.0f;
                moved = true;
            }
            if (!moved) {
                fontsUsedUp = true;
                Shrink(shrink, card, descriptionLimit, flavourLimit);
            }
        } else {
            Shrink(shrink, card, descriptionLimit, flavourLimit);
        }
    }
    return card;
}

void Db_LayOutWaitingCardText(SCardText& text, int32_t sizeClass)
{
    if (text.waitingLayout == CARD_TEXT_LAID_OUT) {
        return;
    }
    // Read before the record is overwritten. Any waiting value other than the unit one gets the
    // ordinary boxes.
    const bool unitCard = text.waitingLayout == CARD_TEXT_WAITS_UNIT;
    text = Db_ComposeCardText(text, sizeClass, unitCard);
    // The composed copy still carries the waiting value, so it must be cleared last, or the next
    // call would lay out already wrapped text. From then on, a call with another size class
    // changes nothing.
    text.waitingLayout = CARD_TEXT_LAID_OUT;
}
