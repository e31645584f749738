/*
 * Builds the view and projection matrices of a camera from a position and three axes, and
 * publishes them for drawing. The setters change only their own inputs: projection calls write the
 * projection, while moves, turns and look-at calls write the axes and position. UpdateViewMatrix
 * then turns the axes into a view matrix and multiplies it by the projection, so it has to come
 * after both kinds of setter. Apply copies the result to the device and to g_ViewState, together
 * with the frustum that the box culling test reads.
 */
#include "engine/graphics/camera.h"

#include <cmath>

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/device_reset.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/light.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_states.h"

SResourceList g_CameraList;

namespace {

// Zeroes everything first, so the frustum corners and planes start as zeros and only the three
// matrices become identity.
SViewState MakeInitialViewState()
{
    SViewState s{};
    Eng_SetMatrixIdentity(s.projection);
    Eng_SetMatrixIdentity(s.view);
    Eng_SetMatrixIdentity(s.viewProjection);
    return s;
}

float Dot(const SVector3& a, const SVector3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

} // namespace

// Until a camera is applied the planes are all zero, so every point gives a plane value of 0,
// which is not negative. Eng_TestBoxInFrustum then returns 0 at the first corner and nothing is
// culled.
SViewState g_ViewState = MakeInitialViewState();

CCamera::CCamera()
{
    Eng_SetMatrixIdentity(m_Projection);
    Eng_SetMatrixIdentity(m_View);
    Eng_SetMatrixIdentity(m_ViewProjection);
    m_Direction = SVector3{{0.0f, 0.0f, 1.0f}};
    m_Up = SVector3{{0.0f, 1.0f, 0.0f}};
    m_Right = SVector3{{1.0f, 0.0f, 0.0f}};
    m_Position = SVector3{{0.0f, 0.0f, 0.0f}};
}

CCamera::~CCamera() = default;

// The constructor is protected, so outside code gets its cameras here, already linked into
// g_CameraList.
CCamera* CCamera::Create()
{
    CCamera* camera = new CCamera();
    Eng_AppendResource(&g_CameraList, camera);
    return camera;
}

// Writes the projection only. The view-projection product keeps its old value until
// UpdateViewMatrix or SetViewMatrix multiplies again.
void CCamera::SetPerspective(float fovDegrees, float nearZ, float farZ, float aspect)
{
    if (aspect == 0.0f)
        aspect = static_cast<float>(g_Viewport.Width) / static_cast<float>(g_Viewport.Height);
    m_Near = nearZ;
    m_Far = farZ;
    m_Aspect = aspect;
    // Degrees to radians as degrees × 2π × 1/360: 90 becomes about 1.5708.
    m_FieldOfView = fovDegrees * 6.2831855f * 0.0027777778f;
    const float half = m_FieldOfView / 2.0f;
    const float cosHalf = static_cast<float>(std::cos(static_cast<double>(half)));
    const float sinHalf = static_cast<float>(std::sin(static_cast<double>(half)));
    // The cotangent of half the vertical angle: 90 degrees gives 1, and 60 degrees gives about
    // 1.732, which enlarges the picture.
    const float c = cosHalf / sinHalf;
    // Maps depth to 0..1 after the divide by w. With near 1 and far 101, q is 1.01: z = 1 gives
    // 1.01 − 1.01 = 0, and z = 101 gives (102.01 − 1.01) / 101 = 1.
    const float q = farZ / (farZ - nearZ);
    Eng_SetMatrixIdentity(m_Projection);
    m_Projection.m[0][0] = c / aspect;
    m_Projection.m[1][1] = c;
    m_Projection.m[2][2] = q;
    // Copies the view-space z into w, which makes the later divide shrink distant points.
    m_Projection.m[2][3] = 1.0f;
    m_Projection.m[3][2] = -q * nearZ;
    // The identity left a 1 here; it must go, or w would be z + 1 instead of z.
    m_Projection.m[3][3] = 0.0f;
}

void CCamera::SetOrthographic(float width, float height, float nearZ, float farZ)
{
    D3DXMatrixOrthoLH(&m_Projection, width, height, nearZ, farZ);
    m_Near = nearZ;
    m_Far = farZ;
    // There is no viewing angle in a parallel projection, so a fixed 1 is stored that does not
    // depend on the arguments.
    m_FieldOfView = 1.0f;
    m_Aspect = width / height;
}

void CCamera::GetViewMatrix(SAlignedMatrix& out) const
{
    out = m_View;
}

void CCamera::GetProjectionMatrix(SAlignedMatrix& out) const
{
    out = m_Projection;
}

void CCamera::GetViewProjectionMatrix(SAlignedMatrix& out) const
{
    out = m_ViewProjection;
}

// Leaves the view matrix alone as well: it still shows the old placement until UpdateViewMatrix
// runs.
void CCamera::Reset()
{
    m_Direction = SVector3{{0.0f, 0.0f, 1.0f}};
    m_Up = SVector3{{0.0f, 1.0f, 0.0f}};
    m_Right = SVector3{{1.0f, 0.0f, 0.0f}};
    m_Position = SVector3{{0.0f, 0.0f, 0.0f}};
}

// The axes are only brought to unit length, not made perpendicular again, so whoever writes them
// must keep them at right angles.
void CCamera::UpdateViewMatrix()
{
    Eng_NormalizeVector3(m_Right);
    Eng_NormalizeVector3(m_Up);
    Eng_NormalizeVector3(m_Direction);
    Eng_SetMatrixIdentity(m_View);
    // The axes become the columns of the matrix. For unit, perpendicular axes this is the inverse
    // of the camera's rotation, which is why they are normalised first.
    const SVector3* axes[3] = {&m_Right, &m_Up, &m_Direction};
    for (int c = 0; c < 3; ++c) {
        m_View.m[0][c] = axes[c]->x;
        m_View.m[1][c] = axes[c]->y;
        m_View.m[2][c] = axes[c]->z;
        // Moves the camera to the origin, measured along each axis. A camera at (0, 0, -10)
        // looking along +z gets 10 in the z column, so the world origin lies at view depth 10.
        m_View.m[3][c] = -Dot(*axes[c], m_Position);
    }
    // View first, then projection, because points are row vectors multiplied from the left.
    D3DXMatrixMultiply(&m_ViewProjection, &m_View, &m_Projection);
}

// A turn relative to the present axes, not an absolute heading: two calls with the same angle turn
// twice as far.
void CCamera::SetYaw(int angle)
{
    SetRotationY(angle);
}

void CCamera::SetPitch(int angle)
{
    SetRotationX(angle);
}

void CCamera::SetRoll(int angle)
{
    SetRotationZ(angle);
}

void CCamera::SetRotationX(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationX(r, angle));
}

void CCamera::SetRotationY(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationY(r, angle));
}

void CCamera::SetRotationZ(int angle)
{
    SAlignedMatrix r;
    Eng_RotateAxes(m_Right, m_Up, m_Direction, Eng_MatrixRotationZ(r, angle));
}

// The offsets are along the world axes, whatever way the camera faces.
void CCamera::Move(float dx, float dy, float dz)
{
    m_Position.x += dx;
    m_Position.y += dy;
    m_Position.z += dz;
}

void CCamera::LookAt(const SVector3& eye, const SVector3& target, const SVector3* up)
{
    Eng_LookAtAxes(eye, target, up, m_Right, m_Up, m_Direction);
    m_Position = eye;
}

// An index of 4 or more reads no light: the camera keeps its position and direction, and only the
// axes are rebuilt around that direction.
void CCamera::SetPreset(unsigned light)
{
    if (light < 4) {
        const D3DLIGHT9& l = g_Lights[light];
        Eng_InitVector3(m_Position, l.Position.x, l.Position.y, l.Position.z);
        Eng_InitVector3(m_Direction, l.Direction.x, l.Direction.y, l.Direction.z);
    }
    SVector3 f = m_Direction;
    Eng_NormalizeVector3(f);
    const SVector3 u = Eng_ReferenceUp(f);
    m_Right = Eng_CrossVector3(f, u);
    Eng_NormalizeVector3(m_Right);
    // Crossing the direction with the new right axis, instead of keeping the reference vector,
    // makes all three axes perpendicular even when the reference was tilted towards the direction.
    m_Up = Eng_CrossVector3(f, m_Right);
    Eng_NormalizeVector3(m_Up);
    m_Direction = f;
}

// Copies the model's placement once. To keep following a moving model, call this again and then
// UpdateViewMatrix for each view. A null model leaves the camera as it is.
void CCamera::Follow(CModel* model)
{
    if (!model)
        return;
    model->GetPosition(m_Position);
    model->GetDirection(m_Direction);
    model->GetUpVector(m_Up);
    model->GetRightVector(m_Right);
}

void CCamera::GetDirection(SVector3& out) const
{
    out = m_Direction;
}

void CCamera::GetUpVector(SVector3& out) const
{
    out = m_Up;
}

void CCamera::GetRightVector(SVector3& out) const
{
    out = m_Right;
}

void CCamera::GetPosition(SVector3& out) const
{
    out = m_Position;
}

// The axes and position do not follow the given matrix. Apply will still publish the old position,
// and the next UpdateViewMatrix replaces this view with one made from the axes.
void CCamera::SetViewMatrix(const SAlignedMatrix& view)
{
    m_View = view;
    D3DXMatrixMultiply(&m_ViewProjection, &m_View, &m_Projection);
}

void CCamera::Apply()
{
    // Kept even when there is no device, since Eng_ResetDevice sends these two copies again after
    // a reset.
    g_CurrentViewMatrix = m_View;
    g_CurrentProjectionMatrix = m_Projection;
    if (IDirect3DDevice9* device = Eng_GetDevice()) {
        device->SetTransform(D3DTS_VIEW, &m_View);
        device->SetTransform(D3DTS_PROJECTION, &m_Projection);
    }
    g_ViewState.view = m_View;
    g_ViewState.projection = m_Projection;
    g_ViewState.viewProjection = m_ViewProjection;
    g_ViewState.cameraPosition = m_Position;

    SAlignedMatrix inverse;
    Eng_SetMatrixIdentity(inverse);
    // The inverse leads from clip space back to the world, so the corners below come out in world
    // space for perspective and parallel projections alike.
    D3DXMatrixInverse(&inverse, nullptr, &m_ViewProjection);
    for (int i = 0; i < 8; ++i) {
        // The bits of the corner number choose the side: corner 5 (binary 101) is (1, -1, 1), the
        // right, bottom, far corner. Depth runs from 0 to 1, not from -1.
        const SVector3 clip{{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : 0.0f}};
        D3DXVec3TransformCoord(&g_ViewState.frustumCorners[i], &clip, &inverse);
    }
    const SVector3* c = g_ViewState.frustumCorners;
    // Uses the same corner table as Eng_BuildBoxCorners, so the frustum and the boxes share plane
    // order and inward normals, which the culling test relies on.
    for (int p = 0; p < 6; ++p) {
        D3DXPLANE plane;
        D3DXPlaneFromPoints(&plane, &c[g_BoxPlaneCorners[p][0]], &c[g_BoxPlaneCorners[p][1]],
                            &c[g_BoxPlaneCorners[p][2]]);
        g_ViewState.frustumPlanes[p][0] = plane.a;
        g_ViewState.frustumPlanes[p][1] = plane.b;
        g_ViewState.frustumPlanes[p][2] = plane.c;
        g_ViewState.frustumPlanes[p][3] = plane.d;
    }
}
