// The seasonal title picture a story step of kind 8 shows in the middle of the screen: it zooms in
// with a glow, holds, fades out and then reports itself finished.
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/ui/basic_sprite.h"

class CTexture;

class CDialogueLogo {
public:
    explicit CDialogueLogo(CTexture* const& texture);
    virtual void Update() = 0;
    virtual ~CDialogueLogo() = default;
    virtual bool IsFinished() const { return finished != 0; }
    virtual void Tick();
    virtual void DrawLogo() = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;

    uint8_t shown = 1;
    uint8_t finished = 0;
    uint8_t soundPlayed = 0;
    float totalTime = 0.0f;
    float stateTime = 0.0f;
    int32_t currentState = -1;
    int32_t requestedState = 0;
    std::unique_ptr<CBasicSprite> sprite;
};

class CXmas2018DialogueLogo : public CDialogueLogo {
public:
    explicit CXmas2018DialogueLogo(CTexture* const& texture);
    ~CXmas2018DialogueLogo() override = default;
    void Update() override;
    void DrawLogo() override;
    void Open() override;
    void Close() override;

    int32_t alpha = 0;
    int32_t glow = 0;
    float scale = 1.3f;
    int32_t glowDraws = 0; // the glow copies drawn (a view of the zoom, kept for checks)
};
