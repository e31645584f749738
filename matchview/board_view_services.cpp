#include "matchview/board_view_services.h"

#include <memory>
#include <vector>

#include "board/field_info.h"
#include "board/panel_objects.h"
#include "engine/random.h"

void View_AttachFlowerGroup(int panelIndex, CPanelCardObject& object)
{
    SVector3 centre = object.GetPosition();
    if (panelIndex >= 0 && panelIndex < int(g_Board.panels.size()))
        centre = g_Board.panels[size_t(panelIndex)].GetPosition();
    static const float xs[3] = {-22.0f, -5.0f, 12.0f};
    static const float ys[3] = {-20.0f, -5.0f, 10.0f};
    std::vector<SVector3> candidates;
    for (float y : ys) {
        for (float x : xs) {
            SVector3 p = centre;
            p.x += x + Eng_RandomFloat(-4.0f, 4.0f);
            p.y += y + Eng_RandomFloat(-4.0f, 4.0f);
            p.z -= 4.0f;
            candidates.push_back(p);
        }
    }
    auto group = std::make_unique<CQZAPanelFlowerGroupUpdateComponent>();
    int flowers = Eng_RandomInt(4, 6);
    for (int i = 0; i < flowers; ++i) {
        SVector3 at = centre;
        if (!candidates.empty()) {
            int pick = Eng_RandomInt(0, int(candidates.size()) - 1);
            at = candidates[size_t(pick)];
            candidates.erase(candidates.begin() + pick);
        }
        int texture = Eng_RandomInt(0, 3);
        float maxScale = Eng_RandomFloat(0.6f, 0.8f);
        group->AddFlower(CQZAPanelFlowerUpdateComponent(texture, at, 0.0f, maxScale));
    }
    object.SetUpdateComponent(std::move(group));
    object.SetGraphicsComponent(std::make_unique<CQZAPanelFlowerGroupGraphicsComponent>());
}
