/*
 * Draws the room's field preview: the chosen field's background and panels, then the wheel of
 * field names and the two arrows over it. Room_GetFieldPreviewZoom projects the real panels
 * through the preview camera and shrinks the zoom until they keep clear of the margins;
 * Room_DrawFieldPanels then places the models with that zoom. Both use the single camera held in
 * g_Room and the same panel positions, so the fitted and the drawn layout agree.
 */
#include "room/room_field_preview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "board/field_background.h"
#include "board/field_info.h"
#include "board/field_names.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_states.h"
#include "engine/graphics/texture.h"
#include "frontend/room_state.h"
#include "matchview/board_models.h"
#include "matchview/board_pass.h"
#include "room/room_field_lists.h"
#include "shell/base/display_state.h"
#include "shell/board_piece_textures.h"
#include "shell/interface_sheets.h"
#include "text/text_object.h"

namespace {

constexpr int kBasePlateModel = 44;
constexpr int kPrepareSheetPic3 = 3;
constexpr uint32_t kNameColour = 0x7c7c7c;

// Gives null for a number outside the list and for a field whose panels do not fill width times
// height, so callers can index the panels without further tests.
const SFieldInfo* Field(int32_t field)
{
    if (field < 0 || field >= int32_t(g_FieldList.size()))
        return nullptr;
    const SFieldInfo& f = g_FieldList[size_t(field)];
    if (f.width <= 0 || f.height <= 0 || f.panels.size() < size_t(f.width) * size_t(f.height))
        return nullptr;
    return &f;
}

bool Real(const SFieldInfo& f, int c, int r)
{
    // Panels are stored row by row; c and r must lie inside the field.
    return f.panels[size_t(r) * size_t(f.width) + size_t(c)].IsPanel();
}

CCamera& Camera()
{
    // Created at first use and then kept in the room's state.
    if (!g_Room.previewCamera)
        g_Room.previewCamera = CCamera::Create();
    return *g_Room.previewCamera;
}

// Takes a point on the ground plane to window pixels. z is 0, so the matrix's z row is left out.
bool Project(const CCamera& camera, float x, float y, float out[2])
{
    const SAlignedMatrix& v = camera.m_ViewProjection;
    auto column = [&](int c) { return x * v.m[0][c] + y * v.m[1][c] + v.m[3][c]; };
    const float w = column(3);
    // Written as a negation so that a NaN is refused along with zero and negative values.
    if (!(w > 0.0f))
        return false;
    out[0] = (column(0) / w + 1.0f) * float(g_ResolutionWidth) * 0.5f;
    // Flipped, because window y grows downwards.
    out[1] = (1.0f - column(1) / w) * float(g_ResolutionHeight) * 0.5f;
    return true;
}

} // namespace

SFieldPanelBounds Room_GetFieldPanelBounds(int32_t field)
{
    SFieldPanelBounds b;
    if (!Field(field))
        return b;
    b.firstColumn = Room_FindFieldPanelEdge(field, 0);
    b.firstRow = Room_FindFieldPanelEdge(field, 1);
    b.lastColumn = Room_FindFieldPanelEdge(field, 2);
    b.lastRow = Room_FindFieldPanelEdge(field, 3);
    return b;
}

// Sides 0 and 1 are the first column and row, 2 and 3 the last ones. Lines are scanned inwards
// from that side until one holds a real panel. 0 is also the answer for an unusable field or one
// without real panels.
int32_t Room_FindFieldPanelEdge(int32_t field, int side)
{
    const SFieldInfo* f = Field(field);
    if (!f)
        return 0;
    const int w = f->width, h = f->height;
    const bool columns = side == 0 || side == 2;
    const bool last = side >= 2;
    const int n = columns ? w : h;
    for (int i = 0; i < n; ++i) {
        const int line = last ? n - 1 - i : i;
        for (int j = 0; j < (columns ? h : w); ++j)
            if (columns ? Real(*f, line, j) : Real(*f, j, line))
                return line;
    }
    return 0;
}

// g is the largest overshoot past a margin and m the margin it crosses: 450 px on the left, 150 on
// the other sides. With t = 1 and minX = 382, the half panel of 32 puts the edge at 350, so g =
// 100 and, if no other side is worse, the zoom becomes 450 / 550, about 0.82.
float Room_FitFieldPreviewZoom(float t, int minX, int minY, int maxX, int maxY, int width, int height)
{
    const int e = int(32.0f * t);
    int g = 0, m = 0;
    if (minX - e <= 449) {
        g = 450 - (minX - e);
        m = g >= 1 ? 450 : 0;
        if (g < 1)
            g = 0;
    }
    if (minY - e < 150 && 150 - (minY - e) > g) {
        g = 150 - (minY - e);
        m = 150;
    }
    if (maxX + e > width - 150 && maxX + e - (width - 150) > g) {
        g = maxX + e - (width - 150);
        m = 150;
    }
    if (maxY + e > height - 150 && maxY + e - (height - 150) > g) {
        g = maxY + e - (height - 150);
        m = 150;
    }
    return g > 0 ? t * float(m) / float(g + m) : t;
}

void Room_GetPreviewPanelPosition(int32_t field, int c, int r, float zoom, float& x, float& y)
{
    const SFieldInfo* f = Field(field);
    const int w = f ? f->width : 1, h = f ? f->height : 1;
    // Centres the field on the origin for odd and even sizes: with 5 columns, column 2 lies at 0;
    // with 4, columns 1 and 2 lie at -32 and 32, before the zoom.
    x = float(64 * c - 64 * (w / 2) + 32 - 32 * (w % 2)) * zoom;
    y = float(64 * r - 64 * (h / 2) + 32 - 32 * (h % 2)) * zoom;
}

void Room_SetUpPreviewCamera()
{
    Eng_SetViewport(0, 0, g_ResolutionWidth, g_ResolutionHeight);
    CCamera& camera = Camera();
    camera.SetOrthographic(float(g_ResolutionWidth), float(g_ResolutionHeight), 1.0f, 5000.0f);
    camera.Reset();
    // The eye is 500 away from the target on each axis, which gives an isometric view.
    const SVector3 eye{420.0f, 580.0f, 500.0f}, target{-80.0f, 80.0f, 0.0f}, up{0.0f, 0.0f, 1.0f};
    camera.LookAt(eye, target, &up);
    camera.UpdateViewMatrix();
    camera.Apply();
}

float Room_GetFieldPreviewZoom(int32_t field)
{
    const SFieldInfo* f = Field(field);
    if (!f)
        return 1.0f;
    const int w = g_ResolutionWidth, h = g_ResolutionHeight;
    // The axis further from 1280x720 sets the starting zoom, height on a tie: 1920x1080 differs by
    // 640 and 360, so height gives 1.5.
    const float t = std::abs(w - 1280) >= std::abs(h - 720) ? float(h) / 720.0f : float(w) / 1280.0f;
    // Has to come before the loop, as Project reads this camera's matrix.
    Room_SetUpPreviewCamera();
    const SFieldPanelBounds b = Room_GetFieldPanelBounds(field);
    bool any = false;
    float lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int r = b.firstRow; r <= b.lastRow; ++r)
        for (int c = b.firstColumn; c <= b.lastColumn; ++c) {
            if (!Real(*f, c, r))
                continue;
            float x = 0, y = 0, s[2];
            Room_GetPreviewPanelPosition(field, c, r, t, x, y);
            if (!Project(Camera(), x, y, s))
                continue;
            for (int k = 0; k < 2; ++k) {
                lo[k] = any ? std::min(lo[k], s[k]) : s[k];
                hi[k] = any ? std::max(hi[k], s[k]) : s[k];
            }
            any = true;
        }
    // Nothing could be measured, so the unfitted zoom is used.
    if (!any)
        return t;
    return Room_FitFieldPreviewZoom(t, int(lo[0]), int(lo[1]), int(hi[0]), int(hi[1]), w, h);
}

void Room_DrawFieldPanels(int32_t field, float zoom)
{
    const SFieldInfo* f = Field(field);
    if (!f)
        return;
    Room_SetUpPreviewCamera();
    SBoardModelDraw how;
    how.scale[0] = how.scale[1] = zoom;
    for (int r = 0; r < f->height; ++r)
        for (int c = 0; c < f->width; ++c) {
            const CPanel& panel = f->panels[size_t(r) * size_t(f->width) + size_t(c)];
            const int b = panel.GetBaseKind();
            if (b == 0 || b == 18)
                continue;
            float x = 0, y = 0;
            Room_GetPreviewPanelPosition(field, c, r, zoom, x, y);
            // Each drawn panel gets the base plate first; its own model follows only when the
            // index is not negative.
            View_DrawBoardModel(g_PanelModels[kBasePlateModel], View_Point(x, y, 0.0f), how);
            const int model = View_GetPanelModelIndex(panel);
            if (model >= 0)
                View_DrawBoardModel(g_PanelModels[model], View_Point(x, y, 0.0f), how);
        }
}

SFieldWheelRow Room_GetFieldWheelRow(int k)
{
    SFieldWheelRow row;
    // Rows lie on an arc. Row 0 is at x 200, mid-height, alpha 255; row 3 is at x 264, 186 px
    // lower, alpha 75. Beyond 4 rows either way alpha would turn negative.
    row.x = 300 - int(100.0 * std::cos(0.4 * k));
    row.y = g_ResolutionHeight / 2 + int(200.0 * std::sin(0.4 * k));
    row.alpha = 255 - 60 * std::abs(k);
    return row;
}

void Room_DrawFieldPreviewOf(int32_t f)
{
    const float zoom = Room_GetFieldPreviewZoom(f);
    CCamera& camera = Camera();
    if (f == -1) {
        // A random choice shows field 0's background without panels.
        if (!g_FieldList.empty())
            Board_DrawFieldPreview(0, 1, camera, 1);
    } else if (Field(f)) {
        Board_DrawFieldPreview(f, 1, camera, 1);
        Room_DrawFieldPanels(f, zoom);
        Board_DrawFieldPreview(f, 3, camera, 1);
        // Sets the preview view again after the last background call, which was handed the same
        // camera.
        Room_SetUpPreviewCamera();
    }
}

void Room_DrawFieldPreview()
{
    const int32_t f = Room_GetChosenChoice();
    const int h = g_ResolutionHeight;
    // A 50-frame swing; the cast truncates, so it runs from 1 to 7 px.
    const int bob = 4 + int(4.0 * std::sin(2.0 * std::numbers::pi * (g_Room.frameCounter % 50) / 50.0));
    Room_DrawFieldPreviewOf(f);
    CTexture* sheet = g_PrepareSheets[kPrepareSheetPic3];
    const int n = int(g_FieldChoices.size());
    // A single choice shows only the middle row. With fewer than seven choices the wheel repeats
    // them.
    const int reach = n >= 2 ? 3 : 0;
    for (int k = -reach; k <= reach && n > 0; ++k) {
        const SFieldWheelRow row = Room_GetFieldWheelRow(k);
        const uint32_t a = uint32_t(row.alpha);
        Eng_Begin2DDraw(BLEND_ALPHA);
        Eng_FillRect(row.x - 186, row.y - 16, row.x - 186 + 380, row.y - 16 + 40, (a / 4) << 24);
        Eng_End2DDraw();
        if (sheet)
            sheet->DrawRect(row.x - 190, row.y - 20, row.x + 190, row.y + 20, 0.0f, 0, 410, 380, 450,
                            (a << 24) | 0xFFFFFFu, BLEND_ALPHA);
        const int32_t choice = g_FieldChoices[size_t(((g_FieldChoiceIndex + k) % n + n) % n)];
        // -1 and numbers outside the field list are shown under the random field's name.
        STextObject& name = choice >= 0 && choice < int32_t(g_FieldList.size())
                                ? g_FieldList[size_t(choice)].nameText
                                : g_RandomFieldNameText;
        Text_DrawMidline(name, row.x - 165, row.y, 0, (a << 24) | kNameColour, 0, false, false);
    }
    if (n >= 2 && sheet) {
        const uint32_t prev = g_FieldArrowHover == 0 ? 0xFFFFFFFFu : 0xFF808080u;
        const uint32_t next = g_FieldArrowHover == 1 ? 0xFFFFFFFFu : 0xFF808080u;
        // Only the outer edge moves with bob, so the arrow stretches while its inner edge stays
        // put. The dark copy 4 px lower right is drawn first, as its shadow.
        sheet->DrawRect(129, h / 2 - 126 + bob, 279, h / 2 - 26, 0.0f, 200, 0, 350, 100, 0x40000000u, BLEND_ALPHA);
        sheet->DrawRect(125, h / 2 - 130 + bob, 275, h / 2 - 30, 0.0f, 200, 0, 350, 100, prev, BLEND_ALPHA);
        // The source's top and bottom are swapped, which mirrors the same picture for the downward
        // arrow.
        sheet->DrawRect(129, h / 2 + 34, 279, h / 2 + 134 - bob, 0.0f, 200, 100, 350, 0, 0x40000000u, BLEND_ALPHA);
        sheet->DrawRect(125, h / 2 + 30, 275, h / 2 + 130 - bob, 0.0f, 200, 100, 350, 0, next, BLEND_ALPHA);
    }
}
