// Models: the unit of 3-D drawing that the game handles. A model has a transform (position,
// three axes, scale), its frames and its meshes. The game gets its models from the factories
// (procedural_models.cpp) and, each time it draws one, resets the transform, sets position, scale
// and rotations, calls UpdateTransform and Draw under the camera applied last.
//
// The model manager keeps every model in g_ModelList and rebuilds their mesh buffers around a
// device reset.
#pragma once

#include <cstdint>

#include "engine/graphics/mesh.h"
#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CFrame;
class CTexture;
class CTreeFrame;

class CModel : public CListBase {
public:
    // The factories (one frame, one mesh, one material each). Arguments that are refused still
    // give a registered model, without frame or mesh, that draws nothing.
    static CModel* CreateBillboard(float width, float height, ProgressCallback callback);
    // Columns and rows count grid points, not cells; both at least 2.
    static CModel* CreatePlane(float width, float height, int columns, int rows,
                               float textureScale, ProgressCallback callback);
    static CModel* CreatePlaneWithVertexType(float width, float height, int columns, int rows,
                                             float textureScale, ProgressCallback callback,
                                             unsigned vertexType);
    // An ellipsoid of rings × (segments + 1) vertices; rings and segments at least 3.
    static CModel* CreateSphere(float radiusX, float radiusY, float radiusZ, int rings,
                                unsigned segments, ProgressCallback callback);

    CModel();
    // Releases frames, meshes and the follower and leaves g_ModelList.
    ~CModel() override;

    // Local and combined matrices of every frame; animated frames sample their keys at the time.
    virtual void UpdateFrameMatrices(float time);
    // Builds a quadtree of tree frames over an n × n grid of this model's meshes, the meshes in
    // list order row by row (cell = column + row × n). The node covers the size × size cells
    // whose first is mesh `index`, `offset` meshes apart from row to row. A null node starts a
    // tree: the model's tree frames are replaced, the grid is n = size cells wide (offset must
    // be size and index 0), and the call is ignored when the model has fewer than n × n meshes.
    // The callback, when given, is called once for each node made.
    virtual void CreateFrameTree(CTreeFrame* node, int index, int offset, int size,
                                 ProgressCallback callback);
    virtual void GetPosition(SVector3& out) const;
    // The position × the view matrix of the applied camera.
    virtual void GetViewPosition(SVector3& out) const;
    // Screen position of the model's position under the applied camera; false (out unchanged)
    // behind the camera or beyond the far plane. *w gets the clip w when given.
    virtual bool ProjectToScreen(SVector3& out, float* w) const;
    virtual void ResetTransform();
    // As UpdateTransform with this world matrix in place of the transform's, at time 0.
    virtual void SetWorldMatrix(const SAlignedMatrix& world);
    // World matrix, frames, mesh matrices and mesh boxes.
    virtual void UpdateTransform(float time);
    virtual void SetYaw(int angle);
    virtual void SetPitch(int angle);
    virtual void SetRoll(int angle);
    // Turn the axes about the model's own x, y or z axis by a 16-bit angle.
    virtual void SetRotationX(int angle);
    virtual void SetRotationY(int angle);
    virtual void SetRotationZ(int angle);
    virtual void SetPosition(float x, float y, float z);
    virtual void SetScale(float x, float y, float z);
    // Position and axes exactly as CCamera::LookAt.
    virtual void LookAt(const SVector3& eye, const SVector3& target, const SVector3* up);
    virtual void SetOrientation(const SVector3& direction, const SVector3& up, const SVector3& right);
    // Stores the direction; up and right are rebuilt perpendicular to it from the current up.
    virtual void SetDirection(const SVector3& direction);
    // right := the vector as given; direction and up rebuilt perpendicular to it.
    virtual void SetRightAxis(const SVector3& right);
    // up := the vector normalised; direction and right rebuilt perpendicular to it.
    virtual void SetUpAxis(const SVector3& up);
    // right, up, direction, position := rows 0..3 (first three components).
    virtual void SetMatrixRows(const SAlignedMatrix& m);
    virtual void SetQuaternion(const float q[4]);
    // Angles of the axes in 16-bit units (low 16 bits).
    virtual int GetPitch() const;
    virtual int GetYaw() const;
    virtual int GetRoll() const;
    virtual void GetDirection(SVector3& out) const;
    virtual void GetRightVector(SVector3& out) const;
    virtual void GetUpVector(SVector3& out) const;
    virtual int GetMeshCount() const;
    virtual void Draw();
    // As Draw, with every mesh matrix multiplied by g_ModelDrawTransform.
    virtual void DrawWithGlobalTransform();
    // The 12 edges of every mesh's world box (not drawn for a model with tree frames).
    virtual void DrawBounds(D3DCOLOR color);
    // Takes another model's mesh as the morph target of one of this model's meshes; an error
    // text when either mesh number is out of range or the vertex counts differ, else null.
    virtual const char* SetMorphTarget(int mesh, const CModel& other, int otherMesh);

    // Per-mesh setters: a mesh number in range selects that mesh, any other every mesh; a
    // material number likewise among a mesh's materials.
    virtual void SetMeshExtrusionX(float value, int mesh);
    virtual void SetMaterialTexture(int stage, CTexture* texture, int mesh, int material);
    virtual void SetMeshCulling(int on, int mesh);
    virtual void SetMeshExtrusionY(float value, int mesh);
    virtual void SetMeshExtrusionZ(float value, int mesh);
    virtual void SetMeshTextureScrollU(float value, int mesh);
    virtual void SetMeshTextureScrollV(float value, int mesh);
    // The lighting mode (the game passes 0x100 or 0x400).
    virtual void SetMeshShaderFlags(int flags, int mesh);
    virtual void SetMeshTexCoordMode(int mode, int mesh);
    // The fog mode (the game passes 0x20000000).
    virtual void SetMeshExtraFlags(int flags, int mesh);
    virtual void SelectMeshVertexShader(int mesh);
    // Bakes the light table into the vertex colours, with the model's world matrix.
    virtual void ApplyVertexLighting(int mesh);
    // The diffuse colour of every material of the mesh(es); the other colours stay.
    virtual void SetMaterialColor(float alpha, float red, float green, float blue, int mesh);
    virtual void SetMeshVisible(int on, int mesh);
    virtual void SetMeshStageTexture(int index, uint32_t value, int mesh, int material);
    virtual void SetMeshVertexShaderSlot(int n, int value, const float* four, int mesh);
    virtual void SetMeshPixelShaderSlot(int n, int value, const float* four, int mesh);
    // The grid of the frame tree: the leaves drawn by the last Draw, the drawn flag of a cell
    // (0 without a grid or outside it), the cell under a world point (x, z), and the height of
    // the cell mesh's surface under it (0 outside the grid; the normal is the hit triangle's,
    // facing up, or (0, 1, 0)).
    virtual int GetDrawnLeafCount() const;
    virtual int GetPickCell(int column, int row) const;
    virtual bool PickCellAt(float x, float z, int* column, int* row) const;
    virtual float GetGroundHeight(float x, float z, SVector3* normal) const;
    // A ray through a screen point; no hit is ever reported: −1.
    virtual int RayHitTest(float x, float y, float z);
    // Drops every material and buffer and hides every mesh, keeping only the transform; false
    // (and nothing done) when already done.
    virtual bool StripMeshes();
    // A transform-only model that takes this model's world matrix at every update; false when
    // the follower is not transform-only.
    virtual bool AttachFollower(CModel* follower);
    // The mesh and frame numbers of these are positions in the lists and are not range-tested.
    virtual void GetMeshWorldMatrix(int mesh, SAlignedMatrix& out) const;
    virtual void DrawMeshWithMatrix(int mesh, const SAlignedMatrix& world);
    virtual void DrawMeshWithMeshMatrixOf(int mesh, const CModel& other, int otherMesh);
    virtual void DrawMeshWithFrameMatrixOf(int mesh, const CModel& other, int otherFrame);
    // Position of the first frame or mesh of that name, −1 if none.
    virtual int FindFrameByName(const char* name) const;
    virtual int FindMeshByName(const char* name) const;
    // The animated local matrix of a frame at a time (Eng_FrameLocalMatrix); the identity for a
    // frame position past the end of the list.
    virtual void GetFrameAnimationMatrix(SAlignedMatrix& out, int frame, float time) const;

    CMesh* GetMesh(int position) const;
    CFrame* GetFrame(int position) const;

    CFrame* m_RootFrame = nullptr;
    SAlignedMatrix m_World;
    SVector3 m_Direction;
    SVector3 m_Up;
    SVector3 m_Right;
    SVector3 m_Position;
    float m_Scale[3] = {1.0f, 1.0f, 1.0f};
    SResourceList m_Frames{};
    SResourceList m_Meshes{};
    SResourceList m_Animations{};
    // The frame tree; the first is the root.
    SResourceList m_TreeFrames{};
    int m_Billboard = 0;
    // The grid of the frame tree (n × n cells; n 0 without one).
    int m_GridSize = 0;
    int m_DrawnLeafCount = 0;
    int m_GridVerticesPerRow = 0; // of the first cell mesh, when it is a square grid of points
    float m_CellSizeX = 0.0f;
    float m_CellSizeZ = 0.0f;
    float m_GridSizeX = 0.0f;
    float m_GridSizeZ = 0.0f;
    float m_VertexSpacingX = 0.0f;
    float m_VertexSpacingZ = 0.0f;
    float m_HeightRange = 0.0f;
    // 1 for each cell whose leaf the last Draw drew.
    int* m_CellFlags = nullptr;
    int m_TransformOnly = 0;
    CModel* m_Follower = nullptr;

private:
    template <typename F> void ForMeshes(int mesh, F&& f);
    void DrawMeshes();
    void UpdateMeshes();
    void ReleaseFrameTree();
};

// The model manager.
extern SResourceList g_ModelList;
// Running name counters of the factories (both plane factories share one).
extern unsigned g_BillboardCounter;
extern unsigned g_PlaneCounter;
extern unsigned g_SphereCounter;
// The identity, made at start-up and never changed; DrawWithGlobalTransform multiplies by it.
extern SAlignedMatrix g_ModelDrawTransform;
// 0 after Draw, 1 after DrawWithGlobalTransform; read by CMesh::Render.
extern int g_ModelDrawMode;

// Empties the model list and the counters; 1.
int Eng_InitModels();
// Releases every model of the list.
void Eng_DestroyModels();
// Around a device reset: every mesh of every model drops its device buffers, then rebuilds them
// from its staging data.
void Eng_ReleaseModelBuffers();
void Eng_RestoreModelBuffers();
