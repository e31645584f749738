/*
 * Keeps the global list of models and handles the device objects of their meshes. Eng_InitModels
 * resets the list, counters and draw state and installs the two buffer functions as hooks; both
 * functions walk every mesh of every listed model through one shared template.
 */
#include "engine/debug_log.h"
#include "engine/graphics/device_reset.h"
#include "engine/graphics/model.h"

SResourceList g_ModelList{};
unsigned g_BillboardCounter = 0;
unsigned g_PlaneCounter = 0;
unsigned g_SphereCounter = 0;
SAlignedMatrix g_ModelDrawTransform = [] {
    SAlignedMatrix m;
    return Eng_SetMatrixIdentity(m);
}();
int g_ModelDrawMode = 0;

int Eng_InitModels()
{
    // Overwrites the list head without walking it, so call Eng_DestroyModels first if models are
    // still linked.
    g_ModelList = SResourceList{};
    g_BillboardCounter = g_PlaneCounter = g_SphereCounter = 0;
    g_ModelDrawMode = 0;
    Eng_SetMatrixIdentity(g_ModelDrawTransform);
    g_ReleaseModelBuffers = Eng_ReleaseModelBuffers;
    g_RestoreModelBuffers = Eng_RestoreModelBuffers;
    return 1;
}

void Eng_DestroyModels()
{
    Eng_DebugLog("\n============================================== Destroy Model\n");
    Eng_ReleaseResourceList(&g_ModelList);
}

namespace {

template <typename F> void ForEveryMesh(F&& f)
{
    for (CListBase* model = g_ModelList.first; model; model = model->GetNext())
        for (CListBase* mesh = static_cast<CModel*>(model)->m_Meshes.first; mesh; mesh = mesh->GetNext())
            f(*static_cast<CMesh*>(mesh));
}

} // namespace

void Eng_ReleaseModelBuffers()
{
    ForEveryMesh([](CMesh& mesh) { mesh.ReleaseDeviceObjects(); });
}

void Eng_RestoreModelBuffers()
{
    ForEveryMesh([](CMesh& mesh) { mesh.RestoreDeviceObjects(); });
}
