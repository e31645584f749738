// The pages of the event banner strip and its story buttons: a text page (a title and a body), a
// picture page (a region of a texture with a caption), and a button that replays a story.
#pragma once

#include <cstdint>
#include <string>

#include "text/text_object.h"

class CTexture;

class CQZAEventBannerPage {
public:
    // The title laid out in the dialogue font, wrapped to 520 x 120.
    explicit CQZAEventBannerPage(const std::string& title);
    virtual ~CQZAEventBannerPage() = default;
    // The body in the large system font, at most 400 px wide.
    virtual void SetText(const std::string& body);
    virtual void SetPosition(int32_t x, int32_t y)
    {
        offset[0] = x;
        offset[1] = y;
    }
    virtual void SetBodyOffset(int32_t x, int32_t y)
    {
        bodyOffset[0] = x;
        bodyOffset[1] = y;
    }
    // Fades in by 0.05 a frame while selected, out otherwise.
    virtual void Update(bool selected);
    virtual void Draw(int cx, int cy);
    const std::string& GetTitleText() const { return title.text; }
    STextObject title;
    STextObject body;
    float fade = 0.0f;
    int32_t offset[2] = {};
    int32_t bodyOffset[2] = {};

protected:
    CQZAEventBannerPage() = default;
};

class CQZAEventBannerTexturePage : public CQZAEventBannerPage {
public:
    // The region is inclusive (left, top, right, bottom); the caption wrapped to 420 x 400.
    CQZAEventBannerTexturePage(CTexture* texture, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               const std::string& caption, int32_t captionX = 0, int32_t captionY = 0);
    void Draw(int cx, int cy) override;
    CTexture* texture = nullptr;
    int32_t source[4] = {};
    int32_t captionOffset[2] = {};
};

class CQZAEventBannerStoryButton {
public:
    CQZAEventBannerStoryButton(int32_t scenario, int32_t field, const std::string& label);
    virtual ~CQZAEventBannerStoryButton() = default;
    virtual void Draw(int x, int y, bool selected);
    int32_t scenarioId = 0;
    int32_t fieldId = 0;
    STextObject label;
};
