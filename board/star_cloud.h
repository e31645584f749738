// A soft burst of small tinted stars around a point that fade in, drift upwards and fade out;
// card effects start one on a panel or at a unit.
#pragma once

#include <cstdint>
#include <vector>

#include "board/board_sprites.h"
#include "board/game_object.h"

extern SBoardSprite g_StarCloudSprite;
void Board_LoadStarCloudTexture();
void Board_ReleaseStarCloudTexture();

class CQZAGameObject_StarCloudStar : public CQZAGameObject_Movable {
public:
    CQZAGameObject_StarCloudStar(const SVector3& start, const SVector3& target, float speed,
                                 float acceleration, int32_t lifetime);
    void Update() override;
    void Draw() override;
    // The drift is taken when something looks at the star: a run that never draws it only counts
    // the steps it owes. Each read settles them first, in the order they were owed.
    void Step() override;
    bool HasArrived(float tolerance) const override;
    SObjectTransform& GetTransform() override;
    float GetSpeed() const override;
    void SetTarget(const SVector3& point) override;
    void SetSpeed(float value) override;
    void SetAcceleration(float value) override;

    float alpha = 0.0f;
    float maxAlpha = 1.0f;
    float scale = 0.0f;
    float maxScale = 0.0f;
    float colour[3] = {1.0f, 1.0f, 1.0f};
    int32_t age = 0;
    int32_t lifetime = 0;
    int32_t delay = 0;

private:
    friend class CQZAGameObject_StarCloud;
    // One update; true when the star ended in it.
    bool Advance();
    void Settle() const;
    // How many updates from now the star ends in, its fades worked out without its other steps.
    int32_t UpdatesToEnd() const;

    mutable int32_t owedSteps = 0;
    // In a cloud: the cloud's updates that give the star its first and its last update, and how
    // many it had.
    int32_t firstUpdate = 0;
    int32_t endUpdate = 0;
    int32_t updatesTaken = 0;
};

class CQZAGameObject_StarCloud : public CQZAGameObject_Animatable {
public:
    CQZAGameObject_StarCloud(const SVector3& position, int32_t lifetime, int32_t minStars,
                             int32_t maxStars);
    void Update() override;
    void Draw() override;

    const std::vector<CQZAGameObject_StarCloudStar>& Stars() const
    {
        CatchUp();
        return stars;
    }
    int32_t Frame() const { return frame; }

private:
    void Burst(int count, int32_t firstUpdate);
    // The stars' updates are taken only when something looks at them: each star knows at its
    // birth which of the cloud's updates it ends in, so the cloud knows when it has none left
    // without stepping them. This takes every star's updates so far and drops the ended ones.
    void CatchUp() const;

    int32_t minStars;
    int32_t maxStars;
    int32_t lifetime;
    // The last cloud update that ends a star.
    int32_t lastEnd = -1;
    mutable std::vector<CQZAGameObject_StarCloudStar> stars;
};
