/*
 * Keeps a model's placement as axes, position and scale, turns it into a world matrix and carries
 * that down to frames, meshes, boxes and a follower. The placement setters change only the stored
 * values; UpdateTransform then builds m_World, updates the frames and last the meshes, which read
 * the frame matrices, so it has to run before a draw shows the change. SetWorldMatrix takes the
 * same path with a ready matrix. Drawing goes through the frame tree when there is one, otherwise
 * mesh by mesh. Settings for meshes share the selection rule of ForMeshes.
 */
#include "engine/graphics/model.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/debug_log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/tree_frame.h"

namespace {

SVector3 Normalised(SVector3 v)
{
    Eng_NormalizeVector3(v);
    return v;
}

// A full turn is 65536 units and the mask wraps negative angles: pi/2 gives 16384, -pi/2 gives
// -16384 and so 49152. The cast drops the fraction.
int RadiansToUnits(double radians)
{
    return int(float(radians) * 65536.0f / 6.2831855f) & 0xFFFF;
}

// Walks the list from its head, so the cost grows with the position. Past the end the result is
// null; a negative position gives the first item, so callers that may hold one must test it
// themselves. The cast is unchecked: T has to match what the list holds.
template <typename T> T* ListItem(const SResourceList& list, int position)
{
    CListBase* item = list.first;
    for (int i = 0; i < position && item; ++i)
        item = item->GetNext();
    return static_cast<T*>(item);
}

} // namespace

CModel::CModel()
{
    Eng_SetMatrixIdentity(m_World);
    m_Direction = SVector3{{0.0f, 0.0f, 1.0f}};
    m_Up = SVector3{{0.0f, 1.0f, 0.0f}};
    m_Right = SVector3{{1.0f, 0.0f, 0.0f}};
    m_Position = SVector3{{0.0f, 0.0f, 0.0f}};
}

CModel::~CModel()
{
    Eng_ReleaseResourceList(&m_Frames);
    Eng_ReleaseResourceList(&m_Meshes);
    Eng_ReleaseResourceList(&m_Animations);
    ReleaseFrameTree();
    m_RootFrame = nullptr;
    // The follower's reference was taken in AttachFollower and is given back here; m_RootFrame
    // above is only cleared, not released.
    if (m_Follower)
        m_Follower->Release();
    m_Follower = nullptr;
    Eng_DebugLog("? ReleaseModel / ID [0x%08X]\n", Eng_LogId(this));
}

CMesh* CModel::GetMesh(int position) const
{
    return ListItem<CMesh>(m_Meshes, position);
}

CFrame* CModel::GetFrame(int position) const
{
    return ListItem<CFrame>(m_Frames, position);
}

// Calls f on one mesh or on all of them: with 3 meshes, 1 reaches the second mesh only, while -1
// and 3 reach all three. The next link is read after f returns, so f must leave the mesh in the
// list.
template <typename F> void CModel::ForMeshes(int mesh, F&& f)
{
    const bool all = mesh < 0 || mesh >= int(m_Meshes.count);
    int n = 0;
    for (CListBase* item = m_Meshes.first; item; item = item->GetNext(), ++n)
        if (all || n == mesh)
            f(*static_cast<CMesh*>(item));
}

void CModel::UpdateFrameMatrices(float time)
{
    Eng_UpdateFrameMatrices(m_Frames, time);
}

// Gives the stored position, which SetWorldMatrix does not touch; after that call it can differ
// from the translation in m_World.
void CModel::GetPosition(SVector3& out) const
{
    out = m_Position;
}

void CModel::GetViewPosition(SVector3& out) const
{
    D3DXVec3TransformCoord(&out, &m_Position, &g_ViewState.view);
}

bool CModel::ProjectToScreen(SVector3& out, float* w) const
{
    const SAlignedMatrix& v = g_ViewState.viewProjection;
    const SVector3& p = m_Position;
    // One component of the row vector (p, 1) times the matrix, so each clip coordinate is computed
    // only where it is needed.
    auto column = [&](int c) {
        return p.x * v.m[0][c] + p.y * v.m[1][c] + p.z * v.m[2][c] + v.m[3][c];
    };
    const float clipW = column(3);
    const float z = column(2) / clipW;
    // The tests are negated so that NaN fails them too: a clip w of 0 makes z infinite or NaN, and
    // either way the method returns false.
    if (!(z >= 0.0f) || !(clipW > z))
        return false;
    const float width = float(g_Viewport.Width), height = float(g_Viewport.Height);
    // Maps -1..1 to the viewport, with y turned over because screen y grows downwards. In a
    // viewport 800 wide at X 0, a divided x of 0 gives (0 + 1) * 800 * 0.5 = 400.
    out.x = (column(0) / clipW + 1.0f) * width * 0.5f + float(g_Viewport.X);
    out.y = (1.0f - column(1) / clipW) * height * 0.5f + float(g_Viewport.Y);
    out.z = z;
    if (w)
        *w = clipW;
    return true;
}

void CModel::ResetTransform()
{
    m_Direction = SVector3{{0.0f, 0.0f, 1.0f}};
    m_Up = SVector3{{0.0f, 1.0f, 0.0f}};
    m_Right = SVector3{{1.0f, 0.0f, 0.0f}};
    m_Position = SVector3{{0.0f, 0.0f, 0.0f}};
    m_Scale[0] = m_Scale[1] = m_Scale[2] = 1.0f;
}

// Reads the frames' combined matrices, so the callers run UpdateFrameMatrices first.
void CModel::UpdateMeshes()
{
    for (CListBase* item = m_Meshes.first; item; item = item->GetNext()) {
        CMesh* mesh = static_cast<CMesh*>(item);
        SAlignedMatrix frameMatrix, meshWorld;
        Eng_SetMatrixIdentity(frameMatrix);
        if (mesh->m_Frame)
            frameMatrix = mesh->m_Frame->GetMatrix();
        mesh->SetWorldMatrix(meshWorld, frameMatrix, m_World);
        Eng_BuildBoxCorners(mesh->m_BoundsMin, mesh->m_BoundsMax, mesh->m_WorldCorners,
                            mesh->m_WorldPlanes, meshWorld);
    }
    for (CListBase* item = m_TreeFrames.first; item; item = item->GetNext()) {
        CTreeFrame* node = static_cast<CTreeFrame*>(item);
        // Tree node bounds are already in model space, with the mesh frames applied when the tree
        // was filled, so only the world matrix is needed here.
        Eng_BuildBoxCorners(node->m_BoundsMin, node->m_BoundsMax, node->m_WorldCorners,
                            node->m_WorldPlanes, m_World);
    }
}

// The stored axes, position and scale stay as they were, so the next UpdateTransform replaces this
// matrix with one built from them.
void CModel::SetWorldMatrix(const SAlignedMatrix& world)
{
    m_World = world;
    UpdateFrameMatrices(0.0f);
    if (m_Follower) {
        m_Follower->m_World = m_World;
        m_Follower->UpdateFrameMatrices(0.0f);
    }
    UpdateMeshes();
}

void CModel::UpdateTransform(float time)
{
    // A billboard has its axes rebuilt towards the camera at each update, which overrides
    // rotations set before.
    if (m_Billboard)
        LookAt(m_Position, g_ViewState.cameraPosition, &m_Up);
    const SVector3* rows[3] = {&m_Right, &m_Up, &m_Direction};
    Eng_SetMatrixIdentity(m_World);
    for (int r = 0; r < 3; ++r) {
        // Scale goes into the matrix rows and the axes stay unscaled, so repeated updates do not
        // build up. With right (0, 0, -1) and an x scale of 2, row 0 becomes (0, 0, -2).
        m_World.m[r][0] = rows[r]->x * m_Scale[r];
        m_World.m[r][1] = rows[r]->y * m_Scale[r];
        m_World.m[r][2] = rows[r]->z * m_Scale[r];
    }
    m_World.m[3][0] = m_Position.x;
    m_World.m[3][1] = m_Position.y;
    m_World.m[3][2] = m_Position.z;
    UpdateFrameMatrices(time);
    // The follower takes the finished matrix, scale included, and its own axes and position are
    // ignored. Only its frames are updated, not its meshes.
    if (m_Follower) {
        m_Follower->m_World = m_World;
        m_Follower->UpdateFrameMatrices(time);
    }
    UpdateMeshes();
}

void CModel::SetYaw(int angle)
{
    SetRotationY(angle);
}

void CModel::SetPitch(int angle)
{
    SetRotationX(angle);
}

void CModel::SetRoll(int angle)
{
    SetRotationZ(angle);
}

// Turns the current axes instead of setting an absolute angle, so calls add up and their order
// matters. ResetTransform gives the known starting point.
void CModel::SetRotationX(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationX(r, angle));
}

void CModel::SetRotationY(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationY(r, angle));
}

void CModel::SetRotationZ(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationZ(r, angle));
}

void CModel::SetPosition(float x, float y, float z)
{
    Eng_InitVector3(m_Position, x, y, z);
}

void CModel::SetScale(float x, float y, float z)
{
    m_Scale[0] = x;
    m_Scale[1] = y;
    m_Scale[2] = z;
}

// Also moves the model: the eye becomes its position.
void CModel::LookAt(const SVector3& eye, const SVector3& target, const SVector3* up)
{
    Eng_LookAtAxes(eye, target, up, m_Right, m_Up, m_Direction);
    m_Position = eye;
}

void CModel::SetOrientation(const SVector3& direction, const SVector3& up, const SVector3& right)
{
    m_Direction = direction;
    m_Up = up;
    m_Right = right;
}

// Only up and right are sure to be unit length. The direction is stored as given, and
// UpdateTransform copies its length into the matrix, so (0, 0, 5) stretches the model five times
// along that axis.
void CModel::SetDirection(const SVector3& direction)
{
    m_Direction = direction;
    const SVector3 f = Normalised(direction);
    SVector3 right = Eng_CrossVector3(m_Up, f);
    // The old right axis stands in for up. With up and the new direction both (0, 1, 0) and right
    // (1, 0, 0), the new right is (0, 0, 1) and up becomes (1, 0, 0).
    if (Eng_LengthVector3(right) == 0.0f) // the current up lies along the new direction
        right = Eng_CrossVector3(m_Right, f);
    m_Right = Normalised(right);
    m_Up = Normalised(Eng_CrossVector3(f, m_Right));
}

// The current up must not be parallel to the new right, or their cross product has no direction.
// Up is rebuilt last, from the new direction, because the old one need not be perpendicular to
// right.
void CModel::SetRightAxis(const SVector3& right)
{
    m_Right = right;
    m_Direction = Normalised(Eng_CrossVector3(m_Right, m_Up));
    m_Up = Normalised(Eng_CrossVector3(m_Direction, m_Right));
}

void CModel::SetUpAxis(const SVector3& up)
{
    m_Up = Normalised(up);
    m_Direction = Normalised(Eng_CrossVector3(m_Right, m_Up));
    m_Right = Normalised(Eng_CrossVector3(m_Up, m_Direction));
}

// Scale inside the rows is kept in the axes, and m_Scale is not reset: rows of length 2 with
// m_Scale 2 give a model four times its size after UpdateTransform.
void CModel::SetMatrixRows(const SAlignedMatrix& m)
{
    Eng_InitVector3(m_Right, m.m[0][0], m.m[0][1], m.m[0][2]);
    Eng_InitVector3(m_Up, m.m[1][0], m.m[1][1], m.m[1][2]);
    Eng_InitVector3(m_Direction, m.m[2][0], m.m[2][1], m.m[2][2]);
    Eng_InitVector3(m_Position, m.m[3][0], m.m[3][1], m.m[3][2]);
}

// Replaces the three axes only; position and m_Scale stay.
void CModel::SetQuaternion(const float q[4])
{
    SAlignedMatrix m;
    Eng_MatrixFromQuaternion(m, q);
    Eng_InitVector3(m_Right, m.m[0][0], m.m[0][1], m.m[0][2]);
    Eng_InitVector3(m_Up, m.m[1][0], m.m[1][1], m.m[1][2]);
    Eng_InitVector3(m_Direction, m.m[2][0], m.m[2][1], m.m[2][2]);
}

// Needs a unit direction, since asin is defined only for -1..1. Straight up gives 16384, straight
// down 49152.
int CModel::GetPitch() const
{
    return RadiansToUnits(std::asin(double(m_Direction.y)));
}

int CModel::GetYaw() const
{
    // Straight up or down, the direction has no horizontal part to measure, so the heading comes
    // from the up axis.
    if (m_Direction.y == 1.0f || m_Direction.y == -1.0f)
        return RadiansToUnits(std::atan2(double(m_Up.x), double(m_Up.z)));
    return RadiansToUnits(std::atan2(double(m_Direction.x), double(m_Direction.z)));
}

int CModel::GetRoll() const
{
    const double d = double(m_Direction.y);
    // For a unit direction the square root is the cosine of the pitch; dividing by it removes the
    // pitch from the height of the right axis. A level direction with right (0, 1, 0) gives
    // asin(1), a quarter turn.
    double c = std::asin(double(m_Right.y) / std::sqrt(1.0 - d * d));
    // asin covers only half a turn, and an up axis pointing down tells the other half: upside down
    // with right.y 0 gives pi - 0, that is 32768.
    if (m_Up.y < 0.0f)
        c = 3.14159265358979 - c;
    return RadiansToUnits(c);
}

void CModel::GetDirection(SVector3& out) const
{
    out = m_Direction;
}

void CModel::GetRightVector(SVector3& out) const
{
    out = m_Right;
}

void CModel::GetUpVector(SVector3& out) const
{
    out = m_Up;
}

int CModel::GetMeshCount() const
{
    return int(m_Meshes.count);
}

void CModel::DrawMeshes()
{
    // The count and the cell flags describe one draw, so both start from zero; the frame tree's
    // Draw receives them.
    m_DrawnLeafCount = 0;
    if (m_CellFlags)
        std::memset(m_CellFlags, 0, sizeof(int) * size_t(m_GridSize) * size_t(m_GridSize));
    for (int stage = 0; stage < 4; ++stage)
        Eng_SetTexture(nullptr, stage);
    // The root is the first tree frame. With a tree the meshes are reached through it, and the
    // plain loop below must not draw them again.
    if (m_TreeFrames.first) {
        static_cast<CTreeFrame*>(m_TreeFrames.first)->Draw(&m_DrawnLeafCount, m_CellFlags);
        return;
    }
    for (CListBase* item = m_Meshes.first; item; item = item->GetNext())
        static_cast<CMesh*>(item)->Render();
}

void CModel::Draw()
{
    // CMesh::Render reads the mode, so it is set before the meshes are drawn.
    g_ModelDrawMode = 0;
    DrawMeshes();
}

void CModel::DrawWithGlobalTransform()
{
    g_ModelDrawMode = 1;
    DrawMeshes();
}

void CModel::DrawBounds(D3DCOLOR color)
{
    if (m_TreeFrames.first)
        return;
    ForMeshes(-1, [color](CMesh& m) { m.DrawBounds(color); });
}

const char* CModel::SetMorphTarget(int mesh, const CModel& other, int otherMesh)
{
    // One buffer serves all models: the caller must not free the text, and the next range error
    // overwrites it.
    static char message[256];
    // The texts of a mesh number out of range on this model and on the other one.
    if (mesh < 0 || mesh >= GetMeshCount()) {
        std::snprintf(message, sizeof(message), "%s", "No mesh with this ID in the model.");
        return message;
    }
    if (otherMesh < 0 || otherMesh >= other.GetMeshCount()) {
        std::snprintf(message, sizeof(message), "%s", "No mesh with this ID in the other model.");
        return message;
    }
    // Both numbers are in range by now, so neither GetMesh returns null.
    return GetMesh(mesh)->CopyVerticesFrom(*other.GetMesh(otherMesh), nullptr);
}

void CModel::SetMeshExtrusionX(float value, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetExtrusionX(value); });
}

void CModel::SetMaterialTexture(int stage, CTexture* texture, int mesh, int material)
{
    ForMeshes(mesh, [&](CMesh& m) {
        // The range is judged for each mesh on its own: material 2 means the third material in a
        // mesh with four, but all materials in a mesh with two.
        const bool all = material < 0 || material >= int(m.m_Materials.count);
        int n = 0;
        for (CListBase* item = m.m_Materials.first; item; item = item->GetNext(), ++n)
            if (all || n == material)
                static_cast<CMaterial*>(item)->SetTexture(texture, stage);
    });
}

void CModel::SetMeshCulling(int on, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_Culled = on; });
}

void CModel::SetMeshExtrusionY(float value, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetExtrusionY(value); });
}

void CModel::SetMeshExtrusionZ(float value, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetExtrusionZ(value); });
}

void CModel::SetMeshTextureScrollU(float value, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetTextureScrollU(value); });
}

void CModel::SetMeshTextureScrollV(float value, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetTextureScrollV(value); });
}

void CModel::SetMeshShaderFlags(int flags, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_ShaderKey.lightingMode = uint32_t(flags); });
}

void CModel::SetMeshTexCoordMode(int mode, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_ShaderKey.texCoordMode = uint32_t(mode); });
}

void CModel::SetMeshExtraFlags(int flags, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_ShaderKey.fogMode = uint32_t(flags); });
}

// The lighting, texture coordinate and fog mode setters above change only the shader key; this
// picks the shader that matches it, so call it after the last of them.
void CModel::SelectMeshVertexShader(int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_VertexShader = Eng_SelectVertexShader(m.m_ShaderKey); });
}

// Uses m_World as the last update left it, so update the transform before baking.
void CModel::ApplyVertexLighting(int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.ApplyVertexLighting(m_World, nullptr); });
}

void CModel::SetMaterialColor(float alpha, float red, float green, float blue, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) {
        for (CListBase* item = m.m_Materials.first; item; item = item->GetNext()) {
            float* diffuse = static_cast<CMaterial*>(item)->GetDiffuse();
            diffuse[0] = red;
            diffuse[1] = green;
            diffuse[2] = blue;
            diffuse[3] = alpha;
        }
    });
}

void CModel::SetMeshVisible(int on, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.m_Visible = on; });
}

void CModel::SetMeshStageTexture(int index, uint32_t value, int mesh, int material)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetStageTexture(index, value, material); });
}

void CModel::SetMeshVertexShaderSlot(int n, int value, const float* four, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetVertexShaderSlot(n, value, four); });
}

void CModel::SetMeshPixelShaderSlot(int n, int value, const float* four, int mesh)
{
    ForMeshes(mesh, [&](CMesh& m) { m.SetPixelShaderSlot(n, value, four); });
}

// The meshes stay in the list, so mesh numbers and names remain valid. Setting m_TransformOnly is
// also what lets AttachFollower accept this model.
bool CModel::StripMeshes()
{
    if (m_TransformOnly)
        return false;
    ForMeshes(-1, [](CMesh& m) {
        Eng_ReleaseResourceList(&m.m_Materials);
        m.ReleaseDeviceObjects();
        m.m_Visible = 0;
    });
    m_TransformOnly = 1;
    return true;
}

bool CModel::AttachFollower(CModel* follower)
{
    if (!follower || !follower->m_TransformOnly)
        return false;
    // The new reference is taken before the old one is dropped: when the same follower is attached
    // again, the reverse order could destroy it in between.
    follower->AddRef();
    if (m_Follower)
        m_Follower->Release();
    m_Follower = follower;
    return true;
}

void CModel::GetMeshWorldMatrix(int mesh, SAlignedMatrix& out) const
{
    out = GetMesh(mesh)->m_World;
}

// The matrix and box stay on the mesh until the next update writes them again. The draw mode is
// not set here, so the one from the last Draw or DrawWithGlobalTransform applies.
void CModel::DrawMeshWithMatrix(int mesh, const SAlignedMatrix& world)
{
    CMesh* m = GetMesh(mesh);
    m->m_World = world;
    Eng_BuildBoxCorners(m->m_BoundsMin, m->m_BoundsMax, m->m_WorldCorners, m->m_WorldPlanes, world);
    m->Render();
}

void CModel::DrawMeshWithMeshMatrixOf(int mesh, const CModel& other, int otherMesh)
{
    const SAlignedMatrix world = other.GetMesh(otherMesh)->m_World;
    DrawMeshWithMatrix(mesh, world);
}

void CModel::DrawMeshWithFrameMatrixOf(int mesh, const CModel& other, int otherFrame)
{
    // The frame's matrix serves as the complete world matrix; neither model's m_World is
    // multiplied in here.
    const SAlignedMatrix world = other.GetFrame(otherFrame)->m_Transform;
    DrawMeshWithMatrix(mesh, world);
}

int CModel::FindFrameByName(const char* name) const
{
    int n = 0;
    for (CListBase* item = m_Frames.first; item; item = item->GetNext(), ++n)
        if (static_cast<CFrame*>(item)->HasName(name))
            return n;
    return -1;
}

int CModel::FindMeshByName(const char* name) const
{
    int n = 0;
    for (CListBase* item = m_Meshes.first; item; item = item->GetNext(), ++n)
        if (std::strcmp(static_cast<CMesh*>(item)->m_Name, name) == 0)
            return n;
    return -1;
}

void CModel::GetFrameAnimationMatrix(SAlignedMatrix& out, int frame, float time) const
{
    // Negative positions are caught here because GetFrame would answer them with the first frame.
    const CFrame* f = frame >= 0 ? GetFrame(frame) : nullptr;
    if (!f) {
        Eng_SetMatrixIdentity(out);
        return;
    }
    out = Eng_FrameLocalMatrix(*f, time);
}

int CModel::RayHitTest(float, float, float)
{
    return -1;
}
