// Cameras: a projection (perspective or orthographic), three axes and a position, and the view
// and view-projection matrices made from them. Applying a camera publishes its matrices, its
// position and its view frustum in g_ViewState, which the model code reads while it draws.
//
// Screens call, each time they draw 3-D content: a projection, Reset, LookAt, UpdateViewMatrix,
// Apply. Nothing in the view state changes until Apply.
#pragma once

#include "engine/graphics/resource_list.h"
#include "engine/graphics/vector_math.h"

class CModel;

class CCamera : public CListBase {
public:
    // A new camera with the initial values, appended at the end of g_CameraList. The caller
    // holds the one reference.
    static CCamera* Create();

    ~CCamera() override;

    // Field of view in degrees; an aspect of 0 takes the width / height of the viewport.
    virtual void SetPerspective(float fovDegrees, float nearZ, float farZ, float aspect);
    virtual void SetOrthographic(float width, float height, float nearZ, float farZ);
    virtual void GetViewMatrix(SAlignedMatrix& out) const;
    virtual void GetProjectionMatrix(SAlignedMatrix& out) const;
    virtual void GetViewProjectionMatrix(SAlignedMatrix& out) const;
    // World axes at the origin; the projection stays.
    virtual void Reset();
    // Normalises the axes and rebuilds view and view-projection.
    virtual void UpdateViewMatrix();
    virtual void SetYaw(int angle);
    virtual void SetPitch(int angle);
    virtual void SetRoll(int angle);
    // Turn the three axes about the camera's own x, y or z axis by a 16-bit angle.
    virtual void SetRotationX(int angle);
    virtual void SetRotationY(int angle);
    virtual void SetRotationZ(int angle);
    virtual void Move(float dx, float dy, float dz);
    virtual void LookAt(const SVector3& eye, const SVector3& target, const SVector3* up);
    // Looks from light n of the light table along its direction.
    virtual void SetPreset(unsigned light);
    virtual void Follow(CModel* model);
    virtual void GetDirection(SVector3& out) const;
    virtual void GetUpVector(SVector3& out) const;
    virtual void GetRightVector(SVector3& out) const;
    virtual void GetPosition(SVector3& out) const;
    virtual void SetViewMatrix(const SAlignedMatrix& view);
    // Device transforms, g_ViewState and its frustum.
    virtual void Apply();

    SAlignedMatrix m_Projection;
    SAlignedMatrix m_View;
    SAlignedMatrix m_ViewProjection;
    SVector3 m_Direction;
    SVector3 m_Up;
    SVector3 m_Right;
    SVector3 m_Position;
    float m_Near = 0.0f;
    float m_Far = 0.0f;
    float m_Aspect = 0.0f;
    float m_FieldOfView = 0.0f;

protected:
    CCamera();
};

// The state of the camera applied last.
struct SViewState {
    SVector3 cameraPosition;
    SAlignedMatrix projection;
    SAlignedMatrix view;
    SAlignedMatrix viewProjection;
    // World-space corners of the view volume: clip-space (±1, ±1, 0..1) in the corner order of
    // Eng_BuildBoxCorners.
    SVector3 frustumCorners[8];
    // Near, far, left, right, top, bottom; inside positive.
    float frustumPlanes[6][4];
};

extern SViewState g_ViewState;
extern SResourceList g_CameraList;
